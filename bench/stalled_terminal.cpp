#include "bench/stalled_terminal.hpp"

#include <csignal>
#include <thread>

#include "bench/menu_session.hpp"

namespace zelkamo::bench {

std::optional<double> measureEndOnSigtermWhenStalled(const std::string& zelkamo, std::chrono::milliseconds limit) {
  const auto terminal = startInTerminal(zelkamo);
  waitFor(*terminal, menuFrameComplete, "menu frame");
  // Each size change repaints every cell; 60 of them are far more than the terminal's buffers hold.
  for (int change = 0; change < 60; ++change) {
    terminal->resize(80 + change % 2, 50);
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const auto start = std::chrono::steady_clock::now();
  terminal->signal(SIGTERM);
  if (!terminal->waitForExitWithoutReading(limit)) return std::nullopt;
  return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace zelkamo::bench
