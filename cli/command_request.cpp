#include "cli/command_request.hpp"

#include <algorithm>
#include <optional>
#include <vector>

#include "cli/option_table.hpp"
#include "cli/unit_lookup.hpp"
#include "cli/usage.hpp"
#include "runtime/number_texts/parse_number.hpp"

namespace zelkamo {
namespace {

constexpr std::string_view standardInputMarker = "-";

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

/// The settings of a call: the options that may stand anywhere before "--".
struct CallSettings {
  bool terse = false;
  bool json = false;
  bool decimalComma = false;
  bool noMouse = false;

  void take(Option option) noexcept {
    switch (option) {
      case Option::Terse: terse = true; return;
      case Option::Json: json = true; return;
      case Option::Comma: decimalComma = true; return;
      case Option::NoMouse: noMouse = true; return;
      default: return;
    }
  }

  /// What a conversion writes for each value; a UsageError for two forms at once.
  ResultForm form() const {
    if (terse && json) throw conflictingOptions("-t", "--json");
    if (json) return ResultForm::JsonObject;
    return terse ? ResultForm::NumberOnly : ResultForm::WholeLine;
  }
};

/// The request of an option in the first place and the arguments behind it.
CommandRequest optionRequest(std::string_view option, std::span<const std::string_view> rest,
                             const CallSettings& settings) {
  const OptionRow* row = findOption(option);
  if (row == nullptr || row->kind != OptionKind::Request) throw unknownOption(option);
  if (row->option == Option::Units) {
    if (rest.size() > 1) throw surplusArguments(option);
    return ListUnits{rest.empty() ? std::nullopt : std::optional(rest.front())};
  }
  if (!rest.empty()) throw surplusArguments(option);
  switch (row->option) {
    case Option::Help: return ShowHelp{};
    case Option::Version: return ShowVersion{};
    case Option::List: return ListConversions{};
    case Option::Lines: return RunLineDialogue{settings.decimalComma};
    default: throw unknownOption(option);
  }
}

/// The request of a conversion by menu number, from the values behind it;
/// `call` is the call's form for a message, "N" or "VON NACH".
CommandRequest conversionRequest(int menuNumber, std::span<const std::string_view> values, std::string_view call,
                                 const CallSettings& settings) {
  if (values.empty()) throw missingValues(call);
  if (settings.noMouse) throw screenOptionOnly("--no-mouse");
  const ResultForm form = settings.form();
  if (std::find(values.begin(), values.end(), standardInputMarker) != values.end()) {
    if (values.size() > 1) throw inputAmongValues();
    return ConvertInputLines{menuNumber, form, settings.decimalComma};
  }
  for (const std::string_view value : values) {
    if (!isValueText(value)) throw invalidValue(value);
  }
  return ConvertValues{menuNumber, {values.begin(), values.end()}, form, settings.decimalComma};
}

/// The arguments without the options that may stand anywhere: the settings
/// before an "--", and the first "--", behind which nothing is an option.
struct CommandWords {
  std::vector<std::string_view> operands;
  CallSettings settings;
  bool firstAfterOptionsEnd = false;  ///< the first operand stood behind "--"
};

CommandWords commandWords(std::span<const std::string_view> arguments) {
  CommandWords words;
  bool optionsEnded = false;
  for (const std::string_view argument : arguments) {
    const OptionRow* row = optionsEnded ? nullptr : findOption(argument);
    if (row != nullptr && row->kind == OptionKind::End) {
      optionsEnded = true;
      words.firstAfterOptionsEnd = words.operands.empty();
    } else if (row != nullptr && row->kind == OptionKind::Setting) {
      words.settings.take(row->option);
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
  if (words.operands.empty()) {
    if (words.settings.noMouse) return StartScreen{false};
    throw missingConversion();
  }
  const std::string_view first = words.operands.front();
  const std::span<const std::string_view> rest = std::span(words.operands).subspan(1);
  if (!words.firstAfterOptionsEnd && looksLikeOption(first)) return optionRequest(first, rest, words.settings);
  if (looksLikeMenuNumber(first)) {
    return conversionRequest(readMenuNumber(first, 2 * catalogue.recordCount()), rest, "N", words.settings);
  }
  if (rest.empty()) {
    targetUnitNames(catalogue, first);  // an unknown name is the first thing to say
    throw missingTargetUnit(first);
  }
  return conversionRequest(menuNumberOfUnits(catalogue, first, rest.front()), rest.subspan(1), "VON NACH",
                           words.settings);
}

}  // namespace zelkamo
