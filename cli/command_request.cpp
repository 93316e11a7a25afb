#include "cli/command_request.hpp"

#include <optional>
#include <variant>
#include <vector>

#include "cli/call_forms.hpp"
#include "cli/option_table.hpp"
#include "cli/usage.hpp"
#include "runtime/number_texts/parse_number.hpp"

namespace zelkamo {
namespace {

bool isDigit(char c) noexcept { return c >= '0' && c <= '9'; }

/// An argument in the place of the menu number that is meant as an option:
/// "-" or "--" followed by anything but a digit ("-5" is a wrong number).
bool looksLikeOption(std::string_view argument) noexcept {
  return argument.size() > 1 && argument[0] == '-' && !isDigit(argument[1]);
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

/// A conversion request of the call forms with what the settings write for each value.
CommandRequest withSettings(CommandRequest request, const CallSettings& settings) {
  const ResultForm form = settings.form();
  std::visit(
      [&](auto& conversion) {
        if constexpr (requires { conversion.form; }) {
          conversion.form = form;
          conversion.decimalComma = settings.decimalComma;
        }
      },
      request);
  return request;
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

CommandRequest readCommandRequest(std::span<const std::string_view> arguments, const ConversionCatalogue& catalogue) {
  const CommandWords words = commandWords(arguments);
  words.settings.form();  // "-t" with "--json" is wrong in any call, also where nothing uses them
  if (words.operands.empty()) {
    if (words.settings.noMouse) return StartScreen{false};
    throw missingConversion();
  }
  if (words.settings.noMouse) throw screenOptionOnly("--no-mouse");
  const std::string_view first = words.operands.front();
  const std::span<const std::string_view> rest = std::span(words.operands).subspan(1);
  if (!words.firstAfterOptionsEnd && looksLikeOption(first)) return optionRequest(first, rest, words.settings);
  return withSettings(conversionFormRequest(words.operands, catalogue), words.settings);
}

}  // namespace zelkamo
