// Every name the program shows is a name it takes: the units and other names
// of --list, the names of --units and of --units NAME, and the examples of
// --help, in a UTF-8 and in an ASCII locale, each converting with every unit
// it is listed to convert to. And how --units lists them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include "tests/cli/command_run.hpp"
#include "tests/support/iconv_probe.hpp"

namespace zelkamo {
namespace {

const std::string utf8 = "UTF-8";
const std::string ascii = "ANSI_X3.4-1968";

/// The names of "--units": the lines below the headings, without their indent.
std::vector<std::string> listedNames(const std::string& out) {
  std::vector<std::string> names;
  for (const std::string& line : linesOf(out)) {
    if (line.starts_with("  ")) names.push_back(line.substr(2));
  }
  return names;
}

std::string withoutBlanksAround(const std::string& text) {
  const std::size_t first = text.find_first_not_of(' ');
  return first == std::string::npos ? "" : text.substr(first, text.find_last_not_of(' ') - first + 1);
}

/// The names a --list line shows, "NN  Quantity  SOURCE─► TARGET  auch: A, B ─► C":
/// the two units as they stand and the names behind "auch:".
std::vector<std::string> namesOfListLine(const std::string& line, const std::string& arrow) {
  const std::size_t arrowAt = line.find(arrow);
  const std::size_t quantityEnd = line.find("  ", 4);
  if (arrowAt == std::string::npos || quantityEnd == std::string::npos) return {line};
  std::vector<std::string> names = {withoutBlanksAround(line.substr(quantityEnd, arrowAt - quantityEnd))};
  const std::string right = line.substr(arrowAt + arrow.size());
  const std::size_t also = right.find("  auch: ");
  names.push_back(withoutBlanksAround(right.substr(0, also)));
  if (also == std::string::npos) return names;
  for (const std::string& side : splitAt(right.substr(also + 8), " " + arrow)) {
    for (const std::string& name : splitAt(side, ", ")) names.push_back(name);
  }
  return names;
}

class PrintedNames : public ::testing::TestWithParam<std::string> {
 protected:
  Outcome run(const std::vector<std::string>& arguments) const { return runWith(arguments, "", GetParam()); }

  /// Every name that --list, --units and --units NAME show.
  std::set<std::string> shownNames() const {
    std::set<std::string> names;
    const std::string arrow = GetParam() == utf8 ? "\u2500\u25BA " : "-> ";
    for (const std::string& line : linesOf(run({"--list"}).out)) {
      for (const std::string& name : namesOfListLine(line, arrow)) names.insert(name);
    }
    for (const std::string& name : listedNames(run({"--units"}).out)) {
      names.insert(name);
      for (const std::string& target : linesOf(run({"--units", name}).out)) names.insert(target);
    }
    return names;
  }
};

TEST_P(PrintedNames, EachConvertsToEveryUnitItIsListedToConvertTo) {
  ZELKAMO_SKIP_WITHOUT_ICONV(GetParam());
  const std::set<std::string> names = shownNames();
  // The signs of °C, ° (Grad) and ² stand in ASCII as "Grad" and "2".
  const bool inAscii = GetParam() == ascii;
  for (const std::string shown : {inAscii ? "GradC" : "\u00B0C", inAscii ? "Grad (Grad)" : "\u00B0 (Grad)",
                                  inAscii ? "PSI(lb/in2)" : "PSI(lb/in\u00B2)", "Grad", "cm", "kPa"}) {
    EXPECT_EQ(names.count(shown), 1u) << shown;
  }
  for (const std::string& name : names) {
    const Outcome targets = run({"--units", name});
    ASSERT_EQ(targets.exitCode, 0) << "--units " << name << ": " << targets.err;
    ASSERT_FALSE(targets.out.empty()) << name;
    for (const std::string& target : linesOf(targets.out)) {
      const Outcome conversion = run({name, target, "1"});
      // A name for two units ("gal") gets the answer that names both.
      const bool ambiguous = conversion.exitCode == 2 && conversion.err.find("mehrdeutig (") != std::string::npos &&
                             conversion.err.find("; ") != std::string::npos;
      EXPECT_TRUE(conversion.exitCode == 0 || ambiguous) << name << " " << target << ": " << conversion.err;
      EXPECT_EQ(conversion.out.empty(), conversion.exitCode != 0) << name << " " << target;
    }
  }
}

TEST_P(PrintedNames, HelpExamplesConvert) {
  ZELKAMO_SKIP_WITHOUT_ICONV(GetParam());
  const std::vector<std::string> lines = linesOf(run({"--help"}).out);
  auto line = std::find(lines.begin(), lines.end(), "Beispiele:");
  ASSERT_NE(line, lines.end());
  std::size_t examples = 0;
  for (++line; line != lines.end() && !line->empty(); ++line, ++examples) {
    std::vector<std::string> words = wordsOf(*line);
    ASSERT_GT(words.size(), 1u) << *line;
    ASSERT_EQ(words.front(), "zelkamo") << *line;
    words.erase(words.begin());
    const Outcome example = run(words);
    EXPECT_EQ(example.exitCode, 0) << *line << ": " << example.err;
    EXPECT_FALSE(example.out.empty()) << *line;
  }
  EXPECT_GE(examples, 4u);
}

std::string localeName(const ::testing::TestParamInfo<std::string>& locale) {
  return locale.param == utf8 ? "Utf8" : "Ascii";
}

INSTANTIATE_TEST_SUITE_P(Locales, PrintedNames, ::testing::Values(utf8, ascii), localeName);

TEST(UnitsListing, NamesStandBelowTheirQuantitiesInMenuOrder) {
  const Outcome units = runWith({"--units"});
  ASSERT_EQ(units.exitCode, 0);
  std::vector<std::string> headings;
  std::vector<std::string> group;
  const auto closeGroup = [&group] {
    std::vector<std::string> sorted = group;
    std::sort(sorted.begin(), sorted.end());
    EXPECT_EQ(std::adjacent_find(sorted.begin(), sorted.end()), sorted.end()) << "a name twice in a group";
    group.clear();
  };
  for (const std::string& line : linesOf(units.out)) {
    if (line.starts_with("  ")) {
      group.push_back(line.substr(2));
      continue;
    }
    if (!headings.empty()) closeGroup();
    headings.push_back(line);
  }
  closeGroup();
  EXPECT_EQ(headings,
            (std::vector<std::string>{"Temperatur:", "Spritverbrauch:", "Geschwindigkt:", "L\u00E4nge:", "Fl\u00E4che:",
                                      "Volumen:", "Druck:", "Kraft:", "Drehmoment:", "Masse:", "Leistung:",
                                      "Energie/Arbeit:", "Volumenstrom:", "Massenstrom:", "Winkel:"}));
  const std::vector<std::string> names = listedNames(units.out);
  for (const std::string expected : {"\u00B0F(Fahrenh)", "C", "\u00B0 (Grad)", "Grad", "ft.lb", "hp", "KJ", "cm", "m^2",
                                     "kPa", "atm", "Wh", "l/min", "kg/h", "degrees"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), expected), names.end()) << expected;
  }
}

