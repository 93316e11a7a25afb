/*
 * Turns what a program left behind in its terminal into a GoogleTest result that names the first
 * thing not restored. Both checks fill a table with a condition and the message for its failure,
 * and allOn walks it in order. restoredTerminal asks restoredModes first, so a wrong line mode is
 * reported ahead of the screen.
 */
#include "tests/support/terminal_given_back.hpp"

#include <termios.h>

#include <cstddef>

namespace zelkamo::testing {
namespace {

/// The terminal mode of mouse reports in the SGR form.
constexpr int sgrMouseMode = 1006;

struct TerminalCheck {
  bool on;
  const char* what;
};

// The array reference lets the compiler deduce the length, so a table can gain a row without a
// count to update.
template <std::size_t count>
::testing::AssertionResult allOn(const PtyTerminal& terminal, const TerminalCheck (&checks)[count]) {
  for (const auto& check : checks) {
    if (!check.on) return ::testing::AssertionFailure() << check.what << ":\n" << terminal.screenText();
  }
  return ::testing::AssertionSuccess();
}

}  // namespace

::testing::AssertionResult restoredModes(const PtyTerminal& terminal) {
  const termios modes = terminal.modes();
  const TerminalCheck checks[] = {
      {(modes.c_lflag & ECHO) != 0, "echo is off"},
      {(modes.c_lflag & ICANON) != 0, "line editing is off"},
      {(modes.c_lflag & ISIG) != 0, "the signal keys are off"},
      {(modes.c_iflag & IXON) != 0, "flow control is off"},
      {(modes.c_iflag & ICRNL) != 0, "CR to NL is off"},
  };
  return allOn(terminal, checks);
}

::testing::AssertionResult restoredTerminal(const PtyTerminal& terminal) {
  // The failure goes back with its message unchanged.
  if (auto modes = restoredModes(terminal); !modes) return modes;
  const TerminalCheck checks[] = {
      {!terminal.alternateScreen(), "the alternate screen is still shown"},
      {terminal.cursorVisible(), "the cursor is hidden"},
      {!terminal.mouseReporting(), "mouse reporting is still on"},
      {!terminal.privateModeOn(sgrMouseMode), "mouse reports are still in the SGR form"},
      {!terminal.alternateScrolling(), "alternate scrolling is still on"},
  };
  return allOn(terminal, checks);
}

}  // namespace zelkamo::testing
