// Tens of thousands of random keys typed into the real program, in bursts far
// faster than it draws: it keeps running, its screen stays sane, it holds no
// more memory at the end than at its start, and Esc still ends it
// with the terminal given back.

#include <gtest/gtest.h>

#include <chrono>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "console/keyboard/key.hpp"
#include "testkit/screen_texts/menu_prompt.hpp"
#include "tests/reliability/key_storm.hpp"
#include "tests/reliability/process_memory.hpp"
#include "tests/reliability/zelkamo_session.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::testing {
namespace {

using namespace std::chrono_literals;

/// Bytes typed between two looks at the screen; at each look a conversion screen is
/// left with Esc, so that the storm's digits choose new conversions from the menu.
constexpr std::size_t bytesBetweenLooks = 4000;

/// The most keys that the program may hold decoded at once: a burst of the
/// storm's longest, read in one go, in a list that has grown by doubling.
constexpr long mostKeysDecodedAtOnce = 4096;

/// What the heap may settle higher than at the start: one page, and a new
/// high-water mark of the decoded keys when the longest bursts are read in. A
/// leak of a few bytes per key would show as hundreds of KiB after the storm.
constexpr long heapHighWaterKiB = 4 + mostKeysDecodedAtOnce * static_cast<long>(sizeof(Key)) / 1024;

/// How often `text` stands in `output`.
std::size_t occurrences(const std::string& output, std::string_view text) {
  std::size_t count = 0;
  for (std::size_t at = output.find(text); at != std::string::npos; at = output.find(text, at + text.size())) ++count;
  return count;
}

struct Storm {
  std::uint32_t seed;
  std::size_t keys;
};

void PrintTo(const Storm& storm, std::ostream* out) { *out << "seed " << storm.seed << ", " << storm.keys << " keys"; }

std::string nameOf(const Storm& storm) { return "Seed" + std::to_string(storm.seed); }

class KeyStormOnTheProgram : public ::testing::TestWithParam<Storm> {
 protected:
  /// Lets the program work off what it was sent, then checks that it still runs
  /// and shows one of its screens: the title on row 1 inside the frame.
  void lookAtTheScreen(const std::string& after) {
    terminal_.settle(150ms, 30s);
    ASSERT_EQ(terminal_.waitForExit(0ms), std::nullopt) << "the program ended " << after;
    EXPECT_TRUE(showsTitle(terminal_)) << after << ":\n" << terminal_.screenText();
    for (const auto& [row, column] : {std::pair{1, 1}, {1, 80}, {50, 1}, {50, 80}}) {
      EXPECT_TRUE(filledWith(terminal_.cell(row, column), frameColour))
          << after << ", row " << row << ", column " << column << ": " << terminal_.cell(row, column);
    }
  }

  /// Goes back to the menu when the storm has left it for a conversion, and
  /// counts that; the menu's own choice field stays as it is.
  void backToTheMenu(const std::string& after) {
    if (terminal_.rowText(50).find(menuPromptEnd) != std::string::npos) return;
    ++conversionsLeft_;
    sendEscape(terminal_);
    ASSERT_TRUE(terminal_.waitUntil(showsMenu)) << "Esc did not lead to the menu " << after << ":\n"
                                                << terminal_.screenText();
  }

  PtyTerminal terminal_ = startZelkamo();
  int looks_ = 0;
  int conversionsLeft_ = 0;  ///< looks that found a conversion screen
};

TEST_P(KeyStormOnTheProgram, KeepsRunningHoldsNoMoreMemoryAndEndsOnEsc) {
  const Storm& parameters = GetParam();
  // The first value without a result is also the first fault the program
  // catches, which pages in the unwinder's code and tables: file pages, no
  // heap. The memory is measured after one, back at the menu.
  ASSERT_TRUE(reach(terminal_, WaitingPlace::NoResultKey));
  ASSERT_NO_FATAL_FAILURE(backToTheMenu("after a value without a result"));
  terminal_.settle();
  const std::optional<ProcessMemory> atStart = readProcessMemory(terminal_.pid());
  ASSERT_TRUE(atStart);

  const KeyStorm storm = makeKeyStorm(parameters.seed, parameters.keys);
  std::size_t bytesSinceLook = 0;
  std::size_t burstIndex = 0;
  for (const std::string& burst : storm.bursts) {
    terminal_.send(burst);
    bytesSinceLook += burst.size();
    ++burstIndex;
    if (bytesSinceLook < bytesBetweenLooks) continue;
    bytesSinceLook = 0;
    const std::string after = "after burst " + std::to_string(burstIndex);
    ++looks_;
    ASSERT_NO_FATAL_FAILURE(lookAtTheScreen(after));
    ASSERT_NO_FATAL_FAILURE(backToTheMenu(after));
  }
  ASSERT_NO_FATAL_FAILURE(lookAtTheScreen("at the end of the storm"));
  const std::optional<ProcessMemory> atEnd = readProcessMemory(terminal_.pid());
  ASSERT_TRUE(atEnd);
  std::cout << storm.keyCount << " keys in " << storm.bursts.size() << " bursts; at the start " << *atStart
            << "; after the storm " << *atEnd << "\n";
#if !defined(ZELKAMO_SANITIZED_PROGRAM) && !defined(ZELKAMO_EMULATED_PROGRAM)
  // A sanitized program keeps freed memory in quarantine; there the leak checker watches instead.
  // Under an emulator the memory is the emulator's, whose cache of translated code grows.
  EXPECT_LE(atEnd->residentKiB, atStart->residentKiB + heapHighWaterKiB)
      << "at the start " << *atStart << ", after the storm " << *atEnd;
  EXPECT_LE(atEnd->peakResidentKiB, atStart->peakResidentKiB + heapHighWaterKiB)
      << "the storm raised the peak: at the start " << *atStart << ", after the storm " << *atEnd;
#endif

  // The storm has to have gone through the dialogue rather than stayed in one
  // field: from the menu that each look leaves it at, on to a conversion. (The
  // screen is painted once the keys run out, so the results it passed on the
  // way are not all shown.)
  EXPECT_GT(conversionsLeft_, looks_ / 2) << "the storm seldom chose a conversion, in " << looks_ << " looks";
  EXPECT_GT(occurrences(terminal_.output(), menuPromptEnd), 3U) << "few menus shown";

  EXPECT_EQ(leaveWithEscape(terminal_), 0) << terminal_.screenText();
  EXPECT_TRUE(restoredTerminal(terminal_));
}

INSTANTIATE_TEST_SUITE_P(Seeds, KeyStormOnTheProgram,
                         ::testing::Values(Storm{20240917, 20000}, Storm{7, 20000}, Storm{99991, 20000}), caseName);

}  // namespace
}  // namespace zelkamo::testing
