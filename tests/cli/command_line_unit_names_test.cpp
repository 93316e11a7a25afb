// Conversions by unit names: the names of the menu, their other names and
// other cases pick the menu entry and its direction; --units lists them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "conversion/result_line.hpp"
#include "runtime/charset/cp850.hpp"
#include "tests/cli/command_line_cases.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::testing {
namespace {

// Gives the command line unit names in place of a menu number and checks which conversion answers.
// The table cases pin down whole calls, from arguments and standard input to output, error text
// and exit code. The tests after the table compare the program with itself: they convert the value
// 1 by names and again by menu number and expect the same output, taking the name pairs from a
// fixed list, from the parsed --list output or from the catalogue. Results show the menu's own
// unit text whatever spelling was typed, so ft.lb is printed with a middle dot.
const std::string ftLbInNm = " 1 ft\u00B7lb = 1.355818 Nm\n";

// Conversions by unit names: both names together pick the menu entry.
INSTANTIATE_TEST_SUITE_P(
    UnitNames, CommandLineCase,
    ::testing::Values(
        CommandCase{"MenuTexts", {"km/h", "miles/h", "100"}, "", " 100 km/h = 62.137173 miles/h\n", "", 0},
        CommandCase{"DegreeSigns",
                    {"\u00B0C", "\u00B0F", "-40", "37"},
                    "",
                    "-40 \u00B0C = -40 \u00B0F(Fahrenh)\n" + celsius37,
                    "",
                    0},
        CommandCase{"AsciiSpellings", {"C", "F", "37"}, "", celsius37, "", 0},
        CommandCase{"MenuTextWithBlanksAndBrackets",
                    {"K (Kelvin)", "C", "300"},
                    "",
                    " 300 K (Kelvin) = 26.85 \u00B0C\n",
                    "",
                    0},
        CommandCase{"TargetDecidesTheRecord", {"ft.lb", "Nm", "1"}, "", ftLbInNm, "", 0},
        CommandCase{
            "SameSourceOtherRecord", {"ft\u00B7lb", "J", "1"}, "", " 1 ft\u00B7lb = 1.355818 J (Nm, Ws)\n", "", 0},
        CommandCase{"NamesDecideTheDirection", {"Nm", "ft.lb", "1.355818"}, "", " 1.355818 Nm = 1 ft\u00B7lb\n", "", 0},
        CommandCase{"StandardInput", {"C", "F", "-"}, "37\n", celsius37, "", 0},
        CommandCase{
            "ValueCheckedAsForNumbers", {"C", "F", "37", "e5"}, "", "", "ung\u00FCltiger Wert \u00BBe5\u00AB", 2},
        CommandCase{"X87DivisionByZeroAsForNumbers",
                    {"miles/USgal", "l/100km", "0"},
                    "",
                    "",
                    "Division durch Null bei Wert \u00BB0\u00AB",
                    1},
        CommandCase{
            "Ambiguous",
            {"hp", "kW", "1"},
            "",
            "",
            "zelkamo: von \u00BBhp\u00AB nach \u00BBkW\u00AB ist mehrdeutig (67: hp (mechan) \u2500\u25BA kW (kJ/s); "
            "69: hp (elektr) \u2500\u25BA kW (kJ/s))",
            2},
        CommandCase{
            "UnknownWithSimilarNames",
            {"sq", "km2", "1"},
            "",
            "",
            "zelkamo: unbekannte Einheit \u00BBsq\u00AB (\u00E4hnlich: sq inches, sq_inches, sqin, sq feet, sq_feet, "
            "sqft, sq yd, sq_yd, sqyd, sq miles, sq_miles, sqmi; alle: zelkamo --units)",
            2},
        CommandCase{"UnknownTarget",
                    {"km/h", "furlong", "1"},
                    "",
                    "",
                    "zelkamo: unbekannte Einheit \u00BBfurlong\u00AB (Geschwindigkt: km/h, m/s, miles/h, kn (Knoten); "
                    "alle: zelkamo --units)",
                    2},
        CommandCase{"AliasesPeopleType", {"mph", "kmh", "60"}, "", " 60 miles/h = 96.560556 km/h\n", "", 0},
        CommandCase{"GermanAliases", {"Zoll", "mm", "1"}, "", " 1 inch(Zoll) = 25.4 mm\n", "", 0},
        CommandCase{"AliasesOfTemperatures", {"celsius", "fahrenheit", "37"}, "", celsius37, "", 0},
        CommandCase{"LowerCaseForAnUpperCaseName",
                    {"psi", "bar", "1"},
                    "",
                    " 1 PSI(lb/in\u00B2) = 0.06894757 bar (atm)\n",
                    "",
                    0},
        CommandCase{"UpperCaseForALowerCaseName", {"KM/H", "M/S", "36"}, "", " 36 km/h = 10.000001 m/s\n", "", 0},
        CommandCase{"ExactCaseFirst", {"kJ", "kWh", "3600"}, "", " 3600 KJ (KNm) = 1 kWh\n", "", 0},
        CommandCase{"LowerCaseTypedAgainstUpperCaseNamesOfTwoTextsOfOneUnit",
                    {"kj", "kWh", "3600"},
                    "",
                    " 3600 KJ (KNm) = 1 kWh\n",
                    "",
                    0},
        CommandCase{"CaseAloneDoesNotChooseBetweenTwoUnits",
                    {"HP", "kW", "1"},
                    "",
                    "",
                    "unbekannte Einheit \u00BBHP\u00AB (\u00E4hnlich: hp (mechan), hp_mechan, hp, hp (elektr)",
                    2},
        CommandCase{
            "AliasOfTwoUnitsListsTheCandidates",
            {"gal", "l", "1"},
            "",
            "",
            "zelkamo: von \u00BBgal\u00AB nach \u00BBl\u00AB ist mehrdeutig (35: US gallons \u2500\u25BA l (Liter); "
            "37: UK gallons \u2500\u25BA l (Liter))",
            2},
        CommandCase{"AliasOfTwoUnitsAsTarget", {"l", "gal", "3.7853285"}, "", "", "ist mehrdeutig (36: l (Liter)", 2},
        CommandCase{"NoConversionBetween",
                    {"lb", "N", "1"},
                    "",
                    "",
                    "zelkamo: keine Umrechnung von \u00BBlb\u00AB nach \u00BBN\u00AB: \u00BBlb\u00AB ist Masse, "
                    "\u00BBN\u00AB ist "
                    "Kraft (\u00BBlb\u00AB geht nach: kg, oz (ounces), g, US tons, t (metric), UK tons, mg)",
                    2},
        CommandCase{"TargetMissing", {"km/h"}, "", "", "nach \u00BBkm/h\u00AB fehlt die Zieleinheit", 2},
        CommandCase{"UnknownBeforeTargetMissing", {"kilometre"}, "", "", "unbekannte Einheit \u00BBkilometre\u00AB", 2},
        CommandCase{"ValuesMissing",
                    {"km/h", "m/s"},
                    "",
                    "",
                    "Werte fehlen (zelkamo VON NACH WERT... oder zelkamo VON NACH -)",
                    2},
        CommandCase{
            "ControlBytesInANameAreEscaped", {"\x1B]0;x\x07", "C", "1"}, "", "", "\u00BB\\x1B]0;x\\x07\u00AB", 2}),
    testing::caseName);

/// Whether a unit name picks out the menu entry `menuNumber` as source or target.
struct NamedConversion {
  // Handed over as one argument, so a name may hold blanks and brackets, as "cu feet" does.
  const char* source;
  // Needed to settle the entry, since one source can lead to several: km/h gives entry 7 with m/s,
  // 10 with miles/h and 12 with kn.
  const char* target;
  // One-based, as --list prints it. The two directions of a conversion have separate numbers: F to
  // C is 1, C to F is 2.
  int menuNumber;
};

// The printed line holds the value, both unit texts and the result, so a wrong entry or a swapped
// direction shows up as a difference without expected figures being stored here.
TEST(CommandLineUnitNames, EachPairOfNamesPicksItsEntryAndDirection) {
  // Rows mix full menu texts, short forms, underscore spellings and other names; entry 96 is
  // reached by three source spellings, one with a leading blank. A row needs a pair that belongs
  // to a single entry: hp with kW is refused as ambiguous between 67 and 69, whereas hp_elektr
  // with kW leads to 69 alone.
  const std::vector<NamedConversion> conversions = {{"F", "C", 1},
                                                    {"\u00B0C", "\u00B0F(Fahrenh)", 2},
                                                    {"K", "C", 3},
                                                    {"C", "K", 4},
                                                    {"km/h", "m/s", 7},
                                                    {"km/h", "miles/h", 10},
                                                    {"km/h", "kn", 12},
                                                    {"sq_inches", "cm2", 23},
                                                    {"cu feet", "m\u00B3", 41},
                                                    {"m3", "cu_feet", 42},
                                                    {"PSI", "bar", 45},
                                                    {"PSI(lb/in\u00B2)", "hPa", 47},
                                                    {"hPa (mbar)", "PSI", 48},
                                                    {"ft.lb", "Nm", 57},
                                                    {"Nm", "ft\u00B7lb", 58},
                                                    {"kW", "hp_mechan", 68},
                                                    {"hp_elektr", "kW", 69},
                                                    {"ft.lb", "J (Nm, Ws)", 79},
                                                    {"J", "ft.lb", 80},
                                                    {"KJ", "kWh", 82},
                                                    {"KJ", "kcal", 88},
                                                    {"rad", "\u00B0", 95},
                                                    {"deg", "rad", 96},
                                                    {"\u00B0 (Grad)", "rad", 96},
                                                    {" \u00B0 (Grad)", "rad(Radian)", 96}};
  for (const NamedConversion& named : conversions) {
    const Outcome byNames = runWith({named.source, named.target, "1"});
    // The number already fixes both units and the direction, so only the value follows it.
    const Outcome byNumber = runWith({std::to_string(named.menuNumber), "1"});
    EXPECT_EQ(byNames.out, byNumber.out) << named.source << " " << named.target;
    // Equal output is not proof enough: a refused call leaves standard output empty, and two
    // refusals would compare equal.
    EXPECT_EQ(byNames.exitCode, 0) << byNames.err;
  }
}

// Takes the names from the text a user sees and tries each source with each target. The line of
// entry 29 offers "hectare, Hektar" and "m2, m^2, qm", which makes six calls, each compared with
// the call by number 29.
TEST(CommandLineUnitNames, EveryNameThatTheListShowsConvertsByItsEntry) {
  const Outcome list = runWith({"--list"});
  const std::string marker = "  auch: ";
  std::size_t listed = 0;
  for (const std::string& line : linesOf(list.out)) {
    const std::size_t at = line.find(marker);
    // An entry without other names has no such column, for example 56 (Nm to kpm), and gives
    // nothing to try here.
    if (at == std::string::npos) continue;
    ++listed;
    // The search text is cut off after the marker first, because the arrow also stands between the
    // menu texts to its left. Splitting the whole line of entry 7 would give three parts instead
    // of two.
    const std::vector<std::string> sides = splitAt(line.substr(at + marker.size()), " \u2500\u25BA ");
    // Fatal, since both sides are indexed below.
    ASSERT_EQ(sides.size(), 2u) << line;
    // Going through an integer drops the padding of the number column: " 7" becomes "7", the form
    // used both as an argument and in the search of the error text.
    const std::string menuNumber = std::to_string(std::stoi(line.substr(0, 2)));
    // Computed once per entry, as the result must not depend on which of its names was typed.
    const std::string expected = runWith({menuNumber, "1"}).out;
    for (const std::string& source : splitAt(sides[0], ", ")) {
      for (const std::string& target : splitAt(sides[1], ", ")) {
        const Outcome run = runWith({source, target, "1"});
        // A name that two entries share ("hp") makes the pair ambiguous: the
        // message then offers this entry.
        const bool offered = run.err.find("mehrdeutig") != std::string::npos &&
                             (run.err.find("(" + menuNumber + ": ") != std::string::npos ||
                              run.err.find("; " + menuNumber + ": ") != std::string::npos);
        // The number is searched for together with the bracket or semicolon before it, so that 7
        // is not found inside "67: ". For hp to kW the message reads "(67: ...; 69: ...)", which
        // accepts the pair for either of these two entries and for no other.
        EXPECT_TRUE(run.out == expected || offered) << line << ": " << source << " " << target << " " << run.err;
      }
    }
  }
  // Guards against a test that passes without checking anything: if the marker text changed or the
  // list came out empty, the loop would skip everything.
  EXPECT_GT(listed, 0u) << "the list shows other names";
}

// Reads the unit texts from the catalogue instead of the printed list, so entries without other
// names are covered too. It also holds the menu to a rule: a source and target text must together
// identify one entry, as an ambiguous pair prints no result and differs from the call by number.
TEST(CommandLineUnitNames, EveryEntryIsReachedByTheTextsTheMenuShows) {
  const ConversionCatalogue catalogue = loadCatalogue();
  // Menu numbers start at 1, so the upper bound is inclusive.
  for (int menuNumber = 1; menuNumber <= menuEntryCount(catalogue); ++menuNumber) {
    const MenuConversion conversion = menuConversion(catalogue, menuNumber);
    // The catalogue's texts pass through utf8Of first, because the command line is given its names
    // in UTF-8, as in the literals above.
    const Outcome run = runWith({utf8Of(conversion.sourceUnit), utf8Of(conversion.targetUnit), "1"});
    EXPECT_EQ(run.out, runWith({std::to_string(menuNumber), "1"}).out) << menuNumber << ": " << run.err;
  }
}

}  // namespace
}  // namespace zelkamo::testing
