#pragma once
// Whether a program in the pseudo-terminal gave the terminal back as it found
// it: the one check that every end-to-end test makes after the program ends.

#include <gtest/gtest.h>

#include "testkit/harness/pty_terminal.hpp"

namespace zelkamo::testing {

/// Whether the terminal's modes are as the program found them: echo, line
/// editing, signal keys, flow control and CR to NL on.
::testing::AssertionResult restoredModes(const PtyTerminal& terminal);
/// Whether the terminal is as the program found it: its modes, the normal
/// screen, the cursor shown, mouse reporting and alternate scrolling off.
::testing::AssertionResult restoredTerminal(const PtyTerminal& terminal);

}  // namespace zelkamo::testing
