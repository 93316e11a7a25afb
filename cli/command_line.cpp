#include "cli/command_line.hpp"

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "catalogue/conversion_catalogue.hpp"
#include "catalogue/known_units.hpp"
#include "cli/command_output.hpp"
#include "cli/command_request.hpp"
#include "cli/failure_messages.hpp"
#include "cli/streaming.hpp"
#include "cli/unit_lookup.hpp"
#include "cli/usage.hpp"
#include "cli/value_output.hpp"
#include "conversion/result_line.hpp"
#include "runtime/charset/cp850.hpp"
#include "runtime/charset/user_charset.hpp"
#include "runtime/errors/runtime_error.hpp"
#include "runtime/io/descriptor_streams.hpp"
#include "runtime/number_texts/parse_number.hpp"

namespace zelkamo {
namespace {

/// U+FEFF in UTF-8, which some editors write at the start of a file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

/// Writes a line of code page 850 text in the user's character set.
void writeLine(std::ostream& out, std::string_view cp850Line, const UserCharset& charset) {
  if (charset.isUtf8()) {
    writeUtf8(out, cp850Line);
  } else {
    out << charset.fromUtf8(utf8Of(cp850Line));
  }
  out.put('\n');
}

/// Writes one message line (UTF-8) on standard error in the user's character set and sends it at once.
void writeMessage(std::ostream& err, std::string_view message, const UserCharset& charset) {
  err << "zelkamo: " << charset.fromUtf8(message) << '\n';
  err.flush();
}

/// The arguments in UTF-8, read in the user's character set.
std::vector<std::string> utf8Arguments(std::span<const std::string_view> arguments, const UserCharset& charset) {
  std::vector<std::string> converted;
  converted.reserve(arguments.size());
  for (const std::string_view argument : arguments) converted.push_back(charset.toUtf8(argument));
  return converted;
}

/// Lets the output's write errors through as exceptions for the time of a run:
/// a stream buffer's own (OutputWriteError, with errno) as it threw it, a
/// refusal without one as std::ios_base::failure.
class OutputErrorsThrown {
 public:
  explicit OutputErrorsThrown(std::ostream& out) : out_(out), before_(out.exceptions()) {
    out.exceptions(before_ | std::ios::badbit);
  }
  ~OutputErrorsThrown() { out_.exceptions(before_); }
  OutputErrorsThrown(const OutputErrorsThrown&) = delete;
  OutputErrorsThrown& operator=(const OutputErrorsThrown&) = delete;

 private:
  std::ostream& out_;
  std::ios::iostate before_;
};

/// Carries out one request; results go to `out`, messages of single values to
/// `err`. Each call gives the run's exit status.
class RequestRunner {
 public:
  RequestRunner(const ConversionCatalogue& catalogue, std::istream& in, std::ostream& out, std::ostream& err,
                const UserCharset& charset, const LineDialogueStart& startLineDialogue, const ScreenStart& startScreen)
      : catalogue_(catalogue),
        in_(in),
        out_(out),
        err_(err),
        charset_(charset),
        startLineDialogue_(startLineDialogue),
        startScreen_(startScreen) {}

  int operator()(const StartScreen& request) const {
    if (!startScreen_) throw noScreenDialogue();
    return startScreen_(request);
  }

  int operator()(ShowHelp) const {
    for (const std::string_view line : helpLines()) writeLine(out_, line, charset_);
    return exitStatus::success;
  }

  int operator()(ShowVersion) const {
    writeLine(out_, versionText(), charset_);
    return exitStatus::success;
  }

  int operator()(ListConversions) const {
    for (int menuNumber = 1; menuNumber <= menuEntryCount(catalogue_); ++menuNumber) {
      writeLine(out_, conversionListLine(catalogue_, menuNumber), charset_);
    }
    return exitStatus::success;
  }

  int operator()(const RunLineDialogue& request) const {
    if (!startLineDialogue_) throw unknownOption("--lines");
    return startLineDialogue_(request, in_, out_, err_, charset_);
  }

  int operator()(const ListUnits& request) const {
    const KnownUnits units(catalogue_);
    if (request.sourceName) {
      writeTypedNames(targetUnitNames(units, *request.sourceName), "");
      return exitStatus::success;
    }
    for (const QuantityNames& group : unitNamesByQuantity(units)) {
      out_ << charset_.fromUtf8(group.quantity) << ":\n";
      writeTypedNames(group.names, "  ");
    }
    return exitStatus::success;
  }

  int operator()(const ConvertValues& request) const {
    const UnitConversion& conversion = request.conversion;
    const std::unique_ptr<ValueOutput> output = valueOutput(conversion, {request.form, request.decimalComma}, charset_);
    int status = exitStatus::success;
    for (const std::string_view value : request.values) {
      status = worseStatus(status, convertOne(conversion, *output, scanValueText(value).value(), value, std::nullopt));
    }
    return status;
  }

