#include "testkit/harness/terminal_emulator.hpp"

#include <vterm.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <stdexcept>

#include "runtime/charset/utf8.hpp"

namespace zelkamo::testing {

namespace {

// libvterm marks the right half of a wide character with this value.
constexpr uint32_t wideCharacterContinuation = std::numeric_limits<uint32_t>::max();
constexpr int standardColours = 16;

// Both colours must be in RGB form. The square root is left out, as it would not change which
// entry is nearest; the largest sum, 3 * 255 * 255 = 195075, fits an int.
int squaredDistance(const VTermColor& a, const VTermColor& b) {
  auto difference = [](uint8_t x, uint8_t y) { return (int{x} - int{y}) * (int{x} - int{y}); };
  return difference(a.rgb.red, b.rgb.red) + difference(a.rgb.green, b.rgb.green) + difference(a.rgb.blue, b.rgb.blue);
}

// A direct (RGB) colour counts as the nearest of the 16 standard entries of the
// emulator's own palette, so that tests compare palette numbers only.
int nearestStandardColour(const VTermState* state, const VTermColor& colour) {
  int best = 0;
  int bestDistance = std::numeric_limits<int>::max();
  for (int index = 0; index < standardColours; ++index) {
    VTermColor entry;
    vterm_state_get_palette_color(state, index, &entry);
    // The strict comparison gives a tie to the lower index.
    if (int distance = squaredDistance(entry, colour); distance < bestDistance) {
      best = index;
      bestDistance = distance;
    }
  }
  return best;
}

int paletteIndex(const VTermState* state, const VTermColor& colour, bool isDefault) {
  // Must come first: a default colour also carries an RGB or indexed value and would otherwise be
  // reported as a palette number.
  if (isDefault) return -1;
  // All 256 indices pass unchanged; only direct colours are reduced to the first 16.
  if (VTERM_COLOR_IS_INDEXED(&colour)) return colour.indexed.idx;
  return nearestStandardColour(state, colour);
}

std::string cellText(const VTermScreenCell& cell) {
  std::string text;
  if (cell.chars[0] == wideCharacterContinuation) return text;
  // A cell holds a base character and any combining marks after it; a zero ends the list unless
  // the array is full.
  for (uint32_t character : cell.chars) {
    if (character == 0) break;
    utf8::append(text, character);
  }
  return text;
}

VTermScreenCell readCell(const VTermScreen* screen, int row, int column) {
  // Zeroed first, so that a cell that libvterm does not fill in reads as empty. Callers check the
  // position beforehand.
  VTermScreenCell cell{};
  vterm_screen_get_cell(screen, VTermPos{row - 1, column - 1}, &cell);
  return cell;
}

}  // namespace

struct TerminalEmulator::Callbacks {
  static TerminalEmulator& self(void* user) { return *static_cast<TerminalEmulator*>(user); }

  static int moveCursor(VTermPos position, VTermPos, int, void* user) {
    self(user).cursorRow_ = position.row + 1;
    self(user).cursorColumn_ = position.col + 1;
    return 1;
  }

  // The value is a union, so each property must read the member that belongs to its type. Any
  // mouse mode other than none counts as reporting.
  static int setTerminalProperty(VTermProp property, VTermValue* value, void* user) {
    if (property == VTERM_PROP_CURSORVISIBLE) self(user).cursorVisible_ = value->boolean != 0;
    if (property == VTERM_PROP_ALTSCREEN) self(user).alternateScreen_ = value->boolean != 0;
    if (property == VTERM_PROP_MOUSE) self(user).mouseReporting_ = value->number != VTERM_PROP_MOUSE_NONE;
    return 1;
  }

  // The bytes lie in memory that libvterm passes for this call only, so a sink must copy what it
  // keeps.
  static void output(const char* bytes, size_t length, void* user) {
    self(user).reply_(std::string_view(bytes, length));
  }

