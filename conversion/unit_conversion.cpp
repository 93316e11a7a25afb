/*
 * Finds how a value gets from one unit to another of its quantity, through menu entries and exact
 * ratios between metric units. conversionBetween takes a direct entry first; otherwise it joins at
 * most one entry on each side by an exact ratio and keeps the way that ranks lowest.
 * conversionsBetween asks it for each pair of source and target, and lets menu entries displace
 * the composed ways.
 */
#include "conversion/unit_conversion.hpp"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <tuple>

#include "conversion/result_line.hpp"

namespace zelkamo {
namespace {

/// A menu entry by the units it converts between.
struct Entry {
  int menuNumber;
  UnitIndex source;
  UnitIndex target;
  ConversionRule rule;
};

std::vector<Entry> entriesOf(const ConversionCatalogue& catalogue, const KnownUnits& units) {
  std::vector<Entry> entries;
  for (int menuNumber = 1; menuNumber <= menuEntryCount(catalogue); ++menuNumber) {
    const MenuConversion conversion = menuConversion(catalogue, menuNumber);
    const std::optional<UnitIndex> source = units.find(conversion.sourceUnit, conversion.record.quantity);
    const std::optional<UnitIndex> target = units.find(conversion.targetUnit, conversion.record.quantity);
    // The catalogue and the known units must agree: a menu unit that cannot be found under its
    // record's quantity is a programming error, not a missing conversion.
    if (!source || !target) throw std::logic_error("conversionBetween: a menu unit is no known unit");
    entries.push_back({menuNumber, *source, *target, conversion.rule});
  }
  return entries;
}

/// One side of a way: a unit among the metric units of the quantity (or the
/// unit itself), and the entry that joins it to the end of the way, if any.
struct Side {
  UnitIndex unit;
  const Entry* entry;
};

/// Whether values pass between the two units by an exact ratio: one unit, or
/// two metric units of one quantity.
bool joinedExactly(const KnownUnits& units, UnitIndex a, UnitIndex b) {
  if (a == b) return true;
  const KnownUnit& first = units.unit(a);
  const KnownUnit& second = units.unit(b);
  // Both sizes must be present, because conversionBetween dereferences them for ratioBetween once
  // this has returned true for two different units.
  return first.size && second.size && first.quantity == second.quantity;
}

/// The order of ways: fewer rules first, then their menu numbers in the order they are applied.
std::tuple<int, int, int> rankOf(const Side& from, const Side& to) {
  // Unused places stay 0: no rule ranks as (0, 0, 0), entry 5 alone as (1, 5, 0), entry 5 followed
  // by entry 12 as (2, 5, 12).
  std::array<int, 2> numbers{};
  std::size_t count = 0;
  for (const Entry* entry : {from.entry, to.entry}) {
    if (entry != nullptr) numbers[count++] = entry->menuNumber;
  }
  return {static_cast<int>(count), numbers[0], numbers[1]};
}

}  // namespace

UnitConversion menuEntryConversion(const ConversionCatalogue& catalogue, int menuNumber) {
  const MenuConversion conversion = menuConversion(catalogue, menuNumber);
  return {conversion.sourceUnit, conversion.targetUnit, ConversionWay{conversion.rule, {1, 1}, std::nullopt},
          menuNumber};
}

std::optional<UnitConversion> conversionBetween(const ConversionCatalogue& catalogue, const KnownUnits& units,
                                                UnitIndex source, UnitIndex target) {
  if (units.unit(source).quantity != units.unit(target).quantity) return std::nullopt;
  const std::vector<Entry> entries = entriesOf(catalogue, units);
  // The entries stand in ascending menu number, so of several direct ones the lowest wins.
  for (const Entry& entry : entries) {
    if (entry.source == source && entry.target == target) return menuEntryConversion(catalogue, entry.menuNumber);
  }
  // Each side starts with the unit itself and no entry, so a way may have a rule on both sides, on
  // one or on none. A unit converted to itself thus gets a way without steps.
  std::vector<Side> from = {{source, nullptr}};
  std::vector<Side> to = {{target, nullptr}};
  // The sides point into entries, which must not grow from here until the rules are copied into
  // the way.
  for (const Entry& entry : entries) {
    if (entry.source == source) from.push_back({entry.target, &entry});
    if (entry.target == target) to.push_back({entry.source, &entry});
  }
  std::optional<std::pair<Side, Side>> best;
  for (const Side& start : from) {
    for (const Side& end : to) {
      if (!joinedExactly(units, start.unit, end.unit)) continue;
      if (!best || rankOf(start, end) < rankOf(best->first, best->second)) best = {start, end};
    }
  }
  if (!best) return std::nullopt;
  ConversionWay way;
  if (best->first.entry != nullptr) way.first = best->first.entry->rule;
  // Where both sides meet in the same unit the ratio stays 1 ÷ 1; that unit may have no size to
  // read.
  if (best->first.unit != best->second.unit) {
    way.ratio = ratioBetween(*units.unit(best->first.unit).size, *units.unit(best->second.unit).size);
  }
  if (best->second.entry != nullptr) way.last = best->second.entry->rule;
  return UnitConversion{units.unit(source).text, units.unit(target).text, way, std::nullopt};
}

std::vector<UnitConversion> conversionsBetween(const ConversionCatalogue& catalogue, const KnownUnits& units,
                                               std::span<const UnitIndex> sources, std::span<const UnitIndex> targets) {
  std::vector<UnitConversion> entries;
  std::vector<UnitConversion> others;
  std::vector<std::pair<UnitIndex, UnitIndex>> otherPairs;
  for (const UnitIndex source : sources) {
    for (const UnitIndex target : targets) {
      const std::optional<UnitConversion> conversion = conversionBetween(catalogue, units, source, target);
      if (!conversion) continue;
      if (conversion->menuNumber) {
        entries.push_back(*conversion);
        continue;
      }
      // A pair counts as repeated only when both its units match those of one earlier pair; the
      // texts of the pair met first are kept.
      const bool repeated = std::any_of(otherPairs.begin(), otherPairs.end(), [&](const auto& pair) {
        return units.areOneUnit(pair.first, source) && units.areOneUnit(pair.second, target);
      });
      if (repeated) continue;
      others.push_back(*conversion);
      otherPairs.emplace_back(source, target);
    }
  }
  // A single menu entry among the pairs is enough to drop all composed ways.
  if (entries.empty()) return others;
  std::sort(entries.begin(), entries.end(),
            [](const UnitConversion& a, const UnitConversion& b) { return *a.menuNumber < *b.menuNumber; });
  return entries;
}

}  // namespace zelkamo
