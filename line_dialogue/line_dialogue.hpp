#pragma once
// The dialogue of the screen, line by line, for terminals that cannot place
// the cursor and for whoever asks for it ("--lines"): the menu as a list, its
// prompt, then the conversion's heading and value prompt, each answer read as
// a line. No cursor movement, no colours: the terminal's own line editing serves.

#include <istream>
#include <ostream>
#include <streambuf>
#include <string>
#include <string_view>

#include "cli/command_request.hpp"
#include "runtime/charset/user_charset.hpp"

namespace zelkamo {

/// How the line dialogue writes.
struct LineDialogueOptions {
  int columns = 80;           ///< the width that the menu's lines fit
  bool answersEchoed = true;  ///< the terminal shows each answer and its line end; else a line end follows each answer
  bool decimalComma = false;  ///< "--comma": the result lines' numbers with a decimal comma
};

/// The options for the dialogue that `request` asks for on the process's
/// standard streams: the width from COLUMNS, else from the window of a
/// terminal on standard output, else 80; answers echoed where standard input
/// is a terminal. The command line's output options reach the dialogue here.
LineDialogueOptions lineDialogueOptions(const RunLineDialogue& request);

/// Runs the dialogue and gives its exit status. Texts are written to `out` in
/// `charset`; messages go to `err`, one line each with "zelkamo: " in front,
/// after `out` has been flushed. At the menu an empty line, a line holding Esc
/// or the end of the input ends the dialogue; a valid number leads to its
/// conversion, anything else is refused with a message and asked for again.
/// At the value prompt a value gives its result line (that of the screen,
/// without the blank behind it; the reason where it has no result) and the
/// prompt again; a line that is no value is refused with the command line's
/// message; an empty line or Esc goes back to the menu, the end of the input
/// ends the dialogue. Status 0; 1 when a value could not be converted (its
/// message stands in place of its line) or the input could not be read. Write
/// errors of `out` pass through as it throws them.
int runLineDialogue(const LineDialogueOptions& options, std::streambuf& in, std::ostream& out, std::ostream& err,
                    const UserCharset& charset);

/// The same for the command line's "--lines" (a LineDialogueStart), with lineDialogueOptions.
int startLineDialogue(const RunLineDialogue& request, std::istream& in, std::ostream& out, std::ostream& err,
                      const UserCharset& charset);

}  // namespace zelkamo
