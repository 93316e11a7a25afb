#pragma once
// The ways the program ends: the run-time error report with its key prompt,
// the end that puts the console back, and the report of a console that cannot
// be set up at all.

#include <chrono>
#include <string>
#include <string_view>

#include "console/keyboard/keyboard.hpp"
#include "console/screen/text_screen.hpp"
#include "console/terminal/curses_terminal.hpp"
#include "console/terminal/key_sources.hpp"
#include "runtime/charset/cp850_literal.hpp"
#include "runtime/errors/runtime_error.hpp"

namespace zelkamo {

/// The key prompt that follows the report of a run-time error, in code page 850.
inline constexpr std::string_view reportKeyPrompt = "Beliebige Taste zum Fortsetzen drücken"_cp850;

/// The console's line end.
inline constexpr std::string_view consoleLineEnd = "\r\n";

/// What the report writes on the screen before the key is taken: a line end,
/// the report line, a line end, and with the prompt a line end and the prompt.
std::string screenReportText(int runtimeErrorNumber, FailingOperation where, bool withKeyPrompt);

/// Where a run-time error's report can be shown and answered: the screen on the
/// terminal that standard output writes to, and the keys typed there. Without
/// either, the report goes to standard output at the end.
struct ReportScreen {
  TextScreen* screen = nullptr;       ///< null: standard output is not the terminal's screen
  KeySource* keys = nullptr;          ///< null: the keys do not come from that terminal
  ConsoleService* service = nullptr;  ///< shows the report before the pause
};

/// How long the key prompt stands before waiting keys are thrown away.
inline constexpr std::chrono::milliseconds reportPause{150};

/// Reports a run-time error. On a report screen: a line end, the report line and
/// a line end at the cursor, then the key prompt (a line end, the prompt, a
/// pause, waiting keys thrown away, one new key, a line end); returns nothing.
/// Otherwise returns the report line as UTF-8 with a newline, for `endProgram`
/// to write once the console is put back.
std::string reportRuntimeError(const RuntimeError& error, const ReportScreen& where);

/// Puts the terminal (if any) back as found, writes the report output (if any)
/// to standard output, and gives the exit code 0.
int endProgram(CursesTerminal* terminal, std::string_view reportOutput);

/// Reports that the console cannot be set up: the platform-failure message on
/// standard output (UTF-8), `cause` on standard error; gives the exit code 1,
/// since the program has not run.
int reportPlatformFailure(std::string_view cause);

}  // namespace zelkamo
