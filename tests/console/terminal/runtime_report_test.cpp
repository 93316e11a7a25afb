// The run-time error report's texts, byte for byte.

#include <gtest/gtest.h>

#include "console/screen/text_screen.hpp"
#include "console/terminal/program_end.hpp"
#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {
namespace {

TEST(RuntimeReportLine, NamesMessageModuleAndCodeLocation) {
  // The address follows the failing operation, not the error number: Quotient gives 0A00:0004,
  // SetScreenSize 0C00:0001. The two spaces after the module name are part of the text.
  EXPECT_EQ(runtimeReportLine(runtimeErrors::divisionByZero, FailingOperation::Quotient),
            "Division durch Null in Modul ZELKAMO  an Adresse 0A00:0004");
  EXPECT_EQ(runtimeReportLine(runtimeErrors::invalidFunctionCall, FailingOperation::SetScreenSize),
            "Unzulässiger Funktionsaufruf in Modul ZELKAMO  an Adresse 0C00:0001"_cp850.view());
}

TEST(RuntimeReportLine, ReachesEveryMessageByItsNumber) {
  // Numbers without a message of their own, here 1 and 200, fall back to one shared text.
  const std::pair<int, std::string_view> messages[] = {
      {5, "Unzulässiger Funktionsaufruf"_cp850},
      {6, "Überlauf"_cp850},
      {7, "Speicherkapazität reicht nicht aus"_cp850},
      {11, "Division durch Null"},
      {14, "Platz für Zeichenkette nicht ausreichend"_cp850},
      {1, "Fehler kann nicht ausgegeben werden"},
      {200, "Fehler kann nicht ausgegeben werden"},
  };
  for (const auto& [number, message] : messages) {
    // The operation stays fixed, so the address is 0A00:0008 in every row and only the message
    // varies.
    EXPECT_EQ(runtimeReportLine(number, FailingOperation::FromDouble),
              std::string(message) + " in Modul ZELKAMO  an Adresse 0A00:0008")
        << "error " << number;
  }
}

TEST(ScreenReportText, LeavesOneEmptyRowBeforeThePrompt) {
  // Written as the report writes it: at the cursor, after a value prompt on row 10.
  TextScreen screen(80, 50);
  screen.moveCursor(10, 1);
  // Leaves the cursor in mid-row, so the report's leading line break has to move it to row 11.
  screen.writeText("Wert: 0");
  screen.writePlainText(screenReportText(runtimeErrors::divisionByZero, FailingOperation::Quotient, true));
  EXPECT_EQ(screen.rowText(10).substr(0, 7), "Wert: 0");
  // The report line has 58 characters; 22 blanks fill the 80 columns.
  EXPECT_EQ(screen.rowText(11),
            std::string("Division durch Null in Modul ZELKAMO  an Adresse 0A00:0004").append(22, ' '));
  EXPECT_EQ(screen.rowText(12), std::string(80, ' '));
  // In code page 850 the ü is one byte, so the prompt takes 38 bytes and 38 cells.
  EXPECT_EQ(screen.rowText(13).substr(0, 38), "Beliebige Taste zum Fortsetzen drücken"_cp850.view());
  EXPECT_EQ(screen.cursorRow(), 13);
  // No line break follows the prompt: columns count from 1, so the cursor rests at 38 + 1.
  EXPECT_EQ(screen.cursorColumnOrPastEnd(), 39);
}

TEST(ScreenReportText, EndsAfterTheReportLineWithoutThePrompt) {
  EXPECT_EQ(screenReportText(runtimeErrors::overflow, FailingOperation::Sum, false),
            "\r\nÜberlauf in Modul ZELKAMO  an Adresse 0A00:0001\r\n"_cp850.view());
}

}  // namespace
}  // namespace zelkamo
