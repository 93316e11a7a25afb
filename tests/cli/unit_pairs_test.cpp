// Conversions named by units on the command line, run in-process: any two
// units of one quantity, the value first as GNU units users type it, the
// names in any case, and the refusals; each case with its whole output,
// messages and exit code.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/command_run.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo {
namespace {

// Runs the command line in-process on tables of arguments and compares standard output, standard
// error and the exit code with fixed texts. A row comes from converts for a success, from refused
// for a rejection, or is spelled out where it needs standard input. The single parameterised test
// hands the row's arguments and input to runWith and checks the outcome, so a new case is a new
// row, not a new test. Four instantiations feed it: composed conversions, the value written first,
// refusals, and names typed in another case.
struct PairCase {
  // Names here are plain ASCII letters without blanks or dashes, and none occurs twice within one
  // instantiation, as GoogleTest demands of the names of parameterised tests.
  std::string name;
  // One element is one argument as a shell would pass it, without the program name. {"100 km/h",
  // "mph"} is therefore two arguments, the first with a blank inside, and tests another path than
  // {"100", "km/h", "mph"}.
  std::vector<std::string> arguments;
  std::string out;  ///< the whole of standard output
  std::string err;  ///< the whole of standard error
  // The rows use two values: 0 when the conversion is written, 2 when the call is refused.
  int exitCode;
  // Matters to rows with "-" in the value's place, which take their values from here, one per
  // line: "37\n-40\n" gives two result lines. The rows built by the helpers leave it empty.
  std::string input;
};

// GoogleTest finds this overload by argument-dependent lookup, so it has to stay in the namespace
// of PairCase. Without it a failing case would be described by a dump of the object's bytes.
void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

// Empty on purpose: the row carries the whole state of a case. The instantiations refer to this
// class by name, and the test body below runs once for each of their rows.
class UnitPairCase : public ::testing::TestWithParam<PairCase> {};

TEST_P(UnitPairCase, WritesItsLinesAndMessages) {
  // A reference is enough, as GoogleTest keeps the parameter alive for the whole test.
  const PairCase& c = GetParam();
  const Outcome run = runWith(c.arguments, c.input);
  // These are EXPECT and not ASSERT checks, so one failing run shows output, messages and exit
  // code together. The texts are compared whole: a missing line end or a stray message on the
  // other stream fails the case.
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.exitCode, c.exitCode);
}

// Builds a row for a successful call: one line on standard output, nothing on standard error, exit
// code 0. The caller leaves out the line end, which is added here. The braces fill PairCase by
// position, and since out and err are both strings, swapping those two fields would still compile
// but turn the expectations round.
PairCase converts(std::string name, std::vector<std::string> arguments, std::string line) {
  return {std::move(name), std::move(arguments), line + "\n", "", 0, ""};
}

