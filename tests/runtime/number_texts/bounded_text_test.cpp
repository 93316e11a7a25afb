// The fixed buffer of the number texts, and the decimal digits written into it.

#include "runtime/number_texts/bounded_text.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "runtime/number_texts/decimal_writing.hpp"

namespace zelkamo {
namespace {

TEST(BoundedTextTest, BuildsATextUpToItsCapacity) {
  // The pieces add 2 + 1 + 2 + 2 characters, so the text stops at 7 of 8 places and its size
  // differs from its capacity.
  BoundedText<8> text(" 1");
  text.push_back('.');
  text.append(2, '0');
  text.append("25");
  EXPECT_EQ(text, " 1.0025");
  EXPECT_EQ(text.size(), 7U);
  EXPECT_EQ(text.front(), ' ');
  EXPECT_EQ(text.back(), '5');
  text.pop_back();
  EXPECT_EQ(std::string(text), " 1.002");
  // With six characters left after the pop, these two fill the buffer exactly, so adding even one
  // more must throw.
  text.append("99");
  EXPECT_EQ(text.view(), " 1.00299");
  EXPECT_THROW(text.push_back('9'), std::length_error);
  EXPECT_THROW(text.append(1, '9'), std::length_error);
  EXPECT_EQ(text, " 1.00299") << "nothing of a refused append is kept";
}

TEST(BoundedTextTest, AppendsDecimalDigitsWithLeadingZeros) {
  struct Row {
    std::uint64_t value;
    // Digits to write, whatever the length of the value: 42 with 3 gives "042", while 10^16, which
    // has 17 digits, keeps only its lowest 16, all zeros.
    int count;
    const char* text;
  };
  const Row rows[] = {
      {0, 1, "0"},
      {7, 1, "7"},
      {7, 2, "07"},
      {42, 2, "42"},
      {42, 3, "042"},
      {123, 3, "123"},
      {100, 3, "100"},
      {99999999, 8, "99999999"},
      {1234567890123456, 16, "1234567890123456"},
      {10'000'000'000'000'000, 16, "0000000000000000"},
      // Past eight digits the value is written eight at a time.
      {5, 9, "000000005"},
      {100000000, 9, "100000000"},
      {123456789, 9, "123456789"},
      {1234567800000001, 16, "1234567800000001"},
      {18446744073709551615U, 20, "18446744073709551615"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.text);
    // Twenty places just hold the longest row, the largest 64-bit value. Each row needs a fresh
    // buffer because the digits are appended.
    BoundedText<20> text;
    appendDigits(text, row.value, row.count);
    EXPECT_EQ(text, row.text);
  }
}

}  // namespace
}  // namespace zelkamo
