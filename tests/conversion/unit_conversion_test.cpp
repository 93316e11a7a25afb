// The ways between two units of one quantity: which rules and which exact
// ratio a pair takes, the arithmetic along a way, the conversions two names
// allow, and every pair there and back again.

#include "conversion/unit_conversion.hpp"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>

#include "catalogue/known_units.hpp"
#include "conversion/format_significant.hpp"
#include "runtime/charset/cp850.hpp"

namespace zelkamo {
namespace {

class UnitConversionTest : public ::testing::Test {
 protected:
  UnitIndex unitNamed(std::string_view name) const {
    const std::vector<UnitIndex> named = units.unitsNamed(name);
    EXPECT_EQ(named.size(), 1u) << name;
    return named.empty() ? 0 : named.front();
  }

  UnitConversion between(std::string_view source, std::string_view target) const {
    const std::optional<UnitConversion> conversion =
        conversionBetween(catalogue, units, unitNamed(source), unitNamed(target));
    EXPECT_TRUE(conversion.has_value()) << source << " " << target;
    return conversion.value_or(UnitConversion{});
  }

  /// The conversions between what two names mean, as "menu number: source ─► target".
  std::vector<std::string> candidates(std::string_view source, std::string_view target) const {
    std::vector<std::string> texts;
    for (const UnitConversion& c :
         conversionsBetween(catalogue, units, units.unitsNamed(source), units.unitsNamed(target))) {
      texts.push_back((c.menuNumber ? std::to_string(*c.menuNumber) + ": " : "") + utf8Of(c.sourceUnit) + " > " +
                      utf8Of(c.targetUnit));
    }
    return texts;
  }

