#include "bench/drawing_floor.hpp"

#include <algorithm>
#include <string>
#include <vector>

namespace zelkamo::bench {
namespace {

constexpr std::size_t sgrFrame = 3;       // "ESC [" and "m"
constexpr std::size_t firstCellMove = 3;  // "ESC [ H"
constexpr std::size_t hideCursor = 6;     // "ESC [ ? 2 5 l"

/// The attributes that an SGR sequence sets.
struct Attributes {
  int foreground = -1;
  int background = -1;
  bool bold = false;
  bool blink = false;
  bool reverse = false;
  bool operator==(const Attributes&) const = default;
};

Attributes attributesOf(const testing::ScreenCell& cell) {
  return {cell.foreground, cell.background, cell.bold, cell.blink, cell.reverse};
}

/// The SGR parameter that sets a colour: default, the 8 standard ones, the 8
/// bright ones, or an indexed one.
std::string colourParameter(int colour, bool background) {
  const int base = background ? 40 : 30;
  if (colour < 0) return std::to_string(base + 9);
  if (colour < 8) return std::to_string(base + colour);
  if (colour < 16) return std::to_string(base + 60 + colour - 8);
  return std::to_string(base + 8) + ";5;" + std::to_string(colour);
}

/// Bytes of the parameters joined by ";".
std::size_t joinedLength(const std::vector<std::string>& parameters) {
  std::size_t length = parameters.empty() ? 0 : parameters.size() - 1;
  for (const std::string& parameter : parameters) length += parameter.size();
  return length;
}

/// The parameters that change `from` into `to`, one per changed attribute.
std::vector<std::string> changeParameters(const Attributes& from, const Attributes& to) {
  std::vector<std::string> parameters;
  if (from.foreground != to.foreground) parameters.push_back(colourParameter(to.foreground, false));
  if (from.background != to.background) parameters.push_back(colourParameter(to.background, true));
  if (from.bold != to.bold) parameters.emplace_back(to.bold ? "1" : "22");
  if (from.blink != to.blink) parameters.emplace_back(to.blink ? "5" : "25");
  if (from.reverse != to.reverse) parameters.emplace_back(to.reverse ? "7" : "27");
  return parameters;
}

std::size_t sgrBytes(const Attributes& from, const Attributes& to) {
  if (from == to) return 0;
  const std::size_t changed = sgrFrame + joinedLength(changeParameters(from, to));
  // A reset is an empty first parameter: "ESC [ m" alone, or "ESC [ ; 1 ; 31 m".
  const std::vector<std::string> fromDefault = changeParameters(Attributes{}, to);
  const std::size_t reset = sgrFrame + (fromDefault.empty() ? 0 : 1 + joinedLength(fromDefault));
  return std::min(changed, reset);
}

/// "ESC [ row ; column H", or shorter forms at the first row or column.
std::size_t cursorMoveBytes(int row, int column) {
  const std::size_t rowDigits = std::to_string(row).size();
  if (row == 1 && column == 1) return 3;  // ESC [ H
  if (column == 1) return 3 + rowDigits;  // ESC [ row H
  return 4 + rowDigits + std::to_string(column).size();
}

}  // namespace

std::size_t drawingFloor(const testing::PtyTerminal& terminal) {
  std::size_t bytes = firstCellMove;
  Attributes current;
  for (int row = 1; row <= terminal.rows(); ++row) {
    for (int column = 1; column <= terminal.columns(); ++column) {
      const testing::ScreenCell cell = terminal.cell(row, column);
      const Attributes wanted = attributesOf(cell);
      bytes += sgrBytes(current, wanted) + std::max<std::size_t>(cell.text.size(), 1);
      current = wanted;
    }
  }
  bytes += cursorMoveBytes(terminal.cursorRow(), terminal.cursorColumn());
  if (!terminal.cursorVisible()) bytes += hideCursor;
  return bytes;
}

}  // namespace zelkamo::bench
