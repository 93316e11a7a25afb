#include "line_dialogue/line_dialogue.hpp"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "catalogue/conversion_catalogue.hpp"
#include "catalogue/menu_texts.hpp"
#include "cli/command_line.hpp"
#include "cli/command_output.hpp"
#include "cli/command_request.hpp"
#include "cli/failure_messages.hpp"
#include "cli/streaming.hpp"
#include "cli/usage.hpp"
#include "conversion/conversion_texts.hpp"
#include "conversion/decimal_comma.hpp"
#include "conversion/result_line.hpp"
#include "conversion/unit_conversion.hpp"
#include "line_dialogue/line_menu.hpp"
#include "runtime/charset/cp850.hpp"
#include "runtime/errors/runtime_error.hpp"
#include "runtime/io/descriptor_streams.hpp"
#include "runtime/number_texts/parse_number.hpp"

namespace zelkamo {
namespace {

/// A line holding this character is Esc typed at the terminal.
constexpr char escapeCharacter = '\x1b';

/// How a prompt was answered.
enum class AnswerKind {
  Text,        ///< a line with something on it
  Leave,       ///< an empty line (or only blanks), or a line holding Esc
  InputEnded,  ///< no line: the input has ended
};

struct Answer {
  AnswerKind kind;
  std::string_view text;  ///< with AnswerKind::Text: the line in UTF-8
};

template <std::size_t Count>
std::string joined(const std::array<std::string_view, Count>& texts) {
  std::string text;
  for (const std::string_view piece : texts) text += piece;
  return text;
}

/// One run of the dialogue, from the first menu to its end.
class LineSession {
 public:
  LineSession(const LineDialogueOptions& options, std::streambuf& in, std::ostream& out, std::ostream& err,
              const UserCharset& charset)
      : options_(options), reader_(in, out, maximumValueLength), out_(out), err_(err), charset_(charset) {}

  int run() {
    try {
      while (const std::optional<std::int16_t> choice = takeMenuChoice()) {
        if (!convertUntilBack(*choice)) break;
        out_ << '\n';
      }
    } catch (const InputReadError& error) {
      report(readFailure(error.code().value()));
      status_ = exitStatus::runtimeError;
    }
    out_.flush();
    return status_;
  }

 private:
  int entryCount() const { return menuEntryCount(catalogue_); }

  /// The menu and its prompt until an answer names an entry; nullopt when the user leaves.
  std::optional<std::int16_t> takeMenuChoice() {
    for (const std::string& line : menuLines(catalogue_, options_.columns, charset_)) out_ << line << '\n';
    out_ << '\n';
    const std::string prompt =
        std::string(menuPromptLead) + std::to_string(entryCount()) + ")" + std::string(menuPromptTail) + " ";
    for (;;) {
      const Answer answer = ask(prompt);
      if (answer.kind != AnswerKind::Text) return std::nullopt;
      if (const std::optional<std::int16_t> choice = menuChoiceOf(answer.text, menuEntryCount(catalogue_))) {
        return choice;
      }
      report(invalidMenuNumberText(answer.text, entryCount()));
    }
  }

  /// The heading, then value after value until the user goes back to the menu
  /// (true) or the input ends (false).
  bool convertUntilBack(std::int16_t menuNumber) {
    const MenuConversion conversion = menuConversion(catalogue_, menuNumber);
    out_ << '\n';
    writeLine(joined(headingTexts(conversion)));
    const std::string prompt = joined(valuePromptTexts(conversion));
    ResultLineWriter writer(menuEntryConversion(catalogue_, menuNumber), ResultForm::WholeLine, charset_);
    for (;;) {
      const Answer answer = ask(prompt);
      if (answer.kind != AnswerKind::Text) return answer.kind == AnswerKind::Leave;
      const std::optional<ScannedNumber> number = scanValueText(answer.text);
      if (!number) {
        report(invalidValue(answer.text).what());
        continue;
      }
      try {
        ResultLine line = resultLine(conversion, valueOfScannedNumber(*number));
        if (options_.decimalComma) useDecimalComma(line);
        writer.write(out_, line);
      } catch (const RuntimeError& error) {
        report(conversionFailure(error, answer.text));
        status_ = exitStatus::runtimeError;
      }
    }
  }

  /// Writes the prompt and reads its answer. The prompt's line is ended by the
  /// answer's: the terminal's echo, or a line end written here.
  Answer ask(std::string_view cp850Prompt) {
    write(cp850Prompt);
    std::string_view line;
    if (!reader_.next(line)) {
      out_ << '\n';
      return {AnswerKind::InputEnded, {}};
    }
    if (!options_.answersEchoed) out_ << '\n';
    if (line.find_first_not_of(" \t") == std::string_view::npos || line.find(escapeCharacter) != line.npos) {
      return {AnswerKind::Leave, {}};
    }
    if (!charset_.isUtf8()) {
      utf8Line_ = charset_.toUtf8(line);
      line = utf8Line_;
    }
    return {AnswerKind::Text, line};
  }

  void write(std::string_view cp850Text) { out_ << charset_.fromUtf8(utf8Of(cp850Text)); }

  void writeLine(std::string_view cp850Text) {
    write(cp850Text);
    out_ << '\n';
  }

  /// A message behind what standard output has so far.
  void report(std::string_view utf8Message) {
    out_.flush();
    err_ << "zelkamo: " << charset_.fromUtf8(utf8Message) << '\n';
    err_.flush();
  }

  const LineDialogueOptions& options_;
  const ConversionCatalogue catalogue_ = loadCatalogue();
  LineReader reader_;
  std::ostream& out_;
  std::ostream& err_;
  const UserCharset& charset_;
  std::string utf8Line_;  ///< an answer read in another character set, in UTF-8
  int status_ = exitStatus::success;
};

}  // namespace

int runLineDialogue(const LineDialogueOptions& options, std::streambuf& in, std::ostream& out, std::ostream& err,
                    const UserCharset& charset) {
  return LineSession(options, in, out, err, charset).run();
}

int startLineDialogue(const RunLineDialogue& request, std::istream& in, std::ostream& out, std::ostream& err,
                      const UserCharset& charset) {
  if (in.rdbuf() == nullptr) return exitStatus::success;
  return runLineDialogue(lineDialogueOptions(request), *in.rdbuf(), out, err, charset);
}

}  // namespace zelkamo