  const ConversionCatalogue catalogue = loadCatalogue();
  const KnownUnits units{catalogue};
};

/// A way by its parts: the formula and factor of each rule, and the ratio.
struct WayParts {
  std::optional<Formula> first;
  double firstFactor;
  ExactRatio ratio;
  std::optional<Formula> last;
  double lastFactor;
};

void expectWay(const ConversionWay& way, const WayParts& parts) {
  EXPECT_EQ(way.first ? std::optional(way.first->formula) : std::nullopt, parts.first);
  if (way.first && parts.first) {
    EXPECT_EQ(way.first->factor, parts.firstFactor);
  }
  EXPECT_EQ(way.ratio, parts.ratio);
  EXPECT_EQ(way.last ? std::optional(way.last->formula) : std::nullopt, parts.last);
  if (way.last && parts.last) {
    EXPECT_EQ(way.last->factor, parts.lastFactor);
  }
}

constexpr std::optional<Formula> none = std::nullopt;

TEST_F(UnitConversionTest, APairOfAMenuEntryTakesItsRuleAlone) {
  const UnitConversion conversion = between("km/h", "m/s");
  EXPECT_EQ(conversion.menuNumber, 7);
  // Record 4's rounded factor, not the exact 5 ÷ 18 of the two metric units.
  expectWay(conversion.way, {Formula::FactorTimesValue, 0.2777778, {1, 1}, none, 0});
  EXPECT_EQ(between("Nm", "kpm").menuNumber, 56);
}

TEST_F(UnitConversionTest, OtherPairsTakeTheFewestRulesTheFirstInMenuOrderAmongEquals) {
  struct Row {
    const char* source;
    const char* target;
    WayParts parts;
  };
  const Row rows[] = {
      // feet to m by record 8, then × 100.
      {"ft", "cm", {Formula::FactorTimesValue, 0.3048, {100, 1}, none, 0}},
      // acres to m² by record 17, then ÷ 10 000 (not by record 15, a second rule).
      {"acre", "ha", {Formula::FactorTimesValue, 4047, {1, 10'000}, none, 0}},
      // kWh and MJ are both metric: × 18 ÷ 5 and no rule; to kcal × 3600 into
      // the KJ of record 44, then its rule backwards.
      {"kWh", "MJ", {none, 0, {18, 5}, none, 0}},
      {"kWh", "kcal", {none, 0, {3600, 1}, Formula::ReciprocalTimesValue, 4.1868}},
      // PSI to bar (record 23, menu 45) before PSI to hPa (record 24, menu 47).
      {"PSI", "kPa", {Formula::FactorTimesValue, 0.06894757, {100, 1}, none, 0}},
      {"kPa", "PSI", {none, 0, {1, 100}, Formula::ReciprocalTimesValue, 0.06894757}},
      // m/s to km/h exactly, × 18 ÷ 5, then record 5 backwards.
      {"m/s", "mph", {none, 0, {18, 5}, Formula::ReciprocalTimesValue, 1.6093426}},
      // One rule on each side: °F to °C to K, yd to m to feet.
      {"F", "K", {Formula::FahrenheitToCelsius, 1, {1, 1}, Formula::CelsiusToKelvin, 1}},
      {"yd", "ft", {Formula::FactorTimesValue, 0.9144, {1, 1}, Formula::ReciprocalTimesValue, 0.3048}},
      // Two metric units: the ratio of their sizes alone.
      {"l/h", "m3/s", {none, 0, {1, 3'600'000}, none, 0}},
      {"m", "m", {none, 0, {1, 1}, none, 0}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(std::string(row.source) + " " + row.target);
    const UnitConversion conversion = between(row.source, row.target);
    EXPECT_FALSE(conversion.menuNumber.has_value());
    expectWay(conversion.way, row.parts);
  }
}

TEST_F(UnitConversionTest, UnitsOfTwoQuantitiesHaveNoWay) {
  EXPECT_FALSE(conversionBetween(catalogue, units, unitNamed("lb"), unitNamed("N")).has_value());
  EXPECT_FALSE(conversionBetween(catalogue, units, unitNamed("Nm"), unitNamed("J")).has_value());
}

TEST_F(UnitConversionTest, X87AWayIsCarriedOutInExtendedPrecisionAndRoundedOnce) {
  // (65.1 − 32) ÷ 1.8 + 273.15: the quotient rounded to a double first would give 291.5388888888889.
  EXPECT_EQ(convertValue(between("F", "K").way, 65.1), 291.53888888888883);
  // × 50 ÷ 3 exactly: × 16.666666666666668 (a rounded double) would give 7.142857142857143.
  EXPECT_EQ(convertValue(between("m3/h", "l/min").way, 3.0 / 7.0), 7.142857142857142);
  // A menu entry's way gives what its rule gives.
  const UnitConversion gallons = between("l", "US_gallons");
  EXPECT_EQ(convertValue(gallons.way, 471.0), convertValue(*gallons.way.first, 471.0));
}

TEST_F(UnitConversionTest, NamesOfSeveralUnitsPreferMenuEntriesAndCountOneUnitOnce) {
  using Texts = std::vector<std::string>;
  EXPECT_EQ(candidates("gal", "l"), (Texts{"35: US gallons > l (Liter)", "37: UK gallons > l (Liter)"}));
  EXPECT_EQ(candidates("gal", "m3"), (Texts{"US gallons > m\u00B3", "UK gallons > m\u00B3"}));
  // The two texts of the kilojoule: the menu entry where one has it, else the first.
  EXPECT_EQ(candidates("kJ", "kcal"), (Texts{"88: KJ (kNm) > kcal"}));
  EXPECT_EQ(candidates("kJ", "MJ"), (Texts{"KJ (KNm) > MJ (MNm)"}));
  EXPECT_EQ(candidates("ft.lb", "J"), (Texts{"79: ft\u00B7lb > J (Nm, Ws)"}));
  EXPECT_TRUE(candidates("ft.lb", "W").empty());
}

TEST_F(UnitConversionTest, EveryPairOfOneQuantityConvertsThereAndBackWithinTheEightDigits) {
  const double values[] = {1, 37, 0.125, 1234.5, 0.00975, 602000, -40};
  for (const std::string_view quantity : units.quantities()) {
    for (const UnitIndex a : units.unitsOf(quantity)) {
      for (const UnitIndex b : units.unitsOf(quantity)) {
        const std::optional<UnitConversion> there = conversionBetween(catalogue, units, a, b);
        const std::optional<UnitConversion> back = conversionBetween(catalogue, units, b, a);
        ASSERT_TRUE(there && back) << utf8Of(units.unit(a).text) << " " << utf8Of(units.unit(b).text);
        for (const double x : values) {
          const double y = convertValue(back->way, convertValue(there->way, x));
          EXPECT_EQ(formatSignificant(y, 8), formatSignificant(x, 8))
              << utf8Of(units.unit(a).text) << " > " << utf8Of(units.unit(b).text) << " and back: " << x;
        }
      }
    }
  }
}

}  // namespace
}  // namespace zelkamo
