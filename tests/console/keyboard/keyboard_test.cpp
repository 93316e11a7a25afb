// pollKey, waitKey and the field editor's blocking poll over a scripted queue of keys.

#include <gtest/gtest.h>

#include <string>

#include "console/keyboard/keyboard.hpp"
#include "testkit/keys/scripted_key_source.hpp"
#include "tests/console/keyboard/decoder_test_support.hpp"

namespace zelkamo {
namespace {

using namespace std::string_literals;

// What pollKey gives both when no key waits and when it has read a discarded key, so a caller
// cannot tell the two apart by the text.
const std::string nothing;
// The s suffix keeps the zero as a character: a plain "\0" literal would convert to an empty
// string and equal `nothing`.
const std::string characterZero = "\0"s;
constexpr std::uint8_t up = 72;
constexpr std::uint8_t f1 = 59;
constexpr std::uint8_t ctrlUp = 141;  // a PC scan code, but not one the keyboard delivers

// A keyboard over a script, the script kept to check what was left unread.
class KeyboardFromScript {
 public:
  // The source must stay declared before the keyboard, since members are initialised in that order
  // and the keyboard is built from it.
  explicit KeyboardFromScript(const KeyScript& script) : source(script), keyboard(source) {}
  ScriptedKeySource source;
  Keyboard keyboard;
};

TEST(KeyboardPollKey, GivesTheEmptyTextEveryTimeNoKeyIsWaiting) {
  KeyboardFromScript in{KeyScript().pause().pause().pause()};
  for (int poll = 0; poll < 3; ++poll) EXPECT_EQ(in.keyboard.pollKey(), nothing) << "poll " << poll;
}

TEST(KeyboardPollKey, GivesKeyTextsInTheOrderTyped) {
  KeyboardFromScript in{KeyScript().type("1\x1b").extended(up).extended(f1).type("\x03\r\b\x84")};
  // An extended key gives two characters, zero and then its code: 72 is 'H' for Up and 59 is ';'
  // for F1. An ordinary key gives one, even for control codes such as Esc and Ctrl+C.
  for (const std::string& expected : {"1"s, "\x1b"s, "\0H"s, "\0;"s, "\x03"s, "\r"s, "\b"s, "\x84"s}) {
    EXPECT_EQ(in.keyboard.pollKey(), expected);
  }
  EXPECT_EQ(in.source.remainingSteps(), 0U);
}

TEST(KeyboardPollKey, DiscardedKeyEndsThePollEmptyEvenWithKeysWaiting) {
  const std::vector<std::pair<const char*, Key>> discards = {
      {"unknown key", Key::discarded()},
      {"superscript two", Key::ordinary(253)},
      {"extended key not in the table", Key::extended(ctrlUp)},
  };
  for (const auto& [name, key] : discards) {
    SCOPED_TRACE(name);
    // The "5" is already queued behind the discarded key, so a poll that went on reading would
    // return it at once instead of the empty text.
    KeyboardFromScript in{KeyScript().press(key).type("5")};
    EXPECT_EQ(in.keyboard.pollKey(), nothing);
    EXPECT_EQ(in.keyboard.pollKey(), "5");
  }
}

TEST(KeyboardPollKey, BreakKeyIsSkippedWithinTheSameCall) {
  // The first poll passes two break keys to reach "7". The second passes one and then meets the
  // pause, so it ends empty; the third finds "8".
  KeyboardFromScript in{KeyScript().breakKey().breakKey().type("7").breakKey().pause().type("8")};
  EXPECT_EQ(in.keyboard.pollKey(), "7");
  EXPECT_EQ(in.keyboard.pollKey(), nothing) << "only the break key was waiting";
  EXPECT_EQ(in.keyboard.pollKey(), "8");
}

TEST(KeyboardWaitKey, GivesOneCharacterForEveryKeyThatEndsTheWait) {
  // Unlike pollKey, waitKey drops the code of an extended key, so Up and F1 both give the bare
  // zero character. The break key ends this wait with the same text, though a poll skips it.
  KeyboardFromScript in{KeyScript().extended(up).extended(f1).breakKey().type("\x1b\x03q")};
  for (const std::string& expected : {characterZero, characterZero, characterZero, "\x1b"s, "\x03"s, "q"s}) {
    EXPECT_EQ(in.keyboard.waitKey(), expected);
  }
}

TEST(KeyboardWaitKey, DiscardedKeysAndPausesDoNotEndTheWait) {
  KeyboardFromScript in{KeyScript().discarded().pause().press(Key::ordinary(253)).extended(ctrlUp).pause().type("9")};
  EXPECT_EQ(in.keyboard.waitKey(), "9");
  EXPECT_EQ(in.source.remainingSteps(), 0U);
}

TEST(KeyboardWaitPolledKey, GivesWhatPollingInALoopWouldGiveFirst) {
  // The wait passes both pauses, the discarded key, the break key and character 253 before Up ends
  // it. Up keeps its two-character polled text here, where waitKey would give only the zero.
  KeyboardFromScript in{
      KeyScript().pause().discarded().breakKey().press(Key::ordinary(253)).pause().extended(up).type("4")};
  EXPECT_EQ(in.keyboard.waitPolledKey(), "\0H"s);
  EXPECT_EQ(in.keyboard.waitPolledKey(), "4");
}

TEST(KeyboardEndOfInput, PassesThroughEveryOperation) {
  // The first poll uses up the pause. waitPolledKey then passes the discarded and break keys and
  // runs off the end, and each later call throws again.
  KeyboardFromScript in{KeyScript().pause().discarded().breakKey()};
  EXPECT_EQ(in.keyboard.pollKey(), nothing);
  EXPECT_THROW(in.keyboard.waitPolledKey(), EndOfInput);
  EXPECT_THROW(in.keyboard.waitKey(), EndOfInput);
  EXPECT_THROW(in.keyboard.pollKey(), EndOfInput);
}

TEST(KeyboardDiscardWaitingKeys, DropsTheQueuedKeysOnly) {
  KeyboardFromScript in{KeyScript().type("123").pause().type("4")};
  in.keyboard.discardWaitingKeys();
  // Discarding stops at the pause without using it up. Had it consumed the pause too, this poll
  // would already give "4".
  EXPECT_EQ(in.keyboard.pollKey(), nothing);
  EXPECT_EQ(in.keyboard.waitKey(), "4");
}

// From the bytes of a terminal to the texts the dialogue compares.
TEST(KeyboardFromTerminalBytes, KeysGiveTheirTexts) {
  const std::vector<std::tuple<const char*, std::string, std::string, std::string>> table = {
      // name, bytes, pollKey, waitKey
      {"Up", "\x1b[A", "\0H"s, characterZero},
      {"F1", "\x1bOP", "\0;"s, characterZero},
      {"Ctrl+F12", "\x1b[24;5~", "\0\x8a"s, characterZero},
      {"Esc", "\x1b", "\x1b", "\x1b"},
      {"Enter", "\r", "\r", "\r"},
      {"Backspace", "\x7f", "\b", "\b"},
      {"Ctrl+C", "\x03", "\x03", "\x03"},
      {"comma", ",", ",", ","},
      {"a umlaut", "\xc3\xa4", "\x84", "\x84"},
      {"Pause", "\x1b[57362u", nothing, characterZero},
  };
  for (const auto& [name, bytes, polled, waited] : table) {
    SCOPED_TRACE(name);
    KeyScript script;
    for (const Key& key : decodeAtOnce(bytes)) script.press(key);
    // The pause separates the tested key from "x". Without it the Pause row would fail, because
    // the poll skips a break key and would go on to return "x". Each keyboard gets its own copy of
    // the script.
    KeyboardFromScript forPoll{KeyScript(script).pause().type("x")};
    EXPECT_EQ(forPoll.keyboard.pollKey(), polled);
    // No pause is needed here: a key that failed to end the wait would show up as "x".
    KeyboardFromScript forWait{KeyScript(script).type("x")};
    EXPECT_EQ(forWait.keyboard.waitKey(), waited);
  }
}

TEST(KeyboardFromTerminalBytes, KeypadCentreAndSuperscriptTwoDoNotEndTheWait) {
  KeyScript script;
  for (const Key& key : decodeAtOnce("\x1b[E\xc2\xb2\x1b[1;5A"
                                     "8"))
    script.press(key);
  KeyboardFromScript in{script};
  EXPECT_EQ(in.keyboard.waitKey(), "8");
}

}  // namespace
}  // namespace zelkamo
