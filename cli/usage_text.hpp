#pragma once
// The texts of "--help" and "--version".

#include <string>
#include <string_view>

namespace zelkamo {

/// The short German usage, code page 850 bytes, each line ended by a line feed.
std::string_view helpText() noexcept;

/// "zelkamo " and the project's version, e.g. "zelkamo 1.0.0".
std::string versionText();

}  // namespace zelkamo
