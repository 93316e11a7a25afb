#include "cli/unit_lookup.hpp"

#include <algorithm>
#include <functional>

#include "catalogue/unit_names.hpp"
#include "cli/usage.hpp"
#include "conversion/result_line.hpp"
#include "runtime/charset/ascii_case.hpp"
#include "runtime/charset/box_characters.hpp"
#include "runtime/charset/cp850.hpp"

namespace zelkamo {
namespace {

std::string_view withoutSurroundingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// Whether `name` holds `part`, ASCII letters compared without their case.
bool containsIgnoringCase(std::string_view name, std::string_view part) {
  const auto found = std::search(name.begin(), name.end(), part.begin(), part.end(),
                                 [](char a, char b) { return asciiLower(a) == asciiLower(b); });
  return found != name.end();
}

void appendOnce(std::vector<std::string>& names, const std::vector<std::string>& more) {
  for (const std::string& name : more) {
    if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
  }
}

/// The units a name means, each by its code page 850 text.
using NamedUnits = std::vector<std::string_view>;

/// A menu entry with the names of its two units.
struct NamedEntry {
  int menuNumber;
  std::string_view sourceUnit;  ///< code page 850, as in MenuConversion
  std::string_view targetUnit;
  std::string sourceText;  ///< as the menu shows it, UTF-8, without the blanks around it
  std::string targetText;
  std::vector<std::string> sourceNames;
  std::vector<std::string> targetNames;

  bool takesSource(const NamedUnits& units) const { return isAmong(sourceUnit, units); }
  bool takesTarget(const NamedUnits& units) const { return isAmong(targetUnit, units); }

 private:
  static bool isAmong(std::string_view unit, const NamedUnits& units) {
    return std::find(units.begin(), units.end(), unit) != units.end();
  }
};

std::vector<NamedEntry> namedEntries(const ConversionCatalogue& catalogue) {
  std::vector<NamedEntry> entries;
  for (int menuNumber = 1; menuNumber <= menuEntryCount(catalogue); ++menuNumber) {
    const MenuConversion conversion = menuConversion(catalogue, menuNumber);
    std::vector<std::string> sourceNames = namesOfUnit(conversion.sourceUnit);
    std::vector<std::string> targetNames = namesOfUnit(conversion.targetUnit);
    std::string sourceText = sourceNames.front();
    std::string targetText = targetNames.front();
    entries.push_back({menuNumber, conversion.sourceUnit, conversion.targetUnit, std::move(sourceText),
                       std::move(targetText), std::move(sourceNames), std::move(targetNames)});
  }
  return entries;
}

/// The unit names that hold the given one, for the message of an unknown name.
std::vector<std::string> similarNames(const std::vector<NamedEntry>& entries, std::string_view name) {
  std::vector<std::string> similar;
  for (const NamedEntry& entry : entries) {
    for (const std::string& candidate : entry.sourceNames) {
      if (!name.empty() && containsIgnoringCase(candidate, name)) appendOnce(similar, {candidate});
    }
  }
  return similar;
}

/// The units whose names hold `name`, compared by `equal`; every unit is the
/// source of some entry.
template <typename Equal>
NamedUnits unitsNamed(const std::vector<NamedEntry>& entries, std::string_view name, Equal equal) {
  NamedUnits units;
  for (const NamedEntry& entry : entries) {
    const bool named = std::any_of(entry.sourceNames.begin(), entry.sourceNames.end(),
                                   [&](const std::string& candidate) { return equal(candidate, name); });
    if (named && std::find(units.begin(), units.end(), entry.sourceUnit) == units.end()) {
      units.push_back(entry.sourceUnit);
    }
  }
  return units;
}

/// The units a name means: those it names exactly, else the one it names
/// without regard to case. A name that names none, or several only without
/// regard to case ("hp" as "HP"), throws unknownUnit with the similar names.
NamedUnits requireUnits(const std::vector<NamedEntry>& entries, std::string_view name) {
  NamedUnits units = unitsNamed(entries, name, std::equal_to<>());
  if (units.empty()) {
    units = unitsNamed(entries, name, equalIgnoringAsciiCase);
    if (units.size() > 1) units.clear();
  }
  if (units.empty()) throw unknownUnit(name, similarNames(entries, name));
  return units;
}

std::vector<std::string> targetsOf(const std::vector<NamedEntry>& entries, const NamedUnits& sources) {
  std::vector<std::string> targets;
  for (const NamedEntry& entry : entries) {
    if (entry.takesSource(sources)) appendOnce(targets, entry.targetNames);
  }
  return targets;
}

}  // namespace

std::vector<std::string> namesOfUnit(std::string_view unitText) {
  std::vector<std::string> names = {utf8Of(withoutSurroundingBlanks(unitText))};
  for (const std::string_view other : otherUnitNames(unitText)) names.push_back(utf8Of(other));
  return names;
}

std::vector<std::string> allUnitNames(const ConversionCatalogue& catalogue) {
  std::vector<std::string> names;
  for (const NamedEntry& entry : namedEntries(catalogue)) appendOnce(names, entry.sourceNames);
  return names;
}

std::vector<std::string> targetUnitNames(const ConversionCatalogue& catalogue, std::string_view sourceName) {
  const std::vector<NamedEntry> entries = namedEntries(catalogue);
  return targetsOf(entries, requireUnits(entries, withoutSurroundingBlanks(sourceName)));
}

int menuNumberOfUnits(const ConversionCatalogue& catalogue, std::string_view sourceName, std::string_view targetName) {
  const std::vector<NamedEntry> entries = namedEntries(catalogue);
  const NamedUnits sources = requireUnits(entries, withoutSurroundingBlanks(sourceName));
  const NamedUnits targets = requireUnits(entries, withoutSurroundingBlanks(targetName));
  std::vector<const NamedEntry*> matches;
  for (const NamedEntry& entry : entries) {
    if (entry.takesSource(sources) && entry.takesTarget(targets)) matches.push_back(&entry);
  }
  if (matches.empty()) throw noConversionBetween(sourceName, targetName, targetsOf(entries, sources));
  if (matches.size() > 1) {
    const std::string arrow = utf8Of(cp850::arrow.substr(0, 2));
    std::vector<std::string> candidates;
    for (const NamedEntry* match : matches) {
      candidates.push_back(std::to_string(match->menuNumber) + ": " + match->sourceText + " " + arrow + " " +
                           match->targetText);
    }
    throw ambiguousUnits(sourceName, targetName, candidates);
  }
  return matches.front()->menuNumber;
}

}  // namespace zelkamo
