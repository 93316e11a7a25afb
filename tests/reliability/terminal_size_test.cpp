// The real program at the start in windows of every size: one too small for
// any view of the grid that does not grow shows a notice until it is made
// large enough or Esc ends the program with status 1; a small one shows its
// first frame at once, grown or not, and one that grows (all or part of the
// way) is given its size back at the end, unless the user has resized it
// since; one far too large costs no more memory than 80x50; and a window
// resized while the program runs shows the notice while it is too small and
// the whole screen again once it is not.

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "testkit/harness/process_cpu.hpp"
#include "testkit/screen_texts/menu_prompt.hpp"
#include "tests/reliability/process_memory.hpp"
#include "tests/reliability/zelkamo_session.hpp"
#include "tests/support/case_name.hpp"

namespace zelkamo::testing {
namespace {

using namespace std::chrono_literals;

struct Window {
  const char* name;
  int columns;
  int rows;
};

void PrintTo(const Window& window, std::ostream* out) { *out << window.columns << "x" << window.rows; }

/// The rows one after another with nothing between them, as text that runs on over their ends reads.
std::string flowingText(const PtyTerminal& terminal) {
  std::string text;
  for (int row = 1; row <= terminal.rows(); ++row) text += terminal.rowText(row);
  return text;
}

PtyTerminal startOn(const Window& window, bool honourResizeRequests) {
  PtyTerminal::Options options;
  options.columns = window.columns;
  options.rows = window.rows;
  options.honourResizeRequests = honourResizeRequests;
  return startZelkamo(options);
}

/// Where the shown grid first differs from `expected`, for failure messages.
::testing::AssertionResult sameGrid(const PtyTerminal& terminal, const std::vector<ScreenCell>& expected) {
  const std::vector<ScreenCell> shown = gridCells(terminal);
  for (std::size_t index = 0; index < shown.size(); ++index) {
    if (shown[index] != expected[index]) {
      return ::testing::AssertionFailure() << "row " << index / 80 + 1 << ", column " << index % 80 + 1 << " is "
                                           << shown[index] << ", was " << expected[index] << "\n"
                                           << terminal.screenText();
    }
  }
  return ::testing::AssertionSuccess();
}

/// The first `count` characters of a UTF-8 text: what a row of `count` cells shows of it.
std::string firstCharacters(const std::string& utf8, int count) {
  std::size_t end = 0;
  for (int taken = 0; end < utf8.size() && taken < count; ++taken) {
    ++end;
    while (end < utf8.size() && (static_cast<unsigned char>(utf8[end]) & 0xC0U) == 0x80U) ++end;
  }
  return utf8.substr(0, end);
}

/// Whether the notice stands in the top-left corner: what is wrong, the size
/// needed, the window's size now, how to end the program and how to make room.
bool showsTheNotice(const PtyTerminal& terminal, const Window& window) {
  const std::string lines[] = {"Fenster zu klein",
                               "mindestens 80 x 20, für das ganze Menü 80 x 50",
                               "jetzt " + std::to_string(window.columns) + " x " + std::to_string(window.rows),
                               "Esc beendet Zelkamo",
                               "Fenster größer ziehen oder die Schrift verkleinern",
                               "zelkamo --help zeigt die Befehlszeile"};
  for (int row = 1; row <= std::min(6, window.rows); ++row) {
    const std::string& line = lines[row - 1];
    if (terminal.rowText(row).rfind(firstCharacters(line, window.columns), 0) != 0) {
      return false;
    }
  }
  return true;
}

/// The line that the program leaves on standard error when the window stayed too small.
std::string tooSmallLine(const Window& window) {
  return "zelkamo: Das Fenster ist mit " + std::to_string(window.columns) + " x " + std::to_string(window.rows) +
         " Zeichen zu klein, n\u00F6tig sind mindestens 80 x 20.";
}

class WindowThatStaysSmall : public ::testing::TestWithParam<Window> {};

TEST_P(WindowThatStaysSmall, ShowsTheNoticeAndEscEndsTheProgramWithStatusOne) {
  const Window& window = GetParam();
  PtyTerminal terminal = startOn(window, false);
  ASSERT_TRUE(terminal.waitUntil([&window](const PtyTerminal& shown) { return showsTheNotice(shown, window); }))
      << terminal.screenText();
  EXPECT_EQ(terminal.waitForExit(300ms), std::nullopt) << "the notice does not wait";
  sendEscape(terminal);
  EXPECT_EQ(terminal.waitForExit(), 1);
  EXPECT_TRUE(restoredTerminal(terminal));
  EXPECT_EQ(terminal.columns(), window.columns);
  EXPECT_EQ(terminal.rows(), window.rows);
  // The line runs on over the rows of a narrow window; a single cell shows none of it, but it was written.
  const std::string line = tooSmallLine(window);
  const std::string& shown = window.rows > 1 ? flowingText(terminal) : terminal.output();
  EXPECT_NE(shown.find(line), std::string::npos) << terminal.screenText();
  EXPECT_EQ(terminal.output().find(menuPromptEnd), std::string::npos) << "a menu row was drawn";
  EXPECT_EQ(terminal.output().find("Modul ZELKAMO"), std::string::npos) << "a run-time error report";
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowThatStaysSmall,
                         ::testing::Values(Window{"Narrow60x24", 60, 24}, Window{"OneColumnShort79x50", 79, 50},
                                           Window{"OneRowShort80x19", 80, 19}, Window{"Narrow40x12", 40, 12},
                                           Window{"WideButLow200x19", 200, 19}, Window{"OneCell", 1, 1}),
                         caseName);

TEST(WindowMadeLargeEnoughDuringTheNotice, IsWaitedForWithoutCpuThenShowsTheMenu) {
  const Window classic{"Narrow60x24", 60, 24};
  PtyTerminal terminal = startOn(classic, false);
  ASSERT_TRUE(terminal.waitUntil([&classic](const PtyTerminal& shown) { return showsTheNotice(shown, classic); }))
      << terminal.screenText();
  const long before = cpuTicks(terminal.pid());
  std::this_thread::sleep_for(1s);
  EXPECT_LE(cpuTicks(terminal.pid()) - before, 2) << "CPU ticks used in a second of waiting for the window";
  terminal.resize(80, 50);
  ASSERT_TRUE(reach(terminal, WaitingPlace::ResultKey));
  EXPECT_EQ(leaveWithEscape(terminal), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
}

/// Whether the menu's first frame is complete on the window's last row, the cursor in the choice field.
bool menuOnTheLastRow(const PtyTerminal& terminal) {
  return terminal.rowText(terminal.rows()).find(menuPromptWithChoice()) != std::string::npos &&
         terminal.cursorRow() == terminal.rows() && terminal.cursorColumn() == menuChoiceColumn;
}

/// The time from the program's request to grow to 80x50 to the menu's first
/// complete frame; what the start takes before the request does not count.
std::chrono::milliseconds timeFromTheRequestToTheFirstFrame(const Window& window) {
  PtyTerminal terminal = startOn(window, false);
  EXPECT_TRUE(terminal.waitUntil([](const PtyTerminal& t) {
    return t.output().find("\x1b[8;50;80t") != std::string::npos;
  })) << "no request to grow";
  const auto requested = std::chrono::steady_clock::now();
  EXPECT_TRUE(terminal.waitUntil(menuOnTheLastRow)) << terminal.screenText();
  return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - requested);
}

/// How many frames the output holds: the menu's title and the notice, each painted whole.
std::size_t framesIn(const std::string& output) {
  std::size_t frames = 0;
  for (const std::string_view mark : {"Einheitenrechner", "Fenster zu klein"}) {
    for (auto at = output.find(mark); at != std::string::npos; at = output.find(mark, at + 1)) ++frames;
  }
  return frames;
}

// The request to grow is not waited for. The benchmark measures the time; the
// bound here only tells a frame painted at once from one that waits for the
// window (up to a second) after the request, with room for a loaded machine.
TEST(WindowThatIgnoresTheRequest, ShowsTheFirstFrameWithoutWaitingForItToGrow) {
  EXPECT_LT(timeFromTheRequestToTheFirstFrame(Window{"Classic80x24", 80, 24}), 500ms);
}

class WindowThatGrows : public ::testing::TestWithParam<Window> {};

TEST_P(WindowThatGrows, ShowsTheMenuAndGetsItsSizeBackAtTheEnd) {
  PtyTerminal terminal = startOn(GetParam(), true);
  ASSERT_TRUE(reach(terminal, WaitingPlace::Menu));
  EXPECT_EQ(terminal.columns(), 80);
  EXPECT_EQ(terminal.rows(), 50);
  EXPECT_TRUE(showsTitle(terminal)) << terminal.screenText();
  terminal.settle();
  // The frame at the window's first size, and the one at the size it grew to.
  EXPECT_LE(framesIn(terminal.output()), 2U);
  sendEscape(terminal);
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
  EXPECT_EQ(terminal.columns(), GetParam().columns);
  EXPECT_EQ(terminal.rows(), GetParam().rows);
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowThatGrows,
                         ::testing::Values(Window{"Classic80x24", 80, 24}, Window{"OneColumnShort79x50", 79, 50},
                                           Window{"Small60x20", 60, 20}),
                         caseName);

// On a screen too small for the whole window, such as 768 pixels at 10 points.
TEST(WindowThatGrowsPartOfTheWay, GetsItsSizeBackAtTheEnd) {
  PtyTerminal::Options options;
  options.rows = 24;
  options.largestRows = 44;
  PtyTerminal terminal = startZelkamo(options);
  ASSERT_TRUE(terminal.waitUntil([](const PtyTerminal& shown) {
    return shown.rows() == 44 && menuOnTheLastRow(shown);
  })) << terminal.screenText();
  sendEscape(terminal);
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
  EXPECT_EQ(terminal.columns(), 80);
  EXPECT_EQ(terminal.rows(), 24);
}

TEST(WindowResizedByTheUserAfterItGrew, KeepsTheUsersSizeAtTheEnd) {
  PtyTerminal terminal = startOn(Window{"Classic80x24", 80, 24}, true);
  ASSERT_TRUE(reach(terminal, WaitingPlace::Menu));
  terminal.resize(90, 40);
  ASSERT_TRUE(terminal.waitForText(menuPromptWithChoice())) << terminal.screenText();
  sendEscape(terminal);
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
  EXPECT_EQ(terminal.columns(), 90);
  EXPECT_EQ(terminal.rows(), 40);
}

struct ResizeBeforeTheSignal {
  const char* name;
  Window resizedTo;  ///< by the user once the window has grown; 80x50: not resized
  Window atTheEnd;
};

void PrintTo(const ResizeBeforeTheSignal& resize, std::ostream* out) { *out << resize.name; }

class DeadlySignalAfterTheWindowGrew : public ::testing::TestWithParam<ResizeBeforeTheSignal> {};

// The rescue of a deadly signal gives the size back as the end does, and only
// while the window has the size it grew to: not where the user has changed
// either dimension.
TEST_P(DeadlySignalAfterTheWindowGrew, GivesTheSizeBackUnlessTheUserResizedIt) {
  const ResizeBeforeTheSignal& resize = GetParam();
  PtyTerminal terminal = startOn(Window{"Classic80x24", 80, 24}, true);
  ASSERT_TRUE(reach(terminal, WaitingPlace::Menu));
  terminal.resize(resize.resizedTo.columns, resize.resizedTo.rows);
  terminal.settle();
  terminal.signal(SIGTERM);
  EXPECT_EQ(terminal.waitForExit(), 128 + SIGTERM);
  EXPECT_TRUE(restoredTerminal(terminal));
  EXPECT_EQ(terminal.columns(), resize.atTheEnd.columns);
  EXPECT_EQ(terminal.rows(), resize.atTheEnd.rows);
}

INSTANTIATE_TEST_SUITE_P(Resizes, DeadlySignalAfterTheWindowGrew,
                         ::testing::Values(ResizeBeforeTheSignal{"NotResized", {"", 80, 50}, {"", 80, 24}},
                                           ResizeBeforeTheSignal{"ColumnsResized", {"", 90, 50}, {"", 90, 50}},
                                           ResizeBeforeTheSignal{"RowsResized", {"", 80, 40}, {"", 80, 40}}),
                         caseName);

/// The peak of the program's memory once it shows the menu, or nullopt where it did not start.
std::optional<long> peakMemoryAtTheMenu(PtyTerminal& terminal) {
  if (!terminal.waitForText(menuPromptEnd)) return std::nullopt;
  terminal.settle();
  const std::optional<ProcessMemory> memory = readProcessMemory(terminal.pid());
  if (!memory) return std::nullopt;
  return memory->peakResidentKiB;
}

class WindowFarTooLargeAtTheStart : public ::testing::TestWithParam<Window> {};

// Curses is given the same bounded size at the start as at a resize: the
// program starts, with the memory of a start at 80x50, and shows the menu once
// the window has a size to see it in.
TEST_P(WindowFarTooLargeAtTheStart, StartsWithTheMemoryOfAStartAt80x50) {
  PtyTerminal atFullSize = startZelkamo();
  const std::optional<long> fullSizeKiB = peakMemoryAtTheMenu(atFullSize);
  ASSERT_TRUE(fullSizeKiB);
  PtyTerminal::Options options;
  options.startColumnsWithoutEmulator = GetParam().columns;
  options.startRowsWithoutEmulator = GetParam().rows;
  PtyTerminal terminal = startZelkamo(options);
  terminal.settle(300ms, 5s);
  ASSERT_EQ(terminal.waitForExit(0ms), std::nullopt) << terminal.screenText();
  const std::optional<ProcessMemory> memory = readProcessMemory(terminal.pid());
  ASSERT_TRUE(memory);
  // Curses' windows of at most 400 by 200 cells, with room to spare.
  constexpr long boundKiB = 32 * 1024;
  EXPECT_LE(memory->peakResidentKiB, *fullSizeKiB + boundKiB) << *memory;
  terminal.resize(80, 50);
  ASSERT_TRUE(terminal.waitUntil(showsMenu)) << terminal.screenText();
  EXPECT_EQ(leaveWithEscape(terminal), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
}

INSTANTIATE_TEST_SUITE_P(Sizes, WindowFarTooLargeAtTheStart,
                         ::testing::Values(Window{"Huge5000x5000", 5000, 5000}, Window{"Tall100x32768", 100, 32768}),
                         caseName);

class WindowResizedWhileRunning : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(reach(terminal_, WaitingPlace::Menu));
    terminal_.settle();
    firstFrame_ = gridCells(terminal_);
  }

