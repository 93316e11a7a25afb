// The run-time error messages and the code location text.

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "runtime/charset/cp850_literal.hpp"
#include "runtime/errors/runtime_error.hpp"

namespace zelkamo {
namespace {

TEST(RuntimeErrorMessageTest, MessagesOfTheNumbers) {
  struct Row {
    int number;
    std::string_view message;
  };
  // A number without a message of its own, zero and negative ones included, gets the common
  // fallback text. The expected texts with umlauts carry the _cp850 suffix because
  // runtimeErrorMessage returns code page 850 bytes, not UTF-8; the pure ASCII ones are the same
  // in both.
  const Row rows[] = {
      {5, "Unzulässiger Funktionsaufruf"_cp850},
      {6, "Überlauf"_cp850},
      {7, "Speicherkapazität reicht nicht aus"_cp850},
      {11, "Division durch Null"},
      {14, "Platz für Zeichenkette nicht ausreichend"_cp850},
      {0, "Fehler kann nicht ausgegeben werden"},
      {1, "Fehler kann nicht ausgegeben werden"},
      {4, "Fehler kann nicht ausgegeben werden"},
      {12, "Fehler kann nicht ausgegeben werden"},
      {255, "Fehler kann nicht ausgegeben werden"},
      {-1, "Fehler kann nicht ausgegeben werden"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.number);
    EXPECT_EQ(runtimeErrorMessage(row.number), row.message);
  }
  // The table above uses bare numbers, so a changed constant would show up here alone.
  EXPECT_EQ(runtimeErrors::invalidFunctionCall, 5);
  EXPECT_EQ(runtimeErrors::overflow, 6);
  EXPECT_EQ(runtimeErrors::outOfMemory, 7);
  EXPECT_EQ(runtimeErrors::divisionByZero, 11);
  EXPECT_EQ(runtimeErrors::outOfStringSpace, 14);
}

TEST(RuntimeErrorTest, CarriesNumberPlaceAndMessage) {
  const RuntimeError error(11, FailingOperation::Quotient);
  EXPECT_EQ(error.runtimeErrorNumber(), 11);
  EXPECT_EQ(error.failingOperation(), FailingOperation::Quotient);
  // The view makes this a comparison of characters; two const char pointers would be compared by
  // address.
  EXPECT_EQ(std::string_view(error.what()), "Division durch Null");
}

TEST(CodeLocationTextTest, EightUpperCaseHexadecimalDigitsInTwoGroups) {
  struct Row {
    FailingOperation where;
    const char* text;
  };
  // The upper 16 bits of the enumeration value form the first group and the lower 16 the second,
  // so 0xFFFFABCD gives FFFF:ABCD. Zero shows that both groups are padded to four digits.
  const Row rows[] = {
      {FailingOperation::SetScreenSize, "0C00:0001"},
      {FailingOperation::MoveCursor, "0C00:0003"},
      {FailingOperation::Sum, "0A00:0001"},
      {FailingOperation::Quotient, "0A00:0004"},
      {FailingOperation::ParseNumber, "0A00:000A"},
      {static_cast<FailingOperation>(0xFFFFABCDU), "FFFF:ABCD"},
      {static_cast<FailingOperation>(0U), "0000:0000"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    const std::string text = codeLocationText(row.where);
    EXPECT_EQ(text, row.text);
    // This one must stop the test on failure, because the next line reads the fifth character.
    ASSERT_EQ(text.size(), 9U);
    EXPECT_EQ(text[4], ':');
  }
}

}  // namespace
}  // namespace zelkamo
