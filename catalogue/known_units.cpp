/*
 * Builds a table of units in the constructor and answers lookups from it by linear search. The
 * constructor collects the catalogue's units, gives a size to those that are also metric, and
 * passes everything to add, one quantity at a time. add appends to units_, names_ and typedNames_
 * together, so one UnitIndex fits all three. Texts and quantities are views into the catalogue's
 * records, or into the metric table for units found only there, so the catalogue must outlive this
 * object.
 */
#include "catalogue/known_units.hpp"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "catalogue/fixed_width_text.hpp"
#include "catalogue/unit_names.hpp"
#include "runtime/charset/ascii_case.hpp"
#include "runtime/charset/cp850.hpp"
#include "runtime/charset/stand_ins.hpp"

namespace zelkamo {
namespace {

bool holds(const std::vector<std::string>& names, std::string_view name) {
  return std::find(names.begin(), names.end(), name) != names.end();
}

/// The catalogue's units in the order the menu first converts from them.
std::vector<KnownUnit> catalogueUnits(const ConversionCatalogue& catalogue) {
  std::vector<KnownUnit> units;
  for (int menuNumber = 1; menuNumber <= menuEntryCount(catalogue); ++menuNumber) {
    const DecodedMenuNumber entry = decodeMenuNumber(menuNumber);
    const ConversionRecord& record = catalogue.record(entry.recordIndex);
    const std::string& field = entry.direction == Direction::Forward ? record.unitFrom : record.unitTo;
    const KnownUnit unit{withoutTrailingBlanks(field), record.quantity, std::nullopt};
    // Text and quantity together identify a unit: "km/h" stands in three speed records but is kept
    // once, while "ft·lb" is kept for torque and again for energy.
    const bool known = std::any_of(units.begin(), units.end(), [&](const KnownUnit& other) {
      return other.text == unit.text && other.quantity == unit.quantity;
    });
    if (!known) units.push_back(unit);
  }
  return units;
}

/// The quantity of the one catalogue unit with the text.
std::string_view quantityOfBase(const std::vector<KnownUnit>& units, std::string_view baseText) {
  std::vector<std::string_view> quantities;
  for (const KnownUnit& unit : units) {
    if (unit.text == baseText) quantities.push_back(unit.quantity);
  }
  // The units hold each pair of text and quantity once, so the number of matches is the number of
  // quantities: 0 for an unknown base, 2 or more for an ambiguous one.
  if (quantities.size() != 1) {
    throw std::logic_error("KnownUnits: a metric base names no catalogue unit of one quantity");
  }
  return quantities.front();
}

}  // namespace

KnownUnits::KnownUnits(const ConversionCatalogue& catalogue) {
  std::vector<KnownUnit> fromCatalogue = catalogueUnits(catalogue);
  std::vector<KnownUnit> metricOnly;
  for (const MetricUnit& metric : metricUnits()) {
    const std::string_view quantity = quantityOfBase(fromCatalogue, metric.baseText);
    const auto own = std::find_if(fromCatalogue.begin(), fromCatalogue.end(), [&](const KnownUnit& unit) {
      return unit.text == metric.text && unit.quantity == quantity;
    });
    if (own != fromCatalogue.end()) {
      // The catalogue's entry takes the size in place, so the unit is not listed twice. Catalogue
      // units without a metric row keep no size.
      own->size = metric.size;
    } else {
      metricOnly.push_back({metric.text, quantity, metric.size});
    }
  }
  // The catalogue's units alone give all the quantities, since a metric unit takes its quantity
  // from one of them. The grouping below needs this list complete.
  for (const KnownUnit& unit : fromCatalogue) {
    if (std::find(quantities_.begin(), quantities_.end(), unit.quantity) == quantities_.end()) {
      quantities_.push_back(unit.quantity);
    }
  }
  for (const std::string_view quantity : quantities_) {
    for (const std::vector<KnownUnit>* group : {&fromCatalogue, &metricOnly}) {
      for (const KnownUnit& unit : *group) {
        if (unit.quantity == quantity) add(unit);
      }
    }
  }
  // Runs last because it needs units_ filled.
  for (const UnitName& row : unitNames()) {
    if (std::none_of(units_.begin(), units_.end(), [&](const KnownUnit& unit) { return unit.text == row.unitText; })) {
      throw std::logic_error("KnownUnits: a row of the name table names no unit");
    }
  }
}

void KnownUnits::add(KnownUnit unit) {
  // Names lose a leading blank that unit.text keeps: " ° (Grad)" is listed as "° (Grad)", but find
  // still needs the blank.
  std::vector<std::string> names = {utf8Of(withoutSurroundingBlanks(unit.text))};
  for (const std::string_view other : otherUnitNames(unit.text)) names.push_back(utf8Of(other));
  std::vector<std::string> typed = names;
  for (const std::string& name : names) {
    std::string ascii = withAsciiStandIns(name);
    // A form that equals a name already held is not added again.
    if (!holds(typed, ascii)) typed.push_back(std::move(ascii));
  }
  units_.push_back(unit);
  names_.push_back(std::move(names));
  typedNames_.push_back(std::move(typed));
}

std::optional<UnitIndex> KnownUnits::find(std::string_view text, std::string_view quantity) const {
  for (UnitIndex index = 0; index < units_.size(); ++index) {
    if (units_[index].text == text && units_[index].quantity == quantity) return index;
  }
  return std::nullopt;
}

std::vector<UnitIndex> KnownUnits::unitsOf(std::string_view quantity) const {
  std::vector<UnitIndex> found;
  for (UnitIndex index = 0; index < units_.size(); ++index) {
    if (units_[index].quantity == quantity) found.push_back(index);
  }
  return found;
}

std::vector<UnitIndex> KnownUnits::unitsNamed(std::string_view name) const {
  name = withoutSurroundingBlanks(name);
  std::vector<UnitIndex> exact;
  std::vector<UnitIndex> anyCase;
  for (UnitIndex index = 0; index < units_.size(); ++index) {
    const std::vector<std::string>& typed = typedNames_[index];
    if (holds(typed, name)) exact.push_back(index);
    const bool named = std::any_of(typed.begin(), typed.end(), [name](const std::string& candidate) {
      return equalIgnoringAsciiCase(candidate, name);
    });
    if (named) anyCase.push_back(index);
  }
  // Exact matches win and may be several: "ft·lb" returns both the torque and the energy unit.
  // Past this line anyCase is not empty, so front() is valid.
  if (!exact.empty() || anyCase.empty()) return exact;
  const bool oneUnit =
      std::all_of(anyCase.begin(), anyCase.end(), [&](UnitIndex index) { return areOneUnit(anyCase.front(), index); });
  return oneUnit ? anyCase : std::vector<UnitIndex>();
}

bool KnownUnits::areOneUnit(UnitIndex a, UnitIndex b) const {
  const KnownUnit& first = units_.at(a);
  const KnownUnit& second = units_.at(b);
  // Equal text is enough even across quantities. Units with different texts need a size on both
  // sides, so two unsized ones are not one unit.
  if (first.text == second.text) return true;
  return first.quantity == second.quantity && first.size && second.size &&
         reduced(*first.size) == reduced(*second.size);
}

}  // namespace zelkamo
