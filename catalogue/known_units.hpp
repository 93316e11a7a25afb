#pragma once
// Every unit the program knows: the units of the catalogue's records, each in
// the quantity of its records, and the metric units beside them; their names,
// and the units a typed name means.

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"
#include "catalogue/metric_units.hpp"

namespace zelkamo {

/// One unit of one quantity. A text that stands in records of two quantities
/// ("ft·lb": torque and energy) is a unit of each.
struct KnownUnit {
  std::string_view text;           ///< code page 850, as the result line shows it (no trailing blanks)
  std::string_view quantity;       ///< the quantity field of its records, 14 characters
  std::optional<ExactRatio> size;  ///< a metric unit's size in the base unit of its quantity
};

/// A unit by its place among KnownUnits::units().
using UnitIndex = std::size_t;

/// The units, grouped by quantity in menu order: first the catalogue's units
/// in the order the menu first converts from them, then the other metric
/// units of the quantity in the order of their table.
class KnownUnits {
 public:
  /// Every metric unit's base names a catalogue unit of one quantity, and every
  /// row of the name table a unit (std::logic_error otherwise).
  explicit KnownUnits(const ConversionCatalogue& catalogue);

  std::span<const KnownUnit> units() const noexcept { return units_; }
  const KnownUnit& unit(UnitIndex index) const { return units_.at(index); }

  /// The names a unit is listed by, UTF-8: its text without the blanks around
  /// it, then its other names (catalogue/unit_names.hpp).
  const std::vector<std::string>& namesOf(UnitIndex index) const { return names_.at(index); }

  /// The quantities, in menu order, each once.
  const std::vector<std::string_view>& quantities() const noexcept { return quantities_; }

  /// The unit with the text (without trailing blanks) in the quantity.
  std::optional<UnitIndex> find(std::string_view text, std::string_view quantity) const;

  /// The units of a quantity, in the order of units().
  std::vector<UnitIndex> unitsOf(std::string_view quantity) const;

  /// The units a name means (UTF-8; blanks around it do not count): those it
  /// names exactly, by one of their names or by the form a character set
  /// without their signs shows a name in ("GradC" for "°C"); where it names
  /// none so, those it names without regard to ASCII case where they are one
  /// unit ("psi" for "PSI", "kj" for both KJ; "HP" names two horsepowers and
  /// so none). Empty for no unit.
  std::vector<UnitIndex> unitsNamed(std::string_view name) const;

  /// Whether two units are one: the same text, or metric units of one
  /// quantity and one size ("KJ (KNm)" and "KJ (kNm)").
  bool areOneUnit(UnitIndex a, UnitIndex b) const;

 private:
  void add(KnownUnit unit);

  std::vector<KnownUnit> units_;
  std::vector<std::vector<std::string>> names_;
  std::vector<std::vector<std::string>> typedNames_;  ///< names_ and their forms with ASCII stand-ins
  std::vector<std::string_view> quantities_;
};

}  // namespace zelkamo
