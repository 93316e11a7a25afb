#pragma once
// The environment that a program under test starts with.

#include <string>
#include <vector>

namespace zelkamo::testing {

/// The child's environment: the parent's entries, TERM set to `term` (removed
/// when `term` is empty), LANG and LC_ALL set to C.UTF-8, LINES and COLUMNS
/// removed (curses would prefer them to the terminal's real size), and then
/// each of `extras` applied: "NAME=value" sets NAME, a bare "NAME" removes it.
std::vector<std::string> childEnvironment(const char* const* parent, const std::string& term,
                                          const std::vector<std::string>& extras);

}  // namespace zelkamo::testing
