#include "bench/start_time.hpp"

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

#include "bench/menu_session.hpp"

namespace zelkamo::bench {
namespace {

using Clock = std::chrono::steady_clock;

/// The median of the runs' times; each run times itself, so that ending the
/// child afterwards is not counted.
double medianMilliseconds(int runs, const std::function<double()>& run) {
  std::vector<double> samples;
  for (int i = 0; i < runs; ++i) samples.push_back(run());
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

double millisecondsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

}  // namespace

StartTimes measureStartTimes(const std::string& zelkamo, int runs) {
  StartTimes times;
  times.runs = runs;
  times.zelkamoMilliseconds = medianMilliseconds(runs, [&] {
    const auto start = Clock::now();
    const auto terminal = startInTerminal(zelkamo);
    waitFor(*terminal, menuFrameComplete, "menu frame");
    return millisecondsSince(start);
  });
  times.smallWindowMilliseconds = medianMilliseconds(runs, [&] {
    testing::PtyTerminal::Options options;
    options.columns = 80;
    options.rows = 24;
    options.honourResizeRequests = false;
    const auto start = Clock::now();
    testing::PtyTerminal terminal({zelkamo}, options);
    waitFor(terminal, menuFrameComplete, "menu frame at 80x24");
    return millisecondsSince(start);
  });
  times.trueMilliseconds = medianMilliseconds(runs, [] {
    const auto start = Clock::now();
    const auto terminal = startInTerminal("/bin/true");
    // Returns as soon as no process has the terminal open any more.
    terminal->waitUntil([](const testing::PtyTerminal&) { return false; });
    return millisecondsSince(start);
  });
  return times;
}

}  // namespace zelkamo::bench
