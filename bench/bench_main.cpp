// zelkamo's benchmark: streaming conversions against GNU units and with the
// decimal comma against without it, time to the first menu frame, bytes
// written to the terminal against the floor for the same screen, CPU time
// while waiting for a key, a big paste, and the end on SIGTERM at a terminal
// that has stopped reading. Prints one table.
//
//   zelkamo_bench [--streaming] [[NAME=]PROGRAM [[NAME=]OTHER]]
//   (PROGRAM: the zelkamo built beside it by default; see main)
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/composed_pairs.hpp"
#include "bench/idle_cpu.hpp"
#include "bench/paste_time.hpp"
#include "bench/result_table.hpp"
#include "bench/stalled_terminal.hpp"
#include "bench/start_time.hpp"
#include "bench/streaming_rate.hpp"
#include "bench/terminal_bytes.hpp"

namespace zelkamo::bench {
namespace {

constexpr std::size_t zelkamoValues = 200'000;
constexpr std::size_t unitsValues = 50'000;
constexpr int streamingRounds = 5;
constexpr double streamingRateGoal = 2'000'000;  // conversions per second on one core
constexpr double streamingGoal = 20;             // and at least this many times units' rate
constexpr std::size_t commaValues = 1'000'000;   // long enough that the two rates differ by less than the noise
constexpr double commaRateGoal = 0.95;           // the stream with --comma against the one without
constexpr int startRuns = 9;
constexpr double smallWindowStartGoal = 2;  // at most this many times the start at 80x50
constexpr double bytesGoal = 1.5;           // at most this many times the floor
constexpr int idleSeconds = 5;
constexpr std::size_t pasteDigits = 30'000;
constexpr double pasteGoalSeconds = 1;
constexpr std::chrono::milliseconds sigtermLimit{5000};

std::string rateText(const ConversionRate& rate) {
  return groupedCount(rate.perSecond) + "/s (" + groupedCount(static_cast<double>(rate.values)) + " values)";
}

/// A build to measure: its name in the table and its path.
struct Build {
  std::string name;
  std::string path;
};

/// "NAME=PATH", or a path alone (named "zelkamo").
Build buildOf(const std::string& argument) {
  const std::size_t equals = argument.find('=');
  if (equals == std::string::npos) return {"zelkamo", argument};
  return {argument.substr(0, equals), argument.substr(equals + 1)};
}

std::vector<ResultRow> streamingRows(const Build& zelkamo, const std::optional<Build>& other,
                                     const std::string& workDirectory) {
  const std::vector<StreamingRates> all = measureStreamingRates(
      {zelkamo.path, other ? other->path : "", workDirectory, zelkamoValues, unitsValues, streamingRounds});
  const std::string goal = ">= " + groupedCount(streamingRateGoal) + "/s, >= " + fixed(streamingGoal, 0) + "x";
  std::vector<ResultRow> rows;
  // One row for each build: its rate against units'.
  const auto rowOf = [&](const StreamingRates& rates, const ConversionRate& rate, const std::string& build) {
    const std::string measure = std::string(rates.conversion.terse ? "zelkamo -t " : "zelkamo ") +
                                std::to_string(rates.conversion.menuNumber) + " - (" + rates.conversion.rule + ", " +
                                build + ", 1 core)";
    ResultRow row{measure, rateText(rate), "units missing", "-", goal, metText(rate.perSecond >= streamingRateGoal)};
    if (rates.units) {
      const double ratio = rate.perSecond / rates.units->perSecond;
      row.reference = "units -t: " + rateText(*rates.units);
      row.ratio = fixed(ratio, 1) + "x";
      row.met = metText(rate.perSecond >= streamingRateGoal && ratio >= streamingGoal);
    }
    return row;
  };
  for (const StreamingRates& rates : all) {
    rows.push_back(rowOf(rates, rates.zelkamo, zelkamo.name));
    if (rates.otherFormat) rows.push_back(rowOf(rates, *rates.otherFormat, other->name));
  }
  return rows;
}

/// The stream with "--comma" against the same stream without it, whole lines and "-t".
std::vector<ResultRow> decimalCommaRows(const Build& zelkamo, const std::string& workDirectory) {
  const StreamingSetup setup{zelkamo.path, "", workDirectory, commaValues, 0, streamingRounds};
  std::vector<ResultRow> rows;
  struct StreamForm {
    std::string shown;
    std::vector<std::string> arguments;
  };
  for (const StreamForm& form : {StreamForm{"29 -", {"29", "-"}}, StreamForm{"-t 29 -", {"-t", "29", "-"}}}) {
    std::vector<std::string> withComma = {"--comma"};
    withComma.insert(withComma.end(), form.arguments.begin(), form.arguments.end());
    const ConversionRate without = measureStreamingRate(setup, form.arguments);
    const ConversionRate with = measureStreamingRate(setup, withComma);
    const double ratio = with.perSecond / without.perSecond;
    rows.push_back({"zelkamo --comma " + form.shown + " (" + zelkamo.name + ", 1 core)", rateText(with),
                    "zelkamo " + form.shown + ": " + rateText(without), fixed(ratio, 2) + "x",
                    ">= " + fixed(commaRateGoal, 2) + "x", metText(ratio >= commaRateGoal)});
  }
  return rows;
}

std::vector<ResultRow> startRows(const std::string& zelkamo) {
  const StartTimes times = measureStartTimes(zelkamo, startRuns);
  const double smallRatio = times.smallWindowMilliseconds / times.zelkamoMilliseconds;
  return {
      {"start to the first complete menu frame (median of " + std::to_string(times.runs) + ")",
       fixed(times.zelkamoMilliseconds, 1) + " ms", "/bin/true: " + fixed(times.trueMilliseconds, 1) + " ms",
       fixed(times.zelkamoMilliseconds / times.trueMilliseconds, 1) + "x", "-", "-"},
      {"the same at 80x24, the terminal ignoring the request to grow", fixed(times.smallWindowMilliseconds, 1) + " ms",
       "at 80x50: " + fixed(times.zelkamoMilliseconds, 1) + " ms", fixed(smallRatio, 1) + "x",
       "<= " + fixed(smallWindowStartGoal, 0) + "x", metText(smallRatio <= smallWindowStartGoal)}};
}

ResultRow bytesRow(const std::string& measure, const DrawingBytes& bytes) {
  const double ratio = static_cast<double>(bytes.written) / static_cast<double>(bytes.floor);
  return {measure,
          groupedCount(static_cast<double>(bytes.written)) + " bytes",
          "floor, cell by cell: " + groupedCount(static_cast<double>(bytes.floor)) + " bytes",
          fixed(ratio, 2) + "x",
          "<= " + fixed(bytesGoal, 1) + "x",
          metText(ratio <= bytesGoal)};
}

std::vector<ResultRow> byteRows(const std::string& zelkamo) {
  const TerminalBytes bytes = measureTerminalBytes(zelkamo);
  return {bytesRow("bytes to the terminal: first menu frame", bytes.menuFrame),
          bytesRow("bytes to the terminal: 2, Enter, 37, Enter", bytes.conversionPass)};
}

ResultRow idleRow(const std::string& where, const IdleCpu& idle) {
  return {"CPU used while waiting " + std::to_string(idle.waitedSeconds) + " s for a key " + where,
          std::to_string(idle.ticks) + " ticks = " + fixed(idle.milliseconds, 0) + " ms",
          "resolution 1 tick = " + fixed(1000.0 / static_cast<double>(idle.ticksPerSecond), 0) + " ms",
          "-",
          "0 ticks",
          metText(idle.ticks == 0)};
}

std::vector<ResultRow> idleRows(const std::string& zelkamo) {
  const IdleCpuAtKeyWaits idle = measureIdleCpu(zelkamo, idleSeconds);
  return {idleRow("at the menu", idle.menu), idleRow("after a result", idle.continuePrompt)};
}

std::vector<ResultRow> pasteRows(const std::string& zelkamo) {
  const PasteTime paste = measurePasteTime(zelkamo, pasteDigits);
  return {{"a paste of " + groupedCount(static_cast<double>(pasteDigits)) + " digits and Esc, until the menu is back",
           fixed(paste.seconds, 2) + " s = " + groupedCount(paste.keysPerSecond) + " keys/s", "-", "-",
           "< " + fixed(pasteGoalSeconds, 0) + " s", metText(paste.seconds < pasteGoalSeconds)}};
}

std::vector<ResultRow> stalledRows(const std::string& zelkamo) {
  const std::optional<double> milliseconds = measureEndOnSigtermWhenStalled(zelkamo, sigtermLimit);
  const std::string limitText = fixed(std::chrono::duration<double>(sigtermLimit).count(), 0) + " s";
  return {{"end on SIGTERM while the terminal has stopped reading",
           milliseconds ? fixed(*milliseconds, 1) + " ms" : "still running after " + limitText, "-", "-",
           "< " + limitText, metText(milliseconds.has_value())}};
}

int run(const Build& zelkamo, const std::optional<Build>& other, bool streamingOnly) {
  const std::filesystem::path workDirectory =
      std::filesystem::temp_directory_path() / ("zelkamo-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(workDirectory);
  std::vector<ResultRow> rows;
  try {
    std::cerr << "conversions through a pipe ...\n";
    for (ResultRow& row : streamingRows(zelkamo, other, workDirectory.string())) rows.push_back(row);
    const StreamingSetup composed{zelkamo.path, "", workDirectory.string(), zelkamoValues, 0, streamingRounds};
    for (ResultRow& row : composedPairRows(composed)) rows.push_back(row);
    std::cerr << "the stream with the decimal comma ...\n";
    for (ResultRow& row : decimalCommaRows(zelkamo, workDirectory.string())) rows.push_back(row);
    if (!streamingOnly) {
      const std::string& program = zelkamo.path;
      std::cerr << "start time ...\n";
      for (ResultRow& row : startRows(program)) rows.push_back(row);
      std::cerr << "bytes to the terminal ...\n";
      for (ResultRow& row : byteRows(program)) rows.push_back(row);
      std::cerr << "CPU while waiting for a key ...\n";
      for (ResultRow& row : idleRows(program)) rows.push_back(row);
      std::cerr << "a paste ...\n";
      for (ResultRow& row : pasteRows(program)) rows.push_back(row);
      std::cerr << "SIGTERM at a terminal that has stopped reading ...\n";
      for (ResultRow& row : stalledRows(program)) rows.push_back(row);
    }
  } catch (...) {
    std::filesystem::remove_all(workDirectory);
    throw;
  }
  std::filesystem::remove_all(workDirectory);
  std::cout << "zelkamo (" << zelkamo.name << "): " << zelkamo.path << "\n";
  if (other) std::cout << "zelkamo (" << other->name << "): " << other->path << "\n";
  std::cout << "\n";
  printTable(std::cout, rows);
  return 0;
}

}  // namespace
}  // namespace zelkamo::bench

// zelkamo_bench [--streaming] [NAME=]PROGRAM [[NAME=]OTHER]: the zelkamo to
// measure (the one built beside the benchmark by default) and another build of
// it whose streaming rates are measured beside it, each with the name the
// table gives it. --streaming measures the streaming rates alone.
int main(int argc, char* argv[]) {
  try {
    std::vector<std::string> arguments(argv + 1, argv + argc);
    const bool streamingOnly = !arguments.empty() && arguments.front() == "--streaming";
    if (streamingOnly) arguments.erase(arguments.begin());
    const zelkamo::bench::Build zelkamo = zelkamo::bench::buildOf(arguments.empty() ? ZELKAMO_BINARY : arguments[0]);
    std::optional<zelkamo::bench::Build> other;
    if (arguments.size() > 1) other = zelkamo::bench::buildOf(arguments[1]);
    return zelkamo::bench::run(zelkamo, other, streamingOnly);
  } catch (const std::exception& failure) {
    std::cerr << "zelkamo_bench: " << failure.what() << '\n';
    return 1;
  }
}
