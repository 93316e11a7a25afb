// The table of unit names: each unit that is hard to type on a command line
// has a name that needs no quotes, no name can make a conversion's direction
// unclear, and a name means units of one quantity only.
#include "catalogue/unit_names.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <string_view>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"
#include "catalogue/fixed_width_text.hpp"
#include "catalogue/known_units.hpp"
#include "runtime/charset/cp850.hpp"
#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {
namespace {

bool isShellSafeAscii(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '_' ||
         c == '/' || c == '^';
}

bool needsNoQuotes(std::string_view name) {
  return !name.empty() && std::all_of(name.begin(), name.end(), isShellSafeAscii);
}

bool hasSpelling(std::string_view unit) {
  const std::span<const UnitName> rows = unitNames();
  return std::any_of(rows.begin(), rows.end(), [unit](const UnitName& row) {
    return row.unitText == unit && row.kind == UnitNameKind::Spelling;
  });
}

class UnitNames : public ::testing::Test {
 protected:
  const ConversionCatalogue catalogue = loadCatalogue();
  const KnownUnits units{catalogue};
};

TEST_F(UnitNames, EveryUnitHasANameThatNeedsNoQuotes) {
  for (const KnownUnit& unit : units.units()) {
    const std::vector<std::string_view> names = otherUnitNames(unit.text);
    const bool plain = needsNoQuotes(unit.text);
    EXPECT_TRUE(plain || std::any_of(names.begin(), names.end(), needsNoQuotes)) << unit.text;
    // A unit that is easy to type needs no spelling; its aliases are the names people use.
    EXPECT_FALSE(plain && hasSpelling(unit.text)) << unit.text;
  }
}

TEST_F(UnitNames, EachRowNamesAUnitOnceWithANameThatNeedsNoQuotesAndIsNoUnitsText) {
  const std::span<const UnitName> rows = unitNames();
  for (std::size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(rows[i].name);
    const std::span<const KnownUnit> all = units.units();
    EXPECT_TRUE(
        std::any_of(all.begin(), all.end(), [&](const KnownUnit& unit) { return unit.text == rows[i].unitText; }));
    EXPECT_TRUE(needsNoQuotes(rows[i].name) || !needsNoQuotes(rows[i].unitText));
    EXPECT_EQ(rows[i].name.find_first_of(" ()"), std::string_view::npos);
    EXPECT_TRUE(std::none_of(all.begin(), all.end(), [&](const KnownUnit& unit) { return unit.text == rows[i].name; }));
    for (std::size_t j = i + 1; j < rows.size(); ++j) {
      EXPECT_FALSE(rows[i].name == rows[j].name && rows[i].unitText == rows[j].unitText);
    }
  }
}

TEST_F(UnitNames, TheTwoUnitsOfARecordShareNoName) {
  for (int index = 1; index <= catalogue.recordCount(); ++index) {
    const std::vector<std::string_view> from = otherUnitNames(withoutTrailingBlanks(catalogue.record(index).unitFrom));
    for (const std::string_view name : otherUnitNames(withoutTrailingBlanks(catalogue.record(index).unitTo))) {
      EXPECT_EQ(std::find(from.begin(), from.end(), name), from.end()) << "record " << index << ": " << name;
    }
  }
}

TEST_F(UnitNames, ANameMeansUnitsOfOneQuantity) {
  // Names shared by several units ("hp", "gal", "KJ") leave the choice to the
  // other unit of a conversion, or list the candidates: that holds only while
  // they are units of one quantity. (A name in another case that matches two
  // units matches none, so case cannot reach into another quantity.)
  for (const UnitName& row : unitNames()) {
    const std::vector<UnitIndex> named = units.unitsNamed(utf8Of(row.name));
    ASSERT_FALSE(named.empty()) << row.name;
    for (const UnitIndex index : named) {
      const KnownUnit& unit = units.unit(index);
      // ft·lb is a unit of two quantities (torque and energy): a unit agrees with itself.
      if (unit.text == row.unitText) continue;
      EXPECT_EQ(unit.quantity, units.unit(named.front()).quantity) << row.name << " means " << unit.text;
    }
  }
}

TEST(UnitNamesOrder, SpellingsThenAliasesAsTheTableHasThem) {
  EXPECT_EQ(otherUnitNames("°F(Fahrenh)"_cp850),
            (std::vector<std::string_view>{"°F"_cp850, "F", "fahrenheit", "degF"}));
  EXPECT_EQ(otherUnitNames(" ° (Grad)"_cp850),
            (std::vector<std::string_view>{"°"_cp850, "deg", "degree", "degrees", "Grad"}));
  EXPECT_EQ(otherUnitNames("m³"_cp850), (std::vector<std::string_view>{"m3", "m^3", "cbm"}));
  EXPECT_EQ(otherUnitNames("km/h"), (std::vector<std::string_view>{"kmh", "kph"}));
  EXPECT_TRUE(otherUnitNames("kpm").empty());
  EXPECT_TRUE(otherUnitNames("no unit").empty());
}

}  // namespace
}  // namespace zelkamo
