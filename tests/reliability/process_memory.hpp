#pragma once
// How much memory a running process holds, as the kernel counts it.

#include <sys/types.h>

#include <iosfwd>
#include <optional>

namespace zelkamo::testing {

/// The resident set of a process in KiB: now and at its highest so far.
struct ProcessMemory {
  long residentKiB = 0;      ///< VmRSS
  long peakResidentKiB = 0;  ///< VmHWM
  long anonymousKiB = 0;     ///< RssAnon: the heap and the stacks, no pages of files
};

/// Reads /proc/<pid>/status; nullopt when the process is gone or the fields are missing.
std::optional<ProcessMemory> readProcessMemory(pid_t pid);

/// Writes "VmRSS 1234 KiB, VmHWM 1300 KiB", for test messages.
std::ostream& operator<<(std::ostream& out, const ProcessMemory& memory);

}  // namespace zelkamo::testing
