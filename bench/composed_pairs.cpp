/*
 * Streams each composed pair and then the menu entry it is held against with the same setup, and
 * turns the two times into one table row. The time ratio is a fair yardstick because
 * measureStreamingRate feeds both calls the same number of values. A failed run throws, so no
 * partial rows are returned.
 */
#include "bench/composed_pairs.hpp"

namespace zelkamo::bench {
namespace {

/// At most this many times a menu entry's time per value.
constexpr double composedGoal = 1.5;

/// A composed pair and the menu entry it is measured against.
struct ComposedPair {
  std::vector<std::string> units;
  std::string way;
  std::string menuNumber;
};

std::string callText(const std::vector<std::string>& arguments) {
  std::string text = "zelkamo";
  for (const std::string& argument : arguments) text += " " + argument;
  return text + " -";
}

}  // namespace

std::vector<ResultRow> composedPairRows(const StreamingSetup& setup) {
  const std::vector<ComposedPair> pairs = {
      {{"F", "K"}, "two rules: menu 1 and 4", "1"},
      {{"ft", "cm"}, "rule of menu 15, then x 100", "15"},
  };
  std::vector<ResultRow> rows;
  for (const ComposedPair& pair : pairs) {
    std::vector<std::string> composedStream = pair.units;
    composedStream.push_back("-");
    const ConversionRate composed = measureStreamingRate(setup, composedStream);
    const ConversionRate menu = measureStreamingRate(setup, {pair.menuNumber, "-"});
    // Times are compared, not rates, so smaller is better: 0.12 s against 0.10 s gives "1.20x
    // time", within the goal of 1.5.
    const double ratio = composed.seconds / menu.seconds;
    rows.push_back({callText(pair.units) + " (" + pair.way + ", 1 core)", groupedCount(composed.perSecond) + "/s",
                    callText({pair.menuNumber}) + ": " + groupedCount(menu.perSecond) + "/s",
                    fixed(ratio, 2) + "x time", "<= " + fixed(composedGoal, 1) + "x", metText(ratio <= composedGoal)});
  }
  return rows;
}

}  // namespace zelkamo::bench
