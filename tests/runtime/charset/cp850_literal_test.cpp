// Texts written as UTF-8 in the source become the code page 850 bytes of their glyphs.
#include "runtime/charset/cp850_literal.hpp"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>

#include "runtime/charset/cp850.hpp"

namespace zelkamo {
namespace {

TEST(Cp850Literal, LettersSignsBoxCharactersAndTheArrowBecomeTheirBytes) {
  EXPECT_EQ(std::string_view("Wähle"_cp850), "W\x84hle");
  EXPECT_EQ(std::string_view("Zurück zum Menü "_cp850),
            "Zur\x81"
            "ck zum Men\x81 ");
  EXPECT_EQ(std::string_view("°C m² m³ ft·lb"_cp850),
            "\xF8"
            "C m\xFD m\xFC ft\xFA"
            "lb");
  EXPECT_EQ(std::string_view("Überlauf"_cp850),
            "\x9A"
            "berlauf");
  EXPECT_EQ(std::string_view("█║│─►╔═╗╚╝"_cp850), "\xDB\xBA\xB3\xC4\x10\xC9\xCD\xBB\xC8\xBC");
  EXPECT_EQ(std::string_view(""_cp850), "");
}

TEST(Cp850Literal, OneCharacterBecomesItsByte) {
  EXPECT_EQ(U'█'_cp850, '\xDB');
  EXPECT_EQ(U'╔'_cp850, '\xC9');
  EXPECT_EQ(U'►'_cp850, '\x10');
  EXPECT_EQ(U'ä'_cp850, '\x84');
  EXPECT_EQ(U'x'_cp850, 'x');
  // ¶ and § are symbol glyphs of 20 and 21 as well; a text means the signs of the upper half.
  EXPECT_EQ(U'¶'_cp850, '\xF4');
  EXPECT_EQ(U'§'_cp850, '\xF5');
}

TEST(Cp850Literal, AListConvertsEachTextInItsPlace) {
  constexpr auto texts = cp850Texts<"48", "Länge", "", " ° (Grad)", "ft·lb">;
  EXPECT_EQ(texts, (std::array<std::string_view, 5>{"48", "L\x84nge", "", " \xF8 (Grad)", "ft\xFAlb"}));
}

TEST(Cp850Literal, EveryConvertedTextShowsAsTheUtf8ItWasWrittenIn) {
  constexpr std::string_view written = "Länge Fläche ° ² ³ · ä ü ß ─► ═║╔╗╚╝ █ ☺ ⌂";
  EXPECT_EQ(utf8Of("Länge Fläche ° ² ³ · ä ü ß ─► ═║╔╗╚╝ █ ☺ ⌂"_cp850), std::string(written));
}

}  // namespace
}  // namespace zelkamo
