#include "cli/command_request.hpp"

#include <optional>
#include <vector>

#include "cli/call_forms.hpp"
#include "cli/usage.hpp"
#include "runtime/number_texts/parse_number.hpp"

namespace zelkamo {
namespace {

constexpr std::string_view optionsEnd = "--";

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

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
  } else if (option == "--lines") {
    request = RunLineDialogue{};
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

std::optional<ScannedNumber> scanValueText(std::string_view text) noexcept {
  if (text.size() > maximumValueLength) return std::nullopt;
  // Whatever the reader leaves behind makes the text no value rather than a number cut short.
  const ScannedNumber number = scanNumber(text, DecimalComma::IsPoint);
  if (!number.hasDigit() || number.exponentWithoutDigits || number.length != text.size()) return std::nullopt;
  return number;
}

bool isValueText(std::string_view text) noexcept { return scanValueText(text).has_value(); }

double numberOfValueText(std::string_view valueText) {
  return valueOfScannedNumber(scanNumber(valueText, DecimalComma::IsPoint));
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
