// The tests' key source: keys and pauses in order, then the end of input.

#include <gtest/gtest.h>

#include "testkit/keys/scripted_key_source.hpp"
#include "tests/support/key_printing.hpp"

namespace zelkamo {
namespace {

TEST(KeyboardScriptedSource, PollSeesPausesAndWaitPassesOverThem) {
  ScriptedKeySource source{KeyScript().type("a").pause().pause().extended(72).breakKey()};
  EXPECT_EQ(source.takeKey(false), Key::ordinary('a'));
  // A poll uses up one pause and returns nothing, which leaves the second pause for the waiting
  // call below.
  EXPECT_EQ(source.takeKey(false), std::nullopt);
  EXPECT_EQ(source.takeKey(true), Key::extended(72)) << "waiting passes over the second pause";
  EXPECT_EQ(source.takeKey(false), Key::breakKey());
  // Once the script has run out even a poll throws, so the end differs from a pause, which gives
  // nullopt.
  EXPECT_THROW(source.takeKey(false), EndOfInput);
  EXPECT_THROW(source.takeKey(true), EndOfInput);
}

// Waiting skips pauses in search of a key, so a script with no key left must end in an exception
// instead of an endless wait.
TEST(KeyboardScriptedSource, WaitThrowsWhenOnlyPausesAreLeft) {
  ScriptedKeySource source{KeyScript().pause().pause()};
  EXPECT_THROW(source.takeKey(true), EndOfInput);
}

TEST(KeyboardScriptedSource, TypeGivesOneOrdinaryKeyPerByte) {
  ScriptedKeySource source{KeyScript().type("7\x84\r")};
  EXPECT_EQ(source.takeKey(false), Key::ordinary('7'));
  // The byte 0x84 is negative where char is signed, yet the key must carry the code 132.
  EXPECT_EQ(source.takeKey(false), Key::ordinary(0x84));
  EXPECT_EQ(source.takeKey(false), Key::ordinary(13));
  EXPECT_EQ(source.remainingSteps(), 0U);
}

TEST(KeyboardScriptedSource, DiscardDropsKeysUpToThePause) {
  ScriptedKeySource source{KeyScript().type("12").discarded().pause().type("3")};
  source.discardWaitingKeys();
  // This empty result comes from the pause, which the discard left in place; had it gone too, the
  // poll would return 3.
  EXPECT_EQ(source.takeKey(false), std::nullopt) << "the queue is empty after the discard";
  EXPECT_EQ(source.takeKey(false), Key::ordinary('3'));
  // Discarding at the end of the script neither throws nor changes the count of zero.
  source.discardWaitingKeys();
  EXPECT_EQ(source.remainingSteps(), 0U);
}

}  // namespace
}  // namespace zelkamo
