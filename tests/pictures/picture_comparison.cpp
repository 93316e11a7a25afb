/*
 * Cuts a picture into the cells of its screen, reduces a cell's pixels to a pattern of ink and
 * background, and records a message for whatever does not fit. One comparison object takes all
 * snapshots in order, because its two maps, from character to ink and from ink to character, tie
 * cells together across pictures. The first sighting stands as the reference, so the order of the
 * snapshots decides which place a message names.
 */
#include "tests/pictures/picture_comparison.hpp"

#include <map>
#include <optional>

namespace zelkamo::testing {
namespace {

/// Which pixels of a cell show the foreground colour.
using Ink = std::vector<bool>;

/// A cell's place, for messages.
std::string placeOf(const std::string& name, int row, int column) {
  return name + " row " + std::to_string(row) + ", column " + std::to_string(column);
}

std::string describe(const ScreenCell& cell) {
  return "\"" + cell.text + "\" in " + std::to_string(cell.foreground) + " on " + std::to_string(cell.background);
}

bool isBlank(const ScreenCell& cell) { return cell.text.empty() || cell.text == " "; }

/// Compares the cells of all pictures; glyphs are remembered across them.
class CellComparison {
 public:
  explicit CellComparison(const std::array<Rgb, 16>& palette) : palette_(palette) {}

  void compare(const Snapshot& snapshot) {
    const Picture& picture = *snapshot.picture;
    const ShownScreen& screen = *snapshot.screen;
    // The screen's size is tested first, so that neither remainder divides by zero; an empty
    // picture needs its own test because 0 divides evenly. A misfit costs one message and the rest
    // of this picture, since no cell could be located in it.
    if (screen.columns <= 0 || screen.rows <= 0 || picture.width % screen.columns != 0 ||
        picture.height % screen.rows != 0 || picture.width == 0 || picture.height == 0) {
      found_.push_back(snapshot.name + ": " + std::to_string(picture.width) + " x " + std::to_string(picture.height) +
                       " pixels are not " + std::to_string(screen.columns) + " x " + std::to_string(screen.rows) +
                       " cells of equal size");
      return;
    }
    cellWidth_ = picture.width / screen.columns;
    cellHeight_ = picture.height / screen.rows;
    for (int row = 1; row <= screen.rows; ++row) {
      for (int column = 1; column <= screen.columns; ++column) {
        // Rows and columns count from 1 here, so a cursor at 0, 0 excludes no cell.
        if (row == screen.cursorRow && column == screen.cursorColumn) continue;
        const auto index = static_cast<std::size_t>((row - 1) * screen.columns + column - 1);
        compareCell(placeOf(snapshot.name, row, column), picture, screen.cells.at(index), column - 1, row - 1);
      }
    }
  }

  std::vector<std::string> found() const { return found_; }

 private:
  // Empty for an index outside the 16 colours, which the caller reports instead of reading past
  // the palette.
  std::optional<Rgb> colour(int index) const {
    if (index < 0 || index >= static_cast<int>(palette_.size())) return std::nullopt;
    return palette_[static_cast<std::size_t>(index)];
  }

  void compareCell(const std::string& place, const Picture& picture, const ScreenCell& cell, int x, int y) {
    const auto foreground = colour(cell.foreground);
    const auto background = colour(cell.background);
    if (!foreground || !background) {
      found_.push_back(place + ": " + describe(cell) + " has a colour outside the palette");
      return;
    }
    Ink ink;
    int inked = 0;
    int stray = 0;
    // A glyph may reach a pixel into the cells beside it (the leg of an R), so
    // the outermost pixel column on each side belongs to no cell alone.
    const int margin = cellWidth_ > 2 ? 1 : 0;
    for (int dy = 0; dy < cellHeight_; ++dy) {
      for (int dx = margin; dx < cellWidth_ - margin; ++dx) {
        const Rgb pixel = picture.at(x * cellWidth_ + dx, y * cellHeight_ + dy);
        // The second condition matters when both colours are equal: such a cell then has no ink at
        // all, rather than being full of it.
        const bool isInk = pixel == *foreground && pixel != *background;
        ink.push_back(isInk);
        inked += isInk ? 1 : 0;
        stray += (pixel != *foreground && pixel != *background) ? 1 : 0;
      }
    }
    const std::string what = place + ": " + describe(cell);
    if (stray > 0) found_.push_back(what + " has " + std::to_string(stray) + " pixels in neither colour");
    // With one colour for both, a character cannot be seen, so its missing ink is no fault; stray
    // pixels have already been reported above.
    if (foreground == background) return;
    if (isBlank(cell)) {
      if (inked > 0) found_.push_back(what + " shows ink in " + std::to_string(inked) + " pixels");
      return;
    }
    if (inked == 0) {
      found_.push_back(what + " shows no glyph");
      return;
    }
    // Ink holds no colours, so a red A and a blue A share one entry. An existing entry is left as
    // it was, and later cells are measured against the first sighting.
    const auto [glyph, newGlyph] = glyphs_.try_emplace(cell.text, Seen{ink, place});
    if (!newGlyph && glyph->second.ink != ink) {
      found_.push_back(what + " looks unlike the same character at " + glyph->second.place);
    }
    // The reverse lookup catches two characters drawn alike, which the map above cannot see when
    // each of them appears only once.
    const auto [owner, newOwner] = owners_.try_emplace(ink, Owner{cell.text, place});
    if (!newOwner && owner->second.text != cell.text) {
      found_.push_back(what + " looks like \"" + owner->second.text + "\" at " + owner->second.place);
    }
  }

  struct Seen {
    Ink ink;
    std::string place;
  };
  struct Owner {
    std::string text;
    std::string place;
  };

  // Held by reference: the palette must outlive the comparison.
  const std::array<Rgb, 16>& palette_;
  int cellWidth_ = 0;
  int cellHeight_ = 0;
  std::map<std::string, Seen> glyphs_;  ///< each character's ink where it was first seen
  std::map<Ink, Owner> owners_;         ///< the character of each ink pattern
  std::vector<std::string> found_;
};

}  // namespace

std::vector<std::string> differences(const std::vector<Snapshot>& snapshots, const std::array<Rgb, 16>& palette) {
  CellComparison comparison(palette);
  for (const Snapshot& snapshot : snapshots) comparison.compare(snapshot);
  return comparison.found();
}

}  // namespace zelkamo::testing
