#include "cli/unit_lookup.hpp"

#include <algorithm>

#include "catalogue/unit_names.hpp"
#include "cli/usage.hpp"
#include "conversion/result_line.hpp"
#include "runtime/charset/box_characters.hpp"
#include "runtime/charset/cp850.hpp"

namespace zelkamo {
namespace {

std::string_view withoutSurroundingBlanks(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

char asciiLower(char c) noexcept { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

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

/// A menu entry with the names of its two units.
struct NamedEntry {
  int menuNumber;
  std::string sourceText;  ///< as the menu shows it, UTF-8, without the blanks around it
  std::string targetText;
  std::vector<std::string> sourceNames;
  std::vector<std::string> targetNames;

  bool takesSource(std::string_view name) const { return isAmong(name, sourceNames); }
  bool takesTarget(std::string_view name) const { return isAmong(name, targetNames); }

 private:
  static bool isAmong(std::string_view name, const std::vector<std::string>& names) {
    return std::find(names.begin(), names.end(), name) != names.end();
  }
};

std::vector<NamedEntry> namedEntries(const ConversionCatalogue& catalogue) {
  std::vector<NamedEntry> entries;
  for (int menuNumber = 1; menuNumber <= 2 * catalogue.recordCount(); ++menuNumber) {
    const MenuConversion conversion = menuConversion(catalogue, menuNumber);
    std::vector<std::string> sourceNames = namesOfUnit(conversion.sourceUnit);
    std::vector<std::string> targetNames = namesOfUnit(conversion.targetUnit);
    std::string sourceText = sourceNames.front();
    std::string targetText = targetNames.front();
    entries.push_back(
        {menuNumber, std::move(sourceText), std::move(targetText), std::move(sourceNames), std::move(targetNames)});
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

/// Throws unknownUnit unless some entry takes `name` as its source unit (every
/// unit is the source of some entry).
void requireKnown(const std::vector<NamedEntry>& entries, std::string_view name) {
  const bool known =
      std::any_of(entries.begin(), entries.end(), [name](const NamedEntry& entry) { return entry.takesSource(name); });
  if (!known) throw unknownUnit(name, similarNames(entries, name));
}

std::vector<std::string> targetsOf(const std::vector<NamedEntry>& entries, std::string_view sourceName) {
  std::vector<std::string> targets;
  for (const NamedEntry& entry : entries) {
    if (entry.takesSource(sourceName)) appendOnce(targets, entry.targetNames);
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
  const std::string_view name = withoutSurroundingBlanks(sourceName);
  requireKnown(entries, name);
  return targetsOf(entries, name);
}

int menuNumberOfUnits(const ConversionCatalogue& catalogue, std::string_view sourceName, std::string_view targetName) {
  const std::vector<NamedEntry> entries = namedEntries(catalogue);
  const std::string_view source = withoutSurroundingBlanks(sourceName);
  const std::string_view target = withoutSurroundingBlanks(targetName);
  requireKnown(entries, source);
  requireKnown(entries, target);
  std::vector<const NamedEntry*> matches;
  for (const NamedEntry& entry : entries) {
    if (entry.takesSource(source) && entry.takesTarget(target)) matches.push_back(&entry);
  }
  if (matches.empty()) throw noConversionBetween(sourceName, targetName, targetsOf(entries, source));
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