// At least one pair of each quantity that no menu entry converts, its result
// worked out from the catalogue's factors and the exact metric relations: the
// rule of each menu entry on the way as the menu applies it, then rounded once
// to eight digits.
INSTANTIATE_TEST_SUITE_P(
    ComposedPairs, UnitPairCase,
    ::testing::Values(
        // (212 − 32) ÷ 1.8 = 100 °C, + 273.15; (0 − 273.15) × 1.8 + 32.
        converts("FahrenheitToKelvin", {"F", "K", "212"}, " 212 \u00B0F(Fahrenh) = 373.15 K (Kelvin)"),
        converts("KelvinToFahrenheit", {"K", "F", "0"}, " 0 K (Kelvin) = -459.67 \u00B0F(Fahrenh)"),
        // The fuel consumption has its two units only.
        converts("FuelConsumptionToItself", {"mpg", "mpg", "30"}, " 30 miles/USgal = 30 miles/USgal"),
        // 60 × 1.6093426 km/h ÷ 3.6; 10 × 3.6 km/h ÷ 1.852.
        converts("MilesPerHourToMetresPerSecond", {"mph", "m/s", "60"}, " 60 miles/h = 26.822377 m/s"),
        converts("MetresPerSecondToKnots", {"m/s", "kn", "10"}, " 10 m/s = 19.438445 kn (Knoten)"),
        // 5 × 0.3048 m × 100; 0.9144 m ÷ 0.3048; 1.609343 km ÷ 1.852.
        converts("FeetToCentimetres", {"ft", "cm", "5"}, " 5 feet = 152.4 cm"),
        converts("YardsToFeet", {"yd", "ft", "1"}, " 1 yd = 3 feet"),
        converts("MilesToNauticalMiles", {"miles", "Seemeilen", "1"}, " 1 miles = 0.8689757 Seemeilen"),
        // 4047 m² ÷ 10 000; 10 000 cm²; 0.092903 m² × 10 000 ÷ 6.4516.
        converts("AcresToHectares", {"acre", "ha", "1"}, " 1 acres = 0.4047 ha"),
        converts("SquareMetresToSquareCentimetres", {"m2", "cm2", "1"}, " 1 m\u00B2 = 10000 cm\u00B2"),
        converts("SquareFeetToSquareInches", {"sq_feet", "sq_inches", "1"}, " 1 sq feet = 143.99994 sq inches"),
        // 3.7853285 l ÷ 1000; 0.5682456 l × 1000.
        converts("UsGallonsToCubicMetres", {"US_gallons", "m3", "1"}, " 1 US gallons = 0.0037853285 m\u00B3"),
        converts("PintsToMillilitres", {"UK_pints", "ml", "1"}, " 1 UK pints = 568.2456 ml"),
        // 100 kPa = 1 bar, × 1 ÷ 0.06894757; 101 325 Pa ÷ 100.
        converts("KilopascalsToPsi", {"kPa", "psi", "100"}, " 100 kPa = 14.503774 PSI(lb/in\u00B2)"),
        converts("AtmospheresToHectopascals", {"atm", "hPa", "1"}, " 1 atm = 1013.25 hPa (mbar)"),
        // 1000 × 4.448222 N ÷ 1000; 9.80665 N ÷ 0.278013851.
        converts("PoundsForceToKilonewtons", {"lbf", "kN", "1000"}, " 1000 lb force = 4.448222 kN"),
        converts("KilopondsToOuncesForce", {"kp", "ozf", "1"}, " 1 kp = 35.273962 oz force"),
        // 1000 × 1.355818 Nm ÷ 1000; 9.80665 Nm ÷ 1.355818.
        converts("FootPoundsToKilonewtonMetres", {"ft.lb", "kNm", "1000"}, " 1000 ft\u00B7lb = 1.355818 kNm"),
        converts("KilopondMetresToFootPounds", {"kpm", "ft.lb", "1"}, " 1 kpm = 7.2330136 ft\u00B7lb"),
        // 1000 g = 1 kg, ÷ 0.4535924; 0.90718474 t ÷ 1.0160469088; 1 g ÷ 28.34952.
        converts("GramsToPounds", {"g", "lb", "1000"}, " 1000 g = 2.2046225 lb (pounds)"),
        converts("ShortTonsToLongTons", {"US_tons", "UK_tons", "1"}, " 1 US tons = 0.89285714 UK tons"),
        converts("MilligramsToOunces", {"mg", "oz", "1000"}, " 1000 mg = 0.035273966 oz (ounces)"),
        // 0.7457 kW ÷ 0.7355; 1000 kW; 1000 × 1.16263 W ÷ 1000.
        converts("HorsepowerToPS", {"hp_mechan", "PS", "1"}, " 1 hp (mechan) = 1.0138681 PS"),
        converts("MegawattsToKilowatts", {"MW", "kW", "1"}, " 1 MW = 1000 kW (kJ/s)"),
        converts("KilocaloriesPerHourToKilowatts", {"kcal/h", "kW", "1000"}, " 1000 kcal/h = 1.16263 kW (kJ/s)"),
        // 3600 kJ ÷ 1000; 3600 kJ ÷ 4.1868; 3600 J; 2.6478 MJ ÷ 2.6845; 3600 × 1.355818 J ÷ 3600.
        converts("KilowattHoursToMegajoules", {"kWh", "MJ", "1"}, " 1 kWh = 3.6 MJ (MNm)"),
        converts("KilowattHoursToKilocalories", {"kWh", "kcal", "1"}, " 1 kWh = 859.84523 kcal"),
        converts("WattHoursToJoules", {"Wh", "J", "1"}, " 1 Wh = 3600 J (Nm, Ws)"),
        converts("PSHoursToHorsepowerHours", {"PSh", "hph", "1"}, " 1 PSh = 0.98632893 hph"),
        converts("FootPoundsToWattHours", {"ft.lb", "Wh", "3600"}, " 3600 ft\u00B7lb = 1.355818 Wh"),
        // The first KJ of the menu, both being one unit.
        converts("KilojoulesToMegajoules", {"kJ", "MJ", "1"}, " 1 KJ (KNm) = 0.001 MJ (MNm)"),
        // 1 l ÷ 60 s ÷ 0.0630901964; 3.6 × 1000 l ÷ 3600 s; 0.4719474 l/s × 3.6.
        converts("LitresPerMinuteToGallonsPerMinute", {"l/min", "gal/min", "1"}, " 1 l/min = 0.26417205 US gal/min"),
        converts("CubicMetresPerHourToLitresPerSecond", {"m3/h", "l/s", "3.6"}, " 3.6 m\u00B3/h = 1 l/s"),
        converts("CubicFeetPerMinuteToCubicMetresPerHour", {"cfm", "m3/h", "1"},
                 " 1 cu feet/min = 1.6990106 m\u00B3/h"),
        // 0.007559873 kg/s × 3600; 0.001 kg/s ÷ 0.007559873.
        converts("PoundsPerMinuteToKilogramsPerHour", {"lb/min", "kg/h", "1"}, " 1 lb/min = 27.215543 kg/h"),
        converts("GramsPerSecondToPoundsPerMinute", {"g/s", "lb/min", "1"}, " 1 g/s = 0.13227735 lb/min"),
        // The angle has its two units only.
        converts("RadiansToThemselves", {"radians", "rad", "2"}, " 2 rad(Radian) = 2 rad(Radian)")),
    testing::caseName);

