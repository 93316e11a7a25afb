#include "cli/command_request.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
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

/// The request of an option in the first place and the arguments behind it.
CommandRequest optionRequest(std::string_view option, std::span<const std::string_view> rest) {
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
    default: throw unknownOption(option);
  }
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
  if (words.operands.empty()) {
    if (words.settings.noMouse) return StartScreen{false};
    throw missingConversion();
  }
  const std::string_view first = words.operands.front();
  const std::span<const std::string_view> rest = std::span(words.operands).subspan(1);
  if (!words.firstAfterOptionsEnd && looksLikeOption(first)) return optionRequest(first, rest);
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
