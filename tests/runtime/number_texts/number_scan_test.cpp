// The number reader: how far into a text it reads and why it stops, which
// the whole-value rules rest on, and the parts of the number it hands on.

#include "runtime/number_texts/number_scan.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace zelkamo {
namespace {

struct Reach {
  std::string text;
  std::size_t length;  ///< how far the number reaches
  bool hasDigit;
  bool endedBySecondPoint = false;
  bool exponentWithoutDigits = false;
};

void expectReach(const Reach& row, DecimalComma comma) {
  SCOPED_TRACE("\"" + row.text + "\"");
  const ScannedNumber number = scanNumber(row.text, comma);
  EXPECT_EQ(number.length, row.length);
  EXPECT_EQ(number.hasDigit(), row.hasDigit);
  EXPECT_EQ(number.endedBySecondPoint, row.endedBySecondPoint);
  EXPECT_EQ(number.exponentWithoutDigits, row.exponentWithoutDigits);
}

TEST(NumberScanTest, ReadsAsFarAsTheNumberGoesAndPassesOverBlanks) {
  const Reach rows[] = {
      {"", 0, false},
      {"12", 2, true},
      {"0", 1, true},
      {" \t\n12 \t\r", 8, true},  // blanks, tabs, line feeds and carriage returns around it
      {"1 0\t0\r0", 7, true},     // and inside it
      {"12 x", 3, true},          // the letter ends it, behind the blank
      {"5abc", 1, true},
      {"-", 1, false},
      {"+-5", 1, false},
      {".", 1, false},
      {"12.", 3, true},
      {"1.2.3", 3, true, true},  // the second point ends it
      {"..5", 1, false, true},
      {"1e5", 3, true},
      {"1 E - 5", 7, true},
      {"1e", 2, true, false, true},
      {"1e+", 3, true, false, true},
      {"1ex", 2, true, false, true},
      {"1e5.5", 3, true},  // a point behind the exponent ends it
      {"1,5", 1, true},    // a comma ends it unless it counts as a point
      {"&H10", 0, false},
  };
  for (const Reach& row : rows) expectReach(row, DecimalComma::EndsNumber);
}

TEST(NumberScanTest, ACommaCanCountAsThePoint) {
  const Reach rows[] = {
      {"1,5", 3, true},
      {"1.000,5", 5, true, true},
      {",,5", 1, false, true},
      {"1,5e2", 5, true},
  };
  for (const Reach& row : rows) expectReach(row, DecimalComma::IsPoint);
}

TEST(NumberScanTest, ExaminesAtMost255CharactersBehindTheSkippedStart) {
  const std::string digits(300, '1');
  EXPECT_EQ(scanNumber(digits).length, 255u);
  EXPECT_EQ(scanNumber("  " + digits).length, 257u);
  EXPECT_EQ(scanNumber(std::string(255, '1')).length, 255u);
}

TEST(NumberScanTest, HandsOnTheDigitsPointAndExponent) {
  const ScannedNumber number = scanNumber("-00.0120E-3");
  EXPECT_TRUE(number.negative);
  EXPECT_EQ(number.significand, 120);
  EXPECT_EQ(number.significantDigits, 3);
  EXPECT_EQ(number.leadingZeros, 3);  // two before the point, one after it
  EXPECT_EQ(number.digitsBeforePoint, 2);
  EXPECT_EQ(number.exponent, -3);

  // Beyond 18 significant digits the digits are counted but dropped.
  const ScannedNumber longer = scanNumber("1234567890123456789012");
  EXPECT_EQ(longer.significand, 123456789012345678);
  EXPECT_EQ(longer.significantDigits, 22);
  EXPECT_EQ(longer.digitsBeforePoint, 22);

  EXPECT_EQ(scanNumber("1e99999").exponent, 32767) << "the exponent is capped";
  EXPECT_EQ(scanNumber("1E+12").exponent, 12);
}

}  // namespace
}  // namespace zelkamo
