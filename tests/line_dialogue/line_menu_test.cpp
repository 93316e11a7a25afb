// The line dialogue's menu: the conversions in columns that fit the width, the
// group names as on the screen, and the menu number that an answer gives.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"
#include "line_dialogue/line_menu.hpp"
#include "runtime/charset/user_charset.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/iconv_probe.hpp"

namespace zelkamo::testing {
namespace {

/// The menu at `columns` in UTF-8.
std::vector<std::string> utf8MenuLines(int columns) { return menuLines(loadCatalogue(), columns, UserCharset()); }

/// The characters of a UTF-8 text: all but its continuation bytes.
std::size_t characterCount(const std::string& utf8Text) {
  return static_cast<std::size_t>(std::count_if(
      utf8Text.begin(), utf8Text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

/// The longest line, in characters.
std::size_t widestLine(const std::vector<std::string>& lines) {
  std::size_t widest = 0;
  for (const std::string& line : lines) widest = std::max(widest, characterCount(line));
  return widest;
}
std::size_t widestLine(int columns) { return widestLine(utf8MenuLines(columns)); }

TEST(LineMenu, AtEightyColumnsHasTheScreensRowsWithoutFrameOrRules) {
  const std::vector<std::string> lines = utf8MenuLines(80);
  ASSERT_EQ(lines.size(), 48U) << "one line for each record, as the screen's rows";
  const struct {
    std::size_t index;
    const char* line;
  } expected[] = {
      {0, "Temperatur.... ( 1) °F(Fahrenh)─► °C          ( 2) °C         ─► °F(Fahrenh)"},
      {1, "               ( 3) K (Kelvin) ─► °C          ( 4) °C         ─► K (Kelvin)"},
      {2, "Spritverbrauch ( 5) miles/USgal─► l/100km     ( 6) l/100km    ─► miles/USgal"},
      {3, "Geschwindigkt. ( 7) km/h       ─► m/s         ( 8) m/s        ─► km/h"},
      {6, "Länge......... (13) inch(Zoll) ─► mm          (14) mm         ─► inch(Zoll)"},
      {39, "Energie/Arbeit (79) ft·lb      ─► J (Nm, Ws)  (80) J (Nm, Ws) ─► ft·lb"},
      {47, "Winkel........ (95) rad(Radian)─►  ° (Grad)   (96)  ° (Grad)  ─► rad(Radian)"},
  };
  for (const auto& [index, line] : expected) EXPECT_EQ(lines[index], line) << "line " << index + 1;
  EXPECT_LE(widestLine(80), 80U);
}

struct MenuWidth {
  const char* name;
  int columns;
  std::size_t lineCount;             ///< 48 records, 96 entries, 15 groups
  std::vector<std::string> opening;  ///< the first lines
};

class LineMenuWidth : public ::testing::TestWithParam<MenuWidth> {};

TEST_P(LineMenuWidth, PutsAsManyEntriesSideBySideAsFit) {
  const std::vector<std::string> lines = utf8MenuLines(GetParam().columns);
  EXPECT_EQ(lines.size(), GetParam().lineCount);
  ASSERT_GE(lines.size(), GetParam().opening.size());
  for (std::size_t index = 0; index < GetParam().opening.size(); ++index) {
    EXPECT_EQ(lines[index], GetParam().opening[index]) << "line " << index + 1;
  }
  // An entry is 30 characters wide, and is never cut.
  EXPECT_LE(widestLine(GetParam().columns), std::max<std::size_t>(30, static_cast<std::size_t>(GetParam().columns)));
  // Every menu number stands in the list once, in order.
  std::string all;
  for (const std::string& line : lines) all += line + "\n";
  std::size_t at = 0;
  for (int number = 1; number <= 96; ++number) {
    const std::string label = number < 10 ? "( " + std::to_string(number) + ")" : "(" + std::to_string(number) + ")";
    at = all.find(label, at);
    ASSERT_NE(at, std::string::npos) << label << " missing or out of order";
  }
}

INSTANTIATE_TEST_SUITE_P(
    Widths, LineMenuWidth,
    ::testing::Values(
        // Three entries side by side: the groups no longer end with their rows.
        MenuWidth{"Wide",
                  120,
                  38,
                  {"Temperatur.... ( 1) °F(Fahrenh)─► °C          ( 2) °C         ─► °F(Fahrenh) ( 3) K (Kelvin) ─► °C",
                   "               ( 4) °C         ─► K (Kelvin)",
                   "Spritverbrauch ( 5) miles/USgal─► l/100km     ( 6) l/100km    ─► miles/USgal"}},
        // The name and one entry: 45 columns.
        MenuWidth{"OneEntryBesideTheName",
                  45,
                  96,
                  {"Temperatur.... ( 1) °F(Fahrenh)─► °C", "               ( 2) °C         ─► °F(Fahrenh)"}},
        // Narrower: the name has a line of its own, without the dots.
        MenuWidth{"NameAboveTheEntries",
                  44,
                  96 + 15,
                  {"Temperatur", "( 1) °F(Fahrenh)─► °C", "( 2) °C         ─► °F(Fahrenh)", "( 3) K (Kelvin) ─► °C"}},
        // Narrower than an entry: still one entry a line, the terminal wraps it.
        MenuWidth{"NarrowerThanAnEntry", 20, 96 + 15, {"Temperatur", "( 1) °F(Fahrenh)─► °C"}}),
    caseName);

// Stand-ins such as "Grad" for "°" widen the columns, so that they still line
// up and fit: at 80 columns only one entry beside the name.
TEST(LineMenu, MeasuresTheColumnsAsTheCharacterSetShowsThem) {
  ZELKAMO_SKIP_WITHOUT_ICONV("ANSI_X3.4-1968");
  const UserCharset ascii("ANSI_X3.4-1968");
  const std::vector<std::string> lines = menuLines(loadCatalogue(), 80, ascii);
  ASSERT_EQ(lines.size(), 96U);
  EXPECT_EQ(lines[0], "Temperatur.... ( 1) GradF(Fahrenh)-> GradC");
  EXPECT_EQ(lines[1], "               ( 2) GradC         -> GradF(Fahrenh)");
  EXPECT_EQ(lines[12], "Laenge........ (13) inch(Zoll)    -> mm");
  EXPECT_LE(widestLine(lines), 80U);
  const std::vector<std::string> wider = menuLines(loadCatalogue(), 88, ascii);
  ASSERT_EQ(wider.size(), 48U);
  EXPECT_EQ(wider[0], "Temperatur.... ( 1) GradF(Fahrenh)-> GradC          ( 2) GradC         -> GradF(Fahrenh)");
}

TEST(LineMenu, NarrowerThanAnEntryWritesEachEntryWhole) {
  EXPECT_EQ(widestLine(20), 30U);
  EXPECT_EQ(widestLine(0), 30U);
}

struct ChoiceCase {
  const char* answer;
  std::optional<std::int16_t> choice;
};

TEST(LineMenuChoice, IsReadAsTheScreensFieldReadsWhatItCanHold) {
  const ChoiceCase cases[] = {
      {"1", 1},
      {"96", 96},
      {"01", 1},
      {"1.", 1},
      {".9", 1},
      {"1,", 1},
      {" 2 ", 2},
      {"9.", 9},
      {".5", std::nullopt},
      {"0", std::nullopt},
      {"00", std::nullopt},
      {".", std::nullopt},
      {"..", std::nullopt},
      {"97", std::nullopt},
      {"99", std::nullopt},
      {"001", std::nullopt},
      {"2 3", std::nullopt},
      {"1a", std::nullopt},
      {"-1", std::nullopt},
      {"+1", std::nullopt},
      {"", std::nullopt},
      {"  ", std::nullopt},
      {"1e1", std::nullopt},
  };
  for (const auto& [answer, choice] : cases) {
    EXPECT_EQ(menuChoiceOf(answer, 48), choice) << "\"" << answer << "\"";
  }
}

}  // namespace
}  // namespace zelkamo::testing
