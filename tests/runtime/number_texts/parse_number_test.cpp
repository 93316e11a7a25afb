// Text to number: every step of parseNumber, the two roundings on both sides
// of their edges, and the overflow fault.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <string>

#include "runtime/extended/extended.hpp"
#include "runtime/number_texts/parse_number.hpp"
#include "tests/support/fault_expectation.hpp"

namespace zelkamo {
namespace {

using testing::expectFault;

/// The correctly rounded double of a decimal text (the reference).
double correctlyRounded(const char* text) { return std::strtod(text, nullptr); }

void expectSameDouble(double actual, double expected) {
  EXPECT_EQ(actual, expected);
  EXPECT_EQ(std::signbit(actual), std::signbit(expected));
}

TEST(ParseNumberTest, TypedTexts) {
  struct Row {
    const char* text;
    double value;
  };
  const Row rows[] = {
      {"", 0.0},
      {".", 0.0},
      {"..5", 0.0},
      {"1.2.3", correctlyRounded("1.2")},
      {"12.", 12.0},
      {"007", 7.0},
      {".000000000000001", correctlyRounded("1e-15")},
      {"0000000000000001", 1.0},
      {"9999999999999999", 1e16},                // the tie goes to the even significand
      {"9999999999999997", 9999999999999996.0},  // the same tie rule
      {"9007199254740993", 9007199254740992.0},  // tie, down to the even one
      {"9007199254740995", 9007199254740996.0},  // tie, up to the even one
      {"9999999999999998", 9999999999999998.0},  // no tie
      {"539.61851523176", std::nextafter(correctlyRounded("539.61851523176"), 1e300)},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    expectSameDouble(parseNumber(row.text), row.value);
  }
}

TEST(ParseNumberTest, TheTwoRoundingsCanGiveTheNeighbouringDouble) {
  // 539.61851523176: the extended value is the correctly rounded one, but it lies
  // just above the midpoint of two doubles, so the second rounding goes up.
  const double parsed = parseNumber("539.61851523176");
  EXPECT_NE(parsed, correctlyRounded("539.61851523176"));
  EXPECT_EQ(parsed, 539.6185152317601);
  // Values with no midpoint nearby come out correctly rounded.
  for (const char* text : {"0.56", "8.03", "0.07", "512.07", "720.07", "23.521", "273.15", "1.8", "0.1"}) {
    SCOPED_TRACE(text);
    EXPECT_EQ(parseNumber(text), correctlyRounded(text));
  }
}

TEST(ParseNumberTest, DigitsAfterTheEighteenthAreDroppedWithoutRounding) {
  // 9007199254740993 is the midpoint of two doubles. With 18 digits kept,
  // anything from the 19th significant digit on is invisible: down to the even one.
  EXPECT_EQ(parseNumber("9007199254740993.00000000001"), 9007199254740992.0);
  EXPECT_EQ(parseNumber("9007199254740993.0099"), 9007199254740992.0);
  // A non-zero 18th digit lies above the midpoint: up.
  EXPECT_EQ(parseNumber("9007199254740993.01"), 9007199254740994.0);
  // The digits before the point still count for the magnitude.
  EXPECT_EQ(parseNumber("1234567890123456789012"), correctlyRounded("1234567890123456780000"));
  EXPECT_EQ(parseNumber("1234567890123456789"), correctlyRounded("1234567890123456780"));
}

TEST(ParseNumberTest, LeadingZerosAndThePoint) {
  struct Row {
    const char* text;
    const char* reference;
  };
  const Row rows[] = {
      {"0.05", "0.05"},     {"00.005", "0.005"}, {".5", "0.5"},          {"5.", "5"},
      {"000", "0"},         {"0.000", "0"},      {"100", "100"},         {"1000000", "1000000"},
      {"0.0164", "0.0164"}, {"10000", "10000"},  {"123.456", "123.456"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(parseNumber(row.text), correctlyRounded(row.reference));
  }
}

TEST(ParseNumberTest, BlanksSignsExponentsAndTheEnd) {
  struct Row {
    const char* text;
    double value;
  };
  const Row rows[] = {
      {"  \t\n42", 42.0},  // blanks, tabs and line feeds skipped at the start
      {"\r5", 5.0},        // a carriage return is ignored inside the number
      {"1 2 3", 123.0},    // blanks are ignored wherever they stand
      {"1\t2\n3\r4", 1234.0},
      {"- 5", -5.0},
      {"+5", 5.0},
      {"-2.5", -2.5},
      {"--5", 0.0},  // a second sign ends the number before any digit
      {"+", 0.0},
      {"-", 0.0},
      {"   ", 0.0},
      {"5abc", 5.0},  // the rest of the text is ignored
      {"abc5", 0.0},
      {"1e3", 1000.0},
      {"1E+3", 1000.0},
      {"1d3", 1000.0},
      {"1D-3", correctlyRounded("0.001")},
      {"1.5 e 2", 150.0},
      {"2.5E", 2.5},  // a letter with no digit behind it gives the exponent 0
      {"2.5E-", 2.5},
      {"2.5Ex", 2.5},
      {"1.2.3e5", correctlyRounded("1.2")},  // the second point ends the number
      {"12e-1.5", 1.2},
      {"1e1e1", 10.0},
      {"E5", 0.0},
      {".e5", 0.0},
      {"0e99999", 0.0},
      {"1e-400", 0.0},                         // below the double range: 0, no fault
      {"1e-99999", 0.0},                       // the exponent is capped at 32767, q limited to -346
      {"1e-320", correctlyRounded("1e-320")},  // subnormal
      {"1,5", 1.0},                            // a comma is not a point
      {"1#", 1.0},
      {"&H10", 0.0},  // no leading number, whatever follows
      {"  &O17", 0.0},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    expectSameDouble(parseNumber(row.text), row.value);
  }
}

TEST(ParseNumberTest, MinusZeroGivesPlusZero) {
  for (const char* text : {"-0", "-0.0", "-.", "-", "-1e-400", "-0e5"}) {
    SCOPED_TRACE(text);
    expectSameDouble(parseNumber(text), 0.0);
  }
  expectSameDouble(parseNumber("-1"), -1.0);
}

TEST(ParseNumberTest, AtMost255CharactersAreExamined) {
  const std::string zeros254(254, '0');
  EXPECT_EQ(parseNumber(zeros254 + "5"), 5.0);          // the 255th character
  EXPECT_EQ(parseNumber(zeros254 + "05"), 0.0);         // the 256th is not read
  EXPECT_EQ(parseNumber("   " + zeros254 + "5"), 5.0);  // skipped blanks do not count
  EXPECT_EQ(parseNumber(" 1" + std::string(253, ' ') + "2"), 12.0);
  EXPECT_EQ(parseNumber(" 1" + std::string(254, ' ') + "2"), 1.0);
}

TEST(ParseNumberTest, MenuChoicesRoundedToIntegers) {
  struct Row {
    const char* text;
    int choice;
  };
  const Row rows[] = {{"1.", 1},  {".9", 1}, {".5", 0},    {"2.", 2},  {"99", 99},         {"1.5", 2},
                      {"2.5", 2}, {"", 0},   {"-2.5", -2}, {"48", 48}, {"32767.4", 32767}, {"-32768", -32768}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(parseRoundedInteger16(row.text), row.choice);
  }
  expectFault([] { (void)parseRoundedInteger16("32767.5"); }, ArithmeticFaultKind::InvalidOperation, 6,
              FailingOperation::RoundToInteger);
}

TEST(ParseNumberTest, OverflowFromHalfAUnitAboveTheLargestDouble) {
  EXPECT_EQ(parseNumber("1.7976931348623157e308"), DBL_MAX);
  EXPECT_EQ(parseNumber("1.79769313486231580e308"), DBL_MAX);  // just below the limit
  expectFault([] { (void)parseNumber("1.79769313486231581e308"); }, ArithmeticFaultKind::Overflow, 6,
              FailingOperation::ParseNumber);
  expectFault([] { (void)parseNumber("1E400"); }, ArithmeticFaultKind::Overflow, 6, FailingOperation::ParseNumber);
  expectFault([] { (void)parseNumber("-1E400"); }, ArithmeticFaultKind::Overflow, 6);
  expectFault([] { (void)parseNumber("1e99999"); }, ArithmeticFaultKind::Overflow, 6);
  // The largest double plus half of its last unit, 2^970.
  EXPECT_EQ(parseOverflowLimit, Extended::fromDouble(DBL_MAX) + Extended::fromDouble(0x1p970));
  EXPECT_EQ(parseOverflowLimit.significand(), 0xFFFFFFFFFFFFFC00U);
}

}  // namespace
}  // namespace zelkamo
