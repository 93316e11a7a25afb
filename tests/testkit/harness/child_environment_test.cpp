/*
 * Checks how the environment of a child process is put together from the parent's entries, the
 * terminal name and the extras of a test. Each case builds one environment and looks up just the
 * names it lists, where nullopt means that the name must be absent.
 */
#include "testkit/harness/child_environment.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

namespace {

using zelkamo::testing::childEnvironment;

// The value of NAME in the environment, nullopt when it is absent; fails on duplicates.
std::optional<std::string> valueOf(const std::vector<std::string>& environment, const std::string& name) {
  std::optional<std::string> value;
  for (const auto& entry : environment) {
    // Looking for "NAME=" at position 0 only keeps a name from matching a longer one or a value.
    if (entry.rfind(name + "=", 0) != 0) continue;
    EXPECT_FALSE(value.has_value()) << name << " appears twice";
    // Everything after the first equals sign is the value, so KEEP=x=y gives "x=y".
    value = entry.substr(name.size() + 1);
  }
  return value;
}

// Ends with a null pointer, like the environ array. TERM, LINES, COLUMNS and LC_ALL are there to
// be replaced or dropped, PATH and KEEP to be passed on.
const char* const parent[] = {"PATH=/bin", "TERM=dumb", "LINES=10", "COLUMNS=20", "LC_ALL=de_DE", "KEEP=x=y", nullptr};

TEST(ChildEnvironment, DefaultsAndOverrides) {
  struct Case {
    const char* name;
    std::string term;
    std::vector<std::string> extras;
    std::vector<std::pair<std::string, std::optional<std::string>>> expected;
  };
  const std::vector<Case> cases = {
      {"defaults",
       "xterm-256color",
       {},
       {{"PATH", "/bin"},
        {"KEEP", "x=y"},
        {"TERM", "xterm-256color"},
        {"LANG", "C.UTF-8"},
        {"LC_ALL", "C.UTF-8"},
        {"LINES", std::nullopt},
        {"COLUMNS", std::nullopt}}},
      {"no TERM", "", {}, {{"TERM", std::nullopt}}},
      {"extras override the defaults",
       "xterm",
       {"LANG=de_DE.UTF-8", "TERM=linux", "LINES=50"},
       {{"LANG", "de_DE.UTF-8"}, {"TERM", "linux"}, {"LINES", "50"}, {"LC_ALL", "C.UTF-8"}}},
      {"a bare name removes", "xterm", {"LC_ALL", "PATH"}, {{"LC_ALL", std::nullopt}, {"PATH", std::nullopt}}},
      {"empty value is kept", "xterm", {"EMPTY="}, {{"EMPTY", ""}}},
  };
  for (const auto& testCase : cases) {
    auto environment = childEnvironment(parent, testCase.term, testCase.extras);
    for (const auto& [name, value] : testCase.expected)
      EXPECT_EQ(valueOf(environment, name), value) << testCase.name << ": " << name;
  }
}

}  // namespace