  // Static, because libvterm keeps the pointer and not a copy. It skips null entries.
  static constexpr VTermScreenCallbacks screen{
      .damage = nullptr,
      .moverect = nullptr,
      .movecursor = moveCursor,
      .settermprop = setTerminalProperty,
      .bell = nullptr,
      .resize = nullptr,
      .sb_pushline = nullptr,
      .sb_popline = nullptr,
  };
};

void TerminalEmulator::VTermDeleter::operator()(VTerm* terminal) const { vterm_free(terminal); }

// The callbacks are set before the reset, so that the modes it announces reach this object. The
// alternate screen must be enabled explicitly, or libvterm keeps no buffer for it. The screen and
// state handles belong to the terminal and are freed with it.
TerminalEmulator::TerminalEmulator(int rows, int columns, ReplySink reply)
    : terminal_(vterm_new(rows, columns)), reply_(std::move(reply)) {
  if (!terminal_) throw std::runtime_error("vterm_new failed");
  vterm_set_utf8(terminal_.get(), 1);
  vterm_output_set_callback(terminal_.get(), Callbacks::output, this);
  screen_ = vterm_obtain_screen(terminal_.get());
  vterm_screen_set_callbacks(screen_, &Callbacks::screen, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);
  state_ = vterm_obtain_state(terminal_.get());
}

TerminalEmulator::~TerminalEmulator() = default;

namespace {

/// How many bytes at the end of `bytes` begin a UTF-8 character that they do not finish.
std::size_t unfinishedTail(std::string_view bytes) {
  // Looks back three bytes at most, since a longest character of four lacks at least one. For "a"
  // E2 94 the second step back finds E2, which leads three bytes, so 2 must wait; with the third
  // byte present the answer is 0.
  for (std::size_t back = 1; back <= std::min<std::size_t>(3, bytes.size()); ++back) {
    const auto byte = static_cast<std::uint8_t>(bytes[bytes.size() - back]);
    if (byte < 0x80) return 0;
    if (byte >= 0xC0) return utf8::sequenceLength(byte) > back ? back : 0;
  }
  return 0;
}

}  // namespace

void TerminalEmulator::feed(std::string_view bytes) {
  // libvterm decodes a character whose bytes come in two writes as U+FFFD and
  // shifts the rest of its row, though a pseudo-terminal may be read in any
  // pieces: the first bytes of an unfinished character wait for the rest.
  std::string joined = std::move(unfinishedCharacter_);
  joined.append(bytes);
  const std::size_t waiting = unfinishedTail(joined);
  // Up to three bytes stay behind and are drawn only when a later call brings the rest.
  unfinishedCharacter_ = joined.substr(joined.size() - waiting);
  joined.resize(joined.size() - waiting);
  if (!joined.empty()) vterm_input_write(terminal_.get(), joined.data(), joined.size());
}

void TerminalEmulator::resize(int rows, int columns) { vterm_set_size(terminal_.get(), rows, columns); }

int TerminalEmulator::rows() const {
  int rows = 0;
  int columns = 0;
  vterm_get_size(terminal_.get(), &rows, &columns);
  return rows;
}

int TerminalEmulator::columns() const {
  int rows = 0;
  int columns = 0;
  vterm_get_size(terminal_.get(), &rows, &columns);
  return columns;
}

// Keeps wrong positions from reaching libvterm and names both the cell and the screen size in the
// error.
void TerminalEmulator::checkPosition(int row, int column) const {
  if (row < 1 || row > rows() || column < 1 || column > columns())
    throw std::out_of_range("cell " + std::to_string(row) + "," + std::to_string(column) + " lies outside the " +
                            std::to_string(rows()) + "x" + std::to_string(columns()) + " screen");
}

ScreenCell TerminalEmulator::cell(int row, int column) const {
  checkPosition(row, column);
  auto raw = readCell(screen_, row, column);
  return ScreenCell{
      .text = cellText(raw),
      .foreground = paletteIndex(state_, raw.fg, VTERM_COLOR_IS_DEFAULT_FG(&raw.fg)),
      .background = paletteIndex(state_, raw.bg, VTERM_COLOR_IS_DEFAULT_BG(&raw.bg)),
      .bold = raw.attrs.bold != 0,
      .blink = raw.attrs.blink != 0,
      .reverse = raw.attrs.reverse != 0,
      .underline = raw.attrs.underline != 0,
  };
}

// libvterm reports the mouse even while the program has reporting off; a
// terminal keeps the mouse to itself then (to select text), and so do these.
void TerminalEmulator::click(int row, int column) {
  checkPosition(row, column);
  if (!mouseReporting_) return;
  constexpr int leftButton = 1;
  vterm_mouse_move(terminal_.get(), row - 1, column - 1, VTERM_MOD_NONE);
  vterm_mouse_button(terminal_.get(), leftButton, true, VTERM_MOD_NONE);
  vterm_mouse_button(terminal_.get(), leftButton, false, VTERM_MOD_NONE);
}

void TerminalEmulator::turnWheel(WheelTurn turn, int row, int column) {
  checkPosition(row, column);
  if (!mouseReporting_) return;
  // The terminal's buttons 4 and 5 are the wheel's steps up and down.
  const int button = turn == WheelTurn::Up ? 4 : 5;
  vterm_mouse_move(terminal_.get(), row - 1, column - 1, VTERM_MOD_NONE);
  vterm_mouse_button(terminal_.get(), button, true, VTERM_MOD_NONE);
}

std::string TerminalEmulator::rowText(int row) const {
  // Column 1 exists on every screen, so this checks the row alone.
  checkPosition(row, 1);
  std::string text;
  for (int column = 1; column <= columns(); ++column) {
    auto raw = readCell(screen_, row, column);
    // A wide character adds its text once for two columns, so behind it a position in the text no
    // longer equals the column: with one in columns 1 and 2, column 3 supplies the second
    // character.
    if (raw.chars[0] == wideCharacterContinuation) continue;
    auto character = cellText(raw);
    text += character.empty() ? std::string(" ") : character;
  }
  return text;
}

}  // namespace zelkamo::testing
