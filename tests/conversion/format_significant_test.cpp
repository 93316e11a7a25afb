// The significant-digit formatter: known values, ties on both sides,
// the correction step, the layouts and the extremes of the double range.

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <limits>
#include <string>

#include "conversion/format_significant.hpp"

namespace zelkamo {
namespace {

struct Row {
  double value;
  const char* text;
};

void expectTexts(std::initializer_list<Row> rows, std::int16_t digits) {
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    EXPECT_EQ(formatSignificant(row.value, digits), row.text);
  }
}

TEST(FormatSignificantTest, KnownValues) {
  expectTexts(
      {
          {0.0, "0"},
          {-0.0, "0"},
          {37.77777777, "37.777778"},
          {-273.15, "-273.15"},
          {-0.5, "-0.5"},
          {0.0164, "0.0164"},
          {0.000123, "0.000123"},
          {1.0, "1"},
          {100.0, "100"},
          {1000.0, "1000"},
          {2.54, "2.54"},
          {1.0160469088, "1.0160469"},
          {0.0630901964, "0.063090196"},
          {12345678.0, "12345678"},
          {123456789.0, "123456790"},
          {1e20, "100000000000000000000"},
          {1e-14, "0.00000000000001"},  // the double lies just below 10^-14
      },
      8);
}

TEST(FormatSignificantTest, X87TiesGoToEvenAndNeighboursOfTiesDoNot) {
  expectTexts(
      {
          {12345678.5, "12345678"},
          {std::nextafter(12345678.5, 1e300), "12345679"},
          {std::nextafter(12345678.5, 0.0), "12345678"},
          {12345679.5, "12345680"},
          {std::nextafter(12345679.5, 0.0), "12345679"},
          {-12345678.5, "-12345678"},
          {-12345679.5, "-12345680"},
          {99999999.5, "100000000"},
          {std::nextafter(99999999.5, 0.0), "99999999"},
          {99999998.5, "99999998"},
      },
      8);
  expectTexts({{2.5, "2"}, {3.5, "4"}, {-2.5, "-2"}, {0.25, "0.2"}, {0.35, "0.3"}, {0.45, "0.5"}}, 1);
}

TEST(FormatSignificantTest, ExactTiesAfterScalingGoToTheEvenNeighbour) {
  // Each value scaled by the power of ten rounded once is an exact half-integer:
  // the eighth digit is rounded to even, whatever the scale factor's own rounding.
  expectTexts(
      {
          {1809879150000.0, "1809879200000"},  // 180987915 ha in m²
          {1809879050000.0, "1809879000000"},
          {123456785.0, "123456780"},
          {123456795.0, "123456800"},
          {-123456795.0, "-123456800"},
          {1234567850000000000.0, "1234567800000000000"},
          {9999999950.0, "10000000000"},  // the tie carries into a new digit
          {100000005.0, "100000000"},
          {100000015.0, "100000020"},
          // Scales of 10^-3 and 10^-6, whose rounded reciprocals are not exact.
          {99999999500.0, "100000000000"},
          {99999998500.0, "99999998000"},
          {15052582500000.0, "15052582000000"},
          {15052583500000.0, "15052584000000"},
      },
      8);
}

TEST(FormatSignificantTest, LayoutsAndTrimming) {
  expectTexts(
      {
          {1234.5678, "1234.5678"},
          {1234.56, "1234.56"},
          {1.5, "1.5"},
          {-1.5, "-1.5"},
          {0.5, "0.5"},
          {0.05, "0.05"},
          {0.1, "0.1"},
          {10.0, "10"},
          {120.0, "120"},
          {1200000000.0, "1200000000"},  // r > digits: integer zeros are kept
          {-1234567891.0, "-1234567900"},
          {99999999.0, "99999999"},
          {100000000.0, "100000000"},
          {0.000123456789, "0.00012345679"},
          {-0.000123456789, "-0.00012345679"},
          {1e-5, "0.00001"},
          {57.2958, "57.2958"},
          {17.777777777777779, "17.777778"},
      },
      8);
}

TEST(FormatSignificantTest, CorrectionStep) {
  expectTexts(
      {
          {9.9999999996, "10"},
          {9.99999994, "9.9999999"},
          {9.999999951, "10"},
          {9999999.96, "10000000"},
          {0.099999999996, "0.1"},
          {-0.099999999996, "-0.1"},
          {999.999999999, "1000"},
      },
      8);
  // Exact powers of ten and their neighbours, where the quotient of the
  // logarithms can land just below a whole number.
  for (int j = -300; j <= 300; ++j) {
    const double power = std::pow(10.0, j);
    SCOPED_TRACE(j);
    const std::string text = formatSignificant(power, 8);
    const std::string expected = j >= 0 ? "1" + std::string(static_cast<std::size_t>(j), '0')
                                        : "0." + std::string(static_cast<std::size_t>(-j - 1), '0') + "1";
    EXPECT_EQ(text, expected);
  }
}

TEST(FormatSignificantTest, DigitCounts) {
  const double value = 3.14159265358979;
  const char* texts[] = {"3", "3.1", "3.14", "3.142", "3.1416", "3.14159", "3.141593", "3.1415927", "3.14159265"};
  for (std::int16_t digits = 1; digits <= 9; ++digits) {
    SCOPED_TRACE(digits);
    EXPECT_EQ(formatSignificant(value, digits), texts[digits - 1]);
  }
  EXPECT_EQ(formatSignificant(999999999.6, 9), "1000000000");
  EXPECT_EQ(formatSignificant(-999999999.4, 9), "-999999999");
}

TEST(FormatSignificantTest, X87ExtremesOfTheDoubleRange) {
  const std::string largest = formatSignificant(DBL_MAX, 8);
  EXPECT_EQ(largest.size(), 309U);
  EXPECT_EQ(largest.substr(0, 9), "179769310");
  EXPECT_EQ(largest.find_first_not_of('0', 8), std::string::npos);

  const std::string smallest = formatSignificant(std::numeric_limits<double>::denorm_min(), 8);
  // 4.9406564584124654e-324: "0.", 323 zeros, then 49406565 (trimmed: no trailing zero).
  EXPECT_EQ(smallest, "0." + std::string(323, '0') + "49406565");
  EXPECT_EQ(formatSignificant(-DBL_MIN, 8), "-0." + std::string(307, '0') + "22250739");
}

}  // namespace
}  // namespace zelkamo
