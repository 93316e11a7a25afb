// The shape of escape sequences: where a control or single-shift sequence
// ends, and the two forms with bytes after their final byte (the Linux
// console's F1 to F5 and the X10 mouse report, in bytes or in UTF-8).

#include <optional>

#include "console/keyboard/escape_sequence_keys.hpp"
#include "console/keyboard/key_sequence.hpp"
#include "console/keyboard/scan_codes.hpp"
#include "runtime/charset/utf8.hpp"

namespace zelkamo {
namespace {

std::uint8_t byteAt(std::string_view bytes, std::size_t index) { return static_cast<std::uint8_t>(bytes[index]); }
bool isFinalByte(std::uint8_t byte) { return byte >= 0x40 && byte <= 0x7E; }
bool isPrintable(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x7E; }
// Parameter bytes 0x30 to 0x3F and intermediate bytes 0x20 to 0x2F.
bool isParameterOrIntermediate(std::uint8_t byte) { return byte >= 0x20 && byte <= 0x3F; }
bool isDigits(std::string_view text) {
  return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
}

// "Esc [ [ A" to "Esc [ [ E": the Linux console's F1 to F5.
SequenceStep readLinuxFunctionKey(std::string_view rest) {
  if (rest.empty()) return SequenceStep::incomplete();
  const std::uint8_t letter = byteAt(rest, 0);
  if (letter >= 'A' && letter <= 'E') {
    const auto key = static_cast<NamedKey>(static_cast<int>(NamedKey::F1) + (letter - 'A'));
    return SequenceStep::complete(Key::extended(*scanCodeOf(key, KeyModifier::None)));
  }
  return isPrintable(letter) ? SequenceStep::complete(Key::discarded()) : SequenceStep::rejected();
}

/// How many bytes of `rest` one value of a mouse report takes from `index`
/// on: a UTF-8 character where a lead byte from 0xC2 up begins one (the form
/// of mode 1005, for values above 95), else the byte by itself (X10's form).
/// Nullopt while the bytes so far may still become a character.
std::optional<std::size_t> mouseValueLength(std::string_view rest, std::size_t index) {
  const std::uint8_t lead = byteAt(rest, index);
  const std::size_t length = utf8::sequenceLength(lead);
  std::size_t fitting = 1;
  while (fitting < length && index + fitting < rest.size() &&
         utf8::fitsAfter(lead, fitting, byteAt(rest, index + fitting))) {
    ++fitting;
  }
  if (length > 1 && fitting == length) return length;
  if (length > 1 && index + fitting == rest.size()) return std::nullopt;
  return 1;
}

// "Esc [ M" and three values of button and position, each from 32 up, as
// bytes or as UTF-8 characters: read to their end, so that none becomes a key.
SequenceStep readX10MouseReport(std::string_view rest) {
  constexpr int values = 3;
  std::size_t index = 0;
  for (int value = 0; value < values; ++value) {
    if (index == rest.size()) return SequenceStep::incomplete();
    if (byteAt(rest, index) < 0x20) return SequenceStep::rejected();
    const std::optional<std::size_t> length = mouseValueLength(rest, index);
    if (!length) return SequenceStep::incomplete();
    index += *length;
  }
  // Only a raw lead byte as the last value can leave a byte over: it begins the next key.
  return index == rest.size() ? SequenceStep::complete(Key::discarded()) : SequenceStep::rejected();
}

// What follows "Esc [".
SequenceStep readControlSequence(std::string_view body) {
  if (body.empty()) return SequenceStep::incomplete();
  if (body.front() == '[') return readLinuxFunctionKey(body.substr(1));
  if (body.front() == 'M') return readX10MouseReport(body.substr(1));
  for (std::size_t index = 0; index < body.size(); ++index) {
    const std::uint8_t byte = byteAt(body, index);
    // rxvt ends Shift+key with "$", which is otherwise an intermediate byte.
    const bool rxvtShift = byte == '$' && isDigits(body.substr(0, index));
    if (isFinalByte(byte) || rxvtShift) {
      return SequenceStep::complete(controlSequenceKey(body.substr(0, index), static_cast<char>(byte)));
    }
    if (!isParameterOrIntermediate(byte)) return SequenceStep::rejected();
  }
  return SequenceStep::incomplete();
}

// What follows "Esc O": digits and semicolons, then the final byte.
SequenceStep readSingleShift(std::string_view body) {
  for (std::size_t index = 0; index < body.size(); ++index) {
    const std::uint8_t byte = byteAt(body, index);
    if (isFinalByte(byte)) {
      return SequenceStep::complete(singleShiftKey(body.substr(0, index), static_cast<char>(byte)));
    }
    if (!((byte >= '0' && byte <= '9') || byte == ';')) return SequenceStep::rejected();
  }
  return SequenceStep::incomplete();
}

// Esc and a typed character beyond ASCII: Alt with it, a key the PC does not have.
SequenceStep readAltUtf8(std::string_view character) {
  const SequenceStep step = readUtf8Sequence(character);
  return step.state == SequenceStep::State::Complete ? SequenceStep::complete(Key::discarded()) : step;
}

// What follows the first of two Escs that arrive together. Terminals that send
// Alt as an Esc in front send Alt+Esc as Esc Esc and Alt with a cursor or
// function key as Esc before its sequence: keys the PC does not have. Any
// other byte ends Alt+Esc and begins the next key. Two Escs pressed apart
// never meet here: the delay makes the first a key of its own.
SequenceStep readAltEscape(std::string_view afterFirst) {
  if (afterFirst.size() == 1) return SequenceStep::incomplete();
  const std::uint8_t third = byteAt(afterFirst, 1);
  if (third != '[' && third != 'O') return SequenceStep::rejected();
  const SequenceStep step = readEscapeSequence(afterFirst);
  return step.state == SequenceStep::State::Complete ? SequenceStep::complete(Key::discarded()) : step;
}

}  // namespace

SequenceStep readEscapeSequence(std::string_view bytes) {
  if (bytes.size() == 1) return SequenceStep::incomplete();
  const std::uint8_t second = byteAt(bytes, 1);
  if (second == '[') return readControlSequence(bytes.substr(2));
  if (second == 'O') return readSingleShift(bytes.substr(2));
  if (second == escapeByte) return readAltEscape(bytes.substr(1));
  if (second >= 0x80) return readAltUtf8(bytes.substr(1));
  // Esc before a byte is that key with Alt: letters, digits, "-" and "=" have
  // scan codes; Alt+Enter, Alt+Backspace, Alt+Tab and the like do not.
  const auto scanCode = altScanCodeOf(static_cast<char>(second));
  return SequenceStep::complete(scanCode ? Key::extended(*scanCode) : Key::discarded());
}

}  // namespace zelkamo
