#pragma once
// zelkamo in a pseudo-terminal of 80 by 50, and the screen states that the
// measurements wait for.

#include <memory>
#include <string>

#include "testkit/harness/pty_terminal.hpp"

namespace zelkamo::bench {

/// Starts the program in a fresh 80 by 50 pseudo-terminal.
std::unique_ptr<testing::PtyTerminal> startInTerminal(const std::string& program);

/// The first menu frame is complete: the prompt of row 50 stands on the
/// window's last row with its empty choice field, and the cursor waits in the field.
bool menuFrameComplete(const testing::PtyTerminal& terminal);

/// The conversion screen waits for a value: its prompt and field are drawn.
bool valuePromptShown(const testing::PtyTerminal& terminal);

/// The conversion pass is complete: the continue prompt fills row 50.
bool continuePromptShown(const testing::PtyTerminal& terminal);

/// Waits for a state of the screen; throws std::runtime_error with the screen
/// when it does not come within 10 seconds.
void waitFor(testing::PtyTerminal& terminal, bool (*state)(const testing::PtyTerminal&), const char* what);

/// Types the keys and waits, as waitFor does, until the screen reaches the state.
void typeAndWait(testing::PtyTerminal& terminal, const char* keys, bool (*state)(const testing::PtyTerminal&),
                 const char* what);

}  // namespace zelkamo::bench
