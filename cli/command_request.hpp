#pragma once
// What a command line asks for, read from its arguments, and the value texts
// it converts: which texts are values, and the number each one stands for.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"

namespace zelkamo {

/// The longest value text: the number reader examines at most this many
/// characters, so a longer text would be read as a different number.
inline constexpr std::size_t maximumValueLength = 255;

/// Whether the text is a value: an optional "+" or "-", then digits, points and
/// commas (the characters the value field takes, a comma standing for a point)
/// with at least one digit before a second point (where the number ends), then
/// an optional exponent ("E" or "D" in either case, an optional sign and at
/// least one digit), and no more than maximumValueLength characters in all.
/// A text without a digit ("", ".", "-", "e5") is no value.
bool isValueText(std::string_view text) noexcept;

/// The number that a value text stands for, read as the value field's text is
/// read: commas become points, then parseNumber ("1.2.3" is 1.2).
/// A magnitude beyond the double range is an `overflow` fault (error 6).
double valueOf(std::string_view valueText);

/// "--help" or "-h": the usage text.
struct ShowHelp {};
/// "--version": the program's name and version.
struct ShowVersion {};
/// "--list": every menu conversion, one a line.
struct ListConversions {};
/// "--units [VON]": every unit name, or those that VON converts to.
struct ListUnits {
  std::optional<std::string_view> sourceName;
};
/// "N WERT..." or "VON NACH WERT...": each value converted by menu number N.
struct ConvertValues {
  int menuNumber;
  std::vector<std::string_view> values;  ///< every one a value text
};
/// "N -" or "VON NACH -": each line of standard input converted by menu number N.
struct ConvertInputLines {
  int menuNumber;
};

/// One request of the command line.
using CommandRequest =
    std::variant<ShowHelp, ShowVersion, ListConversions, ListUnits, ConvertValues, ConvertInputLines>;

/// The request of the arguments after the program's name, all of them checked:
/// a UsageError for an unknown option, an option with more arguments than it
/// takes, a menu number that is no whole number from 1 to the catalogue's
/// entries, unit names that pick out no conversion or more than one, a
/// conversion without values, "-" among other values, or a value argument that
/// is no value. `arguments` is not empty; the values refer into it.
CommandRequest readCommandRequest(std::span<const std::string_view> arguments, const ConversionCatalogue& catalogue);

}  // namespace zelkamo
