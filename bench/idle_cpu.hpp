#pragma once
// CPU time that zelkamo uses while it waits for a key at the menu.

#include <string>

namespace zelkamo::bench {

struct IdleCpu {
  long ticks = 0;           ///< user and system time during the wait, in clock ticks
  long ticksPerSecond = 0;  ///< the clock tick rate: the resolution of the figure
  double milliseconds = 0;
  int waitedSeconds = 0;
};

/// Starts zelkamo, waits for the menu frame, then reads utime + stime from
/// /proc/PID/stat before and after a wait of `seconds` without any key.
IdleCpu measureIdleCpu(const std::string& zelkamo, int seconds);

}  // namespace zelkamo::bench
