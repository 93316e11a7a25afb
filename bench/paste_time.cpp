/*
 * Opens the value field, then times one send of all the digits and a closing Esc until the menu
 * frame stands again.
 */
#include "bench/paste_time.hpp"

#include <chrono>

#include "bench/menu_session.hpp"

namespace zelkamo::bench {

PasteTime measurePasteTime(const std::string& zelkamo, std::size_t digits) {
  const auto terminal = startInTerminal(zelkamo);
  waitFor(*terminal, menuFrameComplete, "menu frame");
  terminal->send("2\r");
  waitFor(*terminal, valuePromptShown, "value prompt");
  const auto start = std::chrono::steady_clock::now();
  terminal->send(std::string(digits, '7') + "\x1b");
  // The earlier menu cannot end this wait: valuePromptShown had the cursor in row 15,
  // menuFrameComplete needs row 50.
  waitFor(*terminal, menuFrameComplete, "menu frame after the paste");
  PasteTime paste;
  paste.keys = digits + 1;
  paste.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  paste.keysPerSecond = static_cast<double>(paste.keys) / paste.seconds;
  return paste;
}

}  // namespace zelkamo::bench
