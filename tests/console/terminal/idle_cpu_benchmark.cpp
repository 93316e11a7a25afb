// Measures the CPU time a console program uses while it waits for a key:
// utime + stime from /proc/PID/stat before and after a quiet wait.
//
//   terminal_idle_cpu_benchmark [seconds [program text]]
//
// Without a program it measures the console demo's key wait (default 5 s);
// with one, the wait starts once `text` is on the screen.

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/harness/process_cpu.hpp"
#include "tests/harness/pty_terminal.hpp"

int main(int argc, char** argv) {
  const int seconds = argc > 1 ? std::atoi(argv[1]) : 5;
  const bool ownProgram = argc > 3;
  std::vector<std::string> program{ZELKAMO_CONSOLE_DEMO, "wait"};
  if (ownProgram) program = {argv[2]};
  zelkamo::testing::PtyTerminal terminal(program);
  if (!terminal.waitForText(ownProgram ? argv[3] : "Warte")) {
    std::cerr << "the demo never showed its screen\n";
    return 1;
  }
  terminal.settle();
  const long before = zelkamo::testing::cpuTicks(terminal.pid());
  std::this_thread::sleep_for(std::chrono::seconds(seconds));
  const long after = zelkamo::testing::cpuTicks(terminal.pid());
  const double tick = zelkamo::testing::millisecondsPerTick();
  std::cout << "CPU time while waiting " << seconds << " s for a key: " << (after - before) << " ticks ("
            << static_cast<double>(after - before) * tick << " ms, tick " << tick << " ms)\n";
  if (ownProgram) return 0;  // the harness ends it
  terminal.send("x");
  return terminal.waitForExit() == 0 ? 0 : 1;
}
