#pragma once
// Conversions per second through a pipe: "zelkamo N -" against GNU units fed
// the same values on its standard input, both in one process each.

#include <cstddef>
#include <optional>
#include <string>

namespace zelkamo::bench {

/// A converter's rate over one input.
struct ConversionRate {
  std::size_t values = 0;
  double seconds = 0;  ///< median of the runs, less the median run with no input
  double perSecond = 0;
};

/// zelkamo's rate, the portable build's where it is given, and units' where units is installed.
struct StreamingRates {
  ConversionRate zelkamo;
  std::optional<ConversionRate> portable;
  std::optional<ConversionRate> units;
  std::string unitsProgram;  ///< its path, empty when it is not installed
};

/// Menu number 9 (miles/h to km/h) over `zelkamoValues` values, in zelkamo and,
/// unless its path is empty, in the build with the portable extended format;
/// units ("miles/hour" to "km/hour", terse) over the first `unitsValues` of
/// them; input files go into `workDirectory`. Throws std::runtime_error when a
/// converter does not answer every value.
StreamingRates measureStreamingRates(const std::string& zelkamo, const std::string& portableZelkamo,
                                     const std::string& workDirectory, std::size_t zelkamoValues,
                                     std::size_t unitsValues);

}  // namespace zelkamo::bench
