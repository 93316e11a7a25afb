// The user's character set: texts to and from UTF-8, stand-ins for what it
// lacks, and never a byte that an 8-bit terminal takes for a C1 control.
#include "runtime/charset/user_charset.hpp"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <string>

#include "tests/support/iconv_probe.hpp"

namespace zelkamo {
namespace {

struct CharsetCase {
  const char* name;
  // Goes both to the skip check and to the constructor, so it must be a name that iconv
  // understands.
  const char* codeset;
  std::string utf8;
  std::string written;  ///< fromUtf8
};

void PrintTo(const CharsetCase& c, std::ostream* os) { *os << c.name; }

std::string caseName(const ::testing::TestParamInfo<CharsetCase>& testCase) { return testCase.param.name; }

class WrittenInCharset : public ::testing::TestWithParam<CharsetCase> {};

TEST_P(WrittenInCharset, WithStandInsForWhatItLacks) {
  // The check comes before the conversion, so that a system whose iconv lacks the set skips the
  // case instead of failing it.
  ZELKAMO_SKIP_WITHOUT_ICONV(GetParam().codeset);
  EXPECT_EQ(UserCharset(GetParam().codeset).fromUtf8(GetParam().utf8), GetParam().written);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, WrittenInCharset,
    ::testing::Values(CharsetCase{"Utf8AsItIs", "UTF-8", "\u00B0C \u2500\u25BA \xFF", "\u00B0C \u2500\u25BA \xFF"},
                      CharsetCase{"Utf8SpelledOtherwise", "utf8", "\u00FC", "\u00FC"},
                      CharsetCase{"Latin1", "ISO-8859-1", "\u00B0\u00B2\u00B3\u00B7\u00E4\u00DF\u00BB\u00AB",
                                  "\xB0\xB2\xB3\xB7\xE4\xDF\xBB\xAB"},
                      CharsetCase{"Latin1LacksTheBoxAndArrow", "ISO-8859-1", "\u2500\u25BA \u20AC", "-> ?"},
                      CharsetCase{"Latin1WritesNoC1Control", "ISO-8859-1", "a\u009Bb", "a?b"},
                      CharsetCase{"AsciiStandIns", "ANSI_X3.4-1968",
                                  "M\u00E4\u00DF \u00B0C m\u00B2 ft\u00B7lb \u00BBx\u00AB \u00DCber",
                                  "Maess GradC m2 ft.lb \"x\" Ueber"},
                      // KOI8-R has box characters at 0x80 to 0x9F: there they take stand-ins too.
                      CharsetCase{"Koi8BoxCharacterInTheC1Range", "KOI8-R", "\u2500\u0416", "-\xF6"},
                      CharsetCase{"InvalidUtf8", "ISO-8859-1", "a\xC3", "a?"}),
    caseName);

TEST(UserCharset, ReadsItsTextsAsUtf8AndKeepsWhatIsNoCharacter) {
  ZELKAMO_SKIP_WITHOUT_ICONV("ISO-8859-1", "EUC-JP");
  const UserCharset latin1("ISO-8859-1");
  EXPECT_EQ(latin1.toUtf8("\xB0"
                          "C \xFC"),
            "\u00B0C \u00FC");
  // A C1 control stays a byte of its own, which quoting shows as \x9B; so do
  // the first and the last of them, and the byte after them is a character.
  EXPECT_EQ(latin1.toUtf8("\xC3\x9B"
                          "2J"),
            "\u00C3\x9B"
            "2J");
  EXPECT_EQ(latin1.toUtf8("\x7F\x80\x9F\xA0"), "\x7F\x80\x9F\u00A0");
  const UserCharset ascii("ANSI_X3.4-1968");
  EXPECT_EQ(ascii.toUtf8("a\xB0z"), "a\xB0z");
  const UserCharset eucJp("EUC-JP");
  EXPECT_EQ(eucJp.toUtf8("\xB0\xA1"), "\u4E9C") << "a character of two bytes";
  EXPECT_EQ(UserCharset("UTF-8").toUtf8("\xFF"), "\xFF");
}

TEST(UserCharset, WritesExactlyOnlyWithoutStandIns) {
  ZELKAMO_SKIP_WITHOUT_ICONV("ISO-8859-1", "KOI8-R");
  EXPECT_TRUE(UserCharset("ISO-8859-1").writesExactly("\u00B0C"));
  EXPECT_FALSE(UserCharset("ANSI_X3.4-1968").writesExactly("\u00B0C"));
  EXPECT_TRUE(UserCharset("ANSI_X3.4-1968").writesExactly("C"));
  EXPECT_FALSE(UserCharset("KOI8-R").writesExactly("\u2500"));
}

TEST(UserCharset, AnUnknownNameIsUtf8) { EXPECT_TRUE(UserCharset("no-such-charset").isUtf8()); }

/// Sets LC_ALL for one test and removes it afterwards.
class LocaleVariable {
 public:
  // The last argument replaces a value that is already set. LC_ALL takes precedence over LANG and
  // the single LC_ variables, so these can't disturb the test.
  explicit LocaleVariable(const char* value) { ::setenv("LC_ALL", value, 1); }
  ~LocaleVariable() { ::unsetenv("LC_ALL"); }
  // The destructor of a copy would remove the variable while the first object still needs it.
  LocaleVariable(const LocaleVariable&) = delete;
  LocaleVariable& operator=(const LocaleVariable&) = delete;
};

TEST(UserCharset, OfTheEnvironmentByTheLocaleOrItsName) {
  ZELKAMO_SKIP_WITHOUT_ICONV("ISO-8859-1");
  {
    // Each setting has its own block, so its destructor has removed the variable before the next
    // one sets it.
    const LocaleVariable utf8("C.UTF-8");
    EXPECT_TRUE(UserCharset::ofEnvironment().isUtf8());
  }
  {
    const LocaleVariable plain("C");
    EXPECT_FALSE(UserCharset::ofEnvironment().isUtf8());
    EXPECT_EQ(UserCharset::ofEnvironment().fromUtf8("\u00FC"), "ue");
  }
  {
    // Not installed: the name says the character set.
    const LocaleVariable missing("xx_XX.UTF-8");
    EXPECT_TRUE(UserCharset::ofEnvironment().isUtf8());
  }
  {
    const LocaleVariable missing("xx_XX.ISO-8859-1@euro");
    // The single byte shows that Latin-1 was taken from between the dot and the @; the modifier is
    // not part of the set's name.
    EXPECT_EQ(UserCharset::ofEnvironment().fromUtf8("\u00FC"), "\xFC");
  }
  {
    const LocaleVariable missing("xx_XX.NO-SUCH-SET");
    EXPECT_EQ(UserCharset::ofEnvironment().fromUtf8("\u00FC"), "ue");
  }
}

TEST(UserCharset, OfALocaleNameOnlyWhereTheSetKeepsAscii) {
  struct NamedSet {
    const char* locale;
    const char* codeset;
    std::string written;  ///< of "a+b~ \u00FC\u0416"
  };
  const NamedSet sets[] = {
      // A byte-order mark and NUL bytes, shift sequences, "+" and "~" written otherwise: ASCII instead.
      {"xx_XX.UTF-16", "UTF-16", "a+b~ ue?"},
      {"xx_XX.UTF-32", "UTF-32", "a+b~ ue?"},
      {"xx_XX.UTF-7", "UTF-7", "a+b~ ue?"},
      {"xx_XX.ISO-2022-JP", "ISO-2022-JP", "a+b~ ue?"},
      {"xx_XX.IBM037", "IBM037", "a+b~ ue?"},
      // Sets that keep ASCII are taken, stand-ins only for what they lack.
      {"xx_XX.ISO-8859-15", "ISO-8859-15", "a+b~ \xFC?"},
      {"xx_XX.KOI8-R", "KOI8-R", "a+b~ ue\xF6"},
  };
  for (const NamedSet& set : sets) {
    SCOPED_TRACE(set.locale);
    ZELKAMO_SKIP_WITHOUT_ICONV(set.codeset);
    const LocaleVariable missing(set.locale);
    EXPECT_EQ(UserCharset::ofEnvironment().fromUtf8("a+b~ \u00FC\u0416"), set.written);
  }
}

}  // namespace
}  // namespace zelkamo
