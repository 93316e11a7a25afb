#pragma once
// The texts of "--help" and "--version".

#include <span>
#include <string>
#include <string_view>

namespace zelkamo {

/// The lines of the short German usage, code page 850 bytes, without line ends.
std::span<const std::string_view> helpLines() noexcept;

/// "zelkamo " and the project's version, e.g. "zelkamo 1.0.0".
std::string versionText();

}  // namespace zelkamo
