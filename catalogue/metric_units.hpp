#pragma once
// The metric units of each quantity, the catalogue's own and those people
// type beside them, each with its exact size in one base unit of its quantity:
// a power of ten, 60 and 3600 for minutes and hours, 3600 J for a Wh,
// 101325 Pa for an atmosphere. No factor here is rounded.

#include <cstdint>
#include <span>
#include <string_view>

namespace zelkamo {

/// A ratio of two whole numbers, exactly.
struct ExactRatio {
  std::uint64_t numerator;
  std::uint64_t denominator;

  friend bool operator==(const ExactRatio&, const ExactRatio&) = default;
};

/// One metric unit: 1 `text` = size.numerator ÷ size.denominator `baseText`.
struct MetricUnit {
  std::string_view text;      ///< code page 850: a catalogue unit's text without trailing blanks, or a symbol
  std::string_view baseText;  ///< a catalogue unit of the quantity, in which the sizes of its metric units are given
  ExactRatio size;
};

/// Every metric unit, grouped by quantity in menu order.
std::span<const MetricUnit> metricUnits() noexcept;

/// The ratio in lowest terms.
ExactRatio reduced(ExactRatio ratio) noexcept;

/// What a value in the unit of size `from` is multiplied by to be a value in
/// the unit of size `to`, two sizes in one base unit: from ÷ to, in lowest terms.
ExactRatio ratioBetween(ExactRatio from, ExactRatio to) noexcept;

}  // namespace zelkamo
