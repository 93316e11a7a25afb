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

/// The line of a value converted by `convert` from `sourceUnit` to `targetUnit`.
template <typename Convert>
ResultLine lineOf(std::string_view sourceUnit, std::string_view targetUnit, double typedValue,
                  TypedValueText typedValueText, Convert convert) {
  const NumberText valueText = typedValueText == TypedValueText::Formed ? numberText(typedValue) : NumberText();
  try {
    const double result = convert(typedValue);
    return {valueText, sourceUnit, formatSignificant(result, resultDigits), targetUnit, result, std::nullopt};
  } catch (const ArithmeticFault& fault) {
    if (fault.kind() != ArithmeticFaultKind::DivisionByZero) throw;
    return {valueText, sourceUnit, noResultText(fault), targetUnit, 0.0, fault};
  }
}

}  // namespace

ResultLine resultLine(const MenuConversion& conversion, double typedValue, TypedValueText typedValueText) {
  return lineOf(conversion.sourceUnit, conversion.targetUnit, typedValue, typedValueText,
                [&conversion](double x) { return convertValue(conversion.rule, x); });
}

ResultLine resultLine(const UnitConversion& conversion, double typedValue, TypedValueText typedValueText) {
  return lineOf(conversion.sourceUnit, conversion.targetUnit, typedValue, typedValueText,
                [&conversion](double x) { return convertValue(conversion.way, x); });
}

}  // namespace zelkamo
