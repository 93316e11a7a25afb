/*
 * Keeps a constant table in which each metric unit has its size as an exact fraction of a base
 * unit, and the whole-number arithmetic that turns two such sizes into one conversion factor. A
 * caller takes rows from metricUnits and passes two sizes to ratioBetween, which relies on reduced
 * before and after multiplying. Only numbers reach ratioBetween, so the caller has to make sure
 * that both rows share the same baseText.
 */
#include "catalogue/metric_units.hpp"

#include <array>
#include <numeric>

#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {
namespace {

// For a unit that is n whole base units: 1 kWh is times(3'600'000) of a J. A size that is neither
// a whole multiple nor a unit fraction, such as km/h, is written as a pair in its row.
constexpr ExactRatio times(std::uint64_t n) { return {n, 1}; }
constexpr ExactRatio per(std::uint64_t d) { return {1, d}; }

// clang-format off
constexpr std::array metricUnitTable = {
    MetricUnit{"km/h", "m/s", {1000, 3600}},
    MetricUnit{"m/s", "m/s", times(1)},
    MetricUnit{"mm", "m", per(1000)},
    MetricUnit{"cm", "m", per(100)},
    MetricUnit{"dm", "m", per(10)},
    MetricUnit{"m", "m", times(1)},
    MetricUnit{"km", "m", times(1000)},
    MetricUnit{"mm²"_cp850, "m²"_cp850, per(1'000'000)},
    MetricUnit{"cm²"_cp850, "m²"_cp850, per(10'000)},
    MetricUnit{"dm²"_cp850, "m²"_cp850, per(100)},
    MetricUnit{"m²"_cp850, "m²"_cp850, times(1)},
    MetricUnit{"a", "m²"_cp850, times(100)},
    MetricUnit{"ha", "m²"_cp850, times(10'000)},
    MetricUnit{"km²"_cp850, "m²"_cp850, times(1'000'000)},
    MetricUnit{"ml", "l (Liter)", per(1000)},
    MetricUnit{"cl", "l (Liter)", per(100)},
    MetricUnit{"dl", "l (Liter)", per(10)},
    MetricUnit{"l (Liter)", "l (Liter)", times(1)},
    MetricUnit{"cm³"_cp850, "l (Liter)", per(1000)},
    MetricUnit{"dm³"_cp850, "l (Liter)", times(1)},
    MetricUnit{"m³"_cp850, "l (Liter)", times(1000)},
    MetricUnit{"Pa", "hPa (mbar)", per(100)},
    MetricUnit{"hPa (mbar)", "hPa (mbar)", times(1)},
    MetricUnit{"kPa", "hPa (mbar)", times(10)},
    MetricUnit{"MPa", "hPa (mbar)", times(10'000)},
    MetricUnit{"bar (atm)", "hPa (mbar)", times(1000)},
    // The standard atmosphere, 101325 Pa by definition; the catalogue's "bar (atm)" is the bar.
    MetricUnit{"atm", "hPa (mbar)", {101'325, 100}},
    MetricUnit{"N", "N", times(1)},
    MetricUnit{"kN", "N", times(1000)},
    MetricUnit{"Nm", "Nm", times(1)},
    MetricUnit{"kNm", "Nm", times(1000)},
    MetricUnit{"mg", "kg", per(1'000'000)},
    MetricUnit{"g", "kg", per(1000)},
    MetricUnit{"kg", "kg", times(1)},
    MetricUnit{"t (metric)", "kg", times(1000)},
    MetricUnit{"W (J/s)", "W (J/s)", times(1)},
    MetricUnit{"kW (kJ/s)", "W (J/s)", times(1000)},
    MetricUnit{"MW", "W (J/s)", times(1'000'000)},
    MetricUnit{"J (Nm, Ws)", "J (Nm, Ws)", times(1)},
    MetricUnit{"KJ (KNm)", "J (Nm, Ws)", times(1000)},
    MetricUnit{"KJ (kNm)", "J (Nm, Ws)", times(1000)},
    MetricUnit{"MJ (MNm)", "J (Nm, Ws)", times(1'000'000)},
    MetricUnit{"Wh", "J (Nm, Ws)", times(3600)},
    MetricUnit{"kWh", "J (Nm, Ws)", times(3'600'000)},
    MetricUnit{"l/s", "l/s", times(1)},
    MetricUnit{"l/min", "l/s", per(60)},
    MetricUnit{"l/h", "l/s", per(3600)},
    MetricUnit{"m³/s"_cp850, "l/s", times(1000)},
    MetricUnit{"m³/h"_cp850, "l/s", {1000, 3600}},
    MetricUnit{"g/s", "kg/s", per(1000)},
    MetricUnit{"kg/s", "kg/s", times(1)},
    MetricUnit{"kg/min", "kg/s", per(60)},
    MetricUnit{"kg/h", "kg/s", per(3600)},
};
// clang-format on

}  // namespace

// The span views a constant that lives as long as the program, so callers may keep it without
// copying rows.
std::span<const MetricUnit> metricUnits() noexcept { return metricUnitTable; }

// Divides both parts by their greatest common divisor: {1000, 3600} has 200 and becomes {5, 18}.
// Table rows may stand unreduced, and ExactRatio compares member by member, so equal sizes are
// sure to compare equal only after this step. The two parts must not both be 0, as the divisor
// would then be 0.
ExactRatio reduced(ExactRatio ratio) noexcept {
  const std::uint64_t common = std::gcd(ratio.numerator, ratio.denominator);
  return {ratio.numerator / common, ratio.denominator / common};
}

ExactRatio ratioBetween(ExactRatio from, ExactRatio to) noexcept {
  // (a/b) ÷ (c/d) = (a·d) ÷ (b·c), each product reduced first so that it stays small.
  const ExactRatio left = reduced({from.numerator, to.numerator});
  const ExactRatio right = reduced({to.denominator, from.denominator});
  // Factors can still be shared across the two products, hence the last reduction. From kPa {10,
  // 1} to atm {101325, 100}, left is {2, 20265} and right {100, 1}; their product {200, 20265}
  // shrinks to {40, 4053}.
  return reduced({left.numerator * right.numerator, left.denominator * right.denominator});
}

}  // namespace zelkamo
