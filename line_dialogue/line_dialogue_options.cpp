// The line dialogue's options from the process's surroundings (the width the
// user's terminal has, and whether it shows what is typed) and from the call
// ("--comma").
#include <sys/ioctl.h>
#include <unistd.h>

#include <charconv>
#include <cstdlib>
#include <string_view>

#include "line_dialogue/line_dialogue.hpp"

namespace zelkamo {
namespace {

constexpr int defaultColumns = 80;

/// COLUMNS as a positive whole number, as the user or the shell set it; 0 otherwise.
int columnsOfEnvironment() {
  const char* text = std::getenv("COLUMNS");
  if (text == nullptr) return 0;
  const std::string_view digits(text);
  int columns = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), columns);
  if (error != std::errc() || end != digits.data() + digits.size() || columns <= 0) return 0;
  return columns;
}

/// The width of the terminal's window that standard output writes to; 0 where there is none.
int columnsOfTerminal() {
  winsize size{};
  if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) != 0) return 0;
  return size.ws_col;
}

}  // namespace

LineDialogueOptions lineDialogueOptions(const RunLineDialogue& request) {
  LineDialogueOptions options;
  options.decimalComma = request.decimalComma;
  int columns = columnsOfEnvironment();
  if (columns == 0) columns = columnsOfTerminal();
  options.columns = columns > 0 ? columns : defaultColumns;
  options.answersEchoed = ::isatty(STDIN_FILENO) == 1;
  return options;
}

}  // namespace zelkamo
