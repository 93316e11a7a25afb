/*
 * Picks three memory counters out of the kernel's status text for a process and formats them for
 * messages.
 */
#include "tests/reliability/process_memory.hpp"

#include <fstream>
#include <ostream>
#include <sstream>
#include <string>

namespace zelkamo::testing {

std::optional<ProcessMemory> readProcessMemory(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::optional<long> resident;
  std::optional<long> peak;
  long anonymous = 0;
  std::string line;
  while (std::getline(status, line)) {
    std::istringstream fields(line);
    std::string name;
    long kibibytes = 0;
    // A line whose second field is no number is skipped; the unit after a number stays unread.
    if (!(fields >> name >> kibibytes)) continue;
    if (name == "VmRSS:") resident = kibibytes;
    if (name == "VmHWM:") peak = kibibytes;
    if (name == "RssAnon:") anonymous = kibibytes;
  }
  // For a process that is gone the file does not open and both stay empty; a missing RssAnon alone
  // gives 0.
  if (!resident || !peak) return std::nullopt;
  return ProcessMemory{*resident, *peak, anonymous};
}

std::ostream& operator<<(std::ostream& out, const ProcessMemory& memory) {
  return out << "VmRSS " << memory.residentKiB << " KiB, VmHWM " << memory.peakResidentKiB << " KiB, RssAnon "
             << memory.anonymousKiB << " KiB";
}

}  // namespace zelkamo::testing
