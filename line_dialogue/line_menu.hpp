#pragma once
// The menu of the line dialogue: the conversions as numbered lines in columns
// that fit the terminal's width, and the menu number an answer gives.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"
#include "runtime/charset/user_charset.hpp"

namespace zelkamo {

/// The menu in lines of `charset`, without line ends, its columns measured as
/// the texts show in it (a stand-in such as "Grad" for "°" widens them). Each
/// group of records with the same quantity has its entries in the screen's
/// order (a record's forward entry, then its backward one), as many side by
/// side as fit in `columns`, one blank apart; an entry is its number as
/// "( 1)", a blank and the two units padded to the widest unit with the arrow
/// between. The group's name, with dots up to the widest name as on the
/// screen, stands in front of its first line and blanks in front of the
/// others; where a name and one entry do not fit side by side, the name has a
/// line of its own above the entries. Trailing blanks are left out.
std::vector<std::string> menuLines(const ConversionCatalogue& catalogue, int columns, const UserCharset& charset);

/// The menu number that an answer gives, read as the screen's choice field
/// reads what it can hold: one or two digits or points (a comma counting as a
/// point), blanks around them not counting, rounded to a whole number; nullopt
/// for anything else and for a number outside 1 to 2 × recordCount.
std::optional<std::int16_t> menuChoiceOf(std::string_view answer, std::int16_t recordCount);

}  // namespace zelkamo
