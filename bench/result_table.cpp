/*
 * Turns result rows into an aligned text table and formats the numbers for its cells. printTable
 * goes over the lines twice, first for the widest cell of each column, then to write them padded.
 */
#include "bench/result_table.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace zelkamo::bench {
namespace {

constexpr std::size_t columnCount = 6;

/// Characters on screen: UTF-8 continuation bytes take no column.
std::size_t displayWidth(const std::string& text) {
  // "°" is the bytes C2 B0; B0 matches the continuation pattern, so the sign counts once.
  return static_cast<std::size_t>(
      std::count_if(text.begin(), text.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0U) != 0x80U; }));
}

std::array<std::string, columnCount> cellsOf(const ResultRow& row) {
  // The order must match the headings in printTable.
  return {row.measure, row.zelkamo, row.reference, row.ratio, row.goal, row.met};
}

}  // namespace

void printTable(std::ostream& out, const std::vector<ResultRow>& rows) {
  std::vector<std::array<std::string, columnCount>> lines = {
      {"Measure", "zelkamo", "Reference", "Ratio", "Goal", "Met"}};
  for (const ResultRow& row : rows) lines.push_back(cellsOf(row));
  std::array<std::size_t, columnCount> widths{};
  for (const auto& line : lines) {
    for (std::size_t c = 0; c < columnCount; ++c) widths[c] = std::max(widths[c], displayWidth(line[c]));
  }
  for (std::size_t l = 0; l < lines.size(); ++l) {
    std::string text;
    for (std::size_t c = 0; c < columnCount; ++c) {
      text += lines[l][c];
      // The last column gets no padding, so lines do not end in blanks.
      if (c + 1 < columnCount) text += std::string(widths[c] - displayWidth(lines[l][c]) + 2, ' ');
    }
    out << text << '\n';
    if (l == 0) {
      std::size_t total = 0;
      for (const std::size_t width : widths) total += width + 2;
      // Every width was counted with a gap of 2, but no gap follows the last column.
      out << std::string(total - 2, '-') << '\n';
    }
  }
}

std::string groupedCount(double value) {
  const std::string digits = std::to_string(std::llround(value));
  std::string grouped;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    // 1234567 gets blanks before indexes 1 and 4, where 6 and 3 digits remain: "1 234 567". The
    // test for '-' keeps -123456 from becoming "- 123 456".
    if (i > 0 && (digits.size() - i) % 3 == 0 && digits[i - 1] != '-') grouped += ' ';
    grouped += digits[i];
  }
  return grouped;
}

std::string fixed(double value, int digits) {
  std::array<char, 64> text{};
  // snprintf cuts longer results to 63 characters and a terminating null.
  std::snprintf(text.data(), text.size(), "%.*f", digits, value);
  return text.data();
}

std::string metText(bool met) { return met ? "yes" : "no"; }

}  // namespace zelkamo::bench
