// The units the program knows: what a typed name means, how the units stand
// in their quantities, and the metric sizes against the catalogue's factors.
#include "catalogue/known_units.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "catalogue/fixed_width_text.hpp"
#include "runtime/charset/cp850.hpp"
#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {
namespace {

// Each test gets a fresh catalogue and the units built from it. The helpers turn indexes into
// readable text, or a name into its single index, so the expectations can be written as a user
// would see the units.
class KnownUnitsTest : public ::testing::Test {
 protected:
  /// The units a name means, each as "text in quantity", UTF-8 without trailing blanks.
  std::vector<std::string> meaning(std::string_view name) const {
    std::vector<std::string> texts;
    for (const UnitIndex index : units.unitsNamed(name)) {
      // Only the quantity loses its padding: "Länge" followed by nine blanks becomes "Länge". The
      // unit's text is kept as it stands, so the leading blank of " ° (Grad)" shows in the
      // expected texts.
      texts.push_back(utf8Of(units.unit(index).text) + " in " +
                      utf8Of(withoutTrailingBlanks(units.unit(index).quantity)));
    }
    return texts;
  }

  // For names that must mean exactly one unit. The check is an EXPECT because an ASSERT cannot be
  // used in a function that returns a value. With no match it returns index 0 instead of reading
  // an empty vector; the test has already failed by then.
  UnitIndex only(std::string_view name) const {
    const std::vector<UnitIndex> named = units.unitsNamed(name);
    EXPECT_EQ(named.size(), 1u) << name;
    return named.empty() ? 0 : named.front();
  }

