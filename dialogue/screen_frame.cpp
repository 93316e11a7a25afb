/*
 * Draws the background in layers: colours, optional resize, clearing, the block border, then the
 * title over the top row.
 */
#include "dialogue/screen_frame.hpp"

#include <string>

#include "dialogue/palette.hpp"
#include "dialogue/write_at.hpp"
#include "runtime/charset/box_characters.hpp"

namespace zelkamo {
namespace {

constexpr std::int16_t screenColumns = 80;
constexpr std::int16_t screenRows = 50;
constexpr std::int16_t titleColumn = 4;

}  // namespace

void drawScreenFrame(TextScreen& screen, bool setSize) {
  useColours(screen, colourRole::frame);
  if (setSize) screen.setScreenSize(screenColumns, screenRows);
  screen.clearScreen();

  const std::string blockRow(screenColumns, cp850::fullBlock);
  const std::string block(1, cp850::fullBlock);
  writeAt(screen, 1, 1, blockRow);
  // Rows 2 to 49 need only their two edge cells, because rows 1 and 50 are written full width.
  for (std::int16_t row = 2; row < screenRows; ++row) {
    writeAt(screen, row, 1, block);
    writeAt(screen, row, screenColumns, block);
  }
  // The bottom row lies outside the scrolling window, so filling its last cell scrolls nothing.
  writeAt(screen, screenRows, 1, blockRow);

  useColours(screen, colourRole::title);
  // Written after the blocks, since it replaces columns 4 to 78 of row 1 and leaves 1 to 3 and 79
  // to 80 as frame.
  writeAt(screen, 1, titleColumn, titleText);
}

}  // namespace zelkamo
