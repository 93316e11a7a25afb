#include "runtime/extended/portable_extended.hpp"

#include <utility>

#include "runtime/extended/arithmetic_fault.hpp"
#include "runtime/extended/extended.hpp"
#include "runtime/extended/logarithm_fields.hpp"
#include "runtime/extended/wide_words.hpp"

// Every operation forms its exact result, or enough of it, as a 128-bit
// significand whose lowest bit is sticky (set when anything non-zero lies
// below), and rounds it once. A value is worked on as significand·2^(exponent −
// bias − 63), where a subnormal operand counts with exponent 1.

namespace zelkamo {

static_assert(ExtendedFormat<PortableExtended>);

namespace {

constexpr std::uint64_t topBit = std::uint64_t{1} << 63U;

struct Unpacked {
  std::uint64_t significand;
  int exponent;
};

/// The working form of a non-zero value.
Unpacked unpacked(PortableExtended v) {
  return Unpacked{v.significand(), v.biasedExponent() == 0 ? 1 : v.biasedExponent()};
}

/// The working form with the leading bit at the top; the exponent may fall below 1.
Unpacked normalisedUnpacked(PortableExtended v) {
  const Unpacked u = unpacked(v);
  const int shift = std::countl_zero(u.significand);
  return Unpacked{u.significand << static_cast<unsigned>(shift), u.exponent - shift};
}

[[noreturn]] void throwDoubleOverflow() {
  throw ArithmeticFault(ArithmeticFaultKind::Overflow, FailingOperation::ToDouble);
}

PortableExtended signedZero(bool negative) { return PortableExtended::fromFields(negative, 0, 0); }

/// wide·2^(exponent − bias − 127), rounded once to the extended format: the
/// leading bit is brought to the top, or as near as the smallest exponent
/// allows (a subnormal result), and the upper word is rounded by the lower,
/// ties to even. A result beyond the largest finite value is an `Overflow` fault.
PortableExtended rounded(bool negative, int exponent, WideWords wide, FailingOperation where) {
  if (wide.high == 0 && wide.low == 0) {
    return signedZero(negative);
  }
  const int shift = leadingZeros(wide);
  wide = shiftedLeft(wide, shift);
  exponent -= shift;
  if (exponent < 1) {
    wide = shiftedRightSticky(wide, 1 - exponent);
    exponent = 1;
  }
  std::uint64_t kept = wide.high;
  const bool above = (wide.low & topBit) != 0;
  const bool sticky = (wide.low & ~topBit) != 0;
  if (above && (sticky || (kept & 1U) != 0)) {
    ++kept;
    if (kept == 0) {
      kept = topBit;  // carried into the next binade
      ++exponent;
    }
  }
  if (exponent > PortableExtended::largestBiasedExponent) {
    throw ArithmeticFault(ArithmeticFaultKind::Overflow, where);
  }
  return PortableExtended::fromFields(negative, (kept & topBit) != 0 ? exponent : 0, kept);
}

/// a + b, or a − b when `subtract`: the smaller magnitude is aligned to the larger
/// one below a guard word; an exact zero sum is +0, or −0 when both addends are −0.
PortableExtended sum(PortableExtended a, PortableExtended b, bool subtract, FailingOperation where) {
  const bool negativeB = b.isNegative() != subtract;
  const bool zeroA = a.significand() == 0;
  const bool zeroB = b.significand() == 0;
  if (zeroA || zeroB) {
    if (zeroA && zeroB) {
      return signedZero(a.isNegative() && negativeB);
    }
    return zeroA ? PortableExtended::fromFields(negativeB, b.biasedExponent(), b.significand()) : a;
  }
  Unpacked larger = unpacked(a);
  Unpacked smaller = unpacked(b);
  bool negative = a.isNegative();
  const bool sameSign = a.isNegative() == negativeB;
  if (larger.exponent < smaller.exponent ||
      (larger.exponent == smaller.exponent && larger.significand < smaller.significand)) {
    std::swap(larger, smaller);
    negative = negativeB;
  }
  // One bit of headroom for the carry of a sum: both start at 2^63 instead of 2^64.
  const WideWords top = shiftedRightSticky(WideWords{larger.significand, 0}, 1);
  const WideWords aligned =
      shiftedRightSticky(WideWords{smaller.significand, 0}, 1 + larger.exponent - smaller.exponent);
  if (sameSign) {
    return rounded(negative, larger.exponent + 1, top + aligned, where);
  }
  const WideWords difference = top - aligned;
  if (difference.high == 0 && difference.low == 0) {
    return PortableExtended();
  }
  return rounded(negative, larger.exponent + 1, difference, where);
}

}  // namespace

void PortableExtended::throwNonFiniteDouble() {
  throw ArithmeticFault(ArithmeticFaultKind::InvalidOperation, FailingOperation::FromDouble);
}

double PortableExtended::toDouble() const {
  const std::uint64_t signBit = negative_ ? topBit : 0;
  if (significand_ == 0) {
    return std::bit_cast<double>(signBit);
  }
  const Unpacked u = normalisedUnpacked(*this);
  // The double's biased exponent; below 1 the double is subnormal and keeps fewer bits.
  const int doubleExponent = u.exponent - bias + 1023;
  if (doubleExponent >= 0x7FF) {
    throwDoubleOverflow();
  }
  const int dropped = doubleExponent >= 1 ? 11 : 11 + 1 - doubleExponent;
  std::uint64_t kept = 0;
  bool roundUp = false;
  if (dropped < 64) {
    const auto d = static_cast<unsigned>(dropped);
    kept = u.significand >> d;
    const std::uint64_t rest = u.significand & ((std::uint64_t{1} << d) - 1);
    const std::uint64_t half = std::uint64_t{1} << (d - 1);
    roundUp = rest > half || (rest == half && (kept & 1U) != 0);
  } else if (dropped == 64) {
    roundUp = u.significand > topBit;  // kept is 0 (even): the tie goes down
  }
  kept += static_cast<std::uint64_t>(roundUp);
  // The leading bit of a normal double adds one to its exponent field, and a
  // carry out of the 53 bits moves on into the field by itself.
  const std::uint64_t exponentField = doubleExponent >= 1 ? static_cast<std::uint64_t>(doubleExponent - 1) << 52U : 0;
  const std::uint64_t bits = exponentField + kept;
  if ((bits >> 52U) >= 0x7FF) {
    throwDoubleOverflow();  // rounded up beyond the largest double
  }
  return std::bit_cast<double>(signBit | bits);
}

PortableExtended operator+(PortableExtended a, PortableExtended b) { return sum(a, b, false, FailingOperation::Sum); }

PortableExtended operator-(PortableExtended a, PortableExtended b) {
  return sum(a, b, true, FailingOperation::Difference);
}

PortableExtended operator*(PortableExtended a, PortableExtended b) {
  const bool negative = a.isNegative() != b.isNegative();
  if (a.significand() == 0 || b.significand() == 0) {
    return signedZero(negative);
  }
  const Unpacked x = unpacked(a);
  const Unpacked y = unpacked(b);
  // x·y·2^(ex + ey − 2·bias − 126) = product·2^((ex + ey − bias + 1) − bias − 127).
  return rounded(negative, x.exponent + y.exponent - PortableExtended::bias + 1,
                 multiplyWide(x.significand, y.significand), FailingOperation::Product);
}

PortableExtended operator/(PortableExtended a, PortableExtended b) {
  const bool negative = a.isNegative() != b.isNegative();
  if (b.significand() == 0) {
    throw ArithmeticFault(
        a.significand() == 0 ? ArithmeticFaultKind::InvalidOperation : ArithmeticFaultKind::DivisionByZero,
        FailingOperation::Quotient);
  }
  if (a.significand() == 0) {
    return signedZero(negative);
  }
  const Unpacked x = normalisedUnpacked(a);
  const Unpacked y = normalisedUnpacked(b);
  // The quotient's 64 leading bits: x·2^64/y when x < y, else x·2^63/y; the
  // remainder tells whether the rest is zero, below, at or above one half.
  const bool smaller = x.significand < y.significand;
  const WideWords dividend = smaller ? WideWords{x.significand, 0}
                                     : WideWords{x.significand >> 1U, x.significand << 63U};
  const WordQuotient q = divideWide(dividend, y.significand);
  std::uint64_t rest = 0;
  if (q.remainder != 0) {
    const std::uint64_t other = y.significand - q.remainder;
    rest = q.remainder > other ? 0xC000000000000000U : (q.remainder == other ? topBit : 0x4000000000000000U);
  }
  const int exponent = x.exponent - y.exponent + PortableExtended::bias - (smaller ? 1 : 0);
  return rounded(negative, exponent, WideWords{q.quotient, rest}, FailingOperation::Quotient);
}

PortableExtended naturalLogarithm(PortableExtended v) { return naturalLogarithmOf(v); }

PortableExtended floorOf(PortableExtended v) {
  const int exponent = v.biasedExponent() - PortableExtended::bias;  // of the leading bit
  if (v.significand() == 0 || exponent >= 63) {
    return v;  // zero, or no bits below the point
  }
  if (exponent < 0) {
    return v.isNegative() ? PortableExtended::fromInteger(-1) : PortableExtended();
  }
  const auto fractionBits = static_cast<unsigned>(63 - exponent);
  const std::uint64_t unit = std::uint64_t{1} << fractionBits;
  std::uint64_t integral = v.significand() & ~(unit - 1);
  if (integral == v.significand()) {
    return v;
  }
  int biased = v.biasedExponent();
  if (v.isNegative()) {
    integral += unit;
    if (integral == 0) {
      integral = topBit;
      ++biased;
    }
  }
  return PortableExtended::fromFields(v.isNegative(), biased, integral);
}

namespace {

/// v rounded to the nearest integer, ties to even, if it lies in lowest..highest.
std::int64_t roundedInteger(PortableExtended v, std::int64_t lowest, std::int64_t highest) {
  const int exponent = v.biasedExponent() - PortableExtended::bias;
  std::uint64_t size = 0;
  if (v.significand() != 0 && exponent >= -1) {
    if (exponent >= 62) {
      throw ArithmeticFault(ArithmeticFaultKind::InvalidOperation, FailingOperation::RoundToInteger);
    }
    const auto fractionBits = static_cast<unsigned>(63 - exponent);  // 1 to 64
    size = fractionBits == 64 ? 0 : v.significand() >> fractionBits;
    const std::uint64_t rest = fractionBits == 64 ? v.significand()
                                                  : v.significand() & ((std::uint64_t{1} << fractionBits) - 1);
    const std::uint64_t half = std::uint64_t{1} << (fractionBits - 1);
    if (rest > half || (rest == half && (size & 1U) != 0)) {
      ++size;
    }
  }
  const std::int64_t value = v.isNegative() ? -static_cast<std::int64_t>(size) : static_cast<std::int64_t>(size);
  if (value < lowest || value > highest) {
    throw ArithmeticFault(ArithmeticFaultKind::InvalidOperation, FailingOperation::RoundToInteger);
  }
  return value;
}

}  // namespace

std::int16_t roundToInteger16(PortableExtended v) {
  return static_cast<std::int16_t>(roundedInteger(v, INT16_MIN, INT16_MAX));
}

std::int32_t roundToInteger32(PortableExtended v) {
  return static_cast<std::int32_t>(roundedInteger(v, INT32_MIN, INT32_MAX));
}

}  // namespace zelkamo
