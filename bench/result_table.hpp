#pragma once
// The benchmark's table: each figure beside its reference, the ratio and the goal.

#include <ostream>
#include <string>
#include <vector>

namespace zelkamo::bench {

/// One row of the table; texts in UTF-8.
struct ResultRow {
  std::string measure;
  std::string zelkamo;
  std::string reference;
  std::string ratio;
  std::string goal;
  std::string met;  ///< "yes", "no", or "-" where no goal is set
};

/// Writes the rows under a heading, each column padded to its widest cell.
void printTable(std::ostream& out, const std::vector<ResultRow>& rows);

/// A count with blanks between groups of three digits ("1 000 000").
std::string groupedCount(double value);
/// A value with the given digits after the point.
std::string fixed(double value, int digits);
/// "yes" when the goal is met, else "no".
std::string metText(bool met);

}  // namespace zelkamo::bench