  // Must stay above units: members are initialised in the order of their declaration, and units is
  // built from the catalogue.
  const ConversionCatalogue catalogue = loadCatalogue();
  const KnownUnits units{catalogue};
};

TEST_F(KnownUnitsTest, ANameMeansTheUnitsItNames) {
  using Texts = std::vector<std::string>;
  struct Row {
    std::string name;
    Texts units;
  };
  // The order within a row counts, since whole vectors are compared. Exact case is tried first,
  // which tells kn (Geschwindigkt) from kN (Kraft). KN fits both only without regard to case and
  // so means nothing, while kj also fits two entries but yields both, because those are one unit.
  const Row rows[] = {
      {"feet", {"feet in Länge"}},
      {"ft", {"feet in Länge"}},
      {" cm ", {"cm in Länge"}},
      {"m^2", {"m² in Fläche"}},
      {"\u00B0 (Grad)", {" \u00B0 (Grad) in Winkel"}},
      {"ft.lb", {"ft\u00B7lb in Drehmoment", "ft\u00B7lb in Energie/Arbeit"}},
      {"gal", {"US gallons in Volumen", "UK gallons in Volumen"}},
      {"kJ", {"KJ (KNm) in Energie/Arbeit", "KJ (kNm) in Energie/Arbeit"}},
      {"kn", {"kn (Knoten) in Geschwindigkt"}},
      {"kN", {"kN in Kraft"}},
      // Without regard to case where that leaves one unit.
      {"FT", {"feet in Länge"}},
      {"zoll", {"inch(Zoll) in Länge"}},
      {"psi", {"PSI(lb/in²) in Druck"}},
      {"kj", {"KJ (KNm) in Energie/Arbeit", "KJ (kNm) in Energie/Arbeit"}},
      {"FT.LB", {"ft\u00B7lb in Drehmoment", "ft\u00B7lb in Energie/Arbeit"}},
      {"HP", {}},
      {"KN", {}},
      // The forms a character set without the signs shows the names in.
      {"Grad", {" \u00B0 (Grad) in Winkel"}},
      {"grad", {" \u00B0 (Grad) in Winkel"}},
      {"Grad (Grad)", {" \u00B0 (Grad) in Winkel"}},
      {"GradC", {"\u00B0C in Temperatur"}},
      {"GradF(Fahrenh)", {"\u00B0F(Fahrenh) in Temperatur"}},
      {"PSI(lb/in2)", {"PSI(lb/in²) in Druck"}},
      {"furlong", {}},
      {"", {}},
  };
  for (const Row& row : rows) EXPECT_EQ(meaning(row.name), row.units) << row.name;
}

TEST_F(KnownUnitsTest, QuantitiesInMenuOrderTheirCatalogueUnitsFirst) {
  // Stops the test on a wrong count, since front() and back() need a quantity to read.
  ASSERT_EQ(units.quantities().size(), 15u);
  // Quantities are compared with their padding: ten letters and four blanks here, six letters and
  // eight blanks for Winkel, 14 characters each.
  EXPECT_EQ(units.quantities().front(), "Temperatur    ");
  EXPECT_EQ(units.quantities().back(), "Winkel        ");
  std::vector<std::string> length;
  // The key has to be in code page 850, where ä is one byte. In UTF-8 it takes two, and the padded
  // text would no longer equal the quantity's.
  for (const UnitIndex index : units.unitsOf("Länge         "_cp850)) length.push_back(utf8Of(units.unit(index).text));
  EXPECT_EQ(length,
            (std::vector<std::string>{"inch(Zoll)", "mm", "feet", "m", "yd", "miles", "km", "Seemeilen", "cm", "dm"}));
}

TEST_F(KnownUnitsTest, UnitsAreOneBySameTextOrSameMetricSize) {
  const std::vector<UnitIndex> kilojoules = units.unitsNamed("kJ");
  // The indexing below needs both entries, so a wrong count ends the test here.
  ASSERT_EQ(kilojoules.size(), 2u);
  // The texts differ in one letter, "KJ (KNm)" and "KJ (kNm)", so it is the equal size that makes
  // them one unit.
  EXPECT_TRUE(units.areOneUnit(kilojoules[0], kilojoules[1]));
  const std::vector<UnitIndex> footPounds = units.unitsNamed("ft.lb");
  ASSERT_EQ(footPounds.size(), 2u);
  // Here the text is the same in two quantities, torque and energy, and that is enough.
  EXPECT_TRUE(units.areOneUnit(footPounds[0], footPounds[1]));
  EXPECT_TRUE(units.areOneUnit(only("dm3"), only("l")));
  EXPECT_FALSE(units.areOneUnit(only("hp_mechan"), only("hp_elektr")));
  EXPECT_FALSE(units.areOneUnit(only("m"), only("km")));
  EXPECT_FALSE(units.areOneUnit(only("mbar"), only("kN")));
}

TEST_F(KnownUnitsTest, MetricRatiosAreWholeNumbersThatADoubleHoldsExactly) {
  // 2^53 is 9007199254740992. A double holds each whole number up to it, so a numerator or
  // denominator below it converts without rounding.
  constexpr std::uint64_t exactInADouble = std::uint64_t{1} << 53;
  for (const std::string_view quantity : units.quantities()) {
    for (const UnitIndex from : units.unitsOf(quantity)) {
      // Takes each ordered pair, so both directions are checked and also a unit against itself.
      for (const UnitIndex to : units.unitsOf(quantity)) {
        // The size is optional, and a pair with a unit that has none has no exact ratio to check.
        if (!units.unit(from).size || !units.unit(to).size) continue;
        const ExactRatio ratio = ratioBetween(*units.unit(from).size, *units.unit(to).size);
        EXPECT_LT(ratio.numerator, exactInADouble);
        EXPECT_LT(ratio.denominator, exactInADouble);
        // Reducing again must change nothing: the ratio comes back in lowest terms already.
        EXPECT_EQ(reduced(ratio), ratio);
      }
    }
  }
  // Sizes are fractions, and the ratio is the first divided by the second: 1000/3600 shortened by
  // 200 gives 5/18. The next line has 3600/1000, which gives 18/5.
  EXPECT_EQ(ratioBetween({1000, 3600}, {1, 1}), (ExactRatio{5, 18}));
  EXPECT_EQ(ratioBetween({3600, 1}, {1000, 1}), (ExactRatio{18, 5}));
  // Dividing one millionth by a million multiplies the denominators to 10^12, too large for 32
  // bits but still far below 2^53.
  EXPECT_EQ(ratioBetween({1, 1'000'000}, {1'000'000, 1}), (ExactRatio{1, 1'000'000'000'000}));
}

TEST_F(KnownUnitsTest, MetricSizesAgreeWithTheRecordsThatJoinTwoMetricUnits) {
  // ha to m², kWh to KJ and km/h to m/s are records of the catalogue too: a
  // size with a slipped digit would disagree with the record's factor.
  int compared = 0;
  // Records are numbered from 1, so the count itself is the last valid index.
  for (int index = 1; index <= catalogue.recordCount(); ++index) {
    const ConversionRecord& record = catalogue.record(index);
    // The search is limited to the record's quantity, because a text such as ft·lb stands in two
    // of them. The unit's name is passed without its padding, the quantity with it.
    const std::optional<UnitIndex> from = units.find(withoutTrailingBlanks(record.unitFrom), record.quantity);
    const std::optional<UnitIndex> to = units.find(withoutTrailingBlanks(record.unitTo), record.quantity);
    // Ends the test before the optionals are dereferenced below.
    ASSERT_TRUE(from && to) << index;
    if (!units.unit(*from).size || !units.unit(*to).size) continue;
    const ExactRatio ratio = ratioBetween(*units.unit(*from).size, *units.unit(*to).size);
    const double exact = static_cast<double>(ratio.numerator) / static_cast<double>(ratio.denominator);
    // Dividing by the exact ratio makes the tolerance relative: one part in a million, whether the
    // ratio is 5/18 for km/h to m/s or 10000 for ha to m².
    EXPECT_NEAR(record.factor / exact, 1.0, 1e-6) << "record " << index;
    ++compared;
  }
  // Without this count the test would pass even if the loop skipped each record and compared
  // nothing.
  EXPECT_EQ(compared, 3);
}

}  // namespace
}  // namespace zelkamo
