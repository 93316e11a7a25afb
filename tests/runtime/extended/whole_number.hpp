/*
 * Represents a non-negative integer as a vector of 32-bit limbs and works on it limb by limb, as
 * in long arithmetic by hand, with 64-bit intermediates that hold the carries, borrows and partial
 * remainders. The arithmetic builds a fresh value and trims its leading zero limbs before
 * returning it. Comparison and the zero test depend on that trimmed form, since they judge a value
 * by its number of limbs first.
 */
#pragma once
// Whole numbers of any size on 32-bit limbs: the tests' own exact arithmetic,
// written apart from the number layer's so that it can check it.

#include <algorithm>
#include <compare>
#include <cstdint>
#include <vector>

namespace zelkamo::testing {

/// A non-negative whole number of 32-bit limbs, lowest first, no leading zero limb.
class WholeNumber {
 public:
  explicit WholeNumber(std::uint64_t value = 0) {
    for (; value != 0; value >>= 32U) {
      limbs_.push_back(static_cast<std::uint32_t>(value));
    }
  }

  static WholeNumber powerOfTen(int exponent) {
    WholeNumber result(1);
    for (int i = 0; i < exponent; ++i) {
      result = result * WholeNumber(10);
    }
    return result;
  }

  static WholeNumber powerOfTwo(int exponent) {
    WholeNumber result;
    // The exponent must not be negative. For 40 this gives two limbs, 0 and 2^8; the top limb is
    // never zero, so no trim is needed.
    result.limbs_.assign(static_cast<std::size_t>(exponent / 32) + 1, 0);
    result.limbs_.back() = std::uint32_t{1} << static_cast<unsigned>(exponent % 32);
    return result;
  }

  bool isZero() const { return limbs_.empty(); }

  friend WholeNumber operator+(const WholeNumber& a, const WholeNumber& b) {
    WholeNumber sum;
    // The extra limb takes the last carry, and limb() supplies zeros where the shorter operand has
    // ended.
    sum.limbs_.assign(std::max(a.limbs_.size(), b.limbs_.size()) + 1, 0);
    std::uint64_t carry = 0;
    for (std::size_t i = 0; i < sum.limbs_.size(); ++i) {
      carry += std::uint64_t{a.limb(i)} + b.limb(i);
      sum.limbs_[i] = static_cast<std::uint32_t>(carry);
      carry >>= 32U;
    }
    sum.trim();
    return sum;
  }

  /// a − b for a ≥ b.
  friend WholeNumber operator-(const WholeNumber& a, const WholeNumber& b) {
    WholeNumber difference;
    difference.limbs_.assign(a.limbs_.size(), 0);
    std::int64_t borrow = 0;
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
      std::int64_t digit = std::int64_t{a.limb(i)} - b.limb(i) - borrow;
      borrow = digit < 0 ? 1 : 0;
      // A negative digit gets 2^32 added back: 0 − 1 stores 0xFFFFFFFF and borrows 1 from the next
      // limb. With a ≥ b no borrow is left after the top limb.
      difference.limbs_[i] = static_cast<std::uint32_t>(digit + (borrow << 32U));
    }
    difference.trim();
    return difference;
  }

  friend WholeNumber operator*(const WholeNumber& a, const WholeNumber& b) {
    WholeNumber product;
    product.limbs_.assign(a.limbs_.size() + b.limbs_.size(), 0);
    for (std::size_t i = 0; i < a.limbs_.size(); ++i) {
      std::uint64_t carry = 0;
      for (std::size_t j = 0; j < b.limbs_.size(); ++j) {
        // The sum cannot overflow: at most (2^32 − 1)² + 2·(2^32 − 1) = 2^64 − 1.
        const std::uint64_t sum = std::uint64_t{a.limbs_[i]} * b.limbs_[j] + product.limbs_[i + j] + carry;
        product.limbs_[i + j] = static_cast<std::uint32_t>(sum);
        carry = sum >> 32U;
      }
      // Earlier rows end one limb lower, so this limb is still zero and can be assigned instead of
      // added to.
      product.limbs_[i + b.limbs_.size()] = static_cast<std::uint32_t>(carry);
    }
    product.trim();
    return product;
  }

  /// floor(this / divisor) for a divisor below 2^32.
  WholeNumber dividedBy(std::uint32_t divisor) const {
    WholeNumber quotient;
    quotient.limbs_.assign(limbs_.size(), 0);
    std::uint64_t remainder = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      // The remainder stays below the divisor, so each partial quotient fits in one limb. For 2^32
      // / 3 the top limb gives 0 remainder 1, then the lower one 0x55555555 remainder 1. The
      // divisor must not be zero.
      const std::uint64_t current = (remainder << 32U) | limbs_[i];
      quotient.limbs_[i] = static_cast<std::uint32_t>(current / divisor);
      remainder = current % divisor;
    }
    quotient.trim();
    return quotient;
  }

  /// floor(this / 2^bits).
  WholeNumber shiftedRight(int bits) const {
    WholeNumber result;
    const auto whole = static_cast<std::size_t>(bits / 32);
    const auto part = static_cast<unsigned>(bits % 32);
    for (std::size_t i = whole; i < limbs_.size(); ++i) {
      // Each result limb joins two neighbours: a shift by 40 skips one limb and moves the rest by
      // 8 bits. A shift past the top limb yields zero.
      const std::uint64_t pair = limb(i) | (std::uint64_t{limb(i + 1)} << 32U);
      result.limbs_.push_back(static_cast<std::uint32_t>(pair >> part));
    }
    result.trim();
    return result;
  }

  friend bool operator==(const WholeNumber&, const WholeNumber&) = default;
  friend std::strong_ordering operator<=>(const WholeNumber& a, const WholeNumber& b) {
    // Without leading zero limbs, the value with more limbs is the larger; only equal lengths need
    // the limbs compared, from the top down.
    if (a.limbs_.size() != b.limbs_.size()) {
      return a.limbs_.size() <=> b.limbs_.size();
    }
    for (std::size_t i = a.limbs_.size(); i-- > 0;) {
      if (a.limbs_[i] != b.limbs_[i]) {
        return a.limbs_[i] <=> b.limbs_[i];
      }
    }
    return std::strong_ordering::equal;
  }

 private:
  std::uint32_t limb(std::size_t i) const { return i < limbs_.size() ? limbs_[i] : 0U; }

  void trim() {
    while (!limbs_.empty() && limbs_.back() == 0) {
      limbs_.pop_back();
    }
  }

  std::vector<std::uint32_t> limbs_;
};

}  // namespace zelkamo::testing
