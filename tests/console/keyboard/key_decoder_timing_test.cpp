// When a lone Esc is a key, when a sequence ends, and how broken sequences
// give way to the next key, on a made-up clock.

#include <gtest/gtest.h>

#include "tests/console/keyboard/decoder_test_support.hpp"

namespace zelkamo {
namespace {

const Key esc = Key::ordinary(27);

class KeyboardDecoderTiming : public ::testing::Test {
 protected:
  // Feeds bytes `offset` after the start; returns the keys completed.
  Keys feedAt(std::chrono::milliseconds offset, std::string_view bytes) {
    Keys keys;
    decoder.feed(bytes, startTime + offset, keys);
    return keys;
  }
  // Lets the clock reach `offset` after the start with no byte.
  Keys advanceTo(std::chrono::milliseconds offset) {
    Keys keys;
    decoder.advance(startTime + offset, keys);
    return keys;
  }

  KeyDecoder decoder;
};

TEST_F(KeyboardDecoderTiming, LoneEscBecomesAKeyOnceTheDelayHasPassed) {
  EXPECT_EQ(feedAt(0ms, "\x1b"), Keys{});
  EXPECT_EQ(decoder.deadline(), startTime + 50ms);
  EXPECT_EQ(advanceTo(49ms), Keys{});
  EXPECT_EQ(advanceTo(50ms), Keys{esc});
  EXPECT_EQ(decoder.deadline(), std::nullopt);
  EXPECT_EQ(advanceTo(500ms), Keys{}) << "the Esc is given once";
}

TEST_F(KeyboardDecoderTiming, NothingPendingMeansNoDeadline) {
  EXPECT_EQ(decoder.deadline(), std::nullopt);
  EXPECT_EQ(feedAt(0ms,
                   "\x1b[A"
                   "7"),
            (Keys{Key::extended(72), Key::ordinary('7')}));
  EXPECT_EQ(decoder.deadline(), std::nullopt);
}

TEST_F(KeyboardDecoderTiming, RestOfTheSequenceWithinTheDelayMakesOneKey) {
  EXPECT_EQ(feedAt(0ms, "\x1b"), Keys{});
  EXPECT_EQ(advanceTo(40ms), Keys{});
  EXPECT_EQ(feedAt(49ms, "[A"), Keys{Key::extended(72)});
}

TEST_F(KeyboardDecoderTiming, EachByteRestartsTheDelay) {
  feedAt(0ms, "\x1b[");
  feedAt(40ms, "1;");
  EXPECT_EQ(decoder.deadline(), startTime + 90ms);
  EXPECT_EQ(advanceTo(89ms), Keys{});
  EXPECT_EQ(feedAt(89ms, "5D"), Keys{Key::extended(115)});
}

TEST_F(KeyboardDecoderTiming, ReadWithNoBytesDoesNotPostponeTheDeadline) {
  feedAt(0ms, "\x1b");
  EXPECT_EQ(feedAt(30ms, ""), Keys{});
  EXPECT_EQ(advanceTo(50ms), Keys{esc});
}

TEST_F(KeyboardDecoderTiming, BytesAfterTheDelayDoNotContinueTheEsc) {
  // The caller was late to call advance: the Esc still stands alone.
  feedAt(0ms, "\x1b");
  EXPECT_EQ(feedAt(50ms, "[A"), (Keys{esc, Key::ordinary('['), Key::ordinary('A')}));
}

TEST_F(KeyboardDecoderTiming, IncompleteSequenceThatTimesOutIsDiscarded) {
  feedAt(0ms, "\x1b[1;5");
  EXPECT_EQ(advanceTo(50ms), Keys{Key::discarded()});
  EXPECT_EQ(feedAt(60ms, "D"), Keys{Key::ordinary('D')}) << "a late final byte is a key of its own";
}

TEST_F(KeyboardDecoderTiming, EscEscTogetherIsAltEscAndDiscarded) {
  EXPECT_EQ(feedAt(0ms, "\x1b\x1b"), Keys{});
  EXPECT_EQ(decoder.deadline(), startTime + 50ms) << "Alt with a key sequence may follow";
  EXPECT_EQ(advanceTo(50ms), Keys{Key::discarded()});
  EXPECT_EQ(decoder.deadline(), std::nullopt);
}

TEST_F(KeyboardDecoderTiming, EscThenEscAfterTheDelayAreTwoEscKeys) {
  EXPECT_EQ(feedAt(0ms, "\x1b"), Keys{});
  EXPECT_EQ(feedAt(50ms, "\x1b"), Keys{esc});
  EXPECT_EQ(advanceTo(100ms), Keys{esc});
}

TEST_F(KeyboardDecoderTiming, EscThenEscWithinTheDelayIsAltEsc) {
  EXPECT_EQ(feedAt(0ms, "\x1b"), Keys{});
  EXPECT_EQ(feedAt(49ms, "\x1b"), Keys{});
  EXPECT_EQ(advanceTo(99ms), Keys{Key::discarded()});
}

TEST_F(KeyboardDecoderTiming, EscAfterAltOGivesBothKeys) {
  // Esc O is Alt+O when nothing completes it, so an Esc after it leaves Alt+O.
  EXPECT_EQ(feedAt(0ms, "\x1bO\x1b"), Keys{Key::extended(24)});
  EXPECT_EQ(advanceTo(50ms), Keys{esc});
}

TEST_F(KeyboardDecoderTiming, ByteThatCannotContinueAltOIsAKeyOfItsOwn) {
  EXPECT_EQ(feedAt(0ms, "\x1bO "), (Keys{Key::extended(24), Key::ordinary(' ')}));
}

TEST(KeyboardDecoderBrokenSequences, EscAfterBrokenSequencesIsAlwaysKept) {
  const std::vector<DecodingCase> table = {
      {"control sequence cut short", "\x1b[1;\x1b", {}},
      {"several cut short", "\x1b[1;\x1b[5\x1b[?\x1b", {Key::discarded(), Key::discarded()}},
      {"Linux console prefix", "\x1b[[\x1b", {}},
      {"single shift with modifier", "\x1bO5\x1b", {}},
      {"mouse report cut short", "\x1b[M !\x1b", {}},
      {"UTF-8 cut short", "\xe2\x82\x1b", {}},
      {"Alt with UTF-8 cut short", "\x1b\xc3\x1b", {}},
  };
  for (const DecodingCase& row : table) {
    SCOPED_TRACE(row.name);
    // Every broken piece is one discarded key, then the final Esc.
    Keys expected = row.keys;
    expected.push_back(Key::discarded());
    expected.push_back(esc);
    EXPECT_EQ(decodeAtOnce(row.bytes), expected);
  }
}

TEST(KeyboardDecoderBrokenSequences, ControlByteInsideASequenceEndsItAndIsKept) {
  EXPECT_EQ(decodeAtOnce("\x1b[1\r"), (Keys{Key::discarded(), Key::ordinary(13)}));
  EXPECT_EQ(decodeAtOnce("\x1b[1;5\x7f"), (Keys{Key::discarded(), Key::ordinary(8)}));
  EXPECT_EQ(decodeAtOnce("\x1b[\xc3\xa4"), (Keys{Key::discarded(), Key::ordinary(132)}));
}

TEST(KeyboardDecoderBrokenSequences, RunawaySequenceIsSwallowedWhole) {
  // Its parameter bytes must not come out as typed digits.
  const std::string runaway = "\x1b[" + std::string(500, '1') + ";5D";
  EXPECT_EQ(decodeAtOnce(runaway + "7"), (Keys{Key::discarded(), Key::ordinary('7')}));
  EXPECT_EQ(decodeAtOnce("\x1b[" + std::string(500, '2')), Keys{Key::discarded()}) << "timed out";
}

}  // namespace
}  // namespace zelkamo
