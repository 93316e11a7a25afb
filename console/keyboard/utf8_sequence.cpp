// Typed characters beyond ASCII arrive as UTF-8 and become code page 850 bytes.

#include "console/keyboard/key_sequence.hpp"

namespace zelkamo {
namespace {

// The length of the sequence that a lead byte begins, or 0 when the byte cannot
// begin one (a continuation byte, an overlong lead C0/C1, or F5 and above).
std::size_t sequenceLength(std::uint8_t lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// Whether `byte` may stand at `position` (from 1) after `lead`. The narrower
// ranges after E0, ED, F0 and F4 refuse overlong forms, surrogates and code
// points beyond U+10FFFF.
bool fitsAfter(std::uint8_t lead, std::size_t position, std::uint8_t byte) {
  std::uint8_t lowest = 0x80;
  std::uint8_t highest = 0xBF;
  if (position == 1) {
    if (lead == 0xE0) lowest = 0xA0;
    if (lead == 0xED) highest = 0x9F;
    if (lead == 0xF0) lowest = 0x90;
    if (lead == 0xF4) highest = 0x8F;
  }
  return byte >= lowest && byte <= highest;
}

char32_t codePointOf(std::string_view bytes) {
  const auto lead = static_cast<std::uint8_t>(bytes.front());
  const unsigned leadBits = 7U - static_cast<unsigned>(bytes.size());
  auto code = static_cast<char32_t>(lead & ((1U << leadBits) - 1U));
  for (const char byte : bytes.substr(1)) {
    code = (code << 6U) | (static_cast<std::uint8_t>(byte) & 0x3FU);
  }
  return code;
}

}  // namespace

SequenceStep readUtf8Sequence(std::string_view bytes) {
  const auto lead = static_cast<std::uint8_t>(bytes.front());
  const std::size_t length = sequenceLength(lead);
  if (length == 0) return SequenceStep::complete(Key::discarded());
  for (std::size_t position = 1; position < bytes.size(); ++position) {
    if (!fitsAfter(lead, position, static_cast<std::uint8_t>(bytes[position]))) return SequenceStep::rejected();
  }
  if (bytes.size() < length) return SequenceStep::incomplete();
  return SequenceStep::complete(typedCharacterKey(codePointOf(bytes)));
}

}  // namespace zelkamo
