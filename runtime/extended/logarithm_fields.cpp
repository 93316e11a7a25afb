#include "runtime/extended/logarithm_fields.hpp"

#include <array>
#include <bit>

#include "runtime/extended/wide_words.hpp"

// v = x·2^k with x in [1/√2, √2) and t = x − 1. An interval of t of width 2^-7
// gives a reciprocal c = C/2^12 of its middle, so that r = x·c − 1 is exact and
// below 2^-7.4, and
//   ln v = k·ln 2 − ln c + ln(1 + r),   ln(1 + r) = r − r²/2 + r³·U(r),
// with U(r) = 1/3 − r/4 + r²/5 − … to nine terms. The sum is held in fixed point
// with 112 fraction bits. Where k = 0 and |t| < 2^-7, c is 1 and ln v = ln(1 + t)
// is formed with 130 fraction bits instead, so that a logarithm near 0 keeps
// its relative precision. The constants ln 2 and −ln c are computed here at
// compile time from the series of atanh.

namespace zelkamo {

namespace {

constexpr int bias = 16383;
constexpr int intervalBits = 7;
constexpr int reciprocalBits = 12;
constexpr int lowestInterval = -38;  // t ≥ 1/√2 − 1
constexpr int highestInterval = 53;  // t < √2 − 1
constexpr int sumScale = 112;
constexpr int smallScale = 130;
constexpr int seriesScale = 70;                                    // |r| as a word: |r|·2^70
constexpr std::uint64_t sqrtTwoSignificand = 0xB504F333F9DE6484U;  // √2·2^63

/// A fixed-point value as sign and magnitude.
struct SignedWide {
  bool negative = false;
  WideWords size;
};

constexpr SignedWide operator+(SignedWide a, SignedWide b) {
  if (a.negative == b.negative) {
    return SignedWide{a.negative, a.size + b.size};
  }
  return a.size < b.size ? SignedWide{b.negative, b.size - a.size} : SignedWide{a.negative, a.size - b.size};
}

/// floor(value / divisor), the quotient in full.
constexpr WideWords dividedBy(WideWords value, std::uint64_t divisor) {
  const WordQuotient high = divideWide(WideWords{0, value.high}, divisor);
  const WordQuotient low = divideWide(WideWords{high.remainder, value.low}, divisor);
  return WideWords{high.quotient, low.quotient};
}

/// value·factor, for a product below 2^128.
constexpr WideWords multipliedBy(WideWords value, std::uint64_t factor) {
  const WideWords low = multiplyWide(value.low, factor);
  return WideWords{low.high + value.high * factor, low.low};
}

/// floor(a·b / 2^shift) for 0 < shift < 128 and a product below 2^(128 + shift).
constexpr WideWords productShifted(WideWords a, WideWords b, int shift) {
  const WideWords lowLow = multiplyWide(a.low, b.low);
  const WideWords lowHigh = multiplyWide(a.low, b.high);
  const WideWords highLow = multiplyWide(a.high, b.low);
  const WideWords middle = WideWords{0, lowLow.high} + WideWords{0, lowHigh.low} + WideWords{0, highLow.low};
  const WideWords upper = multiplyWide(a.high, b.high) + WideWords{0, lowHigh.high} + WideWords{0, highLow.high} +
                          WideWords{0, middle.high};
  const std::array<std::uint64_t, 4> words = {lowLow.low, middle.low, upper.low, upper.high};
  const auto word = static_cast<std::size_t>(shift / 64);
  const auto bits = static_cast<unsigned>(shift % 64);
  auto at = [&](std::size_t index) {
    const std::uint64_t next = index + 1 < words.size() ? words[index + 1] : 0;
    return bits == 0 ? words[index] : (words[index] >> bits) | (next << (64U - bits));
  };
  return WideWords{word + 1 < words.size() ? at(word + 1) : 0, at(word)};
}

/// ln(a/b) for positive integers a, b below 2^12, with 116 fraction bits:
/// 2·atanh(s) = 2·(s + s³/3 + s⁵/5 + …) with s = (a − b)/(a + b).
constexpr SignedWide logarithmOfRatio(std::uint64_t a, std::uint64_t b) {
  const std::uint64_t difference = a < b ? b - a : a - b;
  const std::uint64_t total = a + b;
  WideWords power = dividedBy(WideWords{difference << 52U, 0}, total);  // s·2^116
  WideWords series;
  for (std::uint64_t odd = 1; power.high != 0 || power.low != 0; odd += 2) {
    series = series + dividedBy(power, odd);
    power = dividedBy(multipliedBy(dividedBy(multipliedBy(power, difference), total), difference), total);
  }
  return SignedWide{a < b, series + series};
}

/// A fixed-point value with 116 fraction bits brought to `sumScale` bits.
constexpr SignedWide toSumScale(SignedWide v) { return SignedWide{v.negative, shiftedRight(v.size, 116 - sumScale)}; }

constexpr SignedWide lnTwo = toSumScale(logarithmOfRatio(2, 1));

/// One interval of t: the numerator C of c = C/2^12 and −ln c = ln(2^12/C).
struct Interval {
  std::uint64_t reciprocal;
  SignedWide logarithm;
};

constexpr std::array<Interval, highestInterval - lowestInterval + 1> intervals = [] {
  std::array<Interval, highestInterval - lowestInterval + 1> table{};
  constexpr std::uint64_t one = std::uint64_t{1} << reciprocalBits;
  for (int j = lowestInterval; j <= highestInterval; ++j) {
    // c = 1/(1 + (j + 1/2)/128), rounded to 12 fraction bits; 1 around t = 0.
    const auto middle = static_cast<std::uint64_t>(2 * (1 << intervalBits) + 2 * j + 1);
    const std::uint64_t reciprocal = (j == -1 || j == 0) ? one
                                                         : (2 * one * 2 * (1 << intervalBits) + middle) / (2 * middle);
    table[static_cast<std::size_t>(j - lowestInterval)] =
        Interval{reciprocal, toSumScale(logarithmOfRatio(one, reciprocal))};
  }
  return table;
}();

/// floor(2^65 / i) for the coefficients 1/i of U.
constexpr std::array<std::uint64_t, 12> inverses = [] {
  std::array<std::uint64_t, 12> table{};
  for (std::uint64_t i = 3; i < table.size(); ++i) {
    table[i] = divideWide(WideWords{2, 0}, i).quotient;
  }
  return table;
}();

/// U(r)·2^65 = (1/3 − r/4 + r²/5 − … + r⁸/11)·2^65 for |r| = size·2^-70 below 2^-7.
std::uint64_t seriesU(std::uint64_t size, bool negative) {
  std::uint64_t h = inverses[11];
  for (std::size_t i = 10; i >= 3; --i) {
    const std::uint64_t product = multiplyWide(size, h).high >> (seriesScale - 64);  // |r|·h
    h = negative ? inverses[i] + product : inverses[i] - product;
  }
  return h;
}

/// |r|³·U·2^scale for |r| = size·2^-70 and U = u·2^-65, to about 60 significant
/// bits: the cube is formed from the normalised size.
WideWords cubeTimes(std::uint64_t size, std::uint64_t u, int scale) {
  if (size == 0) {
    return WideWords{};
  }
  const int n = std::countl_zero(size);
  const std::uint64_t a = size << static_cast<unsigned>(n);
  const std::uint64_t square = multiplyWide(a, a).high;
  const std::uint64_t cube = multiplyWide(square, a).high;
  const std::uint64_t p = multiplyWide(cube, u).high;  // |r|³·U·2^(83 + 3n)
  const int shift = scale - 83 - 3 * n;
  if (shift >= 0) {
    return shiftedLeft(WideWords{0, p}, shift);
  }
  return WideWords{0, -shift >= 64 ? 0 : p >> static_cast<unsigned>(-shift)};
}

/// ln(1 + r)·2^scale = (r − r²/2 + r³·U(r))·2^scale, given r, its square halved
/// and |r|·2^70, each already at the scale (the square at least).
SignedWide logarithmOfOnePlus(SignedWide linear, WideWords halfSquare, std::uint64_t size70, int scale) {
  const WideWords cubic = cubeTimes(size70, seriesU(size70, linear.negative), scale);
  return linear + SignedWide{true, halfSquare} + SignedWide{linear.negative, cubic};
}

/// The extended fields of v·2^-scale, rounded to nearest.
ExtendedFields fieldsOf(SignedWide v, int scale) {
  if (v.size.high == 0 && v.size.low == 0) {
    return ExtendedFields{};
  }
  const int shift = leadingZeros(v.size);
  const WideWords normalised = shiftedLeft(v.size, shift);
  std::uint64_t significand = normalised.high;
  int exponent = bias + 127 - scale - shift;
  if ((normalised.low >> 63U) != 0) {
    ++significand;
    if (significand == 0) {
      significand = std::uint64_t{1} << 63U;
      ++exponent;
    }
  }
  return ExtendedFields{v.negative, exponent, significand};
}

}  // namespace

ExtendedFields logarithmFields(int biasedExponent, std::uint64_t significand) {
  // v = m·2^(k − 63) with m normalised; a subnormal counts with exponent 1.
  const int leading = std::countl_zero(significand);
  const std::uint64_t m = significand << static_cast<unsigned>(leading);
  int k = (biasedExponent == 0 ? 1 : biasedExponent) - leading - bias;
  // x = m/2^63, or m/2^64 with k + 1 from √2 on; t·2^64 exact in a signed word.
  const bool halved = m >= sqrtTwoSignificand;
  k += halved ? 1 : 0;
  const auto t = halved ? static_cast<std::int64_t>(m)
                        : static_cast<std::int64_t>((m - (std::uint64_t{1} << 63U)) << 1U);
  const int interval = static_cast<int>(t >> (64 - intervalBits));
  const bool negativeT = t < 0;
  const std::uint64_t sizeT = negativeT ? std::uint64_t{0} - static_cast<std::uint64_t>(t)
                                        : static_cast<std::uint64_t>(t);

  if (k == 0 && (interval == -1 || interval == 0)) {
    const SignedWide linear{negativeT, shiftedLeft(WideWords{0, sizeT}, smallScale - 64)};
    // t² has 128 fraction bits; halved, 129.
    const WideWords halfSquare = shiftedLeft(multiplyWide(sizeT, sizeT), smallScale - 129);
    return fieldsOf(logarithmOfOnePlus(linear, halfSquare, sizeT << (seriesScale - 64), smallScale), smallScale);
  }

  // r = x·c − 1 = (m·C − 2^(63 + 12 + halved))·2^-(63 + 12 + halved), exact.
  const Interval& entry = intervals[static_cast<std::size_t>(interval - lowestInterval)];
  const int rScale = 63 + reciprocalBits + (halved ? 1 : 0);
  const WideWords product = multiplyWide(m, entry.reciprocal);
  const WideWords one = shiftedLeft(WideWords{0, 1}, rScale);
  const bool negativeR = product < one;
  const WideWords sizeR = negativeR ? one - product : product - one;
  const SignedWide linear{negativeR, shiftedLeft(sizeR, sumScale - rScale)};
  const WideWords halfSquare = productShifted(sizeR, sizeR, 2 * rScale - sumScale + 1);
  const std::uint64_t size70 = shiftedRight(sizeR, rScale - seriesScale).low;
  const SignedWide logarithmOfX = entry.logarithm + logarithmOfOnePlus(linear, halfSquare, size70, sumScale);

  const auto kSize = static_cast<std::uint64_t>(k < 0 ? -k : k);
  const SignedWide multipleOfLnTwo{k < 0, multipliedBy(lnTwo.size, kSize)};
  return fieldsOf(multipleOfLnTwo + logarithmOfX, sumScale);
}

}  // namespace zelkamo