// Shared by the rows that write the same conversion in different ways, which shows that the
// spelling of the call does not change the line. By the factor of the mile used above, 100 ÷
// 1.6093426 = 62.137173. The terse rows expect that number alone, without blank, units or equals
// sign.
const std::string hundredKmh = " 100 km/h = 62.137173 miles/h";
// 37 × 1.8 + 32 = 98.6. The blank in front stands where a negative value has its minus sign, so it
// belongs to the expected text; the converted value behind the equals sign gets no such blank.
const std::string celsius37 = " 37 \u00B0C = 98.6 \u00B0F(Fahrenh)";
// The minus sign takes the place of the leading blank. −40 is the value at which both scales
// agree: −40 × 1.8 + 32 = −40. As an argument it also starts with a dash, so the rows using it
// check that it is read as a value, both with and without "--" in front.
const std::string minus40 = "-40 \u00B0C = -40 \u00B0F(Fahrenh)";

// The value first, as GNU units takes it; the menu form wherever the second
// argument is a number.
INSTANTIATE_TEST_SUITE_P(
    ValueFirst, UnitPairCase,
    ::testing::Values(converts("ValueThenTwoUnits", {"100", "km/h", "mph"}, hundredKmh),
                      converts("ValueAndUnitInOneArgument", {"100 km/h", "mph"}, hundredKmh),
                      converts("ValueAndUnitWithoutBlank", {"100km/h", "mph"}, hundredKmh),
                      converts("ValueWithBlanksAndUnit", {"1 000 m", "km"}, " 1000 m = 1 km"),
                      converts("MenuNumberLikeValueBeforeUnits", {"37", "C", "F"}, celsius37),
                      converts("SmallValueBeforeUnits", {"2", "m", "cm"}, " 2 m = 200 cm"),
                      converts("NegativeValue", {"-40", "C", "F"}, minus40),
                      converts("OptionsEndBeforeTheValue", {"--", "-40", "C", "F"}, minus40),
                      converts("TerseBefore", {"-t", "100", "km/h", "mph"}, "62.137173"),
                      converts("TerseBehind", {"100 km/h", "mph", "--terse"}, "62.137173"),
                      converts("MenuFormStays", {"2", "37"}, celsius37),
                      converts("MenuPairByNamesIsTheMenuEntry", {"mph", "km/h", "100"},
                               " 100 miles/h = 160.93426 km/h"),
                      PairCase{"StandardInput", {"-", "C", "F"}, celsius37 + "\n" + minus40 + "\n", "", 0, "37\n-40\n"},
                      PairCase{"StandardInputTerse", {"-t", "-", "C", "F"}, "98.6\n", "", 0, "37\n"}),
    testing::caseName);

// Builds a row for a refused call: standard output stays empty, the message goes to standard error
// and the exit code is 2. The program's prefix and the line end are added here, so "ungültiger
// Wert »abc«" is expected as "zelkamo: ungültiger Wert »abc«" and a line end.
PairCase refused(std::string name, std::vector<std::string> arguments, std::string message) {
  return {std::move(name), std::move(arguments), "", "zelkamo: " + message + "\n", 2, ""};
}

// The tail of the message for arguments that fit none of the call forms. Both rows that use it
// quote the arguments one by one before it, so a change to the help text in the program needs a
// change here only once.
const std::string callForms = "(Form: zelkamo N WERT..., zelkamo VON NACH WERT... oder zelkamo WERT VON NACH)";

