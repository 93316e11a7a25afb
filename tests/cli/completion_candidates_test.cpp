// The words that zsh's and fish's completion of zelkamo offer for a table of
// command lines, as the shells compute them (bash's: bash_completion_test.sh).
// Both offer every unit name, the ones that need quotes too.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/cli/completion_shells.hpp"

namespace zelkamo::testing {
namespace {

struct CompletedLine {
  std::string line;
  std::vector<std::string> words;
};

class CompletionCandidates : public EachShell {};

TEST_P(CompletionCandidates, OfferTheWordsOfEachPlace) {
  const std::vector<CompletedLine> lines = {
      // Menu numbers in numeric order.
      {"zelkamo 5", {"5", "50", "51", "52", "53", "54", "55", "56", "57", "58", "59"}},
      {"zelkamo 96", {"96"}},
      {"zelkamo 97", {}},
      // VON: every unit name, in the program's order.
      {"zelkamo km", {"km/h", "kmh", "km", "km\u00B2", "km2", "km^2"}},
      {"zelkamo K", {"K (Kelvin)", "K", "Knoten", "KJ (KNm)", "KJ", "KJ (kNm)"}},
      // NACH: the names that VON converts to.
      {"zelkamo km/h ", {"m/s", "miles/h", "mph", "mi/h", "mile/h", "kn (Knoten)", "kn", "knots", "kt", "Knoten"}},
      // ft·lb is torque and energy: the units of both, the metric ones among them.
      {"zelkamo ft.lb ",
       {"kpm", "Nm", "kNm", "J (Nm, Ws)", "J", "joule", "Ws", "kWh", "KJ (KNm)", "KJ", "kJ", "PSh", "MJ (MNm)", "MJ",
        "hph", "kcal", "KJ (kNm)", "Wh"}},
      {"zelkamo --units fe", {"feet"}},
      // The settings and "--" are no operands: the places count without them.
      {"zelkamo -t --comma km/h mi", {"miles/h", "mi/h", "mile/h"}},
      {"zelkamo --json -- 57", {"57"}},
      // WERT VON NACH: behind a value VON, behind its unit the names it converts to.
      {"zelkamo 100 km/h mi", {"miles/h", "mi/h", "mile/h"}},
      {"zelkamo '100 km/h' mi", {"miles/h", "mi/h", "mile/h"}},
      {"zelkamo -40 C K", {"K (Kelvin)", "K"}},
      // Values, the lists and unknown names take no completion.
      {"zelkamo 100 km/h mph ", {}},
      {"zelkamo C F ", {}},
      {"zelkamo --list ", {}},
      {"zelkamo nothing ", {}},
  };
  const std::unique_ptr<CompletingShell> shell = completingShell(GetParam());
  for (const CompletedLine& completed : lines) {
    EXPECT_EQ(shell->candidates(completed.line), completed.words) << completed.line;
  }
}

TEST_P(CompletionCandidates, OfferEveryMenuNumberInNumericOrderBeforeTheUnits) {
  const std::vector<std::string> words = completingShell(GetParam())->candidates("zelkamo ");
  ASSERT_GT(words.size(), 96u);
  for (int number = 1; number <= 96; ++number) {
    EXPECT_EQ(words[static_cast<std::size_t>(number - 1)], std::to_string(number));
  }
  EXPECT_EQ(words[96], "\u00B0F(Fahrenh)") << "the units follow";
}

INSTANTIATE_TEST_SUITE_P(Shells, CompletionCandidates, ::testing::Values("zsh", "fish"), shellOfCase);

}  // namespace
}  // namespace zelkamo::testing
