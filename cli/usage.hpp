#pragma once
// How the command line is called: the texts of "--help" and "--version", and
// the German message of each wrong call, which ends with exit code 2.

#include <cstddef>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zelkamo {

/// The lines of the short German usage, code page 850 bytes, without line ends.
std::span<const std::string_view> helpLines() noexcept;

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
/// An option followed by more arguments, which it does not take.
UsageError surplusArguments(std::string_view option);
/// A menu number that is no whole number from 1 to `menuEntryCount`.
UsageError invalidMenuNumber(std::string_view argument, int menuEntryCount);
/// A menu number given without any value.
UsageError missingValues();
/// "-" (standard input) among other values.
UsageError inputAmongValues();
/// A value argument that is no value.
UsageError invalidValue(std::string_view value);
/// An input line that is no value; `lineNumber` counts from 1.
UsageError invalidInputLine(std::string_view line, std::size_t lineNumber);

/// The user's text between "»" and "«", safe to show: control characters as
/// "\xNN", and a long text cut after its first 40 bytes (at a character
/// boundary) with "..." behind. UTF-8 passes through as it came.
std::string quotedUserText(std::string_view text);

}  // namespace zelkamo
