/*
 * Starts a program in a pseudo-terminal and recognises from row texts and cursor position when its
 * screen is ready. The state checks only read the terminal, and waitFor and typeAndWait take them
 * as plain function pointers.
 */
#include "bench/menu_session.hpp"

#include <chrono>
#include <stdexcept>

#include "testkit/screen_texts/celsius_value_prompt.hpp"
#include "testkit/screen_texts/continue_prompt.hpp"
#include "testkit/screen_texts/menu_prompt.hpp"

namespace zelkamo::bench {

std::unique_ptr<testing::PtyTerminal> startInTerminal(const std::string& program) {
  testing::PtyTerminal::Options options;
  options.columns = 80;
  options.rows = 50;
  return std::make_unique<testing::PtyTerminal>(std::vector<std::string>{program}, options);
}

bool menuFrameComplete(const testing::PtyTerminal& terminal) {
  // Taken from the terminal, not fixed at 50, so the check also works in the 24-row window of the
  // start time measurement.
  const int lastRow = terminal.rows();
  return terminal.cursorRow() == lastRow && terminal.cursorColumn() == testing::menuChoiceColumn &&
         terminal.rowText(lastRow).find(testing::menuPromptWithChoice()) != std::string::npos;
}

bool valuePromptShown(const testing::PtyTerminal& terminal) {
  return terminal.cursorRow() == testing::valuePromptRow &&
         terminal.rowText(testing::valuePromptRow).find(testing::celsiusValuePrompt) != std::string::npos;
}

bool continuePromptShown(const testing::PtyTerminal& terminal) {
  // Row 50 is fixed here, so the terminal needs the height that startInTerminal gives it.
  return terminal.rowText(50).find(testing::continuePrompt) != std::string::npos;
}

void waitFor(testing::PtyTerminal& terminal, bool (*state)(const testing::PtyTerminal&), const char* what) {
  if (!terminal.waitUntil(state, std::chrono::seconds(10))) {
    throw std::runtime_error(std::string("no ") + what + " within 10 s; the screen:\n" + terminal.screenText());
  }
}

void typeAndWait(testing::PtyTerminal& terminal, const char* keys, bool (*state)(const testing::PtyTerminal&),
                 const char* what) {
  // Pass a state that the old screen does not already satisfy, or the wait cannot show that the
  // keys were handled.
  terminal.send(keys);
  waitFor(terminal, state, what);
}

}  // namespace zelkamo::bench
