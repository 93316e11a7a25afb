// The portable extended format against the x87 unit, on random operands drawn
// from classes that find faults: the whole exponent range, neighbouring
// exponents (cancellation, ties at the last bit), significands with few bits
// (exact products and ties), carries into a new binade, subnormal and
// overflowing results, zeros and signs, division by zero. Every result must be
// bit-identical, and every fault the same fault at the same operation.
//
// ZELKAMO_DIFFERENTIAL_PAIRS sets the count of operand pairs per operation
// (default 200000); ZELKAMO_DIFFERENTIAL_SEED the seed of the random source.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>

#include "runtime/extended/arithmetic_fault.hpp"
#include "runtime/extended/extended.hpp"
#include "runtime/extended/floating_point_settings.hpp"
#include "runtime/extended/portable_extended.hpp"
#include "runtime/extended/x87_extended.hpp"

namespace zelkamo {
namespace {

constexpr std::uint64_t topBit = std::uint64_t{1} << 63U;
constexpr int bias = 16383;

std::uint64_t settingOf(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text == nullptr ? fallback : std::strtoull(text, nullptr, 10);
}

/// An operand as fields, from which both implementations are built.
struct Operand {
  bool negative = false;
  int exponent = 0;
  std::uint64_t significand = 0;

  template <typename E>
  E as() const {
    return E::fromFields(negative, exponent, significand);
  }
};

/// What one operation gave: a fault, or a result as raw bits (fields, a double's bits or an integer).
struct Outcome {
  std::optional<ArithmeticFaultKind> fault;
  FailingOperation where{};
  bool negative = false;
  int exponent = 0;
  std::uint64_t bits = 0;

  friend bool operator==(const Outcome&, const Outcome&) = default;
};

std::string describe(const Outcome& o) {
  if (o.fault) {
    return "fault " + std::to_string(static_cast<int>(*o.fault)) + " at " + codeLocationText(o.where);
  }
  return std::string(o.negative ? "-" : "+") + std::to_string(o.bits) + "e" + std::to_string(o.exponent);
}

template <typename Action>
Outcome outcomeOf(Action action) {
  try {
    return action();
  } catch (const ArithmeticFault& fault) {
    Outcome o;
    o.fault = fault.kind();
    o.where = fault.failingOperation();
    return o;
  }
}

template <typename E>
Outcome fieldsOf(E v) {
  Outcome o;
  o.negative = v.isNegative();
  o.exponent = v.biasedExponent();
  o.bits = v.significand();
  return o;
}

Outcome bitsOf(std::uint64_t bits) {
  Outcome o;
  o.bits = bits;
  return o;
}

/// Draws operands and operand pairs from the classes.
class OperandSource {
 public:
  explicit OperandSource(std::uint64_t seed) : random_(seed) {}

  std::uint64_t word() { return random_(); }
  int between(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }

  /// A significand of one of the shapes that matter: random, few leading bits,
  /// all ones or just above a power of two, less a few units.
  std::uint64_t significand() {
    switch (between(0, 4)) {
      case 0: return word() | topBit;
      case 1: return (word() | topBit) & ~(~std::uint64_t{0} >> between(1, 40));     // few bits: exact products, ties
      case 2: return ~std::uint64_t{0} - static_cast<std::uint64_t>(between(0, 3));  // carries into a new binade
      case 3: return topBit + static_cast<std::uint64_t>(between(0, 3));
      default: return ((word() | topBit) & ~std::uint64_t{0xFFF}) | (std::uint64_t{1} << 10U);  // a tie at 53 bits
    }
  }

  /// A value with the biased exponent; 0 gives a subnormal (or, rarely, zero).
  Operand at(int exponent) {
    Operand o;
    o.negative = between(0, 1) == 1;
    o.exponent = exponent;
    o.significand = significand();
    if (exponent == 0) {
      o.significand >>= between(1, 63);
    }
    return o;
  }

  Operand zero() {
    Operand o;
    o.negative = between(0, 1) == 1;
    return o;
  }

  /// An operand anywhere in the range.
  Operand anywhere() { return at(between(0, PortableExtended::largestBiasedExponent)); }

