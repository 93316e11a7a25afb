#pragma once
// What a command line asks for, read from its arguments, and the value texts
// it converts: which texts are values, and the number each one stands for.

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <variant>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"
#include "conversion/unit_conversion.hpp"
#include "runtime/number_texts/number_scan.hpp"

namespace zelkamo {

/// The longest value text: the number reader examines at most this many
/// characters, so a longer text would be read as a different number.
inline constexpr std::size_t maximumValueLength = 255;

/// The number of a value text as the number reader read it, or nullopt when
/// the text is no value: a value is an optional "+" or "-", then digits with
/// at most one point or comma (the characters the value field takes, a comma
/// standing for a point), then an optional exponent ("E" or "D" in either
/// case, an optional sign and at least one digit), in no more than
/// maximumValueLength characters. Blanks, tabs, line feeds and carriage
/// returns before, inside and after the number do not count, as the reader
/// passes over them ("1 000" is 1000). Whatever the reader would leave behind
/// makes the text no value ("1.2.3", "1.000,5", "12#", "3 kg"), and so does a
/// text without a digit ("", ".", "-", "e5").
std::optional<ScannedNumber> scanValueText(std::string_view text) noexcept;

/// Whether the text is a value, read whole (scanValueText).
bool isValueText(std::string_view text) noexcept;

/// No conversion, with "--no-mouse": the screen dialogue.
struct StartScreen {
  bool mouse = true;  ///< clicks and the wheel reported to the program; false leaves them to the terminal
};
/// "--help" or "-h": the usage text.
struct ShowHelp {};
/// "--version": the program's name and version.
struct ShowVersion {};
/// "--list": every menu conversion, one a line.
struct ListConversions {};
/// "--lines": the dialogue of the screen, line by line on standard input and output.
struct RunLineDialogue {
  bool decimalComma = false;  ///< "--comma": the numbers of its result lines with a comma
};
/// "--units [VON]": every unit name, or those that VON converts to.
struct ListUnits {
  std::optional<std::string_view> sourceName;
};
/// What a conversion writes for each value.
enum class ResultForm {
  WholeLine,   ///< the result line, as the screen shows it
  NumberOnly,  ///< "-t", "--terse": the result's number text alone
  JsonObject,  ///< "--json": one JSON object of the value, its result or its failure
};
/// "N WERT...", "VON NACH WERT...", "WERT VON NACH" or "'WERT VON' NACH":
/// each value converted. The conversion says its menu number where a menu
/// entry converts the pair, and its two units in any case.
struct ConvertValues {
  UnitConversion conversion;
  std::vector<std::string_view> values;  ///< every one a value text
  ResultForm form = ResultForm::WholeLine;
  bool decimalComma = false;  ///< "--comma": the numbers of result lines with a comma
};
/// The same forms with "-" for the values: each line of standard input converted.
struct ConvertInputLines {
  UnitConversion conversion;
  ResultForm form = ResultForm::WholeLine;
  bool decimalComma = false;  ///< "--comma": the numbers of result lines with a comma
};

/// One request of the command line.
using CommandRequest = std::variant<StartScreen, ShowHelp, ShowVersion, ListConversions, RunLineDialogue, ListUnits,
                                    ConvertValues, ConvertInputLines>;

/// The request of the arguments after the program's name, all of them checked
/// against the table of options (cli/option_table.hpp). Its settings ("-t",
/// "--json", "--comma", "--no-mouse") may stand anywhere before an "--"; the
/// first "--" ends the options wherever it stands ("2 -- -40", "-- 2 37",
/// "--list --"). The other arguments are a request of the table, or a
/// conversion in one of the forms of conversionFormRequest (cli/call_forms.hpp).
/// A UsageError for arguments without a conversion ("-t" or "--" alone), an
/// unknown option, an option with more arguments than it takes, "-t" with
/// "--json", "--no-mouse" with anything but the screen, and a conversion's
/// wrong arguments. A setting that the request does not use ("-t" with
/// "--list", "--comma" with "--help") is passed over. `arguments` is not
/// empty; the values refer into what it refers to.
CommandRequest readCommandRequest(std::span<const std::string_view> arguments, const ConversionCatalogue& catalogue);

}  // namespace zelkamo
