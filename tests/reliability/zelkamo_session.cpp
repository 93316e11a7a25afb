/*
 * Drives the program to a chosen waiting place by typing keys and reading the screen back. A place
 * is reached step by step from the menu: each step's keys go out only once the place before it
 * shows on the terminal. What counts as showing is decided by fixed rows, texts and, for the input
 * fields, the cursor position, all counted from 1. The remaining functions end the program with
 * Esc or copy out cells so that tests can compare them.
 */
#include "tests/reliability/zelkamo_session.hpp"

#include <chrono>
#include <ostream>
#include <string_view>

#include "testkit/screen_texts/celsius_value_prompt.hpp"
#include "testkit/screen_texts/continue_prompt.hpp"
#include "testkit/screen_texts/menu_prompt.hpp"

namespace zelkamo::testing {
namespace {

using namespace std::chrono_literals;

const std::string fuelConsumptionPrompt = "Gib den Spritverbrauch in miles/USgal ein : [";

bool rowHolds(const PtyTerminal& terminal, int row, std::string_view text) {
  return terminal.rowText(row).find(text) != std::string::npos;
}

/// Whether the terminal holds the whole 80 by 50 grid; the places are looked for only there.
bool holdsTheGrid(const PtyTerminal& terminal) { return terminal.columns() >= 80 && terminal.rows() >= 50; }

bool cursorAt(const PtyTerminal& terminal, int row, int column) {
  return terminal.cursorRow() == row && terminal.cursorColumn() == column;
}

/// The keys typed at the previous place to get to `place`, and the place before it.
struct Road {
  WaitingPlace from;
  const char* keys;
};

// Each place names only its direct predecessor, so longer ways come from chaining: ResultKey leads
// back to ValueField and that to Menu, which types "2\r" and then "37\r". Menu would name itself
// as its predecessor, so reach must not ask for its road, or it would recurse without end.
Road roadTo(WaitingPlace place) {
  switch (place) {
    case WaitingPlace::ValueField: return {WaitingPlace::Menu, "2\r"};
    case WaitingPlace::ResultKey: return {WaitingPlace::ValueField, "37\r"};
    case WaitingPlace::NoResultKey: return {WaitingPlace::Menu, "5\r"};
    case WaitingPlace::Menu: break;
  }
  return {WaitingPlace::Menu, ""};
}

}  // namespace

std::string zelkamoPath() { return ZELKAMO_BINARY; }

PtyTerminal startZelkamo(PtyTerminal::Options options) { return PtyTerminal({zelkamoPath()}, std::move(options)); }

std::string nameOf(WaitingPlace place) {
  switch (place) {
    case WaitingPlace::Menu: return "Menu";
    case WaitingPlace::ValueField: return "ValueField";
    case WaitingPlace::ResultKey: return "ResultKey";
    case WaitingPlace::NoResultKey: return "NoResultKey";
  }
  return "Unknown";
}

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// WaitingPlace.
void PrintTo(WaitingPlace place, std::ostream* out) { *out << nameOf(place); }

const std::vector<WaitingPlace>& allWaitingPlaces() {
  static const std::vector<WaitingPlace> places = {WaitingPlace::Menu, WaitingPlace::ValueField,
                                                   WaitingPlace::ResultKey, WaitingPlace::NoResultKey};
  return places;
}

bool showsTitle(const PtyTerminal& terminal) {
  // The size counts bytes but is used as a count of cells; this fits because the title is pure
  // ASCII.
  return holdsTheGrid(terminal) && cellsText(terminal, 1, 4, static_cast<int>(titleText.size())) == titleText;
}

bool showsMenu(const PtyTerminal& terminal) {
  return holdsTheGrid(terminal) && rowHolds(terminal, 50, menuPromptWithChoice()) &&
         cursorAt(terminal, 50, menuChoiceColumn) && terminal.cursorVisible();
}

bool showsWaitingPlace(const PtyTerminal& terminal, WaitingPlace place) {
  if (!holdsTheGrid(terminal)) return false;
  switch (place) {
    case WaitingPlace::Menu: return showsMenu(terminal);
    case WaitingPlace::ValueField:
      return rowHolds(terminal, valuePromptRow, celsiusPromptWithValue()) &&
             cursorAt(terminal, valuePromptRow, celsiusValueColumn);
    case WaitingPlace::ResultKey:
      // Both key waits show the same prompt in row 50; only row 19 tells them apart.
      return rowHolds(terminal, 19, resultLineText) && rowHolds(terminal, 50, continuePrompt);
    case WaitingPlace::NoResultKey:
      return rowHolds(terminal, 19, noResultText) && rowHolds(terminal, 50, continuePrompt);
  }
  return false;
}

::testing::AssertionResult reach(PtyTerminal& terminal, WaitingPlace place) {
  if (place != WaitingPlace::Menu) {
    const Road road = roadTo(place);
    // A failure further back is passed on unchanged, so the message names the first place that did
    // not show.
    if (auto before = reach(terminal, road.from); !before) return before;
    terminal.send(road.keys);
    // The fuel consumption's value field is left empty: 0 miles per gallon has no result.
    if (place == WaitingPlace::NoResultKey) {
      // Enter waits for this prompt, since the menu choice was only just sent.
      if (!terminal.waitForText(fuelConsumptionPrompt)) {
        return ::testing::AssertionFailure() << "no fuel consumption value field:\n" << terminal.screenText();
      }
      terminal.send("\r");
    }
  }
  // For Menu nothing was typed, so this only waits for a menu that the program shows by itself.
  if (!terminal.waitUntil([place](const PtyTerminal& shown) { return showsWaitingPlace(shown, place); })) {
    return ::testing::AssertionFailure() << nameOf(place) << " never shown:\n" << terminal.screenText();
  }
  return ::testing::AssertionSuccess();
}

void sendEscape(PtyTerminal& terminal) {
  terminal.send("\x1b");
  terminal.settle(100ms, 100ms);
}

std::optional<int> leaveWithEscape(PtyTerminal& terminal) {
  // Stops at the first exit code, so no further Esc follows. If the program keeps running, the
  // waits for its exit add up to 3 × 400 ms + 1 s = 2.2 s, besides the settling.
  for (int escapes = 0; escapes < 3; ++escapes) {
    sendEscape(terminal);
    if (auto exitCode = terminal.waitForExit(400ms)) return exitCode;
  }
  return terminal.waitForExit(1s);
}

std::vector<std::string> gridRows(const PtyTerminal& terminal, int columns, int rows) {
  std::vector<std::string> texts;
  // Row 1 lands at index 0, so row 50 is entry 49.
  for (int row = 1; row <= rows; ++row) texts.push_back(cellsText(terminal, row, 1, columns));
  return texts;
}

// `count` is in cells, not bytes: a cell holding "°" adds two bytes, so the text can be longer
// than `count`.
std::string cellsText(const PtyTerminal& terminal, int row, int column, int count) {
  std::string text;
  for (int c = column; c < column + count; ++c) {
    const std::string cell = terminal.cell(row, c).text;
    text += cell.empty() ? " " : cell;
  }
  return text;
}

// Works on its own copy and changes the text alone, so blanks of different colours still differ.
ScreenCell shownAsWritten(ScreenCell cell) {
  if (cell.text.empty()) cell.text = " ";
  return cell;
}

// The cell at `row`, `column` has index (row - top) * 80 + (column - left); with the defaults, row
// 2, column 1 is entry 80 of 4000.
std::vector<ScreenCell> gridCells(const PtyTerminal& terminal, int top, int left) {
  std::vector<ScreenCell> cells;
  for (int row = top; row < top + 50; ++row) {
    for (int column = left; column < left + 80; ++column) cells.push_back(shownAsWritten(terminal.cell(row, column)));
  }
  return cells;
}

}  // namespace zelkamo::testing
