// The units' other names: each unit that is hard to type on a command line has
// a name that needs no quotes, no name can make a conversion's direction
// unclear, and an alias means units of one quantity only, in any case.
#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"
#include "catalogue/fixed_width_text.hpp"
#include "catalogue/unit_aliases.hpp"
#include "catalogue/unit_names.hpp"
#include "runtime/charset/ascii_case.hpp"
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
    // A unit that is easy to type needs no spelling; its aliases are the names people use.
    if (plain) {
      EXPECT_TRUE(unitSpellings(unit).empty()) << unit;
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

TEST(UnitNames, ShortFormsAndSpellingsThenAliasesInTheirOrder) {
  EXPECT_EQ(otherUnitNames("°F(Fahrenh)"_cp850),
            (std::vector<std::string_view>{"°F"_cp850, "F", "fahrenheit", "degF"}));
  EXPECT_EQ(otherUnitNames(" ° (Grad)"_cp850), (std::vector<std::string_view>{"°"_cp850, "deg", "degree"}));
  EXPECT_EQ(otherUnitNames("m³"_cp850), (std::vector<std::string_view>{"m3", "cbm"}));
  EXPECT_EQ(otherUnitNames("km/h"), (std::vector<std::string_view>{"kmh", "kph"}));
  EXPECT_TRUE(otherUnitNames("kpm").empty());
  EXPECT_TRUE(otherUnitNames("no unit").empty());
}

TEST(UnitAliases, EachMeansAUnitOfTheCatalogueOnceAndNeedsNoQuotes) {
  const ConversionCatalogue catalogue = loadCatalogue();
  const std::vector<std::string_view> units = unitsOf(catalogue);
  const std::span<const UnitAlias> aliases = unitAliases();
  for (std::size_t i = 0; i < aliases.size(); ++i) {
    EXPECT_NE(std::find(units.begin(), units.end(), aliases[i].unitText), units.end()) << aliases[i].name;
    EXPECT_TRUE(needsNoQuotes(aliases[i].name)) << aliases[i].name;
    const std::vector<std::string_view> spellings = unitSpellings(aliases[i].unitText);
    EXPECT_EQ(std::find(spellings.begin(), spellings.end(), aliases[i].name), spellings.end()) << aliases[i].name;
    for (std::size_t j = i + 1; j < aliases.size(); ++j) {
      EXPECT_FALSE(aliases[i].name == aliases[j].name && aliases[i].unitText == aliases[j].unitText) << aliases[i].name;
    }
  }
}

/// A name of a unit (its text, a spelling or an alias) and the quantity of the unit.
struct QuantityName {
  std::string_view name;
  std::string_view unit;
  std::string quantity;
};

TEST(UnitAliases, ANameInAnyCaseMeansUnitsOfOneQuantity) {
  // Names shared by several units ("hp", "gal", "KJ") leave the choice to the
  // other unit of a conversion, or list the candidates: that holds only while
  // they are units of one quantity, and the lookup's second try without regard
  // to case must not reach into another quantity either.
  const ConversionCatalogue catalogue = loadCatalogue();
  std::vector<QuantityName> names;
  for (int index = 1; index <= catalogue.recordCount(); ++index) {
    const ConversionRecord& record = catalogue.record(index);
    for (const std::string* field : {&record.unitFrom, &record.unitTo}) {
      const std::string_view unit = withoutTrailingBlanks(*field);
      names.push_back({unit, unit, record.quantity});
      for (const std::string_view name : otherUnitNames(unit)) names.push_back({name, unit, record.quantity});
    }
  }
  for (const QuantityName& a : names) {
    for (const QuantityName& b : names) {
      // ft·lb is a unit of two quantities (torque and energy): a unit agrees with itself.
      if (equalIgnoringAsciiCase(a.name, b.name) && a.unit != b.unit) {
        EXPECT_EQ(a.quantity, b.quantity) << a.name << " (" << a.unit << ") and " << b.name << " (" << b.unit << ")";
      }
    }
  }
}

}  // namespace
}  // namespace zelkamo
