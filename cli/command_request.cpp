#include "cli/command_request.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/unit_lookup.hpp"
#include "cli/usage.hpp"
#include "runtime/number_texts/parse_number.hpp"

namespace zelkamo {
namespace {

constexpr std::string_view standardInputMarker = "-";
constexpr std::string_view optionsEnd = "--";

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }
bool isSign(char c) noexcept { return c == '+' || c == '-'; }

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
  } else if (option == "--lines") {
    request = RunLineDialogue{};
  } else {
    throw unknownOption(option);
  }
  if (!rest.empty()) throw surplusArguments(option);
  return request;
}

/// The menu number an argument gives: a whole number of decimal digits only,
/// from 1 to menuEntryCount; invalidMenuNumber otherwise.
int readMenuNumber(std::string_view argument, int menuEntryCount) {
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

/// The request of a conversion by menu number, from the values behind it;
/// `call` is the call's form for a message, "N" or "VON NACH".
CommandRequest conversionRequest(int menuNumber, std::span<const std::string_view> values, std::string_view call,
                                 ResultForm form) {
  if (values.empty()) throw missingValues(call);
  if (std::find(values.begin(), values.end(), standardInputMarker) != values.end()) {
    if (values.size() > 1) throw inputAmongValues();
    return ConvertInputLines{menuNumber, form};
  }
  for (const std::string_view value : values) {
    if (!isValueText(value)) throw invalidValue(value);
  }
  return ConvertValues{menuNumber, {values.begin(), values.end()}, form};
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
  if (looksLikeMenuNumber(first)) {
    return conversionRequest(readMenuNumber(first, 2 * catalogue.recordCount()), rest, "N", form);
  }
  if (rest.empty()) {
    targetUnitNames(catalogue, first);  // an unknown name is the first thing to say
    throw missingTargetUnit(first);
  }
  return conversionRequest(menuNumberOfUnits(catalogue, first, rest.front()), rest.subspan(1), "VON NACH", form);
}

}  // namespace zelkamo
