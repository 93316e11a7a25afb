// The man page against the program: each of its examples writes what the page
// shows, and every unit name its section EINHEITEN shows in bold is a name the
// program takes (a bold "zelkamo ..." there is a call that converts).
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/cli/command_run.hpp"
#include "tests/cli/piped_process.hpp"

namespace zelkamo {
namespace {

/// The lines of the man page's source.
std::vector<std::string> manPageLines() {
  std::ifstream file(ZELKAMO_MAN_PAGE);
  std::ostringstream text;
  text << file.rdbuf();
  return linesOf(text.str());
}

/// The lines of a section, from its ".SH NAME" to the next ".SH".
std::vector<std::string> section(const std::vector<std::string>& lines, const std::string& name) {
  std::vector<std::string> inside;
  bool in = false;
  for (const std::string& line : lines) {
    if (line.starts_with(".SH"))
      in = line == ".SH " + name;
    else if (in)
      inside.push_back(line);
  }
  return inside;
}

void replaceAll(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
    text.replace(at, from.size(), to);
  }
}

/// The text as the page shows it: the escapes it uses replaced.
std::string shown(std::string text) {
  replaceAll(text, "\\-", "-");
  replaceAll(text, "\\(aq", "'");
  replaceAll(text, "\\(dq", "\"");
  replaceAll(text, "\\e", "\\");
  return text;
}

/// The bold texts of the lines: all of a ".B" line, every other argument of
/// ".BR" (from the first) and ".RB" (from the second).
std::vector<std::string> boldTexts(const std::vector<std::string>& lines) {
  std::vector<std::string> bold;
  for (const std::string& line : lines) {
    const std::size_t blank = line.find(' ');
    const std::string macro = line.substr(0, blank);
    const std::vector<std::string> arguments = wordsOf(blank == std::string::npos ? "" : line.substr(blank + 1), '"');
    if (macro == ".B") {
      std::string joined;
      for (const std::string& argument : arguments) joined += (joined.empty() ? "" : " ") + argument;
      bold.push_back(shown(joined));
    } else if (macro == ".BR" || macro == ".RB") {
      for (std::size_t i = macro == ".BR" ? 0 : 1; i < arguments.size(); i += 2) bold.push_back(shown(arguments[i]));
    }
  }
  return bold;
}

TEST(ManPage, EveryBoldUnitNameOfItsUnitsIsTakenAndEveryCallConverts) {
  const std::vector<std::string> bold = boldTexts(section(manPageLines(), "EINHEITEN"));
  ASSERT_GT(bold.size(), 50u) << "the section EINHEITEN";
  for (const std::string& text : bold) {
    if (text.starts_with("zelkamo ")) {
      std::vector<std::string> words = wordsOf(text);
      words.erase(words.begin());
      const Outcome call = runWith(words);
      EXPECT_EQ(call.exitCode, 0) << text << ": " << call.err;
    } else {
      const Outcome names = runWith({"--units", text});
      EXPECT_EQ(names.exitCode, 0) << text << ": " << names.err;
    }
  }
}

/// The directory of a path, without its last "/".
std::string directoryOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

TEST(ManPage, ExamplesWriteWhatThePageShows) {
  const std::vector<std::string> lines = section(manPageLines(), "BEISPIELE");
  struct Example {
    std::string command;
    std::string output;
  };
  std::vector<Example> examples;
  for (const std::string& line : lines) {
    if (line.starts_with(".")) continue;
    if (line.starts_with("$ ")) {
      examples.push_back({shown(line.substr(2)), ""});
    } else if (!examples.empty()) {
      examples.back().output += shown(line) + "\n";
    }
  }
  ASSERT_GE(examples.size(), 8u);
  const std::string environment =
      "PATH='" + directoryOf(ZELKAMO_BINARY) + "':$PATH; LC_ALL=C.UTF-8; export PATH LC_ALL; exec 2>&1; ";
  for (const Example& example : examples) {
    testing::PipedProcess shell({"/bin/sh", "-c", environment + example.command});
    shell.waitForExit();
    EXPECT_EQ(shell.remainingOutput(), example.output) << example.command;
  }
}

}  // namespace
}  // namespace zelkamo
