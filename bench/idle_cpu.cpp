#include "bench/idle_cpu.hpp"

#include <unistd.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <vector>

#include "bench/menu_session.hpp"

namespace zelkamo::bench {
namespace {

/// utime + stime of the process, in clock ticks: fields 14 and 15 of
/// /proc/PID/stat, counted after the command name in brackets (which may
/// itself hold blanks and brackets).
long cpuTicks(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::string stat;
  std::getline(file, stat);
  const std::size_t nameEnd = stat.rfind(')');
  if (nameEnd == std::string::npos) throw std::runtime_error("cannot read /proc/" + std::to_string(pid) + "/stat");
  std::istringstream fields(stat.substr(nameEnd + 1));
  std::vector<std::string> values;
  for (std::string value; fields >> value;) values.push_back(value);
  constexpr std::size_t utimeField = 14 - 3;  // the list starts at field 3, the state
  if (values.size() <= utimeField + 1) throw std::runtime_error("short /proc stat line");
  return std::stol(values[utimeField]) + std::stol(values[utimeField + 1]);
}

/// The CPU time of the program during `seconds` without a key, once its last drawing is out.
IdleCpu idleCpu(testing::PtyTerminal& terminal, int seconds) {
  terminal.settle(std::chrono::milliseconds(300));
  IdleCpu idle;
  idle.waitedSeconds = seconds;
  idle.ticksPerSecond = ::sysconf(_SC_CLK_TCK);
  const long before = cpuTicks(terminal.pid());
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  idle.ticks = cpuTicks(terminal.pid()) - before;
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
