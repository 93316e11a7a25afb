#include "cli/command_line.hpp"

#include <unistd.h>

#include <string>
#include <variant>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"
#include "cli/command_output.hpp"
#include "cli/command_request.hpp"
#include "cli/streaming.hpp"
#include "cli/usage.hpp"
#include "conversion/result_line.hpp"
#include "runtime/charset/cp850.hpp"
#include "runtime/charset/cp850_literal.hpp"
#include "runtime/errors/runtime_error.hpp"

namespace zelkamo {
namespace {

/// Standard output refused the bytes (a full disk, a closed pipe).
struct OutputFailure {};

void writeLine(std::ostream& out, std::string_view cp850Line) {
  writeUtf8(out, cp850Line);
  out.put('\n');
  if (!out) throw OutputFailure{};
}

/// Carries out one request; results go to `out`.
class RequestRunner {
 public:
  RequestRunner(const ConversionCatalogue& catalogue, std::istream& in, std::ostream& out)
      : catalogue_(catalogue), in_(in), out_(out) {}

  void operator()(ShowHelp) const {
    for (const std::string_view line : helpLines()) writeLine(out_, line);
  }

  void operator()(ShowVersion) const { writeLine(out_, versionText()); }

  void operator()(ListConversions) const {
    for (int menuNumber = 1; menuNumber <= menuEntryCount(catalogue_); ++menuNumber) {
      writeLine(out_, conversionListLine(catalogue_, menuNumber));
    }
  }

  void operator()(const ConvertValues& request) const {
    const MenuConversion conversion = menuConversion(catalogue_, request.menuNumber);
    std::vector<std::string> lines;
    for (const std::string_view value : request.values) lines.push_back(convertedLine(conversion, value));
    for (const std::string& line : lines) writeLine(out_, line);
  }

  void operator()(const ConvertInputLines& request) const {
    const MenuConversion conversion = menuConversion(catalogue_, request.menuNumber);
    if (in_.rdbuf() == nullptr) return;
    LineReader reader(*in_.rdbuf(), out_, maximumValueLength);
    std::string_view line;
    for (std::size_t lineNumber = 1; reader.next(line); ++lineNumber) {
      if (!isValueText(line)) throw invalidInputLine(line, lineNumber);
      writeLine(out_, convertedLine(conversion, line));
    }
  }

  static int menuEntryCount(const ConversionCatalogue& catalogue) { return 2 * catalogue.recordCount(); }

 private:
  /// The result line of one value text.
  static std::string convertedLine(const MenuConversion& conversion, std::string_view valueText) {
    const ResultLine line = resultLine(conversion, valueOf(valueText));
    // A value without a result ends the command as the run-time error that its conversion raised.
    if (!line.hasResult()) throw *line.fault;
    return resultLineText(line);
  }

  const ConversionCatalogue& catalogue_;
  std::istream& in_;
  std::ostream& out_;
};

}  // namespace

int runCommandLine(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out,
                   std::ostream& err) {
  try {
    try {
      const ConversionCatalogue catalogue = loadCatalogue();
      const CommandRequest request = readCommandRequest(arguments, RequestRunner::menuEntryCount(catalogue));
      std::visit(RequestRunner(catalogue, in, out), request);
      out.flush();
      if (!out) throw OutputFailure{};
      return exitStatus::success;
    } catch (const UsageError& error) {
      out.flush();
      err << "zelkamo: " << error.what() << '\n';
      return exitStatus::usageError;
    } catch (const RuntimeError& error) {
      out.flush();
      err << utf8Of(runtimeReportLine(error.runtimeErrorNumber(), error.failingOperation())) << '\n';
      return exitStatus::runtimeError;
    }
  } catch (const OutputFailure&) {
    err << "zelkamo: " << utf8Of("Die Ausgabe ließ sich nicht schreiben."_cp850) << '\n';
    return exitStatus::runtimeError;
  }
}

int runCommandLine(int argc, char* argv[]) {
  const std::span<char*> given(argv, static_cast<std::size_t>(argc));
  const std::vector<std::string_view> arguments(given.begin() + 1, given.end());

  DescriptorInputBuffer inputBuffer(STDIN_FILENO);
  DescriptorOutputBuffer outputBuffer(STDOUT_FILENO);
  DescriptorOutputBuffer errorBuffer(STDERR_FILENO);
  std::istream in(&inputBuffer);
  std::ostream out(&outputBuffer);
  std::ostream err(&errorBuffer);
  const int exitCode = runCommandLine(arguments, in, out, err);
  err.flush();
  return exitCode;
}

}  // namespace zelkamo
