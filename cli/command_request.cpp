#include "cli/command_request.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "cli/unit_lookup.hpp"
#include "cli/usage.hpp"
#include "runtime/number_texts/parse_number.hpp"

namespace zelkamo {
namespace {

constexpr std::string_view standardInputMarker = "-";

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }
bool isSign(char c) noexcept { return c == '+' || c == '-'; }
bool isExponentLetter(char c) noexcept { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }
bool isPoint(char c) noexcept { return c == '.' || c == ','; }

/// An argument in the place of the menu number that is meant as an option:
/// "-" or "--" followed by anything but a digit ("-5" is a wrong number).
bool looksLikeOption(std::string_view argument) noexcept {
  return argument.size() > 1 && argument[0] == '-' && !isDigit(argument[1]);
}

/// A first argument meant as a menu number: empty, or beginning with a digit or
/// a sign. No unit name begins so.
bool looksLikeMenuNumber(std::string_view argument) noexcept {
  return argument.empty() || isDigit(argument[0]) || isSign(argument[0]);
}

/// The request of an option and the arguments behind it.
CommandRequest optionRequest(std::string_view option, std::span<const std::string_view> rest) {
  if (option == "--units") {
    if (rest.size() > 1) throw surplusArguments(option);
    return ListUnits{rest.empty() ? std::nullopt : std::optional(rest.front())};
  }
  CommandRequest request;
  if (option == "--help" || option == "-h") {
    request = ShowHelp{};
  } else if (option == "--version") {
    request = ShowVersion{};
  } else if (option == "--list") {
    request = ListConversions{};
  } else {
    throw unknownOption(option);
  }
  if (!rest.empty()) throw surplusArguments(option);
  return request;
}

/// A whole number of decimal digits only, from 1 to menuEntryCount.
int menuNumberOf(std::string_view argument, int menuEntryCount) {
  const bool digitsOnly = !argument.empty() && std::all_of(argument.begin(), argument.end(), isDigit);
  if (!digitsOnly) throw invalidMenuNumber(argument, menuEntryCount);
  int number = 0;
  for (const char digit : argument) {
    number = number * 10 + (digit - '0');
    if (number > menuEntryCount) throw invalidMenuNumber(argument, menuEntryCount);
  }
  if (number < 1) throw invalidMenuNumber(argument, menuEntryCount);
  return number;
}

/// The request of a conversion by menu number, from the values behind it.
CommandRequest conversionRequest(int menuNumber, std::span<const std::string_view> values, std::string_view form) {
  if (values.empty()) throw missingValues(form);
  if (std::find(values.begin(), values.end(), standardInputMarker) != values.end()) {
    if (values.size() > 1) throw inputAmongValues();
    return ConvertInputLines{menuNumber};
  }
  for (const std::string_view value : values) {
    if (!isValueText(value)) throw invalidValue(value);
  }
  return ConvertValues{menuNumber, {values.begin(), values.end()}};
}

}  // namespace

bool isValueText(std::string_view text) noexcept {
  if (text.size() > maximumValueLength) return false;
  std::size_t at = 0;
  if (at < text.size() && isSign(text[at])) ++at;
  int points = 0;
  bool digitRead = false;  // a digit before a second point, where reading stops
  for (; at < text.size() && (isDigit(text[at]) || isPoint(text[at])); ++at) {
    if (isPoint(text[at])) {
      ++points;
    } else if (points < 2) {
      digitRead = true;
    }
  }
  if (at < text.size() && isExponentLetter(text[at])) {
    ++at;
    if (at < text.size() && isSign(text[at])) ++at;
    const std::size_t exponentDigits = at;
    while (at < text.size() && isDigit(text[at])) ++at;
    if (at == exponentDigits) return false;
  }
  return digitRead && at == text.size();
}

double valueOf(std::string_view valueText) {
  // A value text fits the field; any longer text is copied where it has room.
  std::array<char, maximumValueLength> field;
  if (valueText.size() > field.size()) {
    std::string longText(valueText);
    std::replace(longText.begin(), longText.end(), ',', '.');
    return parseNumber(longText);
  }
  std::replace_copy(valueText.begin(), valueText.end(), field.begin(), ',', '.');
  return parseNumber(std::string_view(field.data(), valueText.size()));
}

CommandRequest readCommandRequest(std::span<const std::string_view> arguments, const ConversionCatalogue& catalogue) {
  const std::string_view first = arguments.front();
  const std::span<const std::string_view> rest = arguments.subspan(1);
  if (looksLikeOption(first)) return optionRequest(first, rest);
  if (looksLikeMenuNumber(first)) {
    return conversionRequest(menuNumberOf(first, 2 * catalogue.recordCount()), rest, "N");
  }
  if (rest.empty()) {
    targetUnitNames(catalogue, first);  // an unknown name is the first thing to say
    throw missingTargetUnit(first);
  }
  return conversionRequest(menuNumberOfUnits(catalogue, first, rest.front()), rest.subspan(1), "VON NACH");
}

}  // namespace zelkamo
