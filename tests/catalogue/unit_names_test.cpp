// The units' other names: each unit that is hard to type on a command line has
// a name that needs no quotes, and no name can make a conversion's direction
// unclear.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"
#include "catalogue/fixed_width_text.hpp"
#include "catalogue/unit_names.hpp"
#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {
namespace {

bool isShellSafeAscii(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' || c == '/';
}

bool needsNoQuotes(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), isShellSafeAscii);
}

/// The units of both fields of every record, without trailing blanks.
std::vector<std::string_view> unitsOf(const ConversionCatalogue& catalogue) {
  std::vector<std::string_view> units;
  for (int index = 1; index <= catalogue.recordCount(); ++index) {
    units.push_back(withoutTrailingBlanks(catalogue.record(index).unitFrom));
    units.push_back(withoutTrailingBlanks(catalogue.record(index).unitTo));
  }
  return units;
}

TEST(UnitNames, EveryUnitHasANameThatNeedsNoQuotes) {
  const ConversionCatalogue catalogue = loadCatalogue();
  for (const std::string_view unit : unitsOf(catalogue)) {
    const std::vector<std::string_view> names = otherUnitNames(unit);
    const bool plain = needsNoQuotes(unit);
    EXPECT_TRUE(plain || std::any_of(names.begin(), names.end(), needsNoQuotes)) << unit;
    // A unit that is easy to type keeps its one name.
    if (plain) {
      EXPECT_TRUE(names.empty()) << unit;
    }
  }
}

TEST(UnitNames, NamesHoldNoBlankOrBracketAndRepeatNoMenuText) {
  const ConversionCatalogue catalogue = loadCatalogue();
  const std::vector<std::string_view> units = unitsOf(catalogue);
  for (const std::string_view unit : units) {
    for (const std::string_view name : otherUnitNames(unit)) {
      EXPECT_EQ(name.find_first_of(" ()"), std::string_view::npos) << unit << ": " << name;
      EXPECT_EQ(std::find(units.begin(), units.end(), name), units.end()) << name << " is another unit's text";
    }
  }
}

TEST(UnitNames, TheTwoUnitsOfARecordShareNoName) {
  const ConversionCatalogue catalogue = loadCatalogue();
  for (int index = 1; index <= catalogue.recordCount(); ++index) {
    const std::vector<std::string_view> from = otherUnitNames(withoutTrailingBlanks(catalogue.record(index).unitFrom));
    for (const std::string_view name : otherUnitNames(withoutTrailingBlanks(catalogue.record(index).unitTo))) {
      EXPECT_EQ(std::find(from.begin(), from.end(), name), from.end()) << "record " << index << ": " << name;
    }
  }
}

TEST(UnitNames, ShortFormsAndSpellingsInTheirOrder) {
  EXPECT_EQ(otherUnitNames("°F(Fahrenh)"_cp850), (std::vector<std::string_view>{"°F"_cp850, "F"}));
  EXPECT_EQ(otherUnitNames(" ° (Grad)"_cp850), (std::vector<std::string_view>{"°"_cp850, "deg"}));
  EXPECT_EQ(otherUnitNames("m³"_cp850), (std::vector<std::string_view>{"m3"}));
  EXPECT_TRUE(otherUnitNames("km/h").empty());
  EXPECT_TRUE(otherUnitNames("no unit").empty());
}

}  // namespace
}  // namespace zelkamo
