#pragma once
// How the command line is called: the texts of "--help" and "--version", and
// the German message of each wrong call, which ends with exit code 2.

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace zelkamo {

/// The lines of the short German usage, code page 850 bytes, without line
/// ends; its options are the rows of the table of options.
std::span<const std::string> helpLines();

/// "zelkamo " and the project's version, e.g. "zelkamo 1.0.0".
std::string versionText();

/// A wrong argument or input line; what() is the message as UTF-8, without
/// the program's name in front.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// An option that the program does not know.
UsageError unknownOption(std::string_view option);
/// An option followed by more arguments than it takes.
UsageError surplusArguments(std::string_view option);
/// Two options that ask for different things of the same output, e.g. "-t" and "--json".
UsageError conflictingOptions(std::string_view option, std::string_view other);
/// An option for the screen in a call that does not start it, e.g. "--no-mouse" with a conversion.
UsageError screenOptionOnly(std::string_view option);
/// A call for the screen where the command line is run without one.
UsageError noScreenDialogue();
/// The message of a menu number that is no whole number from 1 to
/// `menuEntryCount` (UTF-8), `hint` in its bracket behind the numbers allowed.
std::string invalidMenuNumberText(std::string_view argument, int menuEntryCount, std::string_view hint = "");
/// A menu number that is no whole number from 1 to `menuEntryCount`, with the
/// hint where the list is.
UsageError invalidMenuNumber(std::string_view argument, int menuEntryCount);
/// Arguments without a conversion: only "-t" or "--".
UsageError missingConversion();
/// A conversion given without any value; `form` is the call's form, "N" or "VON NACH".
UsageError missingValues(std::string_view form);
/// A unit name without the second one; `form` is the call's form, "VON NACH WERT..." or "WERT VON NACH".
UsageError missingTargetUnit(std::string_view sourceName, std::string_view form = "VON NACH WERT...");
/// Arguments that fit none of the call's forms (menu number and values, two
/// units and values, a value and two units).
UsageError noCallForm(std::span<const std::string_view> arguments);
/// "-" (standard input) among other values.
UsageError inputAmongValues();
/// A value argument that is no value.
UsageError invalidValue(std::string_view value);
/// An input line that is no value; `lineNumber` counts from 1.
UsageError invalidInputLine(std::string_view line, std::size_t lineNumber);
/// A name that names no unit, and the names `suggested` instead (UTF-8) under
/// `label`: those that resemble it, or the units of a quantity under its name.
UsageError unknownUnit(std::string_view name, const std::vector<std::string>& suggested,
                       std::string_view label = "ähnlich");
/// Two unit names of different quantities (UTF-8, without trailing blanks,
/// one or more each); `targets` name the units `sourceName` converts to.
UsageError noConversionBetween(std::string_view sourceName, std::string_view targetName,
                               const std::vector<std::string>& sourceQuantities,
                               const std::vector<std::string>& targetQuantities,
                               const std::vector<std::string>& targets);
/// Two unit names that more than one conversion joins; `candidates` describe them.
UsageError ambiguousUnits(std::string_view sourceName, std::string_view targetName,
                          const std::vector<std::string>& candidates);

}  // namespace zelkamo
