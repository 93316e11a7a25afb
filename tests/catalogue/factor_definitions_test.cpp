// The catalogue's factors against the exact definitions of their units. The
// catalogue rounds many of them, some coarsely (cubic inches to three digits),
// but none is off by more than 0.1 %: a factor in the wrong unit (litres for
// cubic metres) or with a slipped digit shows here.

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "catalogue/conversion_catalogue.hpp"

namespace zelkamo {
namespace {

// The definitions, in metres, kilograms, seconds, joules and litres.
constexpr double inch = 0.0254;
constexpr double foot = 12 * inch;
constexpr double yard = 3 * foot;
constexpr double mile = 1760 * yard;
constexpr double nauticalMile = 1852;
constexpr double pound = 0.45359237;
constexpr double standardGravity = 9.80665;  // one kilopond per kilogram
constexpr double poundForce = pound * standardGravity;
constexpr double litresPerCubicMetre = 1000;
constexpr double usGallon = 231 * inch * inch * inch * litresPerCubicMetre;
constexpr double imperialGallon = 4.54609;
constexpr double calorie = 4.1868;  // the international table calorie
constexpr double mechanicalHorsepower = 550 * foot * poundForce;
constexpr double metricHorsepower = 75 * standardGravity;
constexpr double hour = 3600;
constexpr double minute = 60;

struct Definition {
  int record;
  double exact;  ///< the record's factor as its units define it
};

// clang-format off
const Definition definitions[] = {
    {3, 100 * usGallon / (mile / 1000)},  // l/100km times miles per US gallon
    {4, 1000 / hour},
    {5, mile / 1000},
    {6, nauticalMile / 1000},
    {7, inch * 1000},
    {8, foot},
    {9, yard},
    {10, mile / 1000},
    {11, nauticalMile / 1000},
    {12, inch * inch * 1e4},
    {13, foot * foot},
    {14, yard * yard},
    {15, 1e4},
    {16, mile * mile / 1e6},
    {17, 4840 * yard * yard},
    {18, usGallon},
    {19, imperialGallon},
    {20, inch * inch * inch * litresPerCubicMetre},
    {21, foot * foot * foot},
    {22, imperialGallon / 8},
    {23, poundForce / (inch * inch) / 1e5},
    {24, poundForce / (inch * inch) / 100},
    {25, standardGravity},
    {26, poundForce},
    {27, poundForce / 16},
    {28, standardGravity},
    {29, foot * poundForce},
    {30, pound},
    {31, pound / 16 * 1000},
    {32, 2000 * pound / 1000},
    {33, 2240 * pound / 1000},
    {34, mechanicalHorsepower / 1000},
    {35, 0.746},
    {36, metricHorsepower / 1000},
    {37, foot * poundForce},
    {38, calorie * 1000 / hour},
    {39, standardGravity},
    {40, foot * poundForce},
    {41, hour},
    {42, metricHorsepower * hour / 1e6},
    {43, mechanicalHorsepower * hour / 1e6},
    {44, calorie},
    {45, foot * foot * foot * litresPerCubicMetre / minute},
    {46, usGallon / minute},
    {47, pound / minute},
    {48, 180 / std::numbers::pi},
};
// clang-format on

TEST(FactorDefinitionsTest, EveryFactorIsWithinATenthOfAPercentOfItsDefinition) {
  const ConversionCatalogue catalogue = loadCatalogue();
  for (const Definition& definition : definitions) {
    const double factor = catalogue.record(definition.record).factor;
    EXPECT_LT(std::abs(factor / definition.exact - 1), 1e-3)
        << "record " << definition.record << ": " << factor << " for " << definition.exact;
  }
}

}  // namespace
}  // namespace zelkamo
