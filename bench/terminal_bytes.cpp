#include "bench/terminal_bytes.hpp"

#include <chrono>

#include "bench/drawing_floor.hpp"
#include "bench/menu_session.hpp"

namespace zelkamo::bench {
namespace {

/// Long enough for the last bytes of a drawing to arrive after the state that was waited for.
constexpr std::chrono::milliseconds quiet{200};

/// The bytes written since `writtenBefore`, beside the floor for the screen now shown.
DrawingBytes drawingBytes(const testing::PtyTerminal& terminal, std::size_t writtenBefore) {
  return {terminal.output().size() - writtenBefore, drawingFloor(terminal)};
}

}  // namespace

TerminalBytes measureTerminalBytes(const std::string& zelkamo) {
  TerminalBytes bytes;
  const auto terminal = startInTerminal(zelkamo);
  waitFor(*terminal, menuFrameComplete, "menu frame");
  terminal->settle(quiet);
  bytes.menuFrame = drawingBytes(*terminal, 0);

  const std::size_t writtenBefore = terminal->output().size();
  typeAndWait(*terminal, "2\r", valuePromptShown, "value prompt");
  typeAndWait(*terminal, "37\r", continuePromptShown, "continue prompt");
  terminal->settle(quiet);
  bytes.conversionPass = drawingBytes(*terminal, writtenBefore);
  return bytes;
}

}  // namespace zelkamo::bench
