// The command line's UTF-8 writer shows every code page 850 byte as the
// screen's glyph table does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "cli/command_output.hpp"
#include "runtime/charset/cp850.hpp"

namespace zelkamo {
namespace {

std::string written(const std::string& cp850Text) {
  std::ostringstream out;
  writeUtf8(out, cp850Text);
  return out.str();
}

TEST(Utf8Output, EveryByteAloneAndBetweenAsciiAsUtf8Of) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string alone(1, static_cast<char>(byte));
    EXPECT_EQ(written(alone), utf8Of(alone)) << "byte " << byte;
    const std::string between = "ab" + alone + "cd" + alone;
    EXPECT_EQ(written(between), utf8Of(between)) << "byte " << byte;
  }
}

TEST(Utf8Output, ResultLineWithUnitsAndSigns) {
  EXPECT_EQ(written(" 37 \xF8"
                    "C = 98.6 \xF8"
                    "F(Fahrenh)"),
            " 37 \u00B0C = 98.6 \u00B0F(Fahrenh)");
  EXPECT_EQ(written("\xC4\x10 cm\xFD"), "\u2500\u25BA cm\u00B2");
  EXPECT_EQ(written(""), "");
}

}  // namespace
}  // namespace zelkamo
