/*
 * Measures conversions per second by feeding files of values to zelkamo, and to GNU units where it
 * is found, on a single core. Both public measurements write their inputs into the work directory,
 * which must already exist, and hand the command to rateOf, which times it through OneCore. Input
 * file names are fixed and each call overwrites them, so two measurements must not share a
 * directory at the same time.
 */
#include "bench/streaming_rate.hpp"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <sstream>
#include <stdexcept>
#include <system_error>

#include "bench/file_fed_run.hpp"
#include "bench/value_list.hpp"

namespace zelkamo::bench {
namespace {

// Takes a copy because sorting reorders it. It needs at least one sample, so the rounds must be 1
// or more; an even count gives the upper middle one, index 2 of 4.
double median(std::vector<double> samples) {
  std::sort(samples.begin(), samples.end());
  return samples[samples.size() / 2];
}

/// Writes `count` input records, each made by `record` from a value.
std::string writeInput(const std::string& path, const std::vector<std::string>& values, std::size_t count,
                       const std::function<std::string(const std::string&)>& record) {
  std::ofstream file(path, std::ios::binary);
  // The list must hold at least `count` values. With a count of 0 the file ends up empty and
  // `record` is not called, which is why callers may pass an empty function for it.
  for (std::size_t i = 0; i < count; ++i) file << record(values[i]);
  if (!file) throw std::runtime_error("cannot write " + path);
  return path;
}

/// The text with "{}" replaced by the value.
std::string filledIn(const std::string& pattern, const std::string& value) {
  std::string text = pattern;
  // Only the first "{}" is filled: "{} ha" with 5 becomes "5 ha". A pattern without one comes back
  // unchanged.
  const std::size_t place = text.find("{}");
  if (place != std::string::npos) text.replace(place, 2, value);
  return text;
}

/// Keeps the processes started while it lives on one core, the last of this
/// process's own; this process itself goes on on all of them.
class OneCore {
 public:
  OneCore() {
    if (::sched_getaffinity(0, sizeof all_, &all_) != 0) throw std::system_error(errno, std::generic_category());
    std::size_t last = 0;
    // Goes through the whole set and keeps the highest allowed number: with cores 0, 2 and 3
    // allowed, it picks 3.
    for (std::size_t cpu = 0; cpu < CPU_SETSIZE; ++cpu) {
      if (CPU_ISSET(cpu, &all_)) last = cpu;
    }
    CPU_ZERO(&one_);
    CPU_SET(last, &one_);
    core_ = static_cast<int>(last);
  }

  /// Runs `start` with this process on the one core, so that what it starts inherits it.
  template <typename Start>
  auto pinned(Start start) const {
    ::sched_setaffinity(0, sizeof one_, &one_);
    // Held in a variable because the full mask must be restored before returning; `start`
    // therefore has to return a value.
    auto result = start();
    ::sched_setaffinity(0, sizeof all_, &all_);
    return result;
  }

  int core() const noexcept { return core_; }

