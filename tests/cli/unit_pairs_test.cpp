// Conversions named by units on the command line, run in-process: the names
// in any case, each case with its whole output, messages and exit code.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "tests/cli/command_run.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo {
namespace {

struct PairCase {
  std::string name;
  std::vector<std::string> arguments;
  std::string out;  ///< the whole of standard output
  std::string err;  ///< the whole of standard error
  int exitCode;
};

void PrintTo(const PairCase& c, std::ostream* os) { *os << c.name; }

class UnitPairCase : public ::testing::TestWithParam<PairCase> {};

TEST_P(UnitPairCase, WritesItsLinesAndMessages) {
  const PairCase& c = GetParam();
  const Outcome run = runWith(c.arguments);
  EXPECT_EQ(run.out, c.out);
  EXPECT_EQ(run.err, c.err);
  EXPECT_EQ(run.exitCode, c.exitCode);
}

// A name in another case means the unit it names so, wherever that is one.
INSTANTIATE_TEST_SUITE_P(
    NamesInAnyCase, UnitPairCase,
    ::testing::Values(PairCase{"LowerCaseOfACapitalZ", {"zoll", "mm", "1"}, " 1 inch(Zoll) = 25.4 mm\n", "", 0},
                      PairCase{"UpperCase", {"ZOLL", "MM", "2"}, " 2 inch(Zoll) = 50.8 mm\n", "", 0}),
    testing::caseName);

}  // namespace
}  // namespace zelkamo
