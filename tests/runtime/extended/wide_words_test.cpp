// The two-word primitives of the portable format: the half-word forms, which
// serve compilers without a 128-bit integer, against exact expectations and,
// where the compiler has one, against it on random words.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "runtime/extended/wide_words.hpp"

namespace zelkamo {
namespace {

constexpr std::uint64_t allOnes = ~std::uint64_t{0};

TEST(WideWordsTest, ProductsInHalves) {
  struct Row {
    std::uint64_t a, b;
    WideWords product;
  };
  // The words of a product stand high first, so 2^63 · 2 = 2^64 is {1, 0}. The rows reach the
  // carries between the half products: in 0x100000001² the two cross products add up to 2^33,
  // while (2^32 − 1)² still fits in the low word.
  const Row rows[] = {
      {0, allOnes, {0, 0}},
      {allOnes, allOnes, {allOnes - 1, 1}},             // (2^64 − 1)² = 2^128 − 2^65 + 1
      {0x100000001U, 0x100000001U, {1, 0x200000001U}},  // 2^64 + 2^33 + 1
      {std::uint64_t{1} << 63U, 2, {1, 0}},
      {0xFFFFFFFFU, 0xFFFFFFFFU, {0, 0xFFFFFFFE00000001U}},
  };
  for (const Row& row : rows) {
    EXPECT_EQ(multiplyInHalves(row.a, row.b), row.product);
    EXPECT_EQ(multiplyWide(row.a, row.b), row.product);
  }
}

TEST(WideWordsTest, QuotientsInHalves) {
  struct Row {
    WideWords dividend;
    std::uint64_t divisor;
    WordQuotient result;
  };
  // Each result is the quotient, then the remainder. In every row the high word of the dividend is
  // below the divisor, which is what lets the quotient fit in one word. The largest quotient comes
  // from 2^127 − 1 divided by 2^63, giving 2^64 − 1 and the remainder 2^63 − 1.
  const Row rows[] = {
      {{0, 7}, 2, {3, 1}},
      {{1, 0}, 3, {0x5555555555555555U, 1}},      // 2^64 / 3
      {{allOnes - 1, 1}, allOnes, {allOnes, 0}},  // (2^64 − 1)² / (2^64 − 1)
      {{0x7FFFFFFFFFFFFFFFU, allOnes},
       std::uint64_t{1} << 63U,
       {allOnes, 0x7FFFFFFFFFFFFFFFU}},                                            // the largest quotient
      {{2, 0}, 11, {0x2E8BA2E8BA2E8BA2U, 10}},                                     // 2^65 / 11
      {{0x12345, 0x6789ABCDEF012345U}, 0x100000, {0x123456789ABCDEF0U, 0x12345}},  // a shift by 20
  };
  for (const Row& row : rows) {
    EXPECT_EQ(divideInHalves(row.dividend, row.divisor), row.result);
    EXPECT_EQ(divideWide(row.dividend, row.divisor), row.result);
  }
}

TEST(WideWordsTest, HalvesAgreeWithTheCompilersWideInteger) {
#if defined(__SIZEOF_INT128__)
  // The fixed seed gives the same words on every run, so a mismatch can be reproduced.
  std::mt19937_64 random(7);
  for (int i = 0; i < 200000; ++i) {
    // Words of every length, so that the normalising shift takes every value.
    const std::uint64_t a = random() >> (random() % 64);
    const std::uint64_t b = random() >> (random() % 64);
    EXPECT_EQ(multiplyInHalves(a, b), multiplyWide(a, b));
    // A long shift can leave b zero, which cannot be a divisor.
    const std::uint64_t divisor = b == 0 ? 1 : b;
    // The reduction keeps the high word below the divisor, so the quotient fits in one word; the
    // low word may be anything.
    const WideWords dividend{a % divisor, random()};
    ASSERT_EQ(divideInHalves(dividend, divisor), divideWide(dividend, divisor)) << a << " " << b;
  }
#else
  GTEST_SKIP() << "this compiler has no 128-bit integer";
#endif
}

TEST(WideWordsTest, ShiftsKeepTheStickyBit) {
  // Bits 127, 64 and 0 are set, so bits cross between the words and drop out at either end. A
  // sticky shift by 1 moves bit 64 to the top of the low word and keeps the lost bit 0 as a 1 in
  // the lowest place; the plain shift by 1 loses it. Even a shift by 500 leaves 1, because
  // something nonzero was shifted out.
  const WideWords value{0x8000000000000001U, 0x0000000000000001U};
  EXPECT_EQ(shiftedRightSticky(value, 0), value);
  EXPECT_EQ(shiftedRightSticky(value, 1), (WideWords{0x4000000000000000U, 0x8000000000000001U}));
  EXPECT_EQ(shiftedRightSticky(value, 64), (WideWords{0, 0x8000000000000001U}));
  EXPECT_EQ(shiftedRightSticky(value, 127), (WideWords{0, 1}));
  EXPECT_EQ(shiftedRightSticky(value, 500), (WideWords{0, 1}));
  EXPECT_EQ(shiftedRightSticky(WideWords{4, 0}, 66), (WideWords{0, 1}));  // exact: no sticky bit
  EXPECT_EQ(shiftedRight(value, 1), (WideWords{0x4000000000000000U, 0x8000000000000000U}));
  EXPECT_EQ(shiftedRight(value, 65), (WideWords{0, 0x4000000000000000U}));
  // Bit 127 drops out on the left without a trace, and nothing is kept for it.
  EXPECT_EQ(shiftedLeft(value, 1), (WideWords{2, 2}));
  EXPECT_EQ(shiftedLeft(value, 64), (WideWords{1, 0}));
  EXPECT_EQ(leadingZeros(WideWords{0, 1}), 127);
  EXPECT_EQ(leadingZeros(WideWords{}), 128);
  // The borrow and the carry must cross the word boundary: 2^64 − 1 is all ones in the low word,
  // and adding 1 leads back to {1, 0}.
  EXPECT_EQ((WideWords{1, 0} - WideWords{0, 1}), (WideWords{0, allOnes}));
  EXPECT_EQ((WideWords{0, allOnes} + WideWords{0, 1}), (WideWords{1, 0}));
  EXPECT_TRUE((WideWords{0, allOnes}) < (WideWords{1, 0}));
}

}  // namespace
}  // namespace zelkamo