  /// A pair from one of the classes.
  std::array<Operand, 2> pair() {
    const Operand a = anywhere();
    switch (between(0, 9)) {
      case 0: return {a, anywhere()};
      case 1:  // neighbouring exponents: cancellation and ties in sums and differences
        return {a, at(std::clamp(a.exponent + between(-70, 70), 0, PortableExtended::largestBiasedExponent))};
      case 2: {  // the same value with a few units changed: cancellation to few bits
        Operand b = a;
        b.negative = between(0, 1) == 1;
        b.significand = b.exponent == 0 ? b.significand
                                        : (b.significand ^ static_cast<std::uint64_t>(between(0, 7))) | topBit;
        return {a, b};
      }
      case 3:  // tiny and near 1: subnormal products and quotients, long alignments
        return {at(between(0, 100)), at(bias + between(-70, 70))};
      case 4:  // subnormals with each other
        return {at(0), at(between(0, 2))};
      case 5:  // large and near 1: overflowing products and quotients
        return {at(PortableExtended::largestBiasedExponent - between(0, 100)), at(bias + between(-70, 70))};
      case 6:  // both large: overflowing sums
        return {at(PortableExtended::largestBiasedExponent - between(0, 2)),
                at(PortableExtended::largestBiasedExponent - between(0, 70))};
      case 7:  // results at the edges of both ranges
        return {at(bias + between(-8300, -8100)), at(bias + between(-8300, -8100))};
      case 8:  // zeros and signs
        return between(0, 1) == 1 ? std::array<Operand, 2>{zero(), a} : std::array<Operand, 2>{a, zero()};
      default:  // both zero
        return {zero(), zero()};
    }
  }

  /// An operand for the conversions and the roundings: near the double's
  /// edges, near integers, or anywhere.
  Operand single() {
    switch (between(0, 4)) {
      case 0: return at(bias + between(-1090, -1010));  // subnormal doubles and the double's smallest normals
      case 1: return at(bias + between(1015, 1030));    // the double's largest values and beyond
      case 2: {
        // Half-integers and their neighbours, around the 16- and 32-bit limits too.
        Operand o = at(bias + between(-2, 33));
        const int point = 63 - (o.exponent - bias);  // bits below the point
        if (point > 0 && point < 64 && between(0, 1) == 1) {
          const std::uint64_t half = std::uint64_t{1} << static_cast<unsigned>(point - 1);
          o.significand = (o.significand & ~((half << 1U) - 1)) | half;
          o.significand += static_cast<std::uint64_t>(between(-1, 1));
          o.significand |= topBit;
        }
        return o;
      }
      case 3: return between(0, 5) == 0 ? zero() : at(bias + between(-5, 70));
      default: return anywhere();
    }
  }

 private:
  std::mt19937_64 random_;
};

template <typename E>
Outcome sumOf(const Operand& a, const Operand& b) {
  return fieldsOf(a.as<E>() + b.as<E>());
}
template <typename E>
Outcome differenceOf(const Operand& a, const Operand& b) {
  return fieldsOf(a.as<E>() - b.as<E>());
}
template <typename E>
Outcome productOf(const Operand& a, const Operand& b) {
  return fieldsOf(a.as<E>() * b.as<E>());
}
template <typename E>
Outcome quotientOf(const Operand& a, const Operand& b) {
  return fieldsOf(a.as<E>() / b.as<E>());
}
template <typename E>
Outcome orderOf(const Operand& a, const Operand& b) {
  const std::partial_ordering order = a.as<E>() <=> b.as<E>();
  return bitsOf(order < 0 ? 1 : (order > 0 ? 2 : 3));
}
template <typename E>
Outcome doubleOf(const Operand& a) {
  return bitsOf(std::bit_cast<std::uint64_t>(a.as<E>().toDouble()));
}
template <typename E>
Outcome floorOfOperand(const Operand& a) {
  return fieldsOf(floorOf(a.as<E>()));
}
template <typename E>
Outcome integer16Of(const Operand& a) {
  return bitsOf(static_cast<std::uint64_t>(roundToInteger16(a.as<E>())));
}
template <typename E>
Outcome integer32Of(const Operand& a) {
  return bitsOf(static_cast<std::uint64_t>(roundToInteger32(a.as<E>())));
}
template <typename E>
Outcome logarithmOf(const Operand& a) {
  return fieldsOf(naturalLogarithm(a.as<E>()));
}

/// Runs both implementations on `count` inputs and reports every difference (the first few in full).
template <typename Draw, typename Run>
void compare(const char* name, Draw draw, Run run) {
  const std::uint64_t count = settingOf("ZELKAMO_DIFFERENTIAL_PAIRS", 200000);
  std::uint64_t differences = 0;
  std::uint64_t faults = 0;
  for (std::uint64_t i = 0; i < count; ++i) {
    const auto operands = draw();
    const Outcome x87 = outcomeOf([&] { return run(X87Extended(), operands); });
    const Outcome portable = outcomeOf([&] { return run(PortableExtended(), operands); });
    faults += x87.fault ? 1U : 0U;
    if (x87 != portable) {
      ++differences;
      if (differences <= 5) {
        ADD_FAILURE() << name << " #" << i << ": x87 " << describe(x87) << ", portable " << describe(portable);
      }
    }
  }
  EXPECT_EQ(differences, 0U) << name;
  std::cout << name << ": " << count << " inputs, " << faults << " faults, " << differences << " differences\n";
}

class ExtendedDifferentialTest : public ::testing::Test {
 protected:
  void SetUp() override { establishFloatingPointSettings(); }