// The rows fix which complaint wins as well as its wording. "37 C" fits no call form, while "2
// abc" is refused for its value, though 2 and 37 are both menu numbers. For the unknown name "met"
// the quantity of the other unit decides the order of suggestions: with "mm" the metre names come
// first, with "kg" the metric ton. An ambiguous pair lists its menu numbers if the menu has such
// entries, as 35 and 37 for gallons to litres, and bare unit pairs otherwise. Lists inside
// messages are compared in their exact order.
INSTANTIATE_TEST_SUITE_P(
    Refusals, UnitPairCase,
    ::testing::Values(
        refused("ValueAndOneUnit", {"37", "C"}, "kein Aufruf dieser Form: \u00BB37\u00AB \u00BBC\u00AB " + callForms),
        refused("ValueFirstWithAValueBehind", {"37", "C", "F", "5"},
                "kein Aufruf dieser Form: \u00BB37\u00AB \u00BBC\u00AB \u00BBF\u00AB \u00BB5\u00AB " + callForms),
        refused("ValueAndUnitWithoutTarget", {"100 km/h"},
                "nach \u00BBkm/h\u00AB fehlt die Zieleinheit (zelkamo WERT VON NACH)"),
        refused("MenuNumberWithALetterValue", {"2", "abc"}, "ung\u00FCltiger Wert \u00BBabc\u00AB"),
        refused("ValueFirstNotWhole", {"1.000,5", "m", "cm"}, "ung\u00FCltiger Wert \u00BB1.000,5\u00AB"),
        refused("UnitsFirstValueNotWhole", {"ft", "cm", "1.2.3"}, "ung\u00FCltiger Wert \u00BB1.2.3\u00AB"),
        refused("UnknownNameGetsTheSimilarNamesOfTheTargetsQuantityFirst", {"met", "mm", "1"},
                "unbekannte Einheit \u00BBmet\u00AB (\u00E4hnlich: meter, metre, t (metric); alle: zelkamo --units)"),
        refused("UnknownNameGetsTheSimilarNamesOfTheSourcesQuantityFirst", {"kg", "met", "1"},
                "unbekannte Einheit \u00BBmet\u00AB (\u00E4hnlich: t (metric), meter, metre; alle: zelkamo --units)"),
        refused("UnknownNameWithNothingSimilar", {"100", "km/h", "furlong"},
                "unbekannte Einheit \u00BBfurlong\u00AB (Geschwindigkt: km/h, m/s, miles/h, kn (Knoten); alle: "
                "zelkamo --units)"),
        refused("TwoQuantities", {"lb", "N", "1"},
                "keine Umrechnung von \u00BBlb\u00AB nach \u00BBN\u00AB: \u00BBlb\u00AB ist Masse, \u00BBN\u00AB ist "
                "Kraft (\u00BBlb\u00AB geht nach: kg, oz (ounces), g, US tons, t (metric), UK tons, mg)"),
        refused("ANameOfTwoQuantitiesAgainstAThird", {"ft.lb", "W", "1"},
                "keine Umrechnung von \u00BBft.lb\u00AB nach \u00BBW\u00AB: \u00BBft.lb\u00AB ist Drehmoment oder "
                "Energie/Arbeit, \u00BBW\u00AB ist Leistung (\u00BBft.lb\u00AB geht nach: kpm, Nm, kNm, J (Nm, Ws), "
                "kWh, KJ (KNm), PSh, MJ (MNm), hph, kcal, KJ (kNm), Wh)"),
        refused("MenuEntriesOfTwoUnits", {"gal", "l", "1"},
                "von \u00BBgal\u00AB nach \u00BBl\u00AB ist mehrdeutig (35: US gallons \u2500\u25BA l (Liter); 37: UK "
                "gallons \u2500\u25BA l (Liter))"),
        refused("WaysFromTwoUnits", {"gal", "m3", "1"},
                "von \u00BBgal\u00AB nach \u00BBm3\u00AB ist mehrdeutig (US gallons \u2500\u25BA m\u00B3; UK gallons "
                "\u2500\u25BA m\u00B3)"),
        refused("WaysFromTwoHorsepowers", {"hp", "W", "1"},
                "von \u00BBhp\u00AB nach \u00BBW\u00AB ist mehrdeutig (hp (mechan) \u2500\u25BA W (J/s); hp (elektr) "
                "\u2500\u25BA W (J/s))")),
    testing::caseName);

// A name in another case means the unit it names so, wherever that is one.
INSTANTIATE_TEST_SUITE_P(
    NamesInAnyCase, UnitPairCase,
    ::testing::Values(
        converts("LowerCaseOfACapitalZ", {"zoll", "mm", "1"}, " 1 inch(Zoll) = 25.4 mm"),
        converts("UpperCase", {"ZOLL", "MM", "2"}, " 2 inch(Zoll) = 50.8 mm"),
        converts("TheTwoTextsOfTheKilojoule", {"kj", "kWh", "3600"}, " 3600 KJ (KNm) = 1 kWh"),
        converts("GermanNameOfTheDegree", {"Grad", "rad", "90"}, " 90  \u00B0 (Grad) = 1.5707958 rad(Radian)"),
        converts("GermanNameInLowerCase", {"grad", "rad", "90"}, " 90  \u00B0 (Grad) = 1.5707958 rad(Radian)"),
        converts("AsciiStandInOfTheDegreeSign", {"GradC", "GradF", "37"}, celsius37)),
    testing::caseName);

}  // namespace
}  // namespace zelkamo
