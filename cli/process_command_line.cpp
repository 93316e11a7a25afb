// runCommandLine on the process's own descriptors.
#include <unistd.h>

#include <istream>
#include <ostream>
#include <span>
#include <string_view>
#include <vector>

#include "cli/command_line.hpp"
#include "cli/descriptor_buffers.hpp"

namespace zelkamo {

int runCommandLine(int argc, char* argv[]) {
  const std::span<char*> given(argv, static_cast<std::size_t>(argc));
  // Skips the program's name, so argc has to be at least 1; the views refer to argv's own strings.
  const std::vector<std::string_view> arguments(given.begin() + 1, given.end());

  // The buffers are declared before the streams that point to them, so they are destroyed after
  // them, and the output buffers' destructors write what is still buffered.
  DescriptorInputBuffer inputBuffer(STDIN_FILENO);
  DescriptorOutputBuffer outputBuffer(STDOUT_FILENO);
  DescriptorOutputBuffer errorBuffer(STDERR_FILENO);
  std::istream in(&inputBuffer);
  std::ostream out(&outputBuffer);
  std::ostream err(&errorBuffer);
  const int exitCode = runCommandLine(arguments, in, out, err);
  err.flush();
  return exitCode;
}

}  // namespace zelkamo
