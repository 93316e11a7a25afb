/*
 * Asks bash, fish and zsh which words they offer for a typed line and brings the answers into one
 * form, a list of plain words. For bash and fish each question starts a new process whose output
 * is read line by line. For zsh one interactive session serves all questions: Tab is pressed on
 * its terminal, and the words come back through a file that its completion writes. The factory
 * picks the class by the shell's name, and the test fixture skips shells that PATH does not hold.
 */
#include "tests/cli/completion_shells.hpp"

#include <stdlib.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "tests/cli/interactive_shell.hpp"
#include "tests/cli/piped_process.hpp"
#include "tests/support/temporary_file.hpp"

namespace zelkamo::testing {
namespace {

std::vector<std::string> linesOf(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

/// The standard output of a command that has to succeed.
std::string outputOf(const std::vector<std::string>& argv) {
  PipedProcess process(argv);
  process.closeInput();
  const int status = process.waitForExit();
  // A failed shell must not look like one that offers no words, so its status and error output go
  // into the exception.
  if (status != 0) {
    throw std::runtime_error(argv.front() + " ended with status " + std::to_string(status) + ": " +
                             process.errorOutput());
  }
  return process.remainingOutput();
}

class NonInteractiveBash final : public CompletingShell {
 public:
  std::string name() const override { return "bash"; }

  std::vector<std::string> candidates(const std::string& line) override {
    return linesOf(outputOf(
        {"bash", "--norc", "--noprofile", ZELKAMO_BASH_CANDIDATES, ZELKAMO_BINARY, bashCompletionFile(), line}));
  }
};

class NonInteractiveFish final : public CompletingShell {
 public:
  std::string name() const override { return "fish"; }

  /// fish's own "complete -C", in a home of its own; each line is "word" or "word<Tab>description".
  std::vector<std::string> candidates(const std::string& line) override {
    // The file and the line go in as $argv[1] and $argv[2], so blanks and quotes in the line need
    // no escaping for the script. An offer without a tab is kept whole, since find then returns
    // npos.
    std::vector<std::string> words;
    for (const std::string& offered :
         linesOf(outputOf({"env", "PATH=" + zelkamoDirectory() + ":/usr/bin:/bin", "XDG_CONFIG_HOME=" + home_.path(),
                           "XDG_DATA_HOME=" + home_.path(), "fish", "--no-config", "-c",
                           "source $argv[1]; and complete -C $argv[2]", fishCompletionFile(), line}))) {
      words.push_back(offered.substr(0, offered.find('\t')));
    }
    return words;
  }

 private:
  // Lives as long as the object, so successive questions share one home.
  ShellHome home_;
};

/// zsh at Tab on a terminal, noting the words its completion adds (zsh_candidates.zsh).
class TerminalZsh final : public CompletingShell {
 public:
  TerminalZsh() : shell_("zsh", {"ZELKAMO_CANDIDATES=" + noted_.path()}) {
    // No list and no question under the line: only the words are wanted.
    shell_.run("source '" ZELKAMO_ZSH_CANDIDATES "'; unsetopt auto_list list_ambiguous; setopt no_beep");
  }

  std::string name() const override { return "zsh"; }

  std::vector<std::string> candidates(const std::string& line) override {
    // Empties the file first; otherwise the "<end>" of the question before would end the wait at
    // once, with the old words.
    std::ofstream(noted_.path(), std::ios::trunc).flush();
    shell_.terminal().send(line + "\t");
    const bool noted = shell_.terminal().waitUntil([this](const PtyTerminal&) {
      const std::string text = noted_.content();
      return text.ends_with("<end>\n");
    });
    if (!noted) throw std::runtime_error("zsh noted no candidates for " + line);
    // The next question is typed into the same session and needs an empty prompt.
    shell_.dropLine();
    std::vector<std::string> words = linesOf(noted_.content());
    // Takes off the "<end>" line, which is a mark and no candidate.
    words.pop_back();
    return words;
  }

 private:
  // Declared before `shell_`, because its path goes into the shell's environment; it is also
  // destroyed after the shell has ended.
  TemporaryFile noted_;
  InteractiveShell shell_;
};

}  // namespace

// Takes the directories of PATH in order and stops at the first that holds an executable entry of
// that name. With PATH unset it looks in /usr/bin and /bin.
bool shellInstalled(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::istringstream directories(path != nullptr ? path : "/usr/bin:/bin");
  for (std::string directory; std::getline(directories, directory, ':');) {
    if (::access((directory + "/" + name).c_str(), X_OK) == 0) return true;
  }
  return false;
}

// A skip in SetUp keeps the test body from running, so no test tries to start a missing shell.
void EachShell::SetUp() {
  if (!shellInstalled(GetParam())) GTEST_SKIP() << GetParam() << " is not installed (scripts/install-deps.sh --tests)";
}

std::string shellOfCase(const ::testing::TestParamInfo<std::string>& testCase) { return testCase.param; }

std::unique_ptr<CompletingShell> completingShell(const std::string& name) {
  if (name == "bash") return std::make_unique<NonInteractiveBash>();
  if (name == "fish") return std::make_unique<NonInteractiveFish>();
  if (name == "zsh") return std::make_unique<TerminalZsh>();
  throw std::invalid_argument("no completion for the shell " + name);
}

std::string zelkamoDirectory() { return std::filesystem::path(ZELKAMO_BINARY).parent_path().string(); }

std::string bashCompletionFile() { return ZELKAMO_BASH_COMPLETION; }
std::string fishCompletionFile() { return ZELKAMO_FISH_COMPLETION; }
std::string zshFunctionDirectory() { return ZELKAMO_ZSH_FUNCTIONS; }

}  // namespace zelkamo::testing
