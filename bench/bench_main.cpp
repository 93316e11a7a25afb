// zelkamo's benchmark: streaming conversions against GNU units, time to the
// first menu frame, bytes written to the terminal against the floor for the
// same screen, CPU time while waiting for a key, a big paste, and the end on
// SIGTERM at a terminal that has stopped reading. Prints one table.
//
//   zelkamo_bench [PROGRAM]     (default: the zelkamo built beside it)
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/idle_cpu.hpp"
#include "bench/paste_time.hpp"
#include "bench/result_table.hpp"
#include "bench/stalled_terminal.hpp"
#include "bench/start_time.hpp"
#include "bench/streaming_rate.hpp"
#include "bench/terminal_bytes.hpp"

namespace zelkamo::bench {
namespace {

constexpr std::size_t zelkamoValues = 1'000'000;
constexpr std::size_t unitsValues = 20'000;
constexpr double streamingGoal = 10;  // at least this many times units' rate
constexpr int startRuns = 9;
constexpr double bytesGoal = 1.5;  // at most this many times the floor
constexpr int idleSeconds = 5;
constexpr std::size_t pasteDigits = 30'000;
constexpr double pasteGoalSeconds = 1;
constexpr std::chrono::milliseconds sigtermLimit{5000};

std::vector<ResultRow> streamingRows(const std::string& zelkamo, const std::string& portableZelkamo,
                                     const std::string& workDirectory) {
  const StreamingRates rates =
      measureStreamingRates(zelkamo, portableZelkamo, workDirectory, zelkamoValues, unitsValues);
  ResultRow row{"Umrechnungen/s, zelkamo 9 - (Pipe)",
                groupedCount(rates.zelkamo.perSecond) + "/s (" + groupedCount(zelkamoValues) + " Werte)",
                "units fehlt",
                "-",
                ">= " + fixed(streamingGoal, 0) + "x",
                "-"};
  if (rates.units) {
    const double ratio = rates.zelkamo.perSecond / rates.units->perSecond;
    row.reference =
        "units --terse: " + groupedCount(rates.units->perSecond) + "/s (" + groupedCount(unitsValues) + " Werte)";
    row.ratio = fixed(ratio, 1) + "x";
    row.met = metText(ratio >= streamingGoal);
  }
  std::vector<ResultRow> rows = {row};
  if (rates.portable) {
    rows.push_back({"Umrechnungen/s, portables Extended",
                    groupedCount(rates.portable->perSecond) + "/s (" + groupedCount(zelkamoValues) + " Werte)",
                    "x87: " + groupedCount(rates.zelkamo.perSecond) + "/s",
                    fixed(rates.portable->perSecond / rates.zelkamo.perSecond, 2) + "x", "-", "-"});
  }
  return rows;
}

std::vector<ResultRow> startRows(const std::string& zelkamo) {
  const StartTimes times = measureStartTimes(zelkamo, startRuns);
  return {{"Start bis erstes Menübild (Median " + std::to_string(times.runs) + ")",
           fixed(times.zelkamoMilliseconds, 1) + " ms", "/bin/true: " + fixed(times.trueMilliseconds, 1) + " ms",
           fixed(times.zelkamoMilliseconds / times.trueMilliseconds, 1) + "x", "-", "-"}};
}

ResultRow bytesRow(const std::string& measure, const DrawingBytes& bytes) {
  const double ratio = static_cast<double>(bytes.written) / static_cast<double>(bytes.floor);
  return {measure,
          groupedCount(static_cast<double>(bytes.written)) + " Bytes",
          "Untergrenze Zelle für Zelle: " + groupedCount(static_cast<double>(bytes.floor)) + " Bytes",
          fixed(ratio, 2) + "x",
          "<= " + fixed(bytesGoal, 1) + "x",
          metText(ratio <= bytesGoal)};
}

std::vector<ResultRow> byteRows(const std::string& zelkamo) {
  const TerminalBytes bytes = measureTerminalBytes(zelkamo);
  return {bytesRow("Bytes zum Terminal: erstes Menübild", bytes.menuFrame),
          bytesRow("Bytes zum Terminal: 2, Enter, 37, Enter", bytes.conversionPass)};
}

ResultRow idleRow(const std::string& where, const IdleCpu& idle) {
  return {"CPU beim Warten " + where + " (" + std::to_string(idle.waitedSeconds) + " s)",
          std::to_string(idle.ticks) + " Ticks = " + fixed(idle.milliseconds, 0) + " ms",
          "Auflösung: 1 Tick = " + fixed(1000.0 / static_cast<double>(idle.ticksPerSecond), 0) + " ms",
          "-",
          "0 Ticks",
          metText(idle.ticks == 0)};
}

std::vector<ResultRow> idleRows(const std::string& zelkamo) {
  const IdleCpuAtKeyWaits idle = measureIdleCpu(zelkamo, idleSeconds);
  return {idleRow("im Menü", idle.menu), idleRow("nach dem Ergebnis", idle.continuePrompt)};
}

std::vector<ResultRow> pasteRows(const std::string& zelkamo) {
  const PasteTime paste = measurePasteTime(zelkamo, pasteDigits);
  return {{"Einfügen: " + groupedCount(static_cast<double>(pasteDigits)) + " Ziffern und Esc bis zum Menü",
           fixed(paste.seconds, 2) + " s = " + groupedCount(paste.keysPerSecond) + " Tasten/s", "-", "-",
           "< " + fixed(pasteGoalSeconds, 0) + " s", metText(paste.seconds < pasteGoalSeconds)}};
}

std::vector<ResultRow> stalledRows(const std::string& zelkamo) {
  const std::optional<double> milliseconds = measureEndOnSigtermWhenStalled(zelkamo, sigtermLimit);
  const std::string limitText = fixed(std::chrono::duration<double>(sigtermLimit).count(), 0) + " s";
  return {{"Ende auf SIGTERM, Terminal liest nicht mehr",
           milliseconds ? fixed(*milliseconds, 1) + " ms" : "läuft nach " + limitText + " noch", "-", "-",
           "< " + limitText, metText(milliseconds.has_value())}};
}

int run(const std::string& zelkamo, const std::string& portableZelkamo) {
  const std::filesystem::path workDirectory =
      std::filesystem::temp_directory_path() / ("zelkamo-bench-" + std::to_string(::getpid()));
  std::filesystem::create_directories(workDirectory);
  std::vector<ResultRow> rows;
  try {
    std::cerr << "Umrechnungen über die Pipe ...\n";
    for (ResultRow& row : streamingRows(zelkamo, portableZelkamo, workDirectory.string())) rows.push_back(row);
    std::cerr << "Startzeit ...\n";
    for (ResultRow& row : startRows(zelkamo)) rows.push_back(row);
    std::cerr << "Bytes zum Terminal ...\n";
    for (ResultRow& row : byteRows(zelkamo)) rows.push_back(row);
    std::cerr << "CPU beim Warten ...\n";
    for (ResultRow& row : idleRows(zelkamo)) rows.push_back(row);
    std::cerr << "Einfügen ...\n";
    for (ResultRow& row : pasteRows(zelkamo)) rows.push_back(row);
    std::cerr << "SIGTERM bei vollem Terminal ...\n";
    for (ResultRow& row : stalledRows(zelkamo)) rows.push_back(row);
  } catch (...) {
    std::filesystem::remove_all(workDirectory);
    throw;
  }
  std::filesystem::remove_all(workDirectory);
  std::cout << "zelkamo: " << zelkamo << "\n\n";
  printTable(std::cout, rows);
  return 0;
}

}  // namespace
}  // namespace zelkamo::bench

// Arguments, both optional: the zelkamo to measure (the one built beside the
// benchmark by default), and a zelkamo built with the portable extended format,
// measured beside it.
int main(int argc, char* argv[]) {
  try {
    return zelkamo::bench::run(argc > 1 ? argv[1] : ZELKAMO_BINARY, argc > 2 ? argv[2] : "");
  } catch (const std::exception& failure) {
    std::cerr << "zelkamo_bench: " << failure.what() << '\n';
    return 1;
  }
}