  /// Waits until the notice for a window too small stands in its top-left corner.
  ::testing::AssertionResult showsTheNotice() {
    if (terminal_.waitUntil([](const PtyTerminal& shown) {
          return shown.rowText(1).rfind("Fenster zu klein", 0) == 0 &&
                 shown.rowText(2).rfind("mindestens 80 x 20", 0) == 0;
        })) {
      return ::testing::AssertionSuccess();
    }
    return ::testing::AssertionFailure() << "no notice:\n" << terminal_.screenText();
  }

  /// Waits until the menu is shown again as in the first frame, cell for cell.
  ::testing::AssertionResult showsTheFirstFrameAgain() {
    terminal_.waitUntil([this](const PtyTerminal& shown) { return gridCells(shown) == firstFrame_; });
    terminal_.settle();
    if (auto same = sameGrid(terminal_, firstFrame_); !same) return same;
    if (!showsMenu(terminal_)) return ::testing::AssertionFailure() << "the cursor is not in the choice field";
    return ::testing::AssertionSuccess();
  }

  PtyTerminal terminal_ = startZelkamo();
  std::vector<ScreenCell> firstFrame_;
};

TEST_F(WindowResizedWhileRunning, ShowsANoticeWhileTooSmallAndRepaintsEveryCellWhenGrownAgain) {
  terminal_.resize(100, 60);
  // Centred: 10 of the 20 columns and 5 of the 10 rows to spare stand before the grid.
  EXPECT_TRUE(terminal_.waitUntil([this](const PtyTerminal& shown) { return gridCells(shown, 6, 11) == firstFrame_; }))
      << terminal_.screenText();
  terminal_.resize(60, 20);
  ASSERT_TRUE(showsTheNotice());
  EXPECT_EQ(terminal_.screenText().find("Einheitenrechner"), std::string::npos) << "the menu is still partly shown";
  terminal_.resize(80, 50);
  EXPECT_TRUE(showsTheFirstFrameAgain());
  // And it goes on working there.
  ASSERT_TRUE(reach(terminal_, WaitingPlace::ResultKey));
}

TEST_F(WindowResizedWhileRunning, SurvivesAStormOfResizesAndRepaintsAfterTheLast) {
  const Window sizes[] = {{"", 60, 20}, {"", 120, 70}, {"", 80, 49}, {"", 79, 50}, {"", 1, 1}, {"", 80, 50}};
  for (int round = 0; round < 20; ++round) {
    for (const Window& size : sizes) terminal_.resize(size.columns, size.rows);
  }
  terminal_.resize(60, 20);
  ASSERT_TRUE(showsTheNotice());
  terminal_.resize(80, 50);
  EXPECT_TRUE(showsTheFirstFrameAgain());
  sendEscape(terminal_);
  EXPECT_EQ(terminal_.waitForExit(), 0);
  EXPECT_TRUE(restoredTerminal(terminal_));
}

}  // namespace
}  // namespace zelkamo::testing
