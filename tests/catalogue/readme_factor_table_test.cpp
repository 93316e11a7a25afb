// The README's table of factors against the item list: one row per record in
// order, with its two menu numbers and the factor as the item list writes it
// ("—" for the temperature formulas, which read no factor). A factor changed in
// the item list fails here until its row is brought along.

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "catalogue/catalogue_text.hpp"

namespace zelkamo {
namespace {

/// The cells of a Markdown table row "| a | b |", without their blanks.
std::vector<std::string> cellsOf(const std::string& line) {
  std::vector<std::string> cells;
  std::stringstream row(line.substr(1));
  for (std::string cell; std::getline(row, cell, '|');) {
    const std::size_t first = cell.find_first_not_of(' ');
    cells.push_back(first == std::string::npos ? "" : cell.substr(first, cell.find_last_not_of(' ') - first + 1));
  }
  return cells;
}

/// The rows of the table under the README's heading on the factors.
std::vector<std::vector<std::string>> factorTableRows() {
  std::ifstream readme(ZELKAMO_README);
  EXPECT_TRUE(readme.is_open()) << ZELKAMO_README;
  std::vector<std::vector<std::string>> rows;
  bool inSection = false;
  for (std::string line; std::getline(readme, line);) {
    if (line.starts_with("## ")) inSection = line == "## How exact the factors are";
    if (inSection && line.starts_with("| ") && !line.starts_with("| Record ")) rows.push_back(cellsOf(line));
  }
  return rows;
}

TEST(ReadmeFactorTableTest, HasEveryRecordWithItsMenuNumbersAndFactor) {
  const std::vector<std::vector<std::string>> rows = factorTableRows();
  const std::size_t recordCount = (catalogueText.size() - 1) / 6;
  ASSERT_EQ(rows.size(), recordCount);
  for (std::size_t index = 1; index <= recordCount; ++index) {
    SCOPED_TRACE("record " + std::to_string(index));
    const std::vector<std::string>& row = rows[index - 1];
    ASSERT_GE(row.size(), 4U);
    EXPECT_EQ(row[0], std::to_string(index));
    EXPECT_EQ(row[1], std::to_string(2 * index - 1) + ", " + std::to_string(2 * index));
    const std::string_view operation = catalogueText[6 * index - 1];
    const bool readsNoFactor = operation == "FAR" || operation == "KEL";
    EXPECT_EQ(row[3], readsNoFactor ? std::string("—") : std::string(catalogueText[6 * index]));
  }
}

}  // namespace
}  // namespace zelkamo