 private:
  cpu_set_t all_{};
  cpu_set_t one_{};
  int core_ = 0;
};

/// The median seconds of rounds with the input, less the median of rounds with
/// none: the conversions alone, without the program's start and end.
ConversionRate rateOf(const OneCore& core, const std::vector<std::string>& argv, const std::string& input,
                      const std::string& empty, std::size_t values, int rounds) {
  std::vector<double> full;
  std::vector<double> idle;
  for (int round = 0; round < rounds; ++round) {
    const FileFedRun fed = core.pinned([&] { return runFedFromFile(argv, input); });
    // One output line per value is required, since a program that stopped early or skipped values
    // would otherwise look fast.
    if (fed.exitCode != 0 || fed.outputLines != values) {
      throw std::runtime_error(argv[0] + " answered " + std::to_string(fed.outputLines) + " lines for " +
                               std::to_string(values) + " values (exit code " + std::to_string(fed.exitCode) + ")");
    }
    full.push_back(fed.seconds);
    // Runs without input alternate with the full ones, so a slow drift in the machine's speed
    // touches both medians.
    idle.push_back(core.pinned([&] { return runFedFromFile(argv, empty); }).seconds);
  }
  ConversionRate rate;
  rate.values = values;
  // Noise can make the difference zero or negative; the lower bound keeps the division below
  // valid. Medians of 0.25 s and 0.05 s over 200,000 values give 0.20 s and 1,000,000 per second.
  rate.seconds = std::max(median(full) - median(idle), 1e-9);
  rate.perSecond = static_cast<double>(values) / rate.seconds;
  return rate;
}

}  // namespace

const std::vector<StreamedConversion>& streamedConversions() {
  // The number selects zelkamo's conversion, and the two unit texts put the same question to
  // units. Menu 29 stands twice, the second time with "-t", so that whole lines and bare answers
  // are both timed.
  static const std::vector<StreamedConversion> conversions = {
      {29, "MUL forward", "{} ha", "m^2"},
      {29, "MUL forward", "{} ha", "m^2", true},
      {30, "MUL backward", "{} m^2", "ha"},
      {1, "FAR forward", "tempF({})", "tempC"},
      {2, "FAR backward", "tempC({})", "tempF"},
      {3, "KEL forward", "tempK({})", "tempC"},
      {4, "KEL backward", "tempC({})", "tempK"},
      // units converts a reciprocal only when asked for it as one.
      {5, "DIV forward", "1/({} miles/gallon)", "l/100km"},
      {6, "DIV backward", "1/({} l/100km)", "miles/gallon"},
  };
  return conversions;
}

std::string unitsProgram() {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path != nullptr ? path : "/usr/bin:/bin");
  // The first executable match in PATH order wins. An empty result makes measureStreamingRates
  // leave the units figures unset.
  for (std::string directory; std::getline(directories, directory, ':');) {
    const std::string candidate = directory + "/units";
    if (::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return "";
}

std::vector<StreamingRates> measureStreamingRates(const StreamingSetup& setup) {
  const OneCore core;
  // Both programs read from the start of one list, so it must cover the longer input: with 200,000
  // and 50,000 values, units gets the first 50,000.
  const std::vector<std::string> values = typedValues(std::max(setup.zelkamoValues, setup.unitsValues));
  const std::string directory = setup.workDirectory;
  const std::string empty = writeInput(directory + "/empty.txt", values, 0, {});
  const std::string zelkamoInput = writeInput(directory + "/zelkamo-values.txt", values, setup.zelkamoValues,
                                              [](const std::string& value) { return value + "\n"; });
  const std::string units = unitsProgram();
  std::vector<StreamingRates> all;
  for (const StreamedConversion& conversion : streamedConversions()) {
    StreamingRates rates{conversion, {}, std::nullopt, std::nullopt};
    const auto argumentsOf = [&](const std::string& zelkamo) {
      std::vector<std::string> arguments = {zelkamo, std::to_string(conversion.menuNumber), "-"};
      // The option goes right after the program's path, giving for example "-t 29 -" as the
      // arguments.
      if (conversion.terse) arguments.insert(arguments.begin() + 1, "-t");
      return arguments;
    };
    rates.zelkamo = rateOf(core, argumentsOf(setup.zelkamo), zelkamoInput, empty, setup.zelkamoValues, setup.rounds);
    if (!setup.otherFormatZelkamo.empty()) {
      rates.otherFormat =
          rateOf(core, argumentsOf(setup.otherFormatZelkamo), zelkamoInput, empty, setup.zelkamoValues, setup.rounds);
    }
    if (!units.empty()) {
      // units' own streaming form: "You have" and "You want" as alternate lines
      // on standard input, one number per answer with -t (--terse).
      const std::string unitsInput =
          writeInput(directory + "/units-values.txt", values, setup.unitsValues, [&](const std::string& value) {
            // Two input lines ask for one answer: 5 gives "5 ha" and "m^2". The text depends on
            // the conversion, so this file is rewritten for each one, while zelkamo's input is
            // shared.
            return filledIn(conversion.unitsHave, value) + "\n" + conversion.unitsWant + "\n";
          });
      rates.units = rateOf(core, {units, "-t"}, unitsInput, empty, setup.unitsValues, setup.rounds);
    }
    all.push_back(rates);
  }
  return all;
}

// `arguments` leaves out the program's path but must include the "-" for standard input. Only
// zelkamo's own path and value count are used from the setup, besides the directory and rounds.
ConversionRate measureStreamingRate(const StreamingSetup& setup, const std::vector<std::string>& arguments) {
  const OneCore core;
  const std::vector<std::string> values = typedValues(setup.zelkamoValues);
  const std::string empty = writeInput(setup.workDirectory + "/empty.txt", values, 0, {});
  const std::string input = writeInput(setup.workDirectory + "/zelkamo-values.txt", values, setup.zelkamoValues,
                                       [](const std::string& value) { return value + "\n"; });
  std::vector<std::string> argv = {setup.zelkamo};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  return rateOf(core, argv, input, empty, setup.zelkamoValues, setup.rounds);
}

}  // namespace zelkamo::bench
