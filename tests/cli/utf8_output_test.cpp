// The command line's UTF-8 writer shows every code page 850 byte as the
// screen's glyph table does.
#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "catalogue/conversion_catalogue.hpp"
#include "cli/command_output.hpp"
#include "conversion/result_line.hpp"
#include "runtime/charset/cp850.hpp"

namespace zelkamo {
namespace {

// Checks the conversion of code page 850 text to UTF-8 on its way to a stream. The helper captures
// what writeUtf8 sends, which is compared with utf8Of for each byte value and with fixed texts for
// typical lines. The last test goes from menu entry through resultLine to ResultLineWriter.
std::string written(const std::string& cp850Text) {
  std::ostringstream out;
  writeUtf8(out, cp850Text);
  return out.str();
}

TEST(Utf8Output, EveryByteAloneAndBetweenAsciiAsUtf8Of) {
  for (int byte = 0; byte < 256; ++byte) {
    const std::string alone(1, static_cast<char>(byte));
    EXPECT_EQ(written(alone), utf8Of(alone)) << "byte " << byte;
    // The same byte between and behind ASCII shows that the text around it is neither lost nor
    // reordered.
    const std::string between = "ab" + alone + "cd" + alone;
    EXPECT_EQ(written(between), utf8Of(between)) << "byte " << byte;
  }
}

TEST(Utf8Output, ResultLineWithUnitsAndSigns) {
  // The literals are split because C and F are hex digits: "\xF8C" would be read as one escape.
  EXPECT_EQ(written(" 37 \xF8"
                    "C = 98.6 \xF8"
                    "F(Fahrenh)"),
            " 37 \u00B0C = 98.6 \u00B0F(Fahrenh)");
  EXPECT_EQ(written("\xC4\x10 cm\xFD"), "\u2500\u25BA cm\u00B2");
  EXPECT_EQ(written(""), "");
}

TEST(Utf8Output, ResultLineWriterWritesEachLineWholeInUtf8) {
  const ConversionCatalogue catalogue = loadCatalogue();
  struct Row {
    int menuNumber;
    double typed;
    const char* line;
  };
  const Row rows[] = {
      {2, 37.0, " 37 \u00B0C = 98.6 \u00B0F(Fahrenh)\n"},
      {29, 1.5, " 1.5 ha = 15000 m\u00B2\n"},
      {24, -2.0, "-2 cm\u00B2 = -0.31000062 sq inches\n"},
      {58, 0.001, " .001 Nm = 0.00073756212 ft\u00B7lb\n"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.line);
    const UnitConversion conversion = menuEntryConversion(catalogue, row.menuNumber);
    ResultLineWriter writer(conversion);
    std::ostringstream out;
    // Two writes through one writer show that nothing of the first line leaks into the second.
    writer.write(out, resultLine(conversion, row.typed));
    writer.write(out, resultLine(conversion, row.typed));  // the room of the first line serves the second
    EXPECT_EQ(out.str(), std::string(row.line) + row.line);
  }
}

}  // namespace
}  // namespace zelkamo