  OperandSource source_{settingOf("ZELKAMO_DIFFERENTIAL_SEED", 1)};

  void comparePairs(const char* name, Outcome (*x87)(const Operand&, const Operand&),
                    Outcome (*portable)(const Operand&, const Operand&)) {
    compare(
        name, [&] { return source_.pair(); },
        [&](auto implementation, const std::array<Operand, 2>& p) {
          return std::is_same_v<decltype(implementation), X87Extended> ? x87(p[0], p[1]) : portable(p[0], p[1]);
        });
  }

  void compareSingles(const char* name, Outcome (*x87)(const Operand&), Outcome (*portable)(const Operand&),
                      bool positiveOnly) {
    compare(
        name,
        [&] {
          Operand o = source_.single();
          o.negative = o.negative && !positiveOnly;
          return o;
        },
        [&](auto implementation, const Operand& o) {
          return std::is_same_v<decltype(implementation), X87Extended> ? x87(o) : portable(o);
        });
  }
};

/// An operation on two operands, in each implementation.
struct PairOperation {
  const char* name;
  Outcome (*x87)(const Operand&, const Operand&);
  Outcome (*portable)(const Operand&, const Operand&);
};

/// An operation on one operand, in each implementation; some take positive operands only.
struct SingleOperation {
  const char* name;
  Outcome (*x87)(const Operand&);
  Outcome (*portable)(const Operand&);
  bool positiveOnly;
};

TEST_F(ExtendedDifferentialTest, OperationsOnPairs) {
  const PairOperation operations[] = {
      {"sum", sumOf<X87Extended>, sumOf<PortableExtended>},
      {"difference", differenceOf<X87Extended>, differenceOf<PortableExtended>},
      {"product", productOf<X87Extended>, productOf<PortableExtended>},
      {"quotient", quotientOf<X87Extended>, quotientOf<PortableExtended>},
      {"order", orderOf<X87Extended>, orderOf<PortableExtended>},
  };
  for (const PairOperation& operation : operations) {
    comparePairs(operation.name, operation.x87, operation.portable);
  }
}

TEST_F(ExtendedDifferentialTest, OperationsOnSingleValues) {
  const SingleOperation operations[] = {
      {"toDouble", doubleOf<X87Extended>, doubleOf<PortableExtended>, false},
      {"floorOf", floorOfOperand<X87Extended>, floorOfOperand<PortableExtended>, false},
      {"roundToInteger16", integer16Of<X87Extended>, integer16Of<PortableExtended>, false},
      {"roundToInteger32", integer32Of<X87Extended>, integer32Of<PortableExtended>, false},
      {"naturalLogarithm", logarithmOf<X87Extended>, logarithmOf<PortableExtended>, true},
  };
  for (const SingleOperation& operation : operations) {
    compareSingles(operation.name, operation.x87, operation.portable, operation.positiveOnly);
  }
}

TEST_F(ExtendedDifferentialTest, FromDoubleOfAnyBits) {
  compare(
      "fromDouble", [&] { return std::bit_cast<double>(source_.word() >> source_.between(0, 1)); },
      [](auto implementation, double v) { return fieldsOf(decltype(implementation)::fromDouble(v)); });
}

}  // namespace
}  // namespace zelkamo
