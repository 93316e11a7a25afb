/*
 * Starts a shell on a pseudo-terminal in a temporary home, loads the completion and then works by
 * typing keys and reading the screen. Since the shell answers in its own time, each step waits for
 * something visible: a command for its mark in the output, an edited line for its text and the
 * cursor's place. The constructor ends at an empty prompt, and run and dropLine leave one behind
 * too, so the next keys start on a clean line.
 */
#include "tests/cli/interactive_shell.hpp"

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <system_error>

#include "tests/cli/completion_shells.hpp"

namespace zelkamo::testing {
namespace {

/// Ctrl+U: the line editors of all three drop the line typed so far.
constexpr std::string_view dropLineKey = "\x15";

/// The shell's command line: interactive, without the user's start-up files.
std::vector<std::string> shellCommand(const std::string& name) {
  if (name == "bash") return {"bash", "--norc", "--noprofile", "-i"};
  if (name == "zsh") return {"zsh", "-f", "-i"};
  if (name == "fish") {
    // Before the first prompt: "$ " as the prompt, no greeting, no suggestions from history.
    return {"fish", "--no-config", "-i", "-C",
            "function fish_prompt; printf '$ '; end; set -g fish_greeting ''; set -g fish_autosuggestion_enabled 0"};
  }
  throw std::invalid_argument("no interactive shell " + name);
}

/// What loads the completion in that shell, as its package directory would.
std::string completionLoading(const std::string& name) {
  // For zsh the order counts: compinit searches fpath for completion functions, so the directory
  // has to be in it before. Its -D keeps it from writing a dump file, and -u from asking about
  // directories it finds insecure.
  if (name == "bash") return "source '" + bashCompletionFile() + "'";
  if (name == "zsh") {
    return "unsetopt prompt_sp; fpath=('" + zshFunctionDirectory() + "' $fpath); autoload -U compinit; compinit -u -D";
  }
  return "source '" + fishCompletionFile() + "'";
}

// The home takes the configuration, data and cache directories, so the shell does not touch the
// user's own. The extra entries come last.
PtyTerminal::Options shellOptions(const std::string& home, const std::vector<std::string>& extra) {
  PtyTerminal::Options options;
  options.rows = 24;
  options.environment = {"PS1=$ ",
                         "INPUTRC=/dev/null",
                         "HISTFILE=/dev/null",
                         "XDG_CONFIG_HOME=" + home,
                         "XDG_DATA_HOME=" + home,
                         "XDG_CACHE_HOME=" + home,
                         "PATH=" + zelkamoDirectory() + ":/usr/bin:/bin"};
  options.environment.insert(options.environment.end(), extra.begin(), extra.end());
  return options;
}

}  // namespace

ShellHome::ShellHome() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zelkamo-shell-XXXXXX").string();
  // mkdtemp replaces the X characters in `pattern` itself, so the path is only known after the
  // call.
  if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
  path_ = pattern;
}

ShellHome::~ShellHome() {
  // With an error code remove_all reports failure there instead of throwing, which a destructor
  // must not do.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

// `home_` is declared before `terminal_`, so the directory exists when its path goes into the
// shell's environment.
InteractiveShell::InteractiveShell(const std::string& name, const std::vector<std::string>& environment)
    : terminal_(shellCommand(name), shellOptions(home_.path(), environment)) {
  run(completionLoading(name));
}

InteractiveShell::~InteractiveShell() {
  // Text left on the line would otherwise stand before "exit" and the shell would not leave.
  // Waiting here also lets the shell end before its home is removed.
  terminal_.send(dropLineKey);
  terminal_.send("exit\n");
  terminal_.waitForExit();
}

void InteractiveShell::run(const std::string& command) {
  // printf turns the octal escapes into a mark that the command as typed does not show.
  const std::string mark = "<done " + std::to_string(++commandsRun_) + ">";
  // Only output from here on is searched. The first command is typed with \74done 1\76 and prints
  // <done 1>, so the echo of the typed line cannot match.
  const std::size_t before = terminal_.output().size();
  terminal_.send(command + "; printf '\\74done " + std::to_string(commandsRun_) + "\\76\\n'\n");
  const bool done =
      terminal_.waitUntil([&](const PtyTerminal& t) { return t.output().find(mark, before) != std::string::npos; });
  // The mark appears before the next prompt does, so the prompt is awaited as well.
  if (!done || !lineIs(""))
    throw std::runtime_error("the shell did not carry out: " + command + "\n" + terminal_.screenText());
}

bool InteractiveShell::lineIs(const std::string& typed) {
  const std::string line = "$ " + typed;
  return terminal_.waitUntil([&line](const PtyTerminal& t) {
    // The cursor tells a blank at the end from an empty cell. For "zelkamo 57 " the line has 2 +
    // 11 = 13 characters and the cursor must be in column 14; without the last blank it would be
    // in 13. The length counts bytes, so `typed` has to be ASCII.
    return t.rowText(t.cursorRow()).rfind(line, 0) == 0 && t.cursorColumn() == static_cast<int>(line.size()) + 1;
  });
}

void InteractiveShell::dropLine() {
  terminal_.send(dropLineKey);
  if (!lineIs("")) throw std::runtime_error("the shell kept the line:\n" + terminal_.screenText());
}

}  // namespace zelkamo::testing
