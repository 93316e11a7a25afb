#include "console/terminal/size_in_environment.hpp"

#include <cstdlib>

namespace zelkamo {
namespace {

/// Sets the variable to the number; its value before, if it had one.
std::optional<std::string> replace(const char* name, int value) {
  const char* before = std::getenv(name);
  std::optional<std::string> kept;
  if (before != nullptr) kept = before;
  ::setenv(name, std::to_string(value).c_str(), 1);
  return kept;
}

void putBack(const char* name, const std::optional<std::string>& value) {
  if (value) {
    ::setenv(name, value->c_str(), 1);
  } else {
    ::unsetenv(name);
  }
}

}  // namespace

SizeInEnvironment::SizeInEnvironment(TerminalSize size)
    : lines_(replace("LINES", size.rows)), columns_(replace("COLUMNS", size.columns)) {}

SizeInEnvironment::~SizeInEnvironment() {
  putBack("LINES", lines_);
  putBack("COLUMNS", columns_);
}

}  // namespace zelkamo
