// Every entry of the exact powers of ten, checked against whole-number
// arithmetic of its own (32-bit limbs, nothing shared with the table's
// computation): the entry v = s·2^e must lie within half a unit of the last
// place of 10^n, and on an exact half the significand must be even.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>

#include "runtime/numbers/exact_power_of_ten.hpp"
#include "tests/runtime/numbers/whole_number.hpp"

namespace zelkamo {
namespace {

using testing::WholeNumber;

TEST(ExactPowerOfTenTest, EveryEntryIsTheNearestExtendedValue) {
  for (int n = lowestPowerOfTen; n <= highestPowerOfTen; ++n) {
    SCOPED_TRACE(n);
    const ExtendedFields entry = exactPowerOfTenFields(n);
    ASSERT_FALSE(entry.negative);
    ASSERT_NE(entry.significand >> 63U, 0U);
    const int e = entry.biasedExponent - 16383 - 63;  // v = s·2^e
    // In units of 2^(e − 2): the neighbours' midpoints are 4s − 2 and 4s + 2
    // (4s − 1 below a power of two, where the lower neighbour is finer).
    const WholeNumber fourS = WholeNumber(entry.significand) * WholeNumber(4);
    const bool powerOfTwo = entry.significand == std::uint64_t{1} << 63U;
    WholeNumber lower = WholeNumber(entry.significand - 1) * WholeNumber(4) + WholeNumber(powerOfTwo ? 3 : 2);
    WholeNumber upper = fourS + WholeNumber(2);
    // 10^n in the same units, both sides scaled by whole powers so that nothing is fractional.
    WholeNumber target(4);
    if (n >= 0) {
      target = target * WholeNumber::powerOfTen(n);
      if (e >= 0) {
        lower = lower * WholeNumber::powerOfTwo(e);
        upper = upper * WholeNumber::powerOfTwo(e);
      } else {
        target = target * WholeNumber::powerOfTwo(-e);
      }
    } else {
      ASSERT_LT(e, 0);
      target = target * WholeNumber::powerOfTwo(-e);
      lower = lower * WholeNumber::powerOfTen(-n);
      upper = upper * WholeNumber::powerOfTen(-n);
    }
    EXPECT_LE(lower, target);
    EXPECT_LE(target, upper);
    if (target == lower || target == upper) {
      EXPECT_EQ(entry.significand % 2, 0U) << "a tie must go to the even significand";
    }
  }
}

TEST(ExactPowerOfTenTest, KnownEntriesAndTheRange) {
  EXPECT_EQ(exactPowerOfTen(0), Extended::fromInteger(1));
  EXPECT_EQ(exactPowerOfTen(27).significand(), 0xCECB8F27F4200F3AU);  // 5^27 fits 63 bits: exact
  EXPECT_EQ(exactPowerOfTenFields(-1).significand, 0xCCCCCCCCCCCCCCCDU);
  EXPECT_EQ(exactPowerOfTenFields(-308).biasedExponent, 16383 - 1024);
  EXPECT_EQ(exactPowerOfTen(5).significand(), exactPowerOfTenFields(5).significand);
  EXPECT_THROW((void)exactPowerOfTen(highestPowerOfTen + 1), std::invalid_argument);
  EXPECT_THROW((void)exactPowerOfTenFields(lowestPowerOfTen - 1), std::invalid_argument);
}

}  // namespace
}  // namespace zelkamo
