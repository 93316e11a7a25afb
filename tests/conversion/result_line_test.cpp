// The result line's pieces: a value with a result, a value whose conversion
// divides by zero and so has none, the faults that still pass through, and
// the line with the decimal comma.

#include "conversion/result_line.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "catalogue/conversion_catalogue.hpp"
#include "conversion/decimal_comma.hpp"
#include "runtime/number_texts/parse_number.hpp"
#include "tests/support/fault_expectation.hpp"

namespace zelkamo {
namespace {

// Builds result lines from a menu number and a typed value, and compares them as the whole text a
// reader would see. The fixture's lineOf looks the conversion up in the catalogue and computes the
// line; joined strings its pieces together in order. A division by zero is kept inside the line as
// its fault, while an overflow leaves resultLine as an exception. useDecimalComma changes a
// finished line in place, so those tests join the line once before the call and once after it.
std::string joined(const ResultLine& line) {
  std::string text;
  for (const std::string_view piece : line.texts()) text += piece;
  return text;
}

// GoogleTest makes a new fixture object for each test, so each one loads its own catalogue and
// shares no state with the others.
class ResultLineTest : public ::testing::Test {
 protected:
  ResultLine lineOf(int menuNumber, double typedValue) const {
    return resultLine(menuConversion(catalogue_, menuNumber), typedValue);
  }

 private:
  const ConversionCatalogue catalogue_ = loadCatalogue();
};

TEST_F(ResultLineTest, AValueWithAResultShowsItAndTheTargetUnit) {
  const ResultLine line = lineOf(6, 10.0);
  EXPECT_TRUE(line.hasResult());
  EXPECT_EQ(line.result, 23.521);
  EXPECT_EQ(joined(line), " 10 l/100km = 23.521 miles/USgal");
}

// Menu numbers 5 and 6 are the two directions of one conversion, and both divide by the typed
// value. Negative zero must fault in the same way and be shown without its sign.
TEST_F(ResultLineTest, X87ZeroFuelConsumptionHasNoResultAndSaysWhy) {
  struct Row {
    int menuNumber;
    double typed;
    const char* shown;
  };
  const Row rows[] = {
      {5, 0.0, " 0 miles/USgal = Wert darf nicht 0 sein (Division durch Null)"},
      {6, 0.0, " 0 l/100km = Wert darf nicht 0 sein (Division durch Null)"},
      {5, -0.0, " 0 miles/USgal = Wert darf nicht 0 sein (Division durch Null)"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.menuNumber);
    const ResultLine line = lineOf(row.menuNumber, row.typed);
    EXPECT_FALSE(line.hasResult());
    // Has to be fatal: the next lines reach through the optional, which is undefined when it is
    // empty.
    ASSERT_TRUE(line.fault.has_value());
    EXPECT_EQ(line.fault->kind(), ArithmeticFaultKind::DivisionByZero);
    EXPECT_EQ(line.fault->failingOperation(), FailingOperation::Quotient);
    EXPECT_EQ(joined(line), row.shown) << "no target unit behind the reason";
  }
}

TEST_F(ResultLineTest, ExactTiesOfTheResultGoToTheEvenNeighbour) {
  // Results of 11 and 14 integer digits that are exact ties at the eighth digit.
  struct Row {
    int menuNumber;
    std::string_view typed;
    std::string_view result;
  };
  // With eight digits kept, 99999999500 is 99999999 and exactly a half; 99999999 is odd, so it
  // goes up to 100000000 and the text gains a digit. 15052582500000 is 15052582 and a half, and
  // stays down because 15052582 is already even.
  const Row rows[] = {
      {29, "9999999.95", "100000000000"},         // ha to m²: 99999999500
      {1, "179999999132", "100000000000"},        // °F to °C: 99999999500
      {9, "9353249270851.34", "15052582000000"},  // miles/h to km/h: 15052582500000
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.typed));
    // The typed text goes through parseNumber, so the tie has to survive both reading the decimal
    // and the conversion itself.
    EXPECT_EQ(lineOf(row.menuNumber, parseNumber(row.typed)).resultText, row.result);
  }
}

TEST_F(ResultLineTest, X87AnOverflowStillThrowsItsRunTimeError) {
  // 1E308 kWh in kJ is beyond the double range.
  testing::expectFault([this] { (void)lineOf(81, 1e308); }, ArithmeticFaultKind::Overflow, 6);
}

TEST_F(ResultLineTest, DecimalCommaChangesTheTwoNumbersAndNothingElse) {
  struct Row {
    int menuNumber;
    double typedValue;
    const char* withPoint;
    const char* withComma;
  };
  // The literals are split after \xF8 because a hex escape takes in every hex digit that follows,
  // and the C or F of the unit would become part of it. The rows cover a plain fraction, an
  // exponent, a whole number that has no point to change, and a negative fraction without a
  // leading zero.
  for (const Row& row :
       {Row{2, 37.5,
            " 37.5 \xF8"
            "C = 99.5 \xF8"
            "F(Fahrenh)",
            " 37,5 \xF8"
            "C = 99,5 \xF8"
            "F(Fahrenh)"},
        Row{30, 1.5e20, " 1.5D+20 m\xFD = 15000000000000000 ha", " 1,5D+20 m\xFD = 15000000000000000 ha"},
        Row{30, 1, " 1 m\xFD = 0.0001 ha", " 1 m\xFD = 0,0001 ha"},
        Row{96, -0.25, "-.25  \xF8 (Grad) = -0.0043633216 rad(Radian)",
            "-,25  \xF8 (Grad) = -0,0043633216 rad(Radian)"}}) {
    ResultLine line = lineOf(row.menuNumber, row.typedValue);
    EXPECT_EQ(joined(line), row.withPoint);
    useDecimalComma(line);
    EXPECT_EQ(joined(line), row.withComma);
    // One character replaces one character, so the value keeps the width that numberText gave it.
    EXPECT_EQ(line.valueText.size(), numberText(row.typedValue).size()) << "as wide as before";
  }
}

TEST_F(ResultLineTest, X87DecimalCommaLeavesTheWordsOfALineWithoutAResult) {
  ResultLine line = lineOf(5, 0.0);
  // Without this check the test could pass on an ordinary line that merely has no decimal point.
  ASSERT_FALSE(line.hasResult());
  const std::string before = joined(line);
  useDecimalComma(line);
  EXPECT_EQ(joined(line), before);
}

}  // namespace
}  // namespace zelkamo
