/*
 * Resolves typed unit names to units, and a pair of names to the one conversion between them. A
 * name may mean several units, so the helpers pass vectors of indices, and requireUnits throws
 * rather than return an empty one. conversionOfUnits resolves source and target, then asks
 * conversionsBetween what joins the two sets: a single hit is returned, none or several end in an
 * error that lists names to choose from. Duplicates are removed by linear search, which keeps the
 * order of first appearance.
 */
#include "cli/unit_lookup.hpp"

#include <algorithm>

#include "catalogue/fixed_width_text.hpp"
#include "cli/usage.hpp"
#include "runtime/charset/ascii_case.hpp"
#include "runtime/charset/box_characters.hpp"
#include "runtime/charset/cp850.hpp"

namespace zelkamo {
namespace {

/// Whether `name` holds `part`, ASCII letters compared without their case.
bool containsIgnoringCase(std::string_view name, std::string_view part) {
  // An empty part would be found in every non-empty name; similarNames returns early so that this
  // does not offer the whole table.
  const auto found = std::search(name.begin(), name.end(), part.begin(), part.end(),
                                 [](char a, char b) { return asciiLower(a) == asciiLower(b); });
  return found != name.end();
}

void appendOnce(std::vector<std::string>& names, const std::vector<std::string>& more) {
  for (const std::string& name : more) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
}

std::string quantityText(std::string_view quantity) { return utf8Of(withoutTrailingBlanks(quantity)); }

/// The quantities of the units, each once.
std::vector<std::string_view> quantitiesOf(const KnownUnits& units, const std::vector<UnitIndex>& named) {
  std::vector<std::string_view> quantities;
  for (const UnitIndex index : named) {
    const std::string_view quantity = units.unit(index).quantity;
    if (std::find(quantities.begin(), quantities.end(), quantity) == quantities.end()) quantities.push_back(quantity);
  }
  return quantities;
}

/// The unit names that hold the given one, those of the `preferred` quantities
/// first, for the message of an unknown name.
std::vector<std::string> similarNames(const KnownUnits& units, std::string_view name,
                                      const std::vector<std::string_view>& preferred) {
  std::vector<std::string> first;
  std::vector<std::string> rest;
  if (name.empty()) return first;
  for (UnitIndex index = 0; index < units.units().size(); ++index) {
    const bool isPreferred = std::find(preferred.begin(), preferred.end(), units.unit(index).quantity) !=
                             preferred.end();
    for (const std::string& candidate : units.namesOf(index)) {
      if (containsIgnoringCase(candidate, name)) appendOnce(isPreferred ? first : rest, {candidate});
    }
  }
  // A name that belongs to both a preferred and another quantity is in both lists; appending this
  // way keeps only its earlier place. With no preferred quantities, first is still empty here and
  // the result is just rest.
  appendOnce(first, rest);
  return first;
}

/// The units a name means. Where it means none, an unknownUnit UsageError
/// offers the names that resemble it, or where none does, the units of the
/// first `preferred` quantity.
std::vector<UnitIndex> requireUnits(const KnownUnits& units, std::string_view name,
                                    const std::vector<std::string_view>& preferred) {
  std::vector<UnitIndex> named = units.unitsNamed(name);
  if (!named.empty()) return named;
  const std::vector<std::string> similar = similarNames(units, name, preferred);
  // Without a preferred quantity there is nothing to fall back on, so the error goes out even with
  // an empty list of suggestions.
  if (!similar.empty() || preferred.empty()) throw unknownUnit(name, similar);
  std::vector<std::string> ofQuantity;
  // One name for each unit is enough here; front() relies on namesOf giving at least one.
  for (const UnitIndex index : units.unitsOf(preferred.front())) ofQuantity.push_back(units.namesOf(index).front());
  throw unknownUnit(name, ofQuantity, quantityText(preferred.front()));
}

/// The units that the units convert to: every other unit of their quantities.
std::vector<UnitIndex> targetsOf(const KnownUnits& units, const std::vector<UnitIndex>& sources) {
  std::vector<UnitIndex> targets;
  for (const UnitIndex source : sources) {
    for (const UnitIndex target : units.unitsOf(units.unit(source).quantity)) {
      // A source is left out only of its own round. If a name means units A and B of one quantity,
      // A is added as a target of B and B as a target of A, so both are listed.
      if (target != source && std::find(targets.begin(), targets.end(), target) == targets.end()) {
        targets.push_back(target);
      }
    }
  }
  return targets;
}

/// "67: hp (mechan) ─► kW (kJ/s)", or without a menu entry "US gallons ─► m³".
std::string candidateText(const UnitConversion& conversion) {
  // The menu's arrow ends in a blank; its first two code page 850 bytes are the arrow alone, and
  // the blanks around it are added below.
  const std::string arrow = utf8Of(cp850::arrow.substr(0, 2));
  std::string text = conversion.menuNumber ? std::to_string(*conversion.menuNumber) + ": " : "";
  return text + utf8Of(conversion.sourceUnit) + " " + arrow + " " + utf8Of(conversion.targetUnit);
}

}  // namespace

std::vector<QuantityNames> unitNamesByQuantity(const KnownUnits& units) {
  std::vector<QuantityNames> groups;
  for (const std::string_view quantity : units.quantities()) {
    QuantityNames group{quantityText(quantity), {}};
    for (const UnitIndex index : units.unitsOf(quantity)) appendOnce(group.names, units.namesOf(index));
    groups.push_back(std::move(group));
  }
  return groups;
}

bool isUnitName(const KnownUnits& units, std::string_view name) { return !units.unitsNamed(name).empty(); }

std::vector<std::string> targetUnitNames(const KnownUnits& units, std::string_view sourceName) {
  std::vector<std::string> names;
  // No second unit is known here, so an unknown name is answered with similar names only, without
  // a preferred quantity.
  for (const UnitIndex target : targetsOf(units, requireUnits(units, sourceName, {}))) {
    appendOnce(names, units.namesOf(target));
  }
  return names;
}

UnitConversion conversionOfUnits(const ConversionCatalogue& catalogue, const KnownUnits& units,
                                 std::string_view sourceName, std::string_view targetName) {
  // An unknown name's message offers the names of the other unit's quantity first.
  const std::vector<UnitIndex> sources =
      requireUnits(units, sourceName, quantitiesOf(units, units.unitsNamed(targetName)));
  // The sources are not empty by now, so an unknown target that resembles nothing is answered with
  // the units of the first source's quantity.
  const std::vector<UnitIndex> targets = requireUnits(units, targetName, quantitiesOf(units, sources));
  const std::vector<UnitConversion> conversions = conversionsBetween(catalogue, units, sources, targets);
  // Both names are known, but nothing joins them. The error gets the quantities of each side and,
  // by first name only, what the source does convert to.
  if (conversions.empty()) {
    std::vector<std::string> sourceQuantities;
    std::vector<std::string> targetQuantities;
    for (const std::string_view quantity : quantitiesOf(units, sources))
      sourceQuantities.push_back(quantityText(quantity));
    for (const std::string_view quantity : quantitiesOf(units, targets))
      targetQuantities.push_back(quantityText(quantity));
    std::vector<std::string> reachable;
    for (const UnitIndex target : targetsOf(units, sources)) appendOnce(reachable, {units.namesOf(target).front()});
    throw noConversionBetween(sourceName, targetName, sourceQuantities, targetQuantities, reachable);
  }
  // Several conversions fit when a name means more than one unit. None is picked silently, since
  // the results could differ; the candidates carry their menu numbers where they have one, so the
  // caller can choose by number.
  if (conversions.size() > 1) {
    std::vector<std::string> candidates;
    for (const UnitConversion& conversion : conversions) candidates.push_back(candidateText(conversion));
    throw ambiguousUnits(sourceName, targetName, candidates);
  }
  return conversions.front();
}

}  // namespace zelkamo
