// The command line's own texts: --version, --help and --list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/command_line_cases.hpp"

namespace zelkamo::testing {
namespace {

// Runs the program through runWith with one informational option per call and compares the
// captured output, error text or exit code with fixed texts. The version and help checks treat the
// output as a single string, while the list check cuts it into lines with linesOf and reads them
// by position, so a menu entry that is added, removed or moved changes the expected count or
// indices.
TEST(CommandLineTexts, VersionIsTheProjectVersion) {
  const Outcome run = runWith({"--version"});
  EXPECT_EQ(run.out, "zelkamo " ZELKAMO_TEST_VERSION "\n");
  EXPECT_EQ(run.err, "");
  EXPECT_EQ(run.exitCode, 0);
}

TEST(CommandLineTexts, HelpIsGermanUtf8InLinesForBothOptionNames) {
  for (const std::string option : {"--help", "-h"}) {
    const Outcome run = runWith({option});
    // With start position 0, rfind can match at index 0 alone, so this tests that the output
    // begins with the text.
    EXPECT_EQ(run.out.rfind("Aufruf: zelkamo", 0), 0u) << run.out;
    EXPECT_NE(run.out.find("Men\u00FC"), std::string::npos);
    EXPECT_NE(run.out.find("zelkamo N -"), std::string::npos);
    // Line ends are line feeds, not the code page's glyph of byte 10.
    EXPECT_EQ(run.out.find("\u25D9"), std::string::npos);
    EXPECT_EQ(run.out.back(), '\n');
    EXPECT_EQ(run.exitCode, 0);
  }
}

TEST(CommandLineTexts, ListShowsEveryConversionInMenuOrderWithTheOtherNames) {
  const Outcome run = runWith({"--list"});
  ASSERT_EQ(run.exitCode, 0);
  const std::vector<std::string> lines = linesOf(run.out);
  // Fatal on a mismatch, because the fixed indices below reach 95 and would read past the end of a
  // shorter vector.
  ASSERT_EQ(lines.size(), 96u);
  EXPECT_EQ(lines[0],
            " 1  Temperatur      \u00B0F(Fahrenh)\u2500\u25BA \u00B0C           auch: \u00B0F, F, fahrenheit, degF "
            "\u2500\u25BA C, "
            "celsius, degC");
  EXPECT_EQ(lines[4], " 5  Spritverbrauch  miles/USgal\u2500\u25BA l/100km      auch: mpg \u2500\u25BA l/100km");
  EXPECT_EQ(lines[6], " 7  Geschwindigkt   km/h       \u2500\u25BA m/s          auch: kmh, kph \u2500\u25BA m/s");
  EXPECT_EQ(lines[28],
            "29  Fl\u00E4che          ha         \u2500\u25BA m\u00B2           auch: hectare, Hektar \u2500\u25BA m2, "
            "m^2, qm");
  EXPECT_EQ(lines[55], "56  Drehmoment      Nm         \u2500\u25BA kpm");
  EXPECT_EQ(
      lines[94],
      "95  Winkel          rad(Radian)\u2500\u25BA  \u00B0 (Grad)    auch: rad, radian, radians \u2500\u25BA \u00B0, "
      "deg, degree, degrees, Grad");
  EXPECT_EQ(lines[95],
            "96  Winkel           \u00B0 (Grad)  \u2500\u25BA rad(Radian)  auch: \u00B0, deg, degree, degrees, Grad "
            "\u2500\u25BA rad, radian, radians");
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string number = std::to_string(i + 1);
    // Numbers are right-aligned in two columns: i = 0 gives one blank and "1", i = 9 gives "10"
    // without padding.
    EXPECT_EQ(lines[i].substr(0, 2), std::string(2 - number.size(), ' ') + number) << lines[i];
    EXPECT_NE(lines[i].back(), ' ') << lines[i];
  }
}

}  // namespace
}  // namespace zelkamo::testing
