#include "tests/cli/command_run.hpp"

#include <sstream>
#include <string_view>

#include "cli/command_line.hpp"
#include "runtime/charset/user_charset.hpp"

namespace zelkamo {

Outcome runWith(const std::vector<std::string>& arguments, const std::string& input, const std::string& codeset) {
  const std::vector<std::string_view> views(arguments.begin(), arguments.end());
  std::istringstream in(input);
  std::ostringstream out;
  std::ostringstream err;
  const int exitCode = runCommandLine(views, in, out, err, UserCharset(codeset));
  return {out.str(), err.str(), exitCode};
}

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::vector<std::string> wordsOf(const std::string& command) {
  std::vector<std::string> words;
  std::string word;
  bool quoted = false;
  bool inWord = false;
  for (const char c : command) {
    if (c == '\'') {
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

}  // namespace zelkamo