  int operator()(const ConvertInputLines& request) const {
    const UnitConversion& conversion = request.conversion;
    if (in_.rdbuf() == nullptr) return exitStatus::success;
    const std::unique_ptr<ValueOutput> output = valueOutput(conversion, {request.form, request.decimalComma}, charset_);
    LineReader reader(*in_.rdbuf(), out_, maximumValueLength);
    int status = exitStatus::success;
    std::size_t lineNumber = 0;
    std::string utf8Line;  // a line read in another character set, in UTF-8
    try {
      std::string_view line;
      while (reader.next(line)) {
        // An editor's byte-order mark in front of the first line is no part of it.
        if (++lineNumber == 1 && line.starts_with(byteOrderMark)) line.remove_prefix(byteOrderMark.size());
        if (!charset_.isUtf8()) {
          utf8Line = charset_.toUtf8(line);
          line = utf8Line;
        }
        if (const std::optional<ScannedNumber> number = scanValueText(line)) {
          status = worseStatus(status, convertOne(conversion, *output, *number, line, lineNumber));
        } else {
          const std::string message = invalidInputLine(line, lineNumber).what();
          output->failed(out_, line, std::nullopt, message);
          report(message);
          status = worseStatus(status, exitStatus::usageError);
        }
      }
    } catch (const InputReadError& error) {
      report(readFailure(error.code().value()));
      return exitStatus::runtimeError;
    }
    return status;
  }

 private:
  /// Writes the names that can be typed in the user's character set, one a line behind `indent`.
  void writeTypedNames(const std::vector<std::string>& names, std::string_view indent) const {
    for (const std::string& name : names) {
      if (charset_.writesExactly(name)) out_ << indent << charset_.fromUtf8(name) << '\n';
    }
  }

  /// Writes what one value text gives, its number as scanValueText read it,
  /// and reports why it has no result where it has none.
  int convertOne(const UnitConversion& conversion, ValueOutput& output, const ScannedNumber& number,
                 std::string_view valueText, std::optional<std::size_t> lineNumber) const {
    std::optional<double> read;
    try {
      read = valueOfScannedNumber(number);
      ResultLine result = resultLine(conversion, *read, output.typedValueText());
      // A value without a result (a fuel consumption of 0) is reported with the fault its conversion raised.
      if (!result.hasResult()) throw *result.fault;
      output.converted(out_, valueText, result);
    } catch (const RuntimeError& error) {
      const std::string message = conversionFailure(error, valueText, lineNumber);
      output.failed(out_, valueText, read, message);
      report(message);
      return exitStatus::runtimeError;
    }
    return exitStatus::success;
  }

  /// A message behind what standard output has so far.
  void report(std::string_view message) const {
    out_.flush();
    writeMessage(err_, message, charset_);
  }

  const ConversionCatalogue& catalogue_;
  std::istream& in_;
  std::ostream& out_;
  std::ostream& err_;
  const UserCharset& charset_;
  const LineDialogueStart& startLineDialogue_;
  const ScreenStart& startScreen_;
};

}  // namespace

int worseStatus(int status, int other) noexcept {
  if (status == exitStatus::runtimeError || other == exitStatus::runtimeError) return exitStatus::runtimeError;
  return std::max(status, other);
}

int runCommandLine(std::span<const std::string_view> arguments, std::istream& in, std::ostream& out, std::ostream& err,
                   const UserCharset& charset, const LineDialogueStart& startLineDialogue,
                   const ScreenStart& startScreen) {
  const OutputErrorsThrown thrown(out);
  try {
    const ConversionCatalogue catalogue = loadCatalogue();
    const std::vector<std::string> converted = charset.isUtf8() ? std::vector<std::string>()
                                                                : utf8Arguments(arguments, charset);
    const std::vector<std::string_view> utf8(converted.begin(), converted.end());
    const CommandRequest request = readCommandRequest(charset.isUtf8() ? arguments : utf8, catalogue);
    const int status =
        std::visit(RequestRunner(catalogue, in, out, err, charset, startLineDialogue, startScreen), request);
    out.flush();
    return status;
  } catch (const UsageError& error) {
    writeMessage(err, error.what(), charset);
    return exitStatus::usageError;
  } catch (const OutputWriteError& error) {
    writeMessage(err, writeFailure(error.code().value()), charset);
  } catch (const std::ios_base::failure&) {
    writeMessage(err, writeFailure(std::nullopt), charset);
  } catch (const RuntimeError& error) {
    // Outside a single value: the catalogue itself could not be had.
    writeMessage(err, utf8Of(runtimeErrorMessage(error.runtimeErrorNumber())), charset);
  }
  return exitStatus::runtimeError;
}

int runCommandLine(std::span<const std::string_view> arguments, const LineDialogueStart& startLineDialogue,
                   const ScreenStart& startScreen) {
  DescriptorInputBuffer inputBuffer(STDIN_FILENO);
  DescriptorOutputBuffer outputBuffer(STDOUT_FILENO);
  DescriptorOutputBuffer errorBuffer(STDERR_FILENO);
  std::istream in(&inputBuffer);
  std::ostream out(&outputBuffer);
  std::ostream err(&errorBuffer);
  return runCommandLine(arguments, in, out, err, UserCharset::ofEnvironment(), startLineDialogue, startScreen);
}

int runCommandLine(int argc, char* argv[], const LineDialogueStart& startLineDialogue, const ScreenStart& startScreen) {
  const std::span<char*> given(argv, static_cast<std::size_t>(argc));
  const std::vector<std::string_view> arguments(given.begin() + 1, given.end());
  return runCommandLine(arguments, startLineDialogue, startScreen);
}

}  // namespace zelkamo
