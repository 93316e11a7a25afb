#pragma once
// The program run with arguments: conversions, the lists and the usage texts
// on standard output, without the terminal.

#include <functional>
#include <istream>
#include <ostream>
#include <span>
#include <string_view>

#include "cli/command_request.hpp"
#include "runtime/charset/user_charset.hpp"

namespace zelkamo {

/// The exit codes of a command-line run.
namespace exitStatus {
inline constexpr int success = 0;
inline constexpr int runtimeError = 1;  ///< a value that could not be converted, a read or write error
inline constexpr int usageError = 2;    ///< a wrong argument or input line
}  // namespace exitStatus

/// The exit status of a run in which both happened: a failure (1) outweighs a
/// wrong input (2), and either outweighs success.
int worseStatus(int status, int other) noexcept;

/// What runs the line dialogue that "--lines" asks for, on the run's streams and
/// in its character set, and gives the exit code. The dialogue builds on the
/// command line, so the program's top hands it in.
using LineDialogueStart = std::function<int(const RunLineDialogue& request, std::istream& in, std::ostream& out,
                                            std::ostream& err, const UserCharset& charset)>;

/// Starts the screen dialogue as a call asks for it ("--no-mouse") and returns
/// its exit code: the program above the command line gives it.
using ScreenStart = std::function<int(const StartScreen&)>;

/// Carries out the arguments after the program's name (not empty) and returns
/// the exit code. Arguments and input lines are read, results and messages
/// written, in `charset` (texts it lacks as stand-ins; see UserCharset).
/// Results go to `out` one a line; messages go to `err`, one
/// line each, "zelkamo: " in front, after `out` has been flushed so that both
/// keep their order on a terminal. Arguments are all checked before the first
/// line is written: a wrong one writes its message alone. A value that cannot
/// be converted, and with "-" an input line that is no value, has its message
/// instead of its line, and the others are converted. With "-" the lines of
/// `in` are converted as they come: `out` is flushed whenever `in` has nothing
/// buffered. A read error of `in` or a write error of `out` ends the run with
/// its message and status 1, also during the line dialogue, which
/// `startLineDialogue` runs (without it, "--lines" is a wrong call). A call for
/// the screen runs `startScreen` (without it, the call is wrong).
int runCommandLine(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out, std::ostream& err,
                   const UserCharset& charset = UserCharset(), const LineDialogueStart& startLineDialogue = {},
                   const ScreenStart& startScreen = {});

/// The same on the process's standard input, output and error, in the
/// character set of the user's locale.
int runCommandLine(std::span<const std::string_view> arguments, const LineDialogueStart& startLineDialogue,
                   const ScreenStart& startScreen = {});

/// The same for main's argc and argv.
int runCommandLine(int argc, char* argv[], const LineDialogueStart& startLineDialogue, const ScreenStart& startScreen);

}  // namespace zelkamo
