#pragma once
// The command line run in-process on string streams, for the tests that
// check what it writes for given arguments and input.

#include <string>
#include <vector>

namespace zelkamo {

/// What one run wrote and returned.
struct Outcome {
  std::string out;
  std::string err;
  int exitCode;
};

/// A run in-process; arguments, input and outputs in the character set `codeset`.
Outcome runWith(const std::vector<std::string>& arguments, const std::string& input = "",
                const std::string& codeset = "UTF-8");

/// The lines of a text, each without its line feed.
std::vector<std::string> linesOf(const std::string& text);

/// The words of a command line split at blanks, with parts between two
/// `quote` characters kept whole: as a shell splits 'single quotes', or with
/// '"' as a man page's macro splits its arguments.
std::vector<std::string> wordsOf(const std::string& command, char quote = '\'');

/// The parts of a text between the separators.
std::vector<std::string> splitAt(const std::string& text, const std::string& separator);

}  // namespace zelkamo
