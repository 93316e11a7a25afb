#include "cli/command_request.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "cli/call_forms.hpp"
#include "cli/usage.hpp"
#include "runtime/number_texts/parse_number.hpp"

namespace zelkamo {
namespace {

constexpr std::string_view optionsEnd = "--";

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }
bool isSign(char c) noexcept { return c == '+' || c == '-'; }
bool isExponentLetter(char c) noexcept { return c == 'E' || c == 'e' || c == 'D' || c == 'd'; }
bool isPoint(char c) noexcept { return c == '.' || c == ','; }

/// An argument in the place of the menu number that is meant as an option:
/// "-" or "--" followed by anything but a digit ("-5" is a wrong number).
bool looksLikeOption(std::string_view argument) noexcept {
  return argument.size() > 1 && argument[0] == '-' && !isDigit(argument[1]);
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

/// The arguments without the options that may stand anywhere: "-t" and
/// "--terse" before an "--", and the first "--", behind which nothing is an option.
struct CommandWords {
  std::vector<std::string_view> operands;
  bool terse = false;
  bool firstAfterOptionsEnd = false;  ///< the first operand stood behind "--"
};

CommandWords commandWords(std::span<const std::string_view> arguments) {
  CommandWords words;
  bool optionsEnded = false;
  for (const std::string_view argument : arguments) {
    if (!optionsEnded && argument == optionsEnd) {
      optionsEnded = true;
      words.firstAfterOptionsEnd = words.operands.empty();
    } else if (!optionsEnded && (argument == "-t" || argument == "--terse")) {
      words.terse = true;
    } else {
      words.operands.push_back(argument);
    }
  }
  return words;
}

}  // namespace

bool isValueText(std::string_view text) noexcept {
  if (text.size() > maximumValueLength) return false;
  // The number reader passes over blanks wherever they stand, as it does in the screen's field ("1 000" is 1000).
  std::size_t at = 0;
  const auto current = [&text, &at]() noexcept {
    while (at < text.size() && text[at] == ' ') ++at;
    return at < text.size() ? text[at] : '\0';
  };
  if (isSign(current())) ++at;
  bool pointRead = false;
  bool digitRead = false;
  for (char c = current(); isDigit(c) || isPoint(c); ++at, c = current()) {
    // The reader would stop at a second point and drop the rest: a value is read whole or refused.
    if (isPoint(c) && std::exchange(pointRead, true)) return false;
    digitRead = digitRead || isDigit(c);
  }
  if (isExponentLetter(current())) {
    ++at;
    if (isSign(current())) ++at;
    if (!isDigit(current())) return false;
    while (isDigit(current())) ++at;
  }
  current();
  return digitRead && at == text.size();
}

double numberOfValueText(std::string_view valueText) {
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
  const CommandWords words = commandWords(arguments);
  if (words.operands.empty()) throw missingConversion();
  const std::string_view first = words.operands.front();
  const std::span<const std::string_view> rest = std::span(words.operands).subspan(1);
  if (!words.firstAfterOptionsEnd && looksLikeOption(first)) return optionRequest(first, rest);
  const ResultForm form = words.terse ? ResultForm::NumberOnly : ResultForm::WholeLine;
  return conversionFormRequest(words.operands, catalogue, form);
}

}  // namespace zelkamo
