#pragma once
// Two-word integer arithmetic for the portable extended format: the full
// product of two 64-bit words and the quotient of a two-word dividend by one
// word. Where the compiler has unsigned __int128 it does the work; the
// half-word forms serve every other compiler and check the first in the tests.

#include <bit>
#include <cstdint>

namespace zelkamo {

/// A 128-bit unsigned integer as two 64-bit words: high·2^64 + low.
struct WideWords {
  std::uint64_t high = 0;
  std::uint64_t low = 0;

  friend constexpr bool operator==(WideWords, WideWords) noexcept = default;
};

/// The quotient and remainder of a division by one word.
struct WordQuotient {
  std::uint64_t quotient = 0;
  std::uint64_t remainder = 0;

  friend constexpr bool operator==(WordQuotient, WordQuotient) noexcept = default;
};

/// a·b in full, from 32-bit halves.
constexpr WideWords multiplyInHalves(std::uint64_t a, std::uint64_t b) noexcept {
  constexpr std::uint64_t halfMask = 0xFFFFFFFFU;
  const std::uint64_t aLow = a & halfMask;
  const std::uint64_t aHigh = a >> 32U;
  const std::uint64_t bLow = b & halfMask;
  const std::uint64_t bHigh = b >> 32U;
  const std::uint64_t lowLow = aLow * bLow;
  const std::uint64_t highLow = aHigh * bLow;
  const std::uint64_t lowHigh = aLow * bHigh;
  const std::uint64_t highHigh = aHigh * bHigh;
  const std::uint64_t middle = (lowLow >> 32U) + (highLow & halfMask) + (lowHigh & halfMask);
  return WideWords{highHigh + (highLow >> 32U) + (lowHigh >> 32U) + (middle >> 32U),
                   (middle << 32U) | (lowLow & halfMask)};
}

/// (dividend.high·2^64 + dividend.low) / divisor for dividend.high < divisor (so
/// that the quotient fits one word), from 32-bit halves: the two-step long
/// division with a normalised divisor.
constexpr WordQuotient divideInHalves(WideWords dividend, std::uint64_t divisor) noexcept {
  constexpr std::uint64_t base = std::uint64_t{1} << 32U;
  constexpr std::uint64_t halfMask = base - 1;
  const int shift = std::countl_zero(divisor);
  const std::uint64_t v = divisor << shift;
  const std::uint64_t vHigh = v >> 32U;
  const std::uint64_t vLow = v & halfMask;
  const std::uint64_t upper = (dividend.high << shift) |
                              (shift == 0 ? 0 : dividend.low >> static_cast<unsigned>(64 - shift));
  const std::uint64_t lower = dividend.low << shift;

  // One quotient digit (base 2^32) of (top·2^32 + next) / v.
  auto digit = [&](std::uint64_t top, std::uint64_t next) {
    std::uint64_t q = top / vHigh;
    std::uint64_t rest = top - q * vHigh;
    while (q >= base || q * vLow > ((rest << 32U) | next)) {
      --q;
      rest += vHigh;
      if (rest >= base) {
        break;
      }
    }
    return q;
  };
  const std::uint64_t q1 = digit(upper, lower >> 32U);
  const std::uint64_t middle = (upper << 32U) + (lower >> 32U) - q1 * v;
  const std::uint64_t q0 = digit(middle, lower & halfMask);
  const std::uint64_t remainder = ((middle << 32U) + (lower & halfMask) - q0 * v) >> shift;
  return WordQuotient{(q1 << 32U) + q0, remainder};
}

#if defined(__SIZEOF_INT128__)
__extension__ typedef unsigned __int128 NativeWide;  // NOLINT(modernize-use-using): __extension__ needs typedef

/// a·b in full.
constexpr WideWords multiplyWide(std::uint64_t a, std::uint64_t b) noexcept {
  const NativeWide product = static_cast<NativeWide>(a) * b;
  return WideWords{static_cast<std::uint64_t>(product >> 64U), static_cast<std::uint64_t>(product)};
}

/// dividend / divisor for dividend.high < divisor.
constexpr WordQuotient divideWide(WideWords dividend, std::uint64_t divisor) noexcept {
  const NativeWide wide = (static_cast<NativeWide>(dividend.high) << 64U) | dividend.low;
  return WordQuotient{static_cast<std::uint64_t>(wide / divisor), static_cast<std::uint64_t>(wide % divisor)};
}
#else
/// a·b in full.
constexpr WideWords multiplyWide(std::uint64_t a, std::uint64_t b) noexcept { return multiplyInHalves(a, b); }

/// dividend / divisor for dividend.high < divisor.
constexpr WordQuotient divideWide(WideWords dividend, std::uint64_t divisor) noexcept {
  return divideInHalves(dividend, divisor);
}
#endif

/// a + b modulo 2^128.
constexpr WideWords operator+(WideWords a, WideWords b) noexcept {
  const std::uint64_t low = a.low + b.low;
  return WideWords{a.high + b.high + static_cast<std::uint64_t>(low < a.low), low};
}

/// a − b modulo 2^128.
constexpr WideWords operator-(WideWords a, WideWords b) noexcept {
  return WideWords{a.high - b.high - static_cast<std::uint64_t>(a.low < b.low), a.low - b.low};
}

/// The unsigned order of two 128-bit integers.
constexpr bool operator<(WideWords a, WideWords b) noexcept {
  return a.high != b.high ? a.high < b.high : a.low < b.low;
}

/// value·2^count for 0 ≤ count < 128, the bits above 2^128 dropped.
constexpr WideWords shiftedLeft(WideWords value, int count) noexcept {
  if (count == 0) {
    return value;
  }
  if (count >= 64) {
    return WideWords{value.low << static_cast<unsigned>(count - 64), 0};
  }
  const auto c = static_cast<unsigned>(count);
  return WideWords{(value.high << c) | (value.low >> (64U - c)), value.low << c};
}

/// floor(value / 2^count) for 0 ≤ count < 128.
constexpr WideWords shiftedRight(WideWords value, int count) noexcept {
  if (count == 0) {
    return value;
  }
  if (count >= 64) {
    return WideWords{0, value.high >> static_cast<unsigned>(count - 64)};
  }
  const auto c = static_cast<unsigned>(count);
  return WideWords{value.high >> c, (value.low >> c) | (value.high << (64U - c))};
}

/// floor(value / 2^count) for count ≥ 0, with bit 0 set when any bit shifted
/// out was set (the sticky bit that keeps an inexact value inexact).
constexpr WideWords shiftedRightSticky(WideWords value, int count) noexcept {
  if (count == 0) {
    return value;
  }
  if (count >= 128) {
    return WideWords{0, static_cast<std::uint64_t>((value.high | value.low) != 0)};
  }
  WideWords result;
  std::uint64_t lost = 0;
  if (count >= 64) {
    const auto c = static_cast<unsigned>(count - 64);
    result = WideWords{0, c == 0 ? value.high : value.high >> c};
    lost = value.low | (c == 0 ? 0 : value.high << (64U - c));
  } else {
    const auto c = static_cast<unsigned>(count);
    result = WideWords{value.high >> c, (value.low >> c) | (value.high << (64U - c))};
    lost = value.low << (64U - c);
  }
  result.low |= static_cast<std::uint64_t>(lost != 0);
  return result;
}

/// The count of leading zero bits of a 128-bit integer (128 for zero).
constexpr int leadingZeros(WideWords value) noexcept {
  return value.high != 0 ? std::countl_zero(value.high) : 64 + std::countl_zero(value.low);
}

}  // namespace zelkamo
