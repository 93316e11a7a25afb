// Byte chunks at arbitrary times through KeyDecoder, and its keys through Keyboard.
#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "console/keyboard/key_decoder.hpp"
#include "console/keyboard/keyboard.hpp"
#include "testkit/invariants/fuzz_input.hpp"
#include "testkit/invariants/invariant_broken.hpp"
#include "testkit/invariants/invariants.hpp"
#include "testkit/invariants/keyboard_model.hpp"
#include "testkit/keys/scripted_key_source.hpp"

namespace zelkamo::fuzzing {
namespace {

using namespace std::chrono_literals;
using Clock = KeyDecoder::Clock;
using Keys = std::vector<Key>;

constexpr std::uint8_t escape = 0x1B;

// The pauses between chunks: around the Esc delay, far inside it and far beyond it.
constexpr std::array<std::chrono::milliseconds, 16> timeSteps = {0ms,  0ms,  1ms,  1ms,  2ms,  5ms,  10ms,  20ms,
                                                                 30ms, 40ms, 49ms, 50ms, 51ms, 60ms, 100ms, 1000ms};

std::string describeKey(const Key& key) {
  return "kind " + std::to_string(static_cast<int>(key.kind)) + ", code " + std::to_string(key.code);
}

void checkNewKeys(const Keys& keys, std::size_t from) {
  for (std::size_t index = from; index < keys.size(); ++index) {
    const Key& key = keys[index];
    require(key.kind != Key::Kind::Extended || deliveredScanCode(key.code),
            "an extended key carries a delivered scan code", describeKey(key));
    require(key.kind != Key::Kind::Ordinary || key.code != 0, "an ordinary key has a character code 1 to 255",
            describeKey(key));
  }
}

/// `deadline` is set exactly while a key is pending: a pending key comes out,
/// alone, at the deadline and not a moment before; with no deadline, no
/// amount of time brings out a key.
void checkDeadline(const KeyDecoder& decoder, Clock::time_point now) {
  const auto deadline = decoder.deadline();
  Keys keys;
  if (!deadline) {
    KeyDecoder idle = decoder;
    idle.advance(now + 1h, keys);
    require(keys.empty(), "without a deadline nothing is pending");
    return;
  }
  require(*deadline > now, "a deadline lies after the time the decoder has seen");
  KeyDecoder early = decoder;
  early.advance(*deadline - 1ns, keys);
  require(keys.empty() && early.deadline() == deadline, "nothing comes out before the deadline");
  KeyDecoder due = decoder;
  due.advance(*deadline, keys);
  require(keys.size() == 1 && !due.deadline(), "at the deadline the pending key comes out, alone");
}

/// Whether the decoder holds a lone Esc: the one key that time alone makes Esc.
bool holdsLoneEscape(const KeyDecoder& decoder) {
  const auto deadline = decoder.deadline();
  if (!deadline) return false;
  KeyDecoder due = decoder;
  Keys keys;
  due.advance(*deadline, keys);
  return keys == Keys{Key::ordinary(escape)};
}

/// Whatever came before, an Esc followed by the delay gives Esc as the last
/// key. A lone Esc still pending joins the next Esc into Alt+Esc, so there the
/// Esc comes once the pending one has come out.
void checkEscapeComesThrough(const KeyDecoder& decoder, Clock::time_point now) {
  KeyDecoder probe = decoder;
  Keys keys;
  const Clock::time_point at = holdsLoneEscape(decoder) ? *decoder.deadline() : now;
  probe.feed(std::string(1, static_cast<char>(escape)), at, keys);
  probe.advance(at + KeyDecoder::escapeDelay, keys);
  require(!keys.empty() && keys.back() == Key::ordinary(escape), "Esc and the delay give Esc after any bytes");
  require(!probe.deadline(), "nothing is pending after the Esc delay");
}

/// Plays the keys to a Keyboard until the queue is used up.
template <typename Read>
std::vector<std::string> textsRead(const Keys& queue, Read read) {
  KeyScript script;
  for (const Key& key : queue) script.press(key);
  ScriptedKeySource source(script);
  Keyboard keyboard(source);
  std::vector<std::string> texts;
  try {
    for (;;) texts.push_back(read(keyboard));
  } catch (const EndOfInput&) {
  }
  return texts;
}

void checkKeyboard(const Keys& queue) {
  const auto polled = textsRead(queue, [](Keyboard& keyboard) { return keyboard.pollKey(); });
  require(polled == expectedPolledTexts(queue), "pollKey gives the key texts of the keyboard's rules");
  const auto waited = textsRead(queue, [](Keyboard& keyboard) { return keyboard.waitKey(); });
  require(waited == expectedWaitedTexts(queue), "waitKey gives the key texts of the keyboard's rules");
}

}  // namespace

void checkKeyDecoder(FuzzBytes bytes) {
  FuzzInput input(bytes);
  KeyDecoder decoder;
  Keys keys;
  auto now = Clock::time_point(1h);
  while (!input.empty()) {
    // One control byte per step: the chunk's length in the low half, the time step in the high half.
    const std::uint8_t control = input.byte();
    const std::size_t length = control & 0x0FU;
    const std::size_t step = control >> 4U;
    now += timeSteps[step];
    const std::size_t before = keys.size();
    if (length == 0 && step % 2 == 0) {
      decoder.advance(now, keys);
    } else {
      decoder.feed(input.text(length), now, keys);
    }
    checkNewKeys(keys, before);
    checkDeadline(decoder, now);
    checkEscapeComesThrough(decoder, now);
  }
  const std::size_t before = keys.size();
  decoder.advance(now + KeyDecoder::escapeDelay, keys);
  checkNewKeys(keys, before);
  require(!decoder.deadline(), "nothing is pending once the delay has passed");
  checkKeyboard(keys);
}

}  // namespace zelkamo::fuzzing
