#include "bench/streaming_rate.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <vector>

#include "bench/file_fed_run.hpp"
#include "bench/value_list.hpp"

namespace zelkamo::bench {
namespace {

constexpr int runsEach = 3;

double median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

/// Writes `count` input records, each made by `record` from a value.
std::string writeInput(const std::string& path, const std::vector<std::string>& values, std::size_t count,
                       const std::function<std::string(const std::string&)>& record) {
  std::ofstream file(path, std::ios::binary);
  for (std::size_t i = 0; i < count; ++i) file << record(values[i]);
  if (!file) throw std::runtime_error("cannot write " + path);
  return path;
}

/// The median seconds of runs with the input, less the median of runs with
/// none: the conversions alone, without the program's start and end.
ConversionRate rateOf(const std::vector<std::string>& argv, const std::string& input, const std::string& empty,
                      std::size_t values, std::size_t linesPerValue) {
  std::vector<double> full;
  std::vector<double> idle;
  for (int run = 0; run < runsEach; ++run) {
    const FileFedRun fed = runFedFromFile(argv, input);
    if (fed.exitCode != 0 || fed.outputLines != values * linesPerValue) {
      throw std::runtime_error(argv[0] + " answered " + std::to_string(fed.outputLines) + " lines for " +
                               std::to_string(values) + " values (exit code " + std::to_string(fed.exitCode) + ")");
    }
    full.push_back(fed.seconds);
    idle.push_back(runFedFromFile(argv, empty).seconds);
  }
  ConversionRate rate;
  rate.values = values;
  rate.seconds = std::max(median(full) - median(idle), 1e-9);
  rate.perSecond = static_cast<double>(values) / rate.seconds;
  return rate;
}

/// The program's path in PATH, or empty.
std::string inPath(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string directory; std::getline(directories, directory, ':');) {
    const std::string candidate = directory + "/" + program;
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

}  // namespace

StreamingRates measureStreamingRates(const std::string& zelkamo, const std::string& portableZelkamo,
                                     const std::string& workDirectory, std::size_t zelkamoValues,
                                     std::size_t unitsValues) {
  const std::vector<std::string> values = speedValues(std::max(zelkamoValues, unitsValues));
  const std::string empty = writeInput(workDirectory + "/empty.txt", values, 0, {});
  StreamingRates rates;

  const std::string zelkamoInput = writeInput(workDirectory + "/zelkamo-values.txt", values, zelkamoValues,
                                              [](const std::string& value) { return value + "\n"; });
  rates.zelkamo = rateOf({zelkamo, "9", "-"}, zelkamoInput, empty, zelkamoValues, 1);
  if (!portableZelkamo.empty()) {
    rates.portable = rateOf({portableZelkamo, "9", "-"}, zelkamoInput, empty, zelkamoValues, 1);
  }

  rates.unitsProgram = inPath("units");
  if (!rates.unitsProgram.empty()) {
    // units' own streaming form: "You have" and "You want" as alternate lines
    // on standard input, one number per answer with --terse.
    const std::string unitsInput =
        writeInput(workDirectory + "/units-values.txt", values, unitsValues,
                   [](const std::string& value) { return value + " miles/hour\nkm/hour\n"; });
    rates.units = rateOf({rates.unitsProgram, "--terse"}, unitsInput, empty, unitsValues, 1);
  }
  return rates;
}

}  // namespace zelkamo::bench
