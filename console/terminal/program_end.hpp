#pragma once
// The ways the program ends: the run-time error report with its key prompt,
// the end that puts the console back and writes a report that the screen
// could not show, the end on a window too small, and the report of a console
// that cannot be set up at all.

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

#include "console/keyboard/keyboard.hpp"
#include "console/screen/text_screen.hpp"
#include "console/terminal/curses_terminal.hpp"
#include "console/terminal/key_sources.hpp"
#include "console/terminal/window_too_small.hpp"
#include "runtime/charset/cp850_literal.hpp"
#include "runtime/charset/user_charset.hpp"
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
/// either, or while the window cannot show the whole screen, the report is
/// written once the terminal is back.
struct ReportTarget {
  TextScreen* screen = nullptr;       ///< null: standard output is not the terminal's screen
  KeySource* keys = nullptr;          ///< null: the keys do not come from that terminal
  ConsoleService* service = nullptr;  ///< shows the report before the pause; tells whether it is seen whole
};

/// How long the key prompt stands before waiting keys are thrown away.
inline constexpr std::chrono::milliseconds reportPause{150};

/// Reports a run-time error. On a report screen that the window shows whole: a
/// line end, the report line and a line end at the cursor, then the key prompt
/// (a line end, the prompt, a pause, waiting keys thrown away, one new key, a
/// line end); returns nothing. Otherwise returns unseenReportOutput, for
/// `endProgram` to write once the console is put back.
std::string reportRuntimeError(const RuntimeError& error, const ReportTarget& where);

/// The report of a run-time error that nobody saw to its end: the report line
/// as UTF-8 with a newline.
std::string unseenReportOutput(const RuntimeError& error);

/// How the dialogue ended.
struct DialogueEnd {
  bool runtimeError = false;                     ///< by a run-time error, after its report
  std::string reportOutput;                      ///< the report, UTF-8, still to be written once the console is back
  std::optional<WindowTooSmall> windowTooSmall;  ///< by Esc behind the notice of a window too small
};

/// Where the standard streams led when the program started, and the user's
/// character set that the messages before and after the screen are written in.
struct StartStreams {
  bool outputOpen = true;  ///< standard output was open (a closed one now leads to /dev/null)
  UserCharset charset;     ///< UTF-8 unless the locale says otherwise
};

/// Puts the terminal (if any) back as found and writes the report output (if
/// any) where the user sees it: to standard output, unless that was closed at
/// the start or refuses it, then to standard error. After Esc behind the notice
/// it then says in one line on standard error that the window was too small.
/// Both in the streams' character set. Gives the exit code: 1 after a run-time
/// error or that Esc, 0 otherwise.
int endProgram(CursesTerminal* terminal, const DialogueEnd& end, const StartStreams& streams);

/// Reports that the console cannot be set up: the platform-failure message on
/// standard output, `cause` (UTF-8) on standard error, both in `charset`;
/// gives the exit code 1, since the program has not run.
int reportPlatformFailure(std::string_view cause, const UserCharset& charset);

}  // namespace zelkamo
