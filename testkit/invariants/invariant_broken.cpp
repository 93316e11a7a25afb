/*
 * Builds the texts a failed check reports: the message, and escaped bytes or a double as context.
 */
#include "testkit/invariants/invariant_broken.hpp"

#include <array>
#include <cstdio>

namespace zelkamo::fuzzing {
namespace {

std::string message(std::string_view what, std::string_view context) {
  std::string text = "invariant broken: ";
  text += what;
  if (!context.empty()) {
    text += " [";
    text += context;
    text += "]";
  }
  return text;
}

}  // namespace

InvariantBroken::InvariantBroken(std::string_view what, std::string_view context)
    : std::logic_error(message(what, context)) {}

std::string printable(std::string_view bytes) {
  constexpr std::array<char, 16> hexDigits = {'0', '1', '2', '3', '4', '5', '6', '7',
                                              '8', '9', 'A', 'B', 'C', 'D', 'E', 'F'};
  std::string text;
  for (const char byte : bytes) {
    // Unsigned, 0xE9 is 233 and yields E and 9; a negative char would index outside hexDigits.
    const auto code = static_cast<unsigned char>(byte);
    // The backslash is escaped too, as \x5C, so input spelling out \x1B differs from a real escape
    // byte.
    if (code >= 0x20 && code < 0x7F && code != '\\') {
      text.push_back(byte);
    } else {
      text += "\\x";
      text.push_back(hexDigits[code >> 4U]);
      text.push_back(hexDigits[code & 0x0FU]);
    }
  }
  return text;
}

std::string describe(double value) {
  std::array<char, 64> text{};
  // 17 significant digits tell any two finite doubles apart.
  std::snprintf(text.data(), text.size(), "%.17g (%a)", value, value);
  return text.data();
}

}  // namespace zelkamo::fuzzing
