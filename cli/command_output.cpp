/*
 * Builds the text of result lines and of the conversion list, and sends code page 850 text out as
 * UTF-8. ResultLineWriter converts the unit texts up front and then only joins pieces for each
 * value, while conversionListLine stays in code page 850 and leaves the conversion to its caller.
 * Nothing here flushes the stream.
 */
#include "cli/command_output.hpp"

#include <algorithm>
#include <vector>

#include "catalogue/fixed_width_text.hpp"
#include "catalogue/unit_names.hpp"
#include "runtime/charset/box_characters.hpp"
#include "runtime/charset/cp850.hpp"

namespace zelkamo {
namespace {

/// Room for a typical line: number texts of up to 24 characters, units of 11 (in UTF-8 up to 22 bytes).
constexpr std::size_t lineCapacity = 128;

constexpr std::size_t numberWidth = 2;
constexpr std::string_view columnGap = "  ";

// Bytes from 0x80 up fail whether char is signed (they are negative) or unsigned (they lie above
// '~').
bool isPrintableAscii(char c) noexcept { return c >= ' ' && c <= '~'; }

/// The unit's other names joined by ", ", or its own text when it has none.
std::string otherNamesText(std::string_view unit) {
  const std::vector<std::string_view> names = otherUnitNames(unit);
  if (names.empty()) return std::string(unit);
  std::string text;
  for (const std::string_view name : names) {
    if (!text.empty()) text += ", ";
    text += name;
  }
  return text;
}

}  // namespace

// The unit texts go from code page 850 through UTF-8, which is what fromUtf8 takes, because write
// adds them to the line without converting anything.
ResultLineWriter::ResultLineWriter(const UnitConversion& conversion, ResultForm form, const UserCharset& charset)
    : form_(form),
      sourceUnit_(charset.fromUtf8(utf8Of(conversion.sourceUnit))),
      targetUnit_(charset.fromUtf8(utf8Of(conversion.targetUnit))) {
  line_.reserve(lineCapacity);
}

void ResultLineWriter::write(std::ostream& out, const ResultLine& line) {
  line_.clear();
  if (form_ == ResultForm::NumberOnly) {
    line_ += line.resultText;
  } else {
    for (const std::string_view piece : line.textsWithUnits(sourceUnit_, targetUnit_)) line_ += piece;
  }
  line_ += '\n';
  out.write(line_.data(), static_cast<std::streamsize>(line_.size()));
}

std::string conversionListLine(const ConversionCatalogue& catalogue, int menuNumber) {
  const MenuConversion conversion = menuConversion(catalogue, menuNumber);
  const std::string number = std::to_string(menuNumber);
  // The comparison guards an unsigned subtraction, which would wrap for a number wider than the
  // column. Menu number 7 gets one blank, 12 gets none.
  std::string line(number.size() < numberWidth ? numberWidth - number.size() : 0, ' ');
  line += number;
  line += columnGap;
  line += fixedWidthText(conversion.record.quantity, quantityWidth);
  line += columnGap;
  line += fixedWidthText(conversion.sourceUnit, unitWidth);
  line += cp850::arrow;
  // Leaving before the target unit is padded keeps blanks off the end of a line without other
  // names.
  if (otherUnitNames(conversion.sourceUnit).empty() && otherUnitNames(conversion.targetUnit).empty()) {
    return line += conversion.targetUnit;
  }
  line += fixedWidthText(conversion.targetUnit, unitWidth);
  line += "  auch: ";
  line += otherNamesText(conversion.sourceUnit);
  line += ' ';
  line += cp850::arrow;
  line += otherNamesText(conversion.targetUnit);
  return line;
}

void writeUtf8(std::ostream& out, std::string_view cp850Text) {
  while (!cp850Text.empty()) {
    // For "5 m²" the run is "5 m", and the last byte is converted by itself. A run may be empty,
    // yet each pass still ends the text or drops one byte, so the loop finishes.
    const auto runEnd = std::find_if_not(cp850Text.begin(), cp850Text.end(), isPrintableAscii);
    const auto runLength = static_cast<std::streamsize>(runEnd - cp850Text.begin());
    out.write(cp850Text.data(), runLength);
    cp850Text.remove_prefix(static_cast<std::size_t>(runLength));
    if (cp850Text.empty()) break;
    out << utf8Of(cp850Text.substr(0, 1));
    cp850Text.remove_prefix(1);
  }
}

}  // namespace zelkamo
