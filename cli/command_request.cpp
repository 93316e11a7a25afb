#include "cli/command_request.hpp"

#include <algorithm>
#include <optional>
#include <string>

#include "cli/usage.hpp"
#include "runtime/numbers/parse_number.hpp"

namespace zelkamo {
namespace {

constexpr std::string_view standardInputMarker = "-";

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }
bool isSign(char c) noexcept { return c == '+' || c == '-'; }
bool isExponentLetter(char c) noexcept { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }
bool isFieldCharacter(char c) noexcept { return isDigit(c) || c == '.' || c == ','; }

/// An argument in the place of the menu number that is meant as an option:
/// "-" or "--" followed by anything but a digit ("-5" is a wrong number).
bool looksLikeOption(std::string_view argument) noexcept {
  return argument.size() > 1 && argument[0] == '-' && !isDigit(argument[1]);
}

std::optional<CommandRequest> optionRequest(std::string_view option) {
  if (option == "--help" || option == "-h") return ShowHelp{};
  if (option == "--version") return ShowVersion{};
  if (option == "--list") return ListConversions{};
  return std::nullopt;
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

}  // namespace

bool isValueText(std::string_view text) noexcept {
  if (text.size() > maximumValueLength) return false;
  std::size_t at = 0;
  const auto skipWhile = [&](auto accepts) {
    while (at < text.size() && accepts(text[at])) ++at;
  };
  if (at < text.size() && isSign(text[at])) ++at;
  skipWhile(isFieldCharacter);
  if (at < text.size() && isExponentLetter(text[at])) {
    ++at;
    if (at < text.size() && isSign(text[at])) ++at;
    const std::size_t exponentDigits = at;
    skipWhile(isDigit);
    if (at == exponentDigits) return false;
  }
  return at == text.size();
}

double valueOf(std::string_view valueText) {
  std::string fieldText(valueText);
  for (char& c : fieldText) {
    if (c == ',') c = '.';
  }
  return parseNumber(fieldText);
}

CommandRequest readCommandRequest(std::span<const std::string_view> arguments, int menuEntryCount) {
  const std::string_view first = arguments.front();
  const std::span<const std::string_view> rest = arguments.subspan(1);
  if (looksLikeOption(first)) {
    std::optional<CommandRequest> request = optionRequest(first);
    if (!request) throw unknownOption(first);
    if (!rest.empty()) throw surplusArguments(first);
    return *request;
  }

  const int menuNumber = menuNumberOf(first, menuEntryCount);
  if (rest.empty()) throw missingValues();
  if (std::find(rest.begin(), rest.end(), standardInputMarker) != rest.end()) {
    if (rest.size() > 1) throw inputAmongValues();
    return ConvertInputLines{menuNumber};
  }
  for (const std::string_view value : rest) {
    if (!isValueText(value)) throw invalidValue(value);
  }
  return ConvertValues{menuNumber, {rest.begin(), rest.end()}};
}

}  // namespace zelkamo
