/*
 * Takes one session to the menu and then to the continue prompt, and at each place compares the
 * process's CPU ticks before and after a sleep without input. Both measurements use the same
 * process, so each figure is a difference and leaves out the earlier work.
 */
#include "bench/idle_cpu.hpp"

#include <unistd.h>

#include <chrono>
#include <thread>

#include "bench/menu_session.hpp"
#include "testkit/harness/process_cpu.hpp"

namespace zelkamo::bench {
namespace {

/// The CPU time of the program during `seconds` without a key, once its last drawing is out.
IdleCpu idleCpu(testing::PtyTerminal& terminal, int seconds) {
  terminal.settle(std::chrono::milliseconds(300));
  IdleCpu idle;
  idle.waitedSeconds = seconds;
  idle.ticksPerSecond = ::sysconf(_SC_CLK_TCK);
  const long before = testing::cpuTicks(terminal.pid());
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  idle.ticks = testing::cpuTicks(terminal.pid()) - before;
  // At 100 ticks a second, for example, 3 ticks are 30 ms.
  idle.milliseconds = 1000.0 * static_cast<double>(idle.ticks) / static_cast<double>(idle.ticksPerSecond);
  return idle;
}

}  // namespace

IdleCpuAtKeyWaits measureIdleCpu(const std::string& zelkamo, int seconds) {
  const auto terminal = startInTerminal(zelkamo);
  IdleCpuAtKeyWaits idle;
  waitFor(*terminal, menuFrameComplete, "menu frame");
  idle.menu = idleCpu(*terminal, seconds);
  typeAndWait(*terminal, "2\r", valuePromptShown, "value prompt");
  typeAndWait(*terminal, "37\r", continuePromptShown, "continue prompt");
  idle.continuePrompt = idleCpu(*terminal, seconds);
  return idle;
}

}  // namespace zelkamo::bench