TEST(UnitsListing, UnitsOfANameAreTheOtherUnitsOfItsQuantities) {
  // ft·lb is torque (kpm, Nm, and the metric kNm) and energy (J, kWh, KJ,
  // PSh, MJ, hph, kcal, the second KJ, and the metric Wh).
  const std::string footPoundTargets =
      "kpm\nNm\nkNm\nJ (Nm, Ws)\nJ\njoule\nWs\nkWh\nKJ (KNm)\nKJ\nkJ\nPSh\nMJ (MNm)\nMJ\nhph\nkcal\nKJ (kNm)\nWh\n";
  EXPECT_EQ(runWith({"--units", "ft.lb"}).out, footPoundTargets);
  EXPECT_EQ(runWith({"--units", "FT.LB"}).out, footPoundTargets);
  EXPECT_EQ(runWith({"--units", "\u00B0C"}).out,
            "\u00B0F(Fahrenh)\n\u00B0F\nF\nfahrenheit\ndegF\nK (Kelvin)\nK\nkelvin\n");
  EXPECT_EQ(runWith({"--units", "kg/s"}).out, "lb/min\ng/s\nkg/min\nkg/h\n");
  const Outcome unknown = runWith({"--units", "furlong"});
  EXPECT_EQ(unknown.exitCode, 2);
  EXPECT_NE(unknown.err.find("unbekannte Einheit \u00BBfurlong\u00AB"), std::string::npos);
}

TEST(UnitsListing, ANameInAnotherCaseMeansItsOwnUnitsOrNone) {
  const auto withCase = [](std::string name, int (*change)(int)) {
    std::transform(name.begin(), name.end(), name.begin(),
                   [change](char c) { return (c & 0x80) != 0 ? c : static_cast<char>(change(c)); });
    return name;
  };
  const std::vector<std::string> names = listedNames(runWith({"--units"}).out);
  std::size_t taken = 0;
  for (const std::string& name : names) {
    const std::vector<std::string> own = linesOf(runWith({"--units", name}).out);
    for (const std::string& other : {withCase(name, ::tolower), withCase(name, ::toupper)}) {
      // "kn" is knots and "kN" kilonewtons: a listed name means its own unit.
      if (other != name && std::find(names.begin(), names.end(), other) != names.end()) continue;
      const Outcome run = runWith({"--units", other});
      if (run.exitCode != 0) {
        EXPECT_TRUE(run.exitCode == 2 && run.out.empty()) << name << " as " << other;
        continue;
      }
      ++taken;
      // Its own units at least: "kj (knm)" means both texts of the kilojoule.
      const std::vector<std::string> targets = linesOf(run.out);
      for (const std::string& target : own) {
        EXPECT_NE(std::find(targets.begin(), targets.end(), target), targets.end()) << name << " as " << other;
      }
    }
  }
  EXPECT_GT(taken, 0u) << "names in another case are taken";
}

}  // namespace
}  // namespace zelkamo
