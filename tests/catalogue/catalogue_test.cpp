// The conversion catalogue: the built-in list against the table of conversions,
// the fixed-width fields, the factors and the menu numbering.

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <string>
#include <string_view>

#include "catalogue/catalogue_text.hpp"
#include "catalogue/conversion_catalogue.hpp"
#include "catalogue/fixed_width_text.hpp"

namespace zelkamo {
namespace {

/// The conversions as a table in UTF-8, kept apart from the program's item list:
/// one row per record, with the menu numbers of its two directions. The factors
/// are the item list's alone: factor_definitions_test checks them against the
/// units' definitions, readme_factor_table_test the README's table against them.
struct TabulatedRecord {
  // Counts from 1, like the record numbers of the catalogue; the tests also derive from it where
  // the record's items begin in the flat item list.
  int index;
  // Record n has the numbers 2n - 1 (forward) and 2n (backward). They are written out in each row,
  // so the numbering functions are checked against plain numbers and not against a second copy of
  // the formula.
  int forwardMenuNumber;
  int backwardMenuNumber;
  // The five texts stand in the order of a record's first five items. They are UTF-8 and unpadded,
  // so a test has to convert them, and pad them where it compares stored fields.
  const char* article;
  const char* quantity;
  const char* unitFrom;
  const char* unitTo;
  // Plain ASCII, which is why the tests compare it without going through codePage850.
  const char* operation;
};

// clang-format off
const std::array<TabulatedRecord, 48> tabulatedRecords = {{
    {1, 1, 2, "die", "Temperatur", "°F(Fahrenh)", "°C", "FAR"},
    {2, 3, 4, "die", "Temperatur", "K (Kelvin)", "°C", "KEL"},
    {3, 5, 6, "den", "Spritverbrauch", "miles/USgal", "l/100km", "DIV"},
    {4, 7, 8, "die", "Geschwindigkt", "km/h", "m/s", "MUL"},
    {5, 9, 10, "die", "Geschwindigkt", "miles/h", "km/h", "MUL"},
    {6, 11, 12, "die", "Geschwindigkt", "kn (Knoten)", "km/h", "MUL"},
    {7, 13, 14, "die", "Länge", "inch(Zoll)", "mm", "MUL"},
    {8, 15, 16, "die", "Länge", "feet", "m", "MUL"},
    {9, 17, 18, "die", "Länge", "yd", "m", "MUL"},
    {10, 19, 20, "die", "Länge", "miles", "km", "MUL"},
    {11, 21, 22, "die", "Länge", "Seemeilen", "km", "MUL"},
    {12, 23, 24, "die", "Fläche", "sq inches", "cm²", "MUL"},
    {13, 25, 26, "die", "Fläche", "sq feet", "m²", "MUL"},
    {14, 27, 28, "die", "Fläche", "sq yd", "m²", "MUL"},
    {15, 29, 30, "die", "Fläche", "ha", "m²", "MUL"},
    {16, 31, 32, "die", "Fläche", "sq miles", "km²", "MUL"},
    {17, 33, 34, "die", "Fläche", "acres", "m²", "MUL"},
    {18, 35, 36, "das", "Volumen", "US gallons", "l (Liter)", "MUL"},
    {19, 37, 38, "das", "Volumen", "UK gallons", "l (Liter)", "MUL"},
    {20, 39, 40, "das", "Volumen", "cu inches", "l (Liter)", "MUL"},
    {21, 41, 42, "das", "Volumen", "cu feet", "m³", "MUL"},
    {22, 43, 44, "das", "Volumen", "UK pints", "l (Liter)", "MUL"},
    {23, 45, 46, "den", "Druck", "PSI(lb/in²)", "bar (atm)", "MUL"},
    {24, 47, 48, "den", "Druck", "PSI(lb/in²)", "hPa (mbar)", "MUL"},
    {25, 49, 50, "die", "Kraft", "kp", "N", "MUL"},
    {26, 51, 52, "die", "Kraft", "lb force", "N", "MUL"},
    {27, 53, 54, "die", "Kraft", "oz force", "N", "MUL"},
    {28, 55, 56, "das", "Drehmoment", "kpm", "Nm", "MUL"},
    {29, 57, 58, "das", "Drehmoment", "ft·lb", "Nm", "MUL"},
    {30, 59, 60, "die", "Masse", "lb (pounds)", "kg", "MUL"},
    {31, 61, 62, "die", "Masse", "oz (ounces)", "g", "MUL"},
    {32, 63, 64, "die", "Masse", "US tons", "t (metric)", "MUL"},
    {33, 65, 66, "die", "Masse", "UK tons", "t (metric)", "MUL"},
    {34, 67, 68, "die", "Leistung", "hp (mechan)", "kW (kJ/s)", "MUL"},
    {35, 69, 70, "die", "Leistung", "hp (elektr)", "kW (kJ/s)", "MUL"},
    {36, 71, 72, "die", "Leistung", "PS", "kW (kJ/s)", "MUL"},
    {37, 73, 74, "die", "Leistung", "ft·lb/s", "W (J/s)", "MUL"},
    {38, 75, 76, "die", "Leistung", "kcal/h", "W (J/s)", "MUL"},
    {39, 77, 78, "die", "Leistung", "kpm/s", "W (J/s)", "MUL"},
    {40, 79, 80, "die", "Energie/Arbeit", "ft·lb", "J (Nm, Ws)", "MUL"},
    {41, 81, 82, "die", "Energie/Arbeit", "kWh", "KJ (KNm)", "MUL"},
    {42, 83, 84, "die", "Energie/Arbeit", "PSh", "MJ (MNm)", "MUL"},
    {43, 85, 86, "die", "Energie/Arbeit", "hph", "MJ (MNm)", "MUL"},
    {44, 87, 88, "die", "Energie/Arbeit", "kcal", "KJ (kNm)", "MUL"},
    {45, 89, 90, "den", "Volumenstrom", "cu feet/min", "l/s", "MUL"},
    {46, 91, 92, "den", "Volumenstrom", "US gal/min", "l/s", "MUL"},
    {47, 93, 94, "den", "Massenstrom", "lb/min", "kg/s", "MUL"},
    {48, 95, 96, "den", "Winkel", "rad(Radian)", " ° (Grad)", "MUL"},
}};
// clang-format on

/// A UTF-8 text of the table in code page 850 bytes, by the code numbers of the
/// few characters that the table uses, independent of the program's conversion.
std::string codePage850(std::string_view utf8) {
  // One character as its UTF-8 byte sequence and as the single byte that replaces it.
  struct Glyph {
    std::string_view utf8;
    char cp850;
  };
  // A character outside ASCII that is added to the table needs an entry here, or the expectation
  // below fails. No sequence is the beginning of another, so the order of the entries does not
  // matter.
  const Glyph glyphs[] = {{"°", '\xF8'}, {"²", '\xFD'}, {"³", '\xFC'}, {"·", '\xFA'}, {"ä", '\x84'}, {"ü", '\x81'}};
  std::string bytes;
  // The header has no increment because the step varies: two bytes for a glyph of the list, one
  // for an ASCII character.
  for (std::size_t i = 0; i < utf8.size();) {
    bool found = false;
    for (const Glyph& glyph : glyphs) {
      // The whole sequence is compared, since several glyphs share their first byte (0xC2 for "°",
      // "²", "³" and "·"). Near the end of the text substr just returns fewer bytes, which then do
      // not match.
      if (utf8.substr(i, glyph.utf8.size()) == glyph.utf8) {
        bytes.push_back(glyph.cp850);
        i += glyph.utf8.size();
        found = true;
        break;
      }
    }
    // An unknown byte marks the test as failed but is still copied, so the loop moves on and ends.
    // ASSERT_LT could not be used here, because it needs a function that returns void. The cast
    // gives the byte's value from 0 to 255 even where char is signed.
    if (!found) {
      EXPECT_LT(static_cast<unsigned char>(utf8[i]), 0x80U) << "unexpected character in " << utf8;
      bytes.push_back(utf8[i]);
      ++i;
    }
  }
  return bytes;
}

// Expects text already in code page 850, because the width counts bytes. It does not use
// fixedWidthText, so the expected fields do not depend on the code under test. A text longer than
// the width would be cut by resize.
std::string padded(std::string_view text, std::size_t width) {
  std::string field(text);
  field.resize(width, ' ');
  return field;
}

TEST(CatalogueTextTest, HoldsTheCountAndSixItemsPerRecord) {
  // One item for the count and 48 records of 6 items: 1 + 48 * 6 = 289.
  EXPECT_EQ(catalogueText.size(), 289U);
  EXPECT_EQ(catalogueText.front(), "48");
  for (const TabulatedRecord& tabulated : tabulatedRecords) {
    SCOPED_TRACE(tabulated.index);
    // Item 0 is the count, so record 1 starts at item 1, record 2 at item 7 and record 48 at item
    // 283. The sixth item, at first + 5, is the factor, which has its own test below.
    const std::size_t first = 1 + 6 * static_cast<std::size_t>(tabulated.index - 1);
    EXPECT_EQ(catalogueText[first], codePage850(tabulated.article));
    EXPECT_EQ(catalogueText[first + 1], codePage850(tabulated.quantity));
    EXPECT_EQ(catalogueText[first + 2], codePage850(tabulated.unitFrom));
    EXPECT_EQ(catalogueText[first + 3], codePage850(tabulated.unitTo));
    EXPECT_EQ(catalogueText[first + 4], tabulated.operation);
  }
}

TEST(LoadCatalogueTest, RecordsMatchTheTableInPaddedForm) {
  const ConversionCatalogue catalogue = loadCatalogue();
  // Must hold before the loop: asking for a record beyond the count throws, which would hide the
  // plain message about a wrong count.
  ASSERT_EQ(catalogue.recordCount(), 48);
  for (const TabulatedRecord& tabulated : tabulatedRecords) {
    SCOPED_TRACE(tabulated.index);
    const ConversionRecord& record = catalogue.record(tabulated.index);
    // Conversion comes before padding. "Länge" has 6 bytes in UTF-8 but 5 in code page 850, so
    // padding it first to 14 would leave a field of 13 after the conversion.
    EXPECT_EQ(record.article, padded(codePage850(tabulated.article), 3));
    EXPECT_EQ(record.quantity, padded(codePage850(tabulated.quantity), 14));
    EXPECT_EQ(record.unitFrom, padded(codePage850(tabulated.unitFrom), 11));
    EXPECT_EQ(record.unitTo, padded(codePage850(tabulated.unitTo), 11));
    EXPECT_EQ(record.operation, padded(tabulated.operation, 3));
  }
}

// Loading shortens a text that is too long without reporting it, so an overlong built-in text
// would show up only as a clipped word. The factor at item + 5 is left out, as it is stored as a
// number.
TEST(LoadCatalogueTest, NoBuiltInTextIsCut) {
  for (std::size_t item = 1; item < catalogueText.size(); item += 6) {
    EXPECT_LE(catalogueText[item].size(), articleWidth);
    EXPECT_LE(catalogueText[item + 1].size(), quantityWidth);
    EXPECT_LE(catalogueText[item + 2].size(), unitWidth);
    EXPECT_LE(catalogueText[item + 3].size(), unitWidth);
    EXPECT_LE(catalogueText[item + 4].size(), operationWidth);
  }
}

TEST(LoadCatalogueTest, X87EveryFactorIsTheCorrectlyRoundedDoubleOfItsText) {
  const ConversionCatalogue catalogue = loadCatalogue();
  for (int index = 1; index <= catalogue.recordCount(); ++index) {
    // The factor is the last item of its record: item 6 for record 1, item 288 for record 48. The
    // copy into a std::string supplies the terminating zero that strtod needs and a string_view
    // does not promise.
    const std::string factorText(catalogueText[6 * static_cast<std::size_t>(index)]);
    SCOPED_TRACE(factorText);
    // EXPECT_EQ allows no tolerance, so a factor that is off by one unit in the last binary place
    // fails.
    EXPECT_EQ(catalogue.record(index).factor, std::strtod(factorText.c_str(), nullptr));
  }
}

TEST(LoadCatalogueTest, QuantityNamesAreGroupedInConsecutiveRecords) {
  const ConversionCatalogue catalogue = loadCatalogue();
  // The first record of each run of equal quantity names: records 1 and 2 are temperatures, 3 is
  // fuel consumption, 4 to 6 are speeds. A quantity that came back later in the list would open an
  // additional run and fail the test.
  const std::array<int, 15> groupStarts = {1, 3, 4, 7, 12, 18, 23, 25, 28, 30, 34, 40, 45, 47, 48};
  std::size_t group = 0;
  for (int i = 1; i <= 48; ++i) {
    // The test for 1 comes first so that record(0), which throws, is not asked for.
    const bool starts = i == 1 || catalogue.record(i).quantity != catalogue.record(i - 1).quantity;
    if (starts) {
      // Stops the test before an additional run could index past the end of groupStarts.
      ASSERT_LT(group, groupStarts.size());
      EXPECT_EQ(i, groupStarts[group]);
      ++group;
    }
  }
  // Catches missing runs, which the loop alone can miss: if record 48 had the name of record 47,
  // each start found would still match, but group would end at 14.
  EXPECT_EQ(group, groupStarts.size());
}

TEST(LoadCatalogueTest, RecordsAreNumberedFromOne) {
  const ConversionCatalogue catalogue = loadCatalogue();
  EXPECT_THROW((void)catalogue.record(0), std::out_of_range);
  // One past the last record, so this pins the upper bound exactly.
  EXPECT_THROW((void)catalogue.record(49), std::out_of_range);
  EXPECT_EQ(ConversionCatalogue().recordCount(), 0);
}

TEST(LoadCatalogueTest, AnyItemListIsStoredInFixedWidthFields) {
  // The count, then two records of six items. The first has texts too long for their fields and
  // one that is too short; the second is almost empty.
  const std::array<std::string_view, 13> items = {
      "2", "dies", "Eine sehr lange Größe", "abcdefghijklmn", "x", "MULT", "1.5E1", "", "", "", " ", "", "",
  };
  const ConversionCatalogue catalogue = loadCatalogue(items);
  ASSERT_EQ(catalogue.recordCount(), 2);
  EXPECT_EQ(catalogue.record(1).article, "die");
  // The cut falls after 14 bytes, well before the "ö", so the result does not depend on the
  // encoding of the source text.
  EXPECT_EQ(catalogue.record(1).quantity, "Eine sehr lang");
  EXPECT_EQ(catalogue.record(1).unitFrom, "abcdefghijk");
  EXPECT_EQ(catalogue.record(1).unitTo, "x          ");
  EXPECT_EQ(catalogue.record(1).operation, "MUL");
  EXPECT_EQ(catalogue.record(1).factor, 15.0);
  EXPECT_EQ(catalogue.record(2).article, "   ");
  EXPECT_EQ(catalogue.record(2).unitTo, "           ");
  EXPECT_EQ(catalogue.record(2).factor, 0.0);

  // A count of 1 calls for six more items and only three follow; loading has to throw instead of
  // returning a partly filled record.
  const std::array<std::string_view, 4> tooFew = {"1", "die", "Masse", "kg"};
  EXPECT_THROW((void)loadCatalogue(tooFew), std::out_of_range);
}

TEST(MenuNumberTest, DecodesToRecordAndDirection) {
  struct Row {
    int menuNumber;
    int recordIndex;
    Direction direction;
  };
  // Both ends of the menu and a pair from the middle: 29 and 30 both belong to record 15, the odd
  // number forward and the even one backward.
  const Row rows[] = {{1, 1, Direction::Forward},   {2, 1, Direction::Backward},  {3, 2, Direction::Forward},
                      {4, 2, Direction::Backward},  {29, 15, Direction::Forward}, {30, 15, Direction::Backward},
                      {95, 48, Direction::Forward}, {96, 48, Direction::Backward}};
  for (const Row& row : rows) {
    SCOPED_TRACE(row.menuNumber);
    EXPECT_EQ(decodeMenuNumber(row.menuNumber), (DecodedMenuNumber{row.recordIndex, row.direction}));
  }
}

// Checks both directions of the mapping for all 96 numbers, so encoding and decoding stay inverse
// to each other.
TEST(MenuNumberTest, EveryRecordHasItsTwoMenuNumbers) {
  for (const TabulatedRecord& tabulated : tabulatedRecords) {
    SCOPED_TRACE(tabulated.index);
    EXPECT_EQ(menuNumberOfRecord(tabulated.index, Direction::Forward), tabulated.forwardMenuNumber);
    EXPECT_EQ(menuNumberOfRecord(tabulated.index, Direction::Backward), tabulated.backwardMenuNumber);
    EXPECT_EQ(decodeMenuNumber(tabulated.forwardMenuNumber), (DecodedMenuNumber{tabulated.index, Direction::Forward}));
    EXPECT_EQ(decodeMenuNumber(tabulated.backwardMenuNumber),
              (DecodedMenuNumber{tabulated.index, Direction::Backward}));
  }
}

TEST(MenuNumberTest, EntriesAreTwoPerRecord) {
  EXPECT_EQ(menuEntryCount(loadCatalogue()), 96);
  EXPECT_EQ(menuEntryCount(ConversionCatalogue()), 0);
  // The smallest complete list, a count and one record, shows that the number of entries follows
  // the loaded catalogue and is not fixed at 96.
  const std::array<std::string_view, 7> oneRecord = {"1", "die", "Masse", "kg", "g", "MUL", "1000"};
  EXPECT_EQ(menuEntryCount(loadCatalogue(oneRecord)), 2);
}

TEST(FixedWidthTextTest, PadsCutsAndTrims) {
  EXPECT_EQ(fixedWidthText("ab", 4), "ab  ");
  EXPECT_EQ(fixedWidthText("abcdef", 4), "abcd");
  // A leading blank belongs to the text: it stays, and padding is added only on the right.
  EXPECT_EQ(fixedWidthText(" a", 3), " a ");
  EXPECT_EQ(fixedWidthText("", 2), "  ");
  // Only the blanks at the end go; those in front and inside stay. A text of nothing but blanks
  // becomes empty.
  EXPECT_EQ(withoutTrailingBlanks("  a b  "), "  a b");
  EXPECT_EQ(withoutTrailingBlanks("   "), "");
  EXPECT_EQ(withoutTrailingBlanks(""), "");
  EXPECT_EQ(withoutTrailingBlanks("abc"), "abc");
}

}  // namespace
}  // namespace zelkamo
