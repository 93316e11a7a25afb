#pragma once
// Conversions per second through a pipe on one core: "zelkamo N -" against GNU
// units fed the same values on its standard input, both in one process each.

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace zelkamo::bench {

/// A converter's rate over one input.
struct ConversionRate {
  std::size_t values = 0;
  double seconds = 0;  ///< median of the rounds, less the median round with no input
  double perSecond = 0;
};

/// One conversion as zelkamo and units are asked for it.
struct StreamedConversion {
  int menuNumber;
  std::string rule;       ///< the operation code and direction, "MUL forward"
  std::string unitsHave;  ///< units' "You have" for a value, with "{}" in its place
  std::string unitsWant;  ///< units' "You want"
  bool terse = false;     ///< "zelkamo -t N -": the result's number alone
};

/// The conversions measured: the headline (menu number 29, ha to m²) first,
/// with whole result lines and with -t, then one forward and one backward
/// conversion of each rule.
const std::vector<StreamedConversion>& streamedConversions();

/// The rates of one conversion: the build, the build with the other extended
/// format where one is given, and units where it is installed.
struct StreamingRates {
  StreamedConversion conversion;
  ConversionRate zelkamo;
  std::optional<ConversionRate> otherFormat;
  std::optional<ConversionRate> units;
};

/// Where and how much to measure.
struct StreamingSetup {
  std::string zelkamo;
  std::string otherFormatZelkamo;  ///< empty: none
  std::string workDirectory;       ///< for the input files
  std::size_t zelkamoValues;
  std::size_t unitsValues;  ///< the first this many of the same values
  int rounds;
};

/// The path of GNU units in PATH, or empty.
std::string unitsProgram();

/// Every conversion of streamedConversions(), each converter pinned to one core
/// (the last this process may use). Throws std::runtime_error when a converter
/// does not answer every value.
std::vector<StreamingRates> measureStreamingRates(const StreamingSetup& setup);

/// The rate of the setup's zelkamo run with `arguments` ("--comma", "29", "-")
/// on its zelkamoValues values, pinned to one core as above (the other
/// formats and units are not run).
ConversionRate measureStreamingRate(const StreamingSetup& setup, const std::vector<std::string>& arguments);

}  // namespace zelkamo::bench
