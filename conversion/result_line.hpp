#pragma once
// One conversion as the result line shows it: the menu entry behind a menu
// number, and the pieces of the line for a typed value. The conversion screen
// writes the pieces one by one; the command line joins them.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "catalogue/conversion_catalogue.hpp"
#include "conversion/convert_value.hpp"
#include "conversion/format_significant.hpp"
#include "runtime/extended/arithmetic_fault.hpp"
#include "runtime/number_texts/number_text.hpp"

namespace zelkamo {

/// The digit count of the converted value.
inline constexpr std::int16_t resultDigits = 8;

/// A menu entry seen from the direction it converts in. It refers into the
/// catalogue it was taken from.
struct MenuConversion {
  int recordIndex;
  const ConversionRecord& record;
  Direction direction;
  ConversionRule rule;          ///< the formula of the record's operation code in this direction
  std::string_view sourceUnit;  ///< without trailing blanks: the unit a value is given in
  std::string_view targetUnit;  ///< without trailing blanks: the unit of the result
};

/// The entry of a menu number, 1 ≤ menuNumber ≤ 2 × the catalogue's record count.
MenuConversion menuConversion(const ConversionCatalogue& catalogue, int menuNumber);

/// The result line of one value, in code page 850 pieces. It refers into the
/// catalogue for the units.
struct ResultLine {
  NumberText valueText;         ///< numberText of the typed value: sign place, body, blank
  std::string_view sourceUnit;  ///< without trailing blanks
  SignificantText resultText;   ///< formatSignificant of the result with resultDigits digits, or why there is none
  std::string_view targetUnit;  ///< without trailing blanks
  double result;                ///< the converted value that resultText shows; 0 when there is none
  std::optional<ArithmeticFault> fault;  ///< set when the value has no result: the fault its conversion raised

  /// Whether the value has a result; when not, `fault` says why and resultText says it in words.
  bool hasResult() const noexcept { return !fault; }

  /// The line's texts with the catalogue's units, in the order they are written.
  std::array<std::string_view, 6> texts() const noexcept { return textsWithUnits(sourceUnit, targetUnit); }

  /// The line's texts in the order they are written, each an item of its own,
  /// with `source` and `target` in the places of the two units (the same units
  /// in another encoding); the other texts are printable ASCII. Without a
  /// result the reason stands in the result's place and the last two items
  /// are empty.
  std::array<std::string_view, 6> textsWithUnits(std::string_view source, std::string_view target) const noexcept {
    if (fault) return {valueText, source, " = ", resultText, {}, {}};
    return {valueText, source, " = ", resultText, " ", target};
  }
};

/// Whether a result line forms the number text of the typed value: a line
/// whose result alone is shown has no need of it.
enum class TypedValueText { Formed, LeftEmpty };

/// Converts the typed value by the entry. A division by zero (the "DIV"
/// conversion of 0) gives a line without a result; any other conversion fault
/// (an overflow) throws its run-time error. With TypedValueText::LeftEmpty the
/// line's valueText is empty.
ResultLine resultLine(const MenuConversion& conversion, double typedValue,
                      TypedValueText typedValueText = TypedValueText::Formed);

}  // namespace zelkamo
