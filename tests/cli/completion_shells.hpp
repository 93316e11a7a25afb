#pragma once
// The shells with zelkamo's completion loaded, asked what they offer for a
// command line typed up to its end: bash and fish as they compute it without
// a terminal, zsh as it completes on a pseudo-terminal at Tab.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace zelkamo::testing {

/// One shell with the completion file of zelkamo loaded.
class CompletingShell {
 public:
  virtual ~CompletingShell() = default;

  /// The shell's name, "bash", "zsh" or "fish".
  virtual std::string name() const = 0;

  /// The words the completion offers for `line` ("zelkamo 5", "zelkamo km/h "),
  /// in the order it gives them, each as a word without its description.
  virtual std::vector<std::string> candidates(const std::string& line) = 0;
};

/// Whether the shell of that name is installed (in PATH).
bool shellInstalled(const std::string& name);

/// The shell of that name ("bash", "zsh" or "fish") with the completion of
/// the build's zelkamo; zelkamo's directory comes first in its PATH.
std::unique_ptr<CompletingShell> completingShell(const std::string& name);

/// A test run in each shell ("bash", "zsh", "fish"), skipped with the reason
/// where the shell is not installed.
class EachShell : public ::testing::TestWithParam<std::string> {
 protected:
  void SetUp() override;
};

/// The shells that zelkamo has a completion for.
inline const std::vector<std::string> completionShells = {"bash", "zsh", "fish"};

/// The name of a case of EachShell: its shell.
std::string shellOfCase(const ::testing::TestParamInfo<std::string>& testCase);

/// The directory of the zelkamo under test, for a shell's PATH.
std::string zelkamoDirectory();

/// Where the completion files are: bash's and fish's own, and the directory
/// that holds zsh's as _zelkamo (for fpath).
std::string bashCompletionFile();
std::string fishCompletionFile();
std::string zshFunctionDirectory();

}  // namespace zelkamo::testing
