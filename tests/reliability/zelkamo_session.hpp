#pragma once
// The real zelkamo program in a pseudo-terminal: starting it, typing the keys
// that lead to each place where it waits, and leaving it; with the harness's
// check that it gave the terminal back as it found it.

#include <gtest/gtest.h>

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

#include "testkit/harness/pty_terminal.hpp"
#include "tests/support/terminal_given_back.hpp"

namespace zelkamo::testing {

/// The path of the zelkamo program under test.
std::string zelkamoPath();

/// Starts the program, without arguments, on a terminal with `options`.
PtyTerminal startZelkamo(PtyTerminal::Options options = PtyTerminal::Options{});

/// The places where the program waits for a key.
enum class WaitingPlace {
  Menu,         ///< the menu's choice field
  ValueField,   ///< the value field of the conversion screen (menu 2)
  ResultKey,    ///< the key wait after a result (menu 2, value 37)
  NoResultKey,  ///< the key wait after a value without a result (menu 5, empty value)
};

/// The place's name, for test names and failure messages.
std::string nameOf(WaitingPlace place);
void PrintTo(WaitingPlace place, std::ostream* out);

/// All four places, in the order the dialogue reaches them.
const std::vector<WaitingPlace>& allWaitingPlaces();

/// Whether row 1 shows the title bar's text, as on both screens.
bool showsTitle(const PtyTerminal& terminal);
/// Whether the menu is drawn and the cursor waits in its empty choice field.
bool showsMenu(const PtyTerminal& terminal);
/// Whether the program waits at `place` as it shows it right after the keys of `reach`.
bool showsWaitingPlace(const PtyTerminal& terminal, WaitingPlace place);

/// From the first menu, types the keys that lead to `place` and waits until it shows.
::testing::AssertionResult reach(PtyTerminal& terminal, WaitingPlace place);

/// Types a lone Esc: the pause behind it tells it from the start of a key sequence.
void sendEscape(PtyTerminal& terminal);

/// Types lone Escs until the program ends, at most three (one ends it at the
/// menu, two inside a conversion); its exit code, or nullopt while it still runs.
std::optional<int> leaveWithEscape(PtyTerminal& terminal);

/// The texts of the cells of rows 1 to `rows`, columns 1 to `columns`, one row per entry.
std::vector<std::string> gridRows(const PtyTerminal& terminal, int columns, int rows);

/// The `count` cells of a row from `column` on, as UTF-8 (empty cells as blanks).
std::string cellsText(const PtyTerminal& terminal, int row, int column, int count);

/// The cell as it looks: an erased cell as the written blank that it looks like.
ScreenCell shownAsWritten(ScreenCell cell);

/// Every cell of the 80 by 50 grid from the window cell `top`, `left` on,
/// colours included, row by row, each as it looks (shownAsWritten).
std::vector<ScreenCell> gridCells(const PtyTerminal& terminal, int top = 1, int left = 1);

/// The title as row 1 of both screens shows it.
inline const std::string titleText = " Zelkamo - Einheitenrechner ";
/// The report's key prompt.
inline const std::string keyPromptText = "Beliebige Taste zum Fortsetzen drücken";
/// What the result line of a fuel consumption of 0 says in place of a result.
inline const std::string noResultText = "Wert darf nicht 0 sein (Division durch Null)";
/// The result line of menu 2 with the value 37.
inline const std::string resultLineText = " 37 °C = 98.6 °F(Fahrenh) ";
/// The terminal colour of the frame: its full blocks show as blanks on it.
inline constexpr int frameColour = shownColour::red;

}  // namespace zelkamo::testing
