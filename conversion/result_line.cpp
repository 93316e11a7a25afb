/*
 * Resolves a menu number to a conversion and turns a typed value into the pieces of its line.
 * menuConversion fixes the record, rule and units for one direction; resultLine runs that rule and
 * formats the result, or puts a worded reason in its place.
 */
#include "conversion/result_line.hpp"

#include "catalogue/fixed_width_text.hpp"
#include "conversion/convert_value.hpp"
#include "conversion/format_significant.hpp"
#include "runtime/number_texts/number_text.hpp"

namespace zelkamo {

MenuConversion menuConversion(const ConversionCatalogue& catalogue, int menuNumber) {
  const DecodedMenuNumber decoded = decodeMenuNumber(menuNumber);
  const ConversionRecord& record = catalogue.record(decoded.recordIndex);
  const bool forward = decoded.direction == Direction::Forward;
  // Backward swaps the two units, in step with the rule chosen for the same direction.
  return {decoded.recordIndex,
          record,
          decoded.direction,
          conversionRule(record, decoded.direction),
          withoutTrailingBlanks(forward ? record.unitFrom : record.unitTo),
          withoutTrailingBlanks(forward ? record.unitTo : record.unitFrom)};
}

namespace {

/// Why a value has no result, as the result line says it. Only "DIV" divides
/// by the value, so a division by zero means the value was 0.
SignificantText noResultText(const ArithmeticFault& fault) {
  SignificantText text("Wert darf nicht 0 sein (");
  text.append(runtimeErrorMessage(fault.runtimeErrorNumber()));
  text.push_back(')');
  return text;
}

}  // namespace

ResultLine resultLine(const MenuConversion& conversion, double typedValue, TypedValueText typedValueText) {
  const NumberText valueText = typedValueText == TypedValueText::Formed ? numberText(typedValue) : NumberText();
  try {
    const double result = convertValue(conversion.rule, typedValue);
    return {valueText, conversion.sourceUnit, formatSignificant(result, resultDigits), conversion.targetUnit,
            result,    std::nullopt};
  } catch (const ArithmeticFault& fault) {
    // Other faults, such as an overflow, pass on to the caller. A zero divisor becomes a line with
    // result 0.0, and the stored fault makes hasResult false.
    if (fault.kind() != ArithmeticFaultKind::DivisionByZero) throw;
    return {valueText, conversion.sourceUnit, noResultText(fault), conversion.targetUnit, 0.0, fault};
  }
}

}  // namespace zelkamo
