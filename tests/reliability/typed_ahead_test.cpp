// Keys typed ahead in one go, with a key sequence (Up: Esc [ A) right where
// the program's reads of the terminal end: working off the keys before it
// may take longer than the pause that tells a lone Esc from a sequence, but the
// sequence was typed whole and must stay one key. Read as a lone Esc it would
// end the program at the menu, or leave a conversion for the menu. And a big
// paste is worked off quickly: the screen is painted once the keys run out,
// not once per key.

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "testkit/screen_texts/menu_prompt.hpp"
#include "tests/reliability/zelkamo_session.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::testing {
namespace {

using namespace std::chrono_literals;

/// The bytes the program takes from the terminal in one read.
constexpr std::size_t readSize = 256;

struct TypedAhead {
  const char* name;
  WaitingPlace place;
  char filler;        ///< the key typed before the sequence
  std::size_t reads;  ///< the sequence's Esc is the last byte of this read
  int row;            ///< where the expected text stands afterwards
  std::string shownAfter;
};

void PrintTo(const TypedAhead& typed, std::ostream* out) { *out << typed.name; }

class KeysTypedAhead : public ::testing::TestWithParam<TypedAhead> {};

TEST_P(KeysTypedAhead, KeepASequenceSplitByAReadWhole) {
  const TypedAhead& typed = GetParam();
  PtyTerminal terminal = startZelkamo();
  ASSERT_TRUE(reach(terminal, typed.place));
  terminal.settle();
  terminal.send(std::string(typed.reads * readSize - 1, typed.filler) + "\x1b[A");
  terminal.settle(200ms, 20s);
  ASSERT_EQ(terminal.waitForExit(0ms), std::nullopt) << "the Up key was taken for Esc and ended the program";
  EXPECT_NE(terminal.rowText(typed.row).find(typed.shownAfter), std::string::npos) << "the Up key was taken for Esc:\n"
                                                                                   << terminal.screenText();
}

INSTANTIATE_TEST_SUITE_P(
    Places, KeysTypedAhead,
    ::testing::Values(
        // The full choice field keeps its two digits; Up changes nothing.
        TypedAhead{"Menu", WaitingPlace::Menu, '1', 1, 50, menuPromptWithChoice("11")},
        TypedAhead{"ValueField", WaitingPlace::ValueField, '1', 1, 15, "[1111111111111111]"},
        TypedAhead{"ValueFieldSecondRead", WaitingPlace::ValueField, '1', 2, 15, "[1111111111111111]"},
        // Enter after a result starts a new pass, Enter there gives the next result:
        // 255 of them end in a fresh, empty value field.
        TypedAhead{"AfterResults", WaitingPlace::ResultKey, '\r', 1, 15, "ein : [                ]"}),
    caseName);

TEST(Paste, OfThirtyThousandDigitsThenEscIsBackAtTheMenuWithinThreeSeconds) {
  PtyTerminal terminal = startZelkamo();
  ASSERT_TRUE(reach(terminal, WaitingPlace::ValueField));
  const auto start = std::chrono::steady_clock::now();
  terminal.send(std::string(30000, '7') + "\x1b");
  ASSERT_TRUE(terminal.waitUntil(showsMenu, 30s)) << terminal.screenText();
  // A repaint per key took about 9 s; painting when the keys run out takes a fraction of a second.
  EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
}

}  // namespace
}  // namespace zelkamo::testing
