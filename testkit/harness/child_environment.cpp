/*
 * Builds a child's list of NAME=value entries from the parent's null-terminated array, later
 * settings replacing earlier ones of the same name.
 */
#include "testkit/harness/child_environment.hpp"

#include <algorithm>
#include <string_view>

namespace zelkamo::testing {

namespace {

// Without an '=', find gives npos and substr keeps the whole entry, so "FOO" and "FOO=1" both have
// the name FOO.
std::string_view nameOf(std::string_view entry) { return entry.substr(0, entry.find('=')); }

void removeVariable(std::vector<std::string>& environment, std::string_view name) {
  std::erase_if(environment, [name](const std::string& entry) { return nameOf(entry) == name; });
}

// Removing first leaves one entry per name; a bare "FOO" only unsets FOO. The name is a view into
// entry, so entry must not be an element of environment.
void setEntry(std::vector<std::string>& environment, const std::string& entry) {
  removeVariable(environment, nameOf(entry));
  if (entry.find('=') != std::string::npos) environment.push_back(entry);
}

}  // namespace

std::vector<std::string> childEnvironment(const char* const* parent, const std::string& term,
                                          const std::vector<std::string>& extras) {
  std::vector<std::string> environment;
  for (auto entry = parent; entry != nullptr && *entry != nullptr; ++entry) environment.emplace_back(*entry);
  // An empty term leaves TERM unset unless extras supply it.
  for (std::string_view name : {"TERM", "LINES", "COLUMNS"}) removeVariable(environment, name);
  if (!term.empty()) setEntry(environment, "TERM=" + term);
  setEntry(environment, "LANG=C.UTF-8");
  setEntry(environment, "LC_ALL=C.UTF-8");
  // Applied last, so an extra can replace or unset even TERM and LC_ALL.
  for (const auto& entry : extras) setEntry(environment, entry);
  return environment;
}

}  // namespace zelkamo::testing
