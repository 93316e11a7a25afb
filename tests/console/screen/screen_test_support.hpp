#pragma once
// Test helpers for the text screen: a display that records what the model asks of
// it, a copy of everything observable in the model, and row-labelled content that
// shows where rows went after a scroll.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "console/screen/text_screen.hpp"
#include "runtime/errors/runtime_error.hpp"

namespace zelkamo::testing {

/// A display that records bells and size requests and grants sizes as told.
class RecordingDisplay : public Display {
 public:
  bool provideSize(int columns, int rows) override {
    sizeRequests.emplace_back(columns, rows);
    return grantsSizes;
  }
  void bell() override { ++bells; }

  bool grantsSizes = true;
  std::vector<std::pair<int, int>> sizeRequests;
  int bells = 0;
};

/// Everything a user of the model can observe, for before/after comparisons.
struct ScreenState {
  int columns = 0;
  int rows = 0;
  std::vector<Cell> cells;
  int cursorRow = 0;
  int cursorPosition = 0;
  bool cursorVisible = false;
  int foreground = 0;
  int background = 0;
  friend bool operator==(const ScreenState&, const ScreenState&) = default;
};

inline ScreenState stateOf(const TextScreen& screen) {
  ScreenState state{screen.columns(),
                    screen.rows(),
                    {},
                    screen.cursorRow(),
                    screen.cursorColumnOrPastEnd(),
                    screen.cursorVisible(),
                    screen.foreground(),
                    screen.background()};
  for (int row = 1; row <= screen.rows(); ++row) {
    for (int column = 1; column <= screen.columns(); ++column) state.cells.push_back(screen.cell(row, column));
  }
  return state;
}

/// The label written at the start of a row by fillRowsWithLabels: "row 7" etc.
inline std::string rowLabel(int row) { return "row " + std::to_string(row); }

/// Writes each row's label at its column 1, so that a test can see where a row moved.
inline void fillRowsWithLabels(TextScreen& screen, int firstRow, int lastRow) {
  for (int row = firstRow; row <= lastRow; ++row) {
    screen.moveCursor(static_cast<std::int16_t>(row), 1);
    screen.writeText(rowLabel(row));
  }
}

/// The text at the start of a row, as long as `expected`, to compare with a label.
inline std::string rowStart(const TextScreen& screen, int row, std::size_t length) {
  return screen.rowText(row).substr(0, length);
}

/// A row of blanks of the grid's width.
inline std::string blankRow(const TextScreen& screen) {
  return std::string(static_cast<std::size_t>(screen.columns()), ' ');
}

/// Checks that an operation fails with run-time error 5 at `where` and changes nothing.
inline void expectInvalidCall(TextScreen& screen, const std::function<void()>& operation, FailingOperation where,
                              const std::string& caseName) {
  const ScreenState before = stateOf(screen);
  const std::uint64_t changesBefore = screen.changeCount();
  try {
    operation();
    ADD_FAILURE() << caseName << ": no run-time error";
  } catch (const RuntimeError& error) {
    EXPECT_EQ(error.runtimeErrorNumber(), runtimeErrors::invalidFunctionCall) << caseName;
    EXPECT_EQ(error.failingOperation(), where) << caseName;
  }
  EXPECT_TRUE(stateOf(screen) == before) << caseName << ": the model changed";
  EXPECT_EQ(screen.changeCount(), changesBefore) << caseName;
}

}  // namespace zelkamo::testing
