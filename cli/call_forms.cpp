#include "cli/call_forms.hpp"

#include <algorithm>
#include <optional>

#include "catalogue/fixed_width_text.hpp"
#include "catalogue/known_units.hpp"
#include "cli/unit_lookup.hpp"
#include "cli/usage.hpp"

namespace zelkamo {
namespace {

constexpr std::string_view standardInputMarker = "-";

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

/// A first operand meant as a number, a menu number or a value: empty, or
/// beginning with a digit, a sign or a point. No unit name begins so.
bool looksLikeNumber(std::string_view operand) noexcept {
  return operand.empty() || isDigit(operand[0]) || std::string_view("+-.,").find(operand[0]) != std::string_view::npos;
}

bool isValueOrInput(std::string_view operand) { return operand == standardInputMarker || isValueText(operand); }

/// The menu number of a whole number of decimal digits only, from 1 to menuEntryCount.
std::optional<int> menuNumberOf(std::string_view operand, int menuEntryCount) {
  if (operand.empty() || !std::all_of(operand.begin(), operand.end(), isDigit)) return std::nullopt;
  int number = 0;
  for (const char digit : operand) {
    number = number * 10 + (digit - '0');
    if (number > menuEntryCount) return std::nullopt;
  }
  if (number < 1) return std::nullopt;
  return number;
}

/// The request of a conversion with the values behind it; `call` is the call's
/// form for a message, "N" or "VON NACH".
CommandRequest valuesRequest(const UnitConversion& conversion, std::span<const std::string_view> values,
                             std::string_view call) {
  if (values.empty()) throw missingValues(call);
  if (std::find(values.begin(), values.end(), standardInputMarker) != values.end()) {
    if (values.size() > 1) throw inputAmongValues();
    return ConvertInputLines{conversion};
  }
  for (const std::string_view value : values) {
    if (!isValueText(value)) throw invalidValue(value);
  }
  return ConvertValues{conversion, {values.begin(), values.end()}};
}

CommandRequest menuFormRequest(std::span<const std::string_view> operands, const ConversionCatalogue& catalogue) {
  const int entryCount = menuEntryCount(catalogue);
  const std::optional<int> menuNumber = menuNumberOf(operands.front(), entryCount);
  if (!menuNumber) throw invalidMenuNumber(operands.front(), entryCount);
  return valuesRequest(menuEntryConversion(catalogue, *menuNumber), operands.subspan(1), "N");
}

/// A value and a unit name in one operand: "100 km/h", "1 000 m", "5m".
struct ValueAndUnit {
  std::string_view value;
  std::string_view unit;
};

std::optional<ValueAndUnit> valueAndUnit(std::string_view operand, const KnownUnits& units) {
  // A value is at most maximumValueLength long, and so the operand of both is not much longer.
  if (operand.size() > 2 * maximumValueLength) return std::nullopt;
  for (std::size_t length = 1; length < operand.size() && length <= maximumValueLength; ++length) {
    const std::string_view value = operand.substr(0, length);
    const std::string_view unit = withoutSurroundingBlanks(operand.substr(length));
    if (isValueOrInput(value) && isUnitName(units, unit)) return ValueAndUnit{value, unit};
  }
  return std::nullopt;
}

}  // namespace

CommandRequest conversionFormRequest(std::span<const std::string_view> operands, const ConversionCatalogue& catalogue) {
  const std::string_view first = operands.front();
  const std::span<const std::string_view> rest = operands.subspan(1);
  if (looksLikeNumber(first) && !rest.empty() && isValueOrInput(rest.front())) {
    return menuFormRequest(operands, catalogue);
  }
  const KnownUnits units(catalogue);
  if (!looksLikeNumber(first)) {
    if (rest.empty()) {
      targetUnitNames(units, first);  // an unknown name is the first thing to say
      throw missingTargetUnit(first);
    }
    return valuesRequest(conversionOfUnits(catalogue, units, first, rest.front()), rest.subspan(1), "VON NACH");
  }
  if (rest.size() == 2 && (isUnitName(units, rest[0]) || isUnitName(units, rest[1]))) {
    return valuesRequest(conversionOfUnits(catalogue, units, rest[0], rest[1]), operands.first(1), "");
  }
  if (const std::optional<ValueAndUnit> given = valueAndUnit(first, units); given && rest.size() <= 1) {
    if (rest.empty()) throw missingTargetUnit(given->unit, "WERT VON NACH");
    return valuesRequest(conversionOfUnits(catalogue, units, given->unit, rest.front()), std::span(&given->value, 1),
                         "");
  }
  if (rest.empty() || (menuNumberOf(first, menuEntryCount(catalogue)) && !isUnitName(units, rest.front()))) {
    return menuFormRequest(operands, catalogue);
  }
  throw noCallForm(operands);
}

}  // namespace zelkamo
