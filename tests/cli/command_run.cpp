/*
 * Runs the program's command line on string streams and cuts texts into lines, words or parts, so
 * that tests can compare them piece by piece. The helpers keep no state between calls.
 */
#include "tests/cli/command_run.hpp"

#include <sstream>
#include <string_view>

#include "cli/command_line.hpp"
#include "runtime/charset/user_charset.hpp"

namespace zelkamo {

Outcome runWith(const std::vector<std::string>& arguments, const std::string& input, const std::string& codeset) {
  // The views point into the strings of `arguments`, which outlive the call.
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = runCommandLine(views, in, out, err, UserCharset(codeset));
  return {out.str(), err.str(), exitCode};
}

// A line feed at the end adds no empty line, but an empty line inside the text is kept: "a\n\nb\n"
// gives "a", "" and "b".
std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// `inWord` is kept apart from `word` so that two quotes with nothing between them still give an
// empty word. Quotes join with what touches them: a 'b c'd gives "a" and "b cd". Without a closing
// quote the rest belongs to the last word.
std::vector<std::string> wordsOf(const std::string& command, char quote) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  bool inWord = false;
  for (const char c : command) {
    if (c == quote) {
      quoted = !quoted;
      inWord = true;
    } else if (c == ' ' && !quoted) {
      if (inWord) words.push_back(word);
      word.clear();
      inWord = false;
    } else {
      word += c;
      inWord = true;
    }
  }
  if (inWord) words.push_back(word);
  return words;
}

// An empty text gives one empty part, and a separator at the end gives an empty last part: "a,b,"
// at "," gives "a", "b" and "". The separator must not be empty, or `at` would not advance.
std::vector<std::string> splitAt(const std::string& text, const std::string& separator) {
  std::vector<std::string> parts;
  for (std::size_t at = 0;;) {
    const std::size_t next = text.find(separator, at);
    parts.push_back(text.substr(at, next - at));
    if (next == std::string::npos) return parts;
    at = next + separator.size();
  }
}

}  // namespace zelkamo
