// The user's text in a message: nothing of it can act on the terminal, and
// what is valid UTF-8 and no control character shows as it came.
#include <gtest/gtest.h>

#include <string>

#include "runtime/charset/quoted_text.hpp"

namespace zelkamo {
namespace {

struct QuotedCase {
  const char* name;
  std::string text;
  std::string shown;  ///< between the quotes
};

// GoogleTest finds this overload by argument-dependent lookup and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const QuotedCase& c, std::ostream* os) { *os << c.name; }

// GoogleTest appends the result to the test's name, so the names in the table must differ and hold
// letters, digits or underscores.
std::string caseName(const ::testing::TestParamInfo<QuotedCase>& testCase) { return testCase.param.name; }

class QuotedUserText : public ::testing::TestWithParam<QuotedCase> {};

TEST_P(QuotedUserText, ShowsTheTextSafely) {
  // The quotes are added here for every case, so an empty text still shows as the two quotes
  // alone.
  EXPECT_EQ(quotedUserText(GetParam().text), "\u00BB" + GetParam().shown + "\u00AB");
}

INSTANTIATE_TEST_SUITE_P(
    Texts, QuotedUserText,
    ::testing::Values(
        QuotedCase{"Ascii", "1.5e3", "1.5e3"}, QuotedCase{"Empty", "", ""},
        QuotedCase{"Utf8Letters", "\u00B0C \u00E4 \u20AC \U0001F600", "\u00B0C \u00E4 \u20AC \U0001F600"},
        QuotedCase{"NoBreakSpaceIsNoControl", "\u00A0", "\u00A0"},
        QuotedCase{"EscapeSequence", "\x1B[31m", "\\x1B[31m"},
        QuotedCase{"LineEndsAndTab", "a\r\n\tb", "a\\x0D\\x0A\\x09b"}, QuotedCase{"Delete", "\x7F", "\\x7F"},
        QuotedCase{"C1ControlSequenceIntroducer",
                   "\xC2\x9B"
                   "2J",
                   "\\xC2\\x9B2J"},
        QuotedCase{"C1First", "\xC2\x80", "\\xC2\\x80"}, QuotedCase{"BytesOutsideUtf8", "\xFF\xFE", "\\xFF\\xFE"},
        QuotedCase{"StrayContinuation", "a\x80z", "a\\x80z"}, QuotedCase{"OverlongSlash", "\xC0\xAF", "\\xC0\\xAF"},
        QuotedCase{"OverlongThreeBytes", "\xE0\x80\xAF", "\\xE0\\x80\\xAF"},
        QuotedCase{"Surrogate", "\xED\xA0\x80", "\\xED\\xA0\\x80"},
        QuotedCase{"AboveTheLastCodePoint", "\xF4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
        QuotedCase{"CutSequenceAtTheEnd", "ab\xE2\x82", "ab\\xE2\\x82"},
        QuotedCase{"LeadFollowedByAscii", "\xE2(x", "\\xE2(x"},
        QuotedCase{"RightToLeftOverride", "ab\u202Ecd", "ab\\u{202E}cd"},
        QuotedCase{"InvisibleFormatCharacters", "\uFEFF1\u200B2\u2028\u00AD", "\\u{FEFF}1\\u{200B}2\\u{2028}\\u{00AD}"},
        QuotedCase{"FormatCharacterBeyondTheBasicPlane", "\U000E0041", "\\u{E0041}"},
        QuotedCase{"VisibleNeighboursOfFormatCharacters", "\u200A\u2010\u2027\u202F", "\u200A\u2010\u2027\u202F"},
        QuotedCase{"FortyBytesInFull", std::string(40, '7'), std::string(40, '7')},
        QuotedCase{"LongTextCut", std::string(41, '7'), std::string(40, '7') + "..."},
        QuotedCase{"CutBeforeACharacterThatWouldPassTheLimit", std::string(39, '7') + "\u00E4",
                   std::string(39, '7') + "..."},
        QuotedCase{"EscapedBytesCountAsTheyCame",
                   std::string(39, '7') + "\x1B"
                                          "x",
                   std::string(39, '7') + "\\x1B..."}),
    caseName);

}  // namespace
}  // namespace zelkamo
