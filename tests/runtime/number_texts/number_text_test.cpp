// The number text forms: numberText and the characters of writeFormattedInteger.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "runtime/number_texts/number_text.hpp"
#include "runtime/number_texts/parse_number.hpp"

namespace zelkamo {
namespace {

TEST(NumberTextTest, BodiesOfKnownValues) {
  struct Row {
    double value;
    const char* body;
  };
  // Both edges of the fixed form have rows here. 1e15 fills sixteen places before the point; 1e16
  // would need seventeen and takes the D form. After the point 1e-16 just fits, but the last digit
  // of 1.5e-16 falls in the seventeenth place.
  const Row rows[] = {
      {0.0, "0"},
      {-0.0, "0"},
      {1.0, "1"},
      {100.0, "100"},
      {0.5, ".5"},
      {37.5, "37.5"},
      {-2.5, "2.5"},
      {1234567890123456.0, "1234567890123456"},
      {1e15, "1000000000000000"},
      {1e16, "1D+16"},
      {1e100, "1D+100"},
      {0.001, ".001"},
      {1e-5, ".00001"},
      {1e-13, ".0000000000001"},
      {1e-16, ".0000000000000001"},
      {1e-17, "1D-17"},
      {1.5e-16, "1.5D-16"},
      {0.0001234567890123456, "1.234567890123456D-04"},
      {1.0 / 3.0, ".3333333333333333"},
      {2.0 / 3.0, ".6666666666666666"},
      {parseNumber("0.56"), ".5600000000000001"},
      {parseNumber("8.03"), "8.029999999999999"},
      {parseNumber("0.07"), "7.000000000000001D-02"},
      {parseNumber("512.07"), "512.07"},
      {parseNumber("720.07"), "720.07"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.body);
    // Minus zero is not less than 0.0, so its expected sign is the blank.
    const std::string sign = row.value < 0.0 ? "-" : " ";
    EXPECT_EQ(numberText(row.value), sign + row.body + " ");
  }
}

TEST(NumberTextTest, LayoutEdges) {
  struct Row {
    double value;
    const char* text;
  };
  // With 10^(p-1) ≤ |x| < 10^p, E is p less the number of digits, the power of ten of the last
  // digit. 1.234567890123456e-2 has p = -1 and sixteen digits, so E = -17 and the D form is used.
  const Row rows[] = {
      {-2.5, "-2.5 "},
      {-0.0, " 0 "},
      {-1e16, "-1D+16 "},
      {1e-10, " .0000000001 "},
      {0.0000001234, " .0000001234 "},                // p = -6, E = -10: fixed
      {1.234567890123456e-1, " .1234567890123456 "},  // E = -16: fixed
      {1.234567890123456e-2, " 1.234567890123456D-02 "},
      {12345678901234567.0, " 1.234567890123457D+16 "},  // p = 17
      {123.0, " 123 "},
      {1.5e300, " 1.5D+300 "},
      {5e-324, " 4.940656458412465D-324 "},
      {1e-99, " 1D-99 "},
      {1e-100, " 1D-100 "},
      {std::numeric_limits<double>::max(), " 1.797693134862316D+308 "},
      {-1e23, "-9.999999999999999D+22 "},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(numberText(row.value), row.text);
  }
}

TEST(NumberTextTest, LengthIsThreeToTwentyFourCharacters) {
  EXPECT_EQ(numberText(0.0).size(), 3U);
  // Sign, sixteen digits, point, the five characters of D-100 and the closing blank: 1 + 16 + 1 +
  // 5 + 1 = 24.
  EXPECT_EQ(numberText(-1.234567890123456e-100).size(), 24U);
}

TEST(FormattedIntegerTextTest, MenuFormats) {
  struct Row {
    const char* format;
    std::int16_t value;
    const char* text;
  };
  // The run of # is the field width, and a minus sign takes one place of it: in ## the value -5
  // fits, but -10 needs three places and is written in full behind a %. Shorter values are padded
  // on the left, other characters are copied, and a format without # leaves the value out.
  const Row rows[] = {
      {"(##)", 1, "( 1)"},
      {"(##)", 10, "(10)"},
      {"(##)", 95, "(95)"},
      {"(##)", 96, "(96)"},
      {"(##)", 0, "( 0)"},
      {"(##)", 100, "(%100)"},
      {"(##)", -5, "(-5)"},
      {"(##)", -10, "(%-10)"},
      {"(##)", -32768, "(%-32768)"},
      {"(##)", 32767, "(%32767)"},
      {"##)", 96, "96)"},
      {"##)", 1, " 1)"},
      {"##)", 0, " 0)"},
      {"#", 7, "7"},
      {"#", 0, "0"},
      {"#", 10, "%10"},
      {"####", -12, " -12"},
      {"x", 5, "x"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.format) + " " + std::to_string(row.value));
    EXPECT_EQ(formattedIntegerText(row.format, row.value), row.text);
  }
}

}  // namespace
}  // namespace zelkamo
