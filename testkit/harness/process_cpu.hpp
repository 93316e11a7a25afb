#pragma once
// The CPU time a process has used, as the kernel counts it.

#include <sys/types.h>

namespace zelkamo::testing {

/// The user and system time of a running process in clock ticks (fields 14
/// and 15 of /proc/PID/stat); throws std::runtime_error when it cannot be read.
long cpuTicks(pid_t pid);

/// The length of one clock tick in milliseconds.
double millisecondsPerTick();

}  // namespace zelkamo::testing
