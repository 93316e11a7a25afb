// The key storm, read by the program's own key decoder: whether the bursts are
// typed back to back or with pauses between them, it holds no key that would
// end the program (Esc), and it holds every kind of key the storm is meant to
// throw at the program.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "console/keyboard/key_decoder.hpp"
#include "tests/reliability/key_storm.hpp"

namespace zelkamo::testing {
namespace {

using namespace std::chrono_literals;

constexpr std::size_t stormKeys = 20000;
constexpr std::uint32_t seeds[] = {1, 20240917, 4242};

/// The keys of the bursts, typed `pause` apart; what is pending at the end is completed.
std::vector<Key> decode(const KeyStorm& storm, std::chrono::milliseconds pause) {
  KeyDecoder decoder;
  std::vector<Key> keys;
  auto now = KeyDecoder::Clock::time_point{} + 1h;
  for (const std::string& burst : storm.bursts) {
    decoder.feed(burst, now, keys);
    now += pause;
  }
  decoder.advance(now + 1s, keys);
  return keys;
}

bool endsTheProgram(const Key& key) { return key == Key::ordinary(27); }

class KeyStormGenerator : public ::testing::TestWithParam<std::uint32_t> {};

TEST_P(KeyStormGenerator, HoldsNoKeyThatEndsTheProgramWhateverThePausesBetweenBursts) {
  const KeyStorm storm = makeKeyStorm(GetParam(), stormKeys);
  const std::vector<Key> backToBack = decode(storm, 0ms);
  // Longer than the decoder's wait for the rest of a sequence: every burst end is a pause.
  const std::vector<Key> paused = decode(storm, 2 * KeyDecoder::escapeDelay);
  EXPECT_EQ(paused, backToBack) << "a key is split over two bursts";
  for (std::size_t index = 0; index < backToBack.size(); ++index) {
    ASSERT_FALSE(endsTheProgram(backToBack[index]))
        << "key " << index << " is character " << int{backToBack[index].code};
  }
}

TEST_P(KeyStormGenerator, HoldsEveryKindOfKey) {
  const std::vector<Key> keys = decode(makeKeyStorm(GetParam(), stormKeys), 0ms);
  const struct {
    Key key;
    const char* what;
  } wanted[] = {
      {Key::ordinary('\r'), "Enter"},      {Key::ordinary(8), "Backspace"}, {Key::ordinary('.'), "point"},
      {Key::ordinary(','), "comma"},       {Key::ordinary('0'), "digit 0"}, {Key::ordinary('9'), "digit 9"},
      {Key::ordinary(3), "Ctrl+C"},        {Key::ordinary(132), "ä"},       {Key::ordinary('x'), "letter"},
      {Key::extended(72), "Up"},           {Key::extended(59), "F1"},       {Key::breakKey(), "break key"},
      {Key::discarded(), "discarded key"}, {Key::extended(30), "Alt+A"},    {Key::extended(3), "Ctrl+2"},
      {Key::ordinary('5'), "digit 5"},     {Key::ordinary('-'), "minus"},
  };
  for (const auto& entry : wanted) {
    EXPECT_NE(std::find(keys.begin(), keys.end(), entry.key), keys.end()) << "no " << entry.what;
  }
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeyStormGenerator, ::testing::ValuesIn(seeds));

TEST(KeyStormGeneratorSeed, GivesTheSameStormEveryTimeAndAnotherForAnotherSeed) {
  const KeyStorm first = makeKeyStorm(7, 5000);
  EXPECT_EQ(first.keyCount, 5000U);
  EXPECT_EQ(makeKeyStorm(7, 5000).bursts, first.bursts);
  EXPECT_NE(makeKeyStorm(8, 5000).bursts, first.bursts);
}

TEST(KeyStormGeneratorSeed, TypesSomeBurstsFarLongerThanOneRead) {
  const KeyStorm storm = makeKeyStorm(7, stormKeys);
  std::size_t longBursts = 0;
  for (const std::string& burst : storm.bursts) {
    if (burst.size() > 1024) ++longBursts;
  }
  EXPECT_GE(longBursts, 3U);
}

}  // namespace
}  // namespace zelkamo::testing
