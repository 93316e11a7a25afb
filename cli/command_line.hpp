#pragma once
// The program run with arguments: conversions, the list and the usage texts
// on standard output, without the terminal.

#include <istream>
#include <ostream>
#include <span>
#include <string_view>

namespace zelkamo {

/// The exit codes of a command-line run.
namespace exitStatus {
inline constexpr int success = 0;
inline constexpr int runtimeError = 1;  ///< a run-time error, or output that could not be written
inline constexpr int usageError = 2;    ///< a wrong argument or input line
}  // namespace exitStatus

/// Carries out the arguments after the program's name (not empty) and returns
/// the exit code. Results go to `out` as UTF-8 lines; messages go to `err`.
/// Arguments are all checked, and all their values converted, before the first
/// line is written. With "-" the lines of `in` are converted as they come:
/// `out` is flushed whenever `in` has nothing buffered, and the results before
/// a wrong line or a run-time error stay written.
int runCommandLine(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out, std::ostream& err);

/// The same on the process's standard input, output and error, for main's
/// argc and argv.
int runCommandLine(int argc, char* argv[]);

}  // namespace zelkamo
