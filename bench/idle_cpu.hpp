#pragma once
// CPU time that zelkamo uses while it waits for a key: at the menu, where the
// choice field polls the keyboard, and at the continue prompt after a result,
// where one blocking wait takes the key.

#include <string>

namespace zelkamo::bench {

struct IdleCpu {
  long ticks = 0;           ///< user and system time during the wait, in clock ticks
  long ticksPerSecond = 0;  ///< the clock tick rate: the resolution of the figure
  double milliseconds = 0;
  int waitedSeconds = 0;
};

/// The CPU time at each of the two places where the program waits for a key.
struct IdleCpuAtKeyWaits {
  IdleCpu menu;
  IdleCpu continuePrompt;
};

/// Starts zelkamo and, once the menu frame and then the result of 2, Enter,
/// 37, Enter stand, reads utime + stime from /proc/PID/stat before and after a
/// wait of `seconds` without any key.
IdleCpuAtKeyWaits measureIdleCpu(const std::string& zelkamo, int seconds);

}  // namespace zelkamo::bench
