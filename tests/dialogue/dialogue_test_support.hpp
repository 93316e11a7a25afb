#pragma once
// What the dialogue's in-process tests share: a text screen without a display,
// a scripted keyboard that keeps a copy of the screen each time a key is taken,
// and small readers for cells and texts.

#include <gtest/gtest.h>

#include <concepts>
#include <cstdint>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "console/keyboard/keyboard.hpp"
#include "console/screen/text_screen.hpp"
#include "dialogue/palette.hpp"
#include "runtime/charset/cp850_literal.hpp"
#include "testkit/keys/scripted_key_source.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::testing {

/// The colour byte of a foreground on a background.
constexpr std::uint8_t attributeOf(int foreground, int background) {
  return static_cast<std::uint8_t>(background * 16 + foreground);
}

/// The colour byte of a role's colours.
constexpr std::uint8_t attributeOf(ColourPair colours) { return attributeOf(colours.foreground, colours.background); }

/// `length` characters of a row from `column` on, as code page 850 bytes.
inline std::string textAt(const TextScreen& screen, int row, int column, std::size_t length) {
  return screen.rowText(row).substr(static_cast<std::size_t>(column - 1), length);
}

/// Plays a key script and keeps a copy of the screen as it stood whenever the
/// dialogue took a key, and whether it ever asked without waiting (a busy poll).
class ScreenAtEachKey : public KeySource {
 public:
  ScreenAtEachKey(const TextScreen& screen, const KeyScript& script) : screen_(screen), script_(script) {}

  std::optional<Key> takeKey(bool wait) override {
    if (!wait) ++takesWithoutWaiting_;
    screens_.push_back(screen_);
    return script_.takeKey(wait);
  }
  void discardWaitingKeys() override { script_.discardWaitingKeys(); }

  /// The screen at each key taken, in order.
  const std::vector<TextScreen>& screens() const { return screens_; }
  int takesWithoutWaiting() const { return takesWithoutWaiting_; }
  std::size_t remainingSteps() const { return script_.remainingSteps(); }

 private:
  const TextScreen& screen_;
  ScriptedKeySource script_;
  std::vector<TextScreen> screens_;
  int takesWithoutWaiting_ = 0;
};

/// What a whole screen of 80 by 50 should hold, built up from the frame by
/// placing texts; compared with a screen cell by cell.
class ExpectedScreen {
 public:
  static constexpr int columns = 80;
  static constexpr int rows = 50;

  /// The frame of red blocks on light grey with the title bar, as both screens start.
  static ExpectedScreen frame(std::string_view title) {
    ExpectedScreen expected;
    const std::uint8_t frameColours = attributeOf(colourRole::frame);
    const char block = U'█'_cp850;
    const std::string blocks(columns, block);
    for (int row = 1; row <= rows; ++row) {
      expected.put(row, 1, (row == 1 || row == rows) ? blocks : block + std::string(columns - 2, ' ') + block,
                   frameColours);
    }
    expected.put(1, 4, title, attributeOf(colourRole::title));
    return expected;
  }

  /// Places a text in one colour byte from a cell on; it must fit in the row.
  ExpectedScreen& put(int row, int column, std::string_view text, std::uint8_t attribute) {
    for (std::size_t i = 0; i < text.size(); ++i) {
      at(row, column + static_cast<int>(i)) = {static_cast<std::uint8_t>(text[i]), attribute};
    }
    return *this;
  }

  const Cell& at(int row, int column) const {
    return cells_.at(static_cast<std::size_t>((row - 1) * columns + column - 1));
  }

  /// Every cell that differs, as "row r, column c: 'x' 0xAB instead of 'y' 0xCD", at most 20.
  std::vector<std::string> differencesFrom(const TextScreen& screen) const {
    std::vector<std::string> differences;
    for (int row = 1; row <= rows; ++row) {
      for (int column = 1; column <= columns && differences.size() < 20; ++column) {
        const Cell& shown = screen.cell(row, column);
        const Cell& wanted = at(row, column);
        if (shown == wanted) continue;
        differences.push_back("row " + std::to_string(row) + ", column " + std::to_string(column) + ": " +
                              describe(shown) + " instead of " + describe(wanted));
      }
    }
    return differences;
  }

 private:
  ExpectedScreen() : cells_(static_cast<std::size_t>(columns * rows)) {}
  Cell& at(int row, int column) { return cells_.at(static_cast<std::size_t>((row - 1) * columns + column - 1)); }
  static std::string describe(const Cell& cell) {
    return "character " + std::to_string(cell.character) + " colours " + std::to_string(cell.attribute);
  }
  std::vector<Cell> cells_;
};

/// Passes when the screen holds exactly the expected cells; else lists the first differences.
inline ::testing::AssertionResult showsExactly(const TextScreen& screen, const ExpectedScreen& expected) {
  if (screen.columns() != ExpectedScreen::columns || screen.rows() != ExpectedScreen::rows) {
    return ::testing::AssertionFailure() << "the screen is " << screen.columns() << " by " << screen.rows();
  }
  const std::vector<std::string> differences = expected.differencesFrom(screen);
  if (differences.empty()) return ::testing::AssertionSuccess();
  ::testing::AssertionResult failure = ::testing::AssertionFailure();
  for (const std::string& difference : differences) failure << difference << "\n";
  return failure;
}

/// The base of a case in a table of cases: its name, used for the test's name
/// (see caseName) and wherever the case is printed.
struct NamedCase {
  const char* name;
};

/// Prints a case by its name.
template <std::derived_from<NamedCase> Case>
void PrintTo(const Case& testCase, std::ostream* out) {
  *out << testCase.name;
}

/// A screen of 80 by 50 and a keyboard that plays the script given to `play`.
class DialogueTest : public ::testing::Test {
 protected:
  /// Starts a keyboard on this script; the screen stays as it is.
  Keyboard& play(const KeyScript& script) {
    keys_ = std::make_unique<ScreenAtEachKey>(screen, script);
    keyboard_ = std::make_unique<Keyboard>(*keys_);
    return *keyboard_;
  }
  ScreenAtEachKey& keys() { return *keys_; }

  TextScreen screen{80, 50};

 private:
  std::unique_ptr<ScreenAtEachKey> keys_;
  std::unique_ptr<Keyboard> keyboard_;
};

}  // namespace zelkamo::testing
