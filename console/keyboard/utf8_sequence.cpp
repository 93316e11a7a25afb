// Typed characters beyond ASCII arrive as UTF-8 and become code page 850 bytes.

#include "console/keyboard/key_sequence.hpp"
#include "runtime/charset/utf8.hpp"

namespace zelkamo {

SequenceStep readUtf8Sequence(std::string_view bytes) {
  const auto lead = static_cast<std::uint8_t>(bytes.front());
  const std::size_t length = utf8::sequenceLength(lead);
  if (length == 0) return SequenceStep::complete(Key::discarded());
  for (std::size_t position = 1; position < bytes.size(); ++position) {
    if (!utf8::fitsAfter(lead, position, static_cast<std::uint8_t>(bytes[position]))) return SequenceStep::rejected();
  }
  if (bytes.size() < length) return SequenceStep::incomplete();
  return SequenceStep::complete(typedCharacterKey(utf8::codePointOf(bytes)));
}

}  // namespace zelkamo
