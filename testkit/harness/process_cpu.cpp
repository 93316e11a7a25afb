#include "testkit/harness/process_cpu.hpp"

#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace zelkamo::testing {

long cpuTicks(pid_t pid) {
  const std::string path = "/proc/" + std::to_string(pid) + "/stat";
  std::ifstream file(path);
  std::string line;
  std::getline(file, line);
  // The command name (field 2) stands in parentheses and may hold blanks and
  // parentheses itself: the fields are counted from after its last one.
  const std::size_t nameEnd = line.rfind(')');
  if (nameEnd == std::string::npos) throw std::runtime_error("cannot read " + path);
  std::istringstream fields(line.substr(nameEnd + 1));
  std::string field;
  for (int number = 3; number < 14; ++number) fields >> field;
  long user = 0;
  long system = 0;
  if (!(fields >> user >> system)) throw std::runtime_error("short line in " + path);
  return user + system;
}

double millisecondsPerTick() { return 1000.0 / static_cast<double>(::sysconf(_SC_CLK_TCK)); }

}  // namespace zelkamo::testing
