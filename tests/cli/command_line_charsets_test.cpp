// The command line outside UTF-8: texts read and written in the user's
// character set, with stand-ins for what it lacks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/cli/command_line_cases.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/iconv_probe.hpp"

namespace zelkamo::testing {
namespace {

const std::string latin1 = "ISO-8859-1";
// The formal name of ASCII, which glibc reports as the character set of the C locale.
const std::string ascii = "ANSI_X3.4-1968";
// The literal is split after each \xB0 because a hex escape takes in all hex digits that follow. C
// and F are such digits, so "\xB0C" would be read as one escape that is too large for a char.
const std::string latin1Celsius37 =
    " 37 \xB0"
    "C = 98.6 \xB0"
    "F(Fahrenh)\n";

// Outside UTF-8 the texts are read and written in the user's character set,
// with stand-ins for what it lacks; no byte 0x80 to 0x9F leaves the program.
INSTANTIATE_TEST_SUITE_P(
    CharacterSets, CommandLineCase,
    ::testing::Values(
        CommandCase{"Latin1ResultLine", {"2", "37"}, "", latin1Celsius37, "", 0, 1, latin1},
        CommandCase{"Latin1UnitNameTyped",
                    {"\xB0"
                     "C",
                     "F", "37"},
                    "",
                    latin1Celsius37,
                    "",
                    0,
                    1,
                    latin1},
        CommandCase{"Latin1Message",
                    {"2",
                     "\xFC"
                     "3"},
                    "",
                    "",
                    "zelkamo: ung\xFCltiger Wert \xBB\xFC"
                    "3\xAB",
                    2,
                    1,
                    latin1},
        CommandCase{"Latin1ControlByteOfAValue",
                    {"2",
                     "\xC3\x9B"
                     "2J"},
                    "",
                    "",
                    "ung\xFCltiger Wert \xBB\xC3\\x9B2J\xAB",
                    2,
                    1,
                    latin1},
        CommandCase{"Latin1InputLine",
                    {"2", "-"},
                    "37\n\xB0"
                    "3\n",
                    latin1Celsius37,
                    "ung\xFCltiger Wert \xBB\xB0"
                    "3\xAB in Zeile 2",
                    2,
                    1,
                    latin1},
        CommandCase{"AsciiStandIns", {"2", "37"}, "", " 37 GradC = 98.6 GradF(Fahrenh)\n", "", 0, 1, ascii},
        CommandCase{
            "AsciiMessage", {"km/h", "furlong", "1"}, "", "", "zelkamo: unbekannte Einheit \"furlong\"", 2, 1, ascii},
        CommandCase{"AsciiUnitsOnlyThoseThatCanBeTyped",
                    {"--units", "C"},
                    "",
                    "F\nfahrenheit\ndegF\nK (Kelvin)\nK\nkelvin\n",
                    "",
                    0,
                    1,
                    ascii},
        CommandCase{
            "AsciiByteOutsideTheCharacterSet", {"2", "\xB0"}, "", "", "ungueltiger Wert \"\\xB0\"", 2, 1, ascii}),
    testing::caseName);

/// Whether the text holds a byte that an 8-bit terminal takes for a C1 control.
bool holdsC1Byte(const std::string& text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    // Where char is signed, bytes from 0x80 up are negative and the range test would never hold.
    // The cast gives their values from 128 to 255.
    const auto byte = static_cast<unsigned char>(c);
    return byte >= 0x80 && byte <= 0x9F;
  });
}

// Tries the program's own texts and then input with each byte that has the high bit set, and looks
// for C1 bytes on both output streams.
TEST(CommandLineCharacterSets, NoByteOfAC1ControlLeavesTheProgramInLatin1) {
  ZELKAMO_SKIP_WITHOUT_ICONV(latin1);
  // These cover help, lists, conversions by name and a message: "5" with "0" is the division by
  // zero.
  std::vector<std::vector<std::string>> calls = {{"--help"},        {"--list"},        {"--units"}, {"--units", "C"},
                                                 {"sq", "m2", "1"}, {"hp", "kW", "1"}, {"5", "0"}};
  // Runs through 128 bytes with two calls each. It goes beyond the C1 range, so printable Latin-1
  // characters are tried as well.
  for (int byte = 0x80; byte <= 0xFF; ++byte) {
    const std::string text(1, static_cast<char>(byte));
    calls.push_back({"2", text + "5"});
    // Behind 0xC3 the bytes 0x80 to 0xBF form a valid UTF-8 character, such as 0xC3 0x9B for Û. In
    // Latin-1 they must still be taken as two characters, the second possibly a control. This call
    // puts them in a unit name, the one above puts the byte in a value.
    calls.push_back({"\xC3" + text, "C", "1"});
  }
  for (const std::vector<std::string>& call : calls) {
    const Outcome run = runWith(call, "", latin1);
    EXPECT_FALSE(holdsC1Byte(run.out)) << call.front() << " " << call.back();
    EXPECT_FALSE(holdsC1Byte(run.err)) << call.front() << " " << call.back() << ": " << run.err;
  }
  // Guards against passing by dropping all high bytes: ß is 0xDF, above the C1 range, and has to
  // arrive as that single byte.
  EXPECT_NE(runWith({"--help"}, "", latin1)
                .out.find("hei\xDF"
                          "en"),
            std::string::npos)
      << "\u00DF in Latin-1";
}

TEST(CommandLineCharacterSets, ListInLatin1AndInAscii) {
  ZELKAMO_SKIP_WITHOUT_ICONV(latin1);
  const std::vector<std::string> latin1Lines = linesOf(runWith({"--list"}, "", latin1).out);
  // Two directions for each of the 48 records make 96 lines. The ASSERT also protects the fixed
  // indexes used below.
  ASSERT_EQ(latin1Lines.size(), 96u);
  // Lines are counted from 0, so index 28 holds menu number 29. That is the forward direction of
  // record 15, as 2 * 15 - 1 is 29.
  EXPECT_EQ(latin1Lines[28],
            "29  Fl\xE4"
            "che          ha         -> m\xB2           auch: hectare, Hektar -> m2, m^2, qm");
  const std::vector<std::string> asciiLines = linesOf(runWith({"--list"}, "", ascii).out);
  ASSERT_EQ(asciiLines.size(), 96u);
  // The unit column is 11 characters wide, and °C fills it with nine blanks. GradC keeps those
  // nine blanks and so takes 14, which moves the rest of the line three places to the right.
  EXPECT_EQ(
      asciiLines[1],
      " 2  Temperatur      GradC         -> GradF(Fahrenh)  auch: C, celsius, degC -> GradF, F, fahrenheit, degF");
  // The stand-ins make a line longer, not the columns before them narrower.
  EXPECT_EQ(asciiLines[6], " 7  Geschwindigkt   km/h       -> m/s          auch: kmh, kph -> m/s");
}

}  // namespace
}  // namespace zelkamo::testing
