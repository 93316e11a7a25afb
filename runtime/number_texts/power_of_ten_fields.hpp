#pragma once
// The fields of the powers of ten rounded once to the extended format,
// computed at compile time on exact integers: 10^n as a whole number for
// n ≥ 0, and floor(2^1280 / 10^n) with a flag for a non-zero rest for n < 0
// (1280 bits leave more than 64 significant bits at 10^-350). Each is rounded
// once, from its leading 64 bits, the bit below them and a sticky bit. Only
// what builds further tables at compile time includes this header; the rest
// of the program reads the table through power_of_ten.hpp.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "runtime/extended/extended_encoding.hpp"
#include "runtime/extended/wide_words.hpp"
#include "runtime/number_texts/power_of_ten.hpp"

namespace zelkamo {

namespace power_of_ten_detail {

constexpr int fractionBits = 1280;
constexpr std::size_t limbCount = fractionBits / 64 + 1;
constexpr std::size_t tableSize = highestPowerOfTen - lowestPowerOfTen + 1;

/// A whole number of limbCount 64-bit limbs, lowest first.
using Limbs = std::array<std::uint64_t, limbCount>;

constexpr void multiplyByTen(Limbs& number) {
  std::uint64_t carry = 0;
  for (std::uint64_t& limb : number) {
    const WideWords product = multiplyWide(limb, 10);
    limb = product.low + carry;
    carry = product.high + static_cast<std::uint64_t>(limb < product.low);
  }
}

/// Divides by ten in place; true when the division left a remainder.
constexpr bool divideByTen(Limbs& number) {
  std::uint64_t remainder = 0;
  for (std::size_t i = limbCount; i-- > 0;) {
    const WordQuotient q = divideWide(WideWords{remainder, number[i]}, 10);
    number[i] = q.quotient;
    remainder = q.remainder;
  }
  return remainder != 0;
}

/// number·2^-scale rounded to the extended format, `inexact` telling that the
/// true value lies a little above number·2^-scale.
constexpr ExtendedFields roundedFields(const Limbs& number, int scale, bool inexact) {
  std::size_t top = limbCount - 1;
  while (number[top] == 0) {
    --top;
  }
  const int length = static_cast<int>(top) * 64 + 64 - std::countl_zero(number[top]);  // bit length
  auto bit = [&](int index) {
    return index >= 0 && ((number[static_cast<std::size_t>(index / 64)] >> (index % 64)) & 1U) != 0;
  };
  std::uint64_t significand = 0;
  for (int index = length - 1; index >= length - 64; --index) {
    significand = (significand << 1U) | static_cast<std::uint64_t>(bit(index));
  }
  bool sticky = inexact;
  for (int index = length - 66; index >= 0 && !sticky; --index) {
    sticky = bit(index);
  }
  int exponent = extendedBias + length - 1 - scale;
  if (bit(length - 65) && (sticky || (significand & 1U) != 0)) {
    ++significand;
    if (significand == 0) {
      significand = std::uint64_t{1} << 63U;
      ++exponent;
    }
  }
  return ExtendedFields{false, exponent, significand};
}

}  // namespace power_of_ten_detail

/// The fields of 10^exponent at index exponent − lowestPowerOfTen.
inline constexpr std::array<ExtendedFields, power_of_ten_detail::tableSize> powerOfTenFieldsTable = [] {
  using namespace power_of_ten_detail;
  std::array<ExtendedFields, tableSize> table{};
  Limbs power{};
  power[0] = 1;
  for (int n = 0; n <= highestPowerOfTen; ++n) {
    table[static_cast<std::size_t>(n - lowestPowerOfTen)] = roundedFields(power, 0, false);
    multiplyByTen(power);
  }
  Limbs reciprocal{};
  reciprocal[limbCount - 1] = 1;  // 2^1280
  bool inexact = false;
  for (int n = 1; n <= -lowestPowerOfTen; ++n) {
    inexact = divideByTen(reciprocal) || inexact;
    table[static_cast<std::size_t>(-n - lowestPowerOfTen)] = roundedFields(reciprocal, fractionBits, inexact);
  }
  return table;
}();

}  // namespace zelkamo
