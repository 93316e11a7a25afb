// "zelkamo --no-mouse": the screen sets no mouse mode of the terminal, neither
// the reports of clicks in the menu nor the wheel as arrow keys where the view
// scrolls, so the terminal's own selection and wheel work everywhere; without
// the option it sets them.
#include <gtest/gtest.h>

#include <csignal>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "testkit/harness/private_modes.hpp"
#include "testkit/screen_texts/celsius_value_prompt.hpp"
#include "testkit/screen_texts/menu_prompt.hpp"
#include "tests/reliability/zelkamo_session.hpp"

namespace zelkamo::testing {
namespace {

/// The DEC private modes that make a terminal report the mouse or turn its wheel into keys.
const std::set<int> mouseModes = {9, 1000, 1001, 1002, 1003, 1005, 1006, 1007, 1015, 1016};

/// The mouse modes that the bytes switch on ("ESC [ ? 1000 ; 1006 h" and the
/// like), or with `final` 'l' switch off.
std::set<int> mouseModesSetIn(std::string_view output, char final = 'h') {
  std::set<int> set;
  for (const int mode : mouseModes) {
    if (privateModeSwitched(output, mode, final)) set.insert(mode);
  }
  return set;
}

struct MouseCase {
  const char* name;
  std::vector<std::string> arguments;
  std::set<int> modes;  ///< switched on in the whole run
};

void PrintTo(const MouseCase& c, std::ostream* out) { *out << c.name; }

class MouseModes : public ::testing::TestWithParam<MouseCase> {};

// In a window of 80 by 24 that keeps its size: the menu (clicks), its view
// that scrolls (the wheel), the conversion screen and the menu again.
TEST_P(MouseModes, AreTheOnesTheCallAsksFor) {
  PtyTerminal::Options options;
  options.rows = 24;
  options.honourResizeRequests = false;
  std::vector<std::string> argv = {zelkamoPath()};
  argv.insert(argv.end(), GetParam().arguments.begin(), GetParam().arguments.end());
  PtyTerminal terminal(argv, options);
  const auto menuShown = [](const PtyTerminal& t) {
    return t.rowText(24).find(menuPromptWithChoice()) != std::string::npos;
  };
  ASSERT_TRUE(terminal.waitUntil(menuShown)) << terminal.screenText();
  terminal.send("2\r");
  ASSERT_TRUE(terminal.waitForText(celsiusValuePrompt)) << terminal.screenText();
  sendEscape(terminal);
  ASSERT_TRUE(terminal.waitUntil(menuShown)) << terminal.screenText();
  EXPECT_EQ(leaveWithEscape(terminal), 0);
  EXPECT_EQ(mouseModesSetIn(terminal.output()), GetParam().modes);
  EXPECT_FALSE(terminal.mouseReporting());
  EXPECT_FALSE(terminal.alternateScrolling());
}

// Ended by a deadly signal, the program with "--no-mouse" leaves the
// terminal's mouse modes as it found them: it switches none off either.
TEST(MouseModesLeftToTheTerminal, StayAsTheyWereWhenASignalEndsTheProgram) {
  PtyTerminal::Options options;
  options.rows = 24;
  options.honourResizeRequests = false;
  PtyTerminal terminal({zelkamoPath(), "--no-mouse"}, options);
  ASSERT_TRUE(terminal.waitUntil([](const PtyTerminal& t) {
    return t.rowText(24).find(menuPromptWithChoice()) != std::string::npos;
  })) << terminal.screenText();
  terminal.signal(SIGTERM);
  EXPECT_EQ(terminal.waitForExit(), 128 + SIGTERM);
  EXPECT_EQ(mouseModesSetIn(terminal.output(), 'h'), std::set<int>{});
  EXPECT_EQ(mouseModesSetIn(terminal.output(), 'l'), std::set<int>{});
}

INSTANTIATE_TEST_SUITE_P(Calls, MouseModes,
                         ::testing::Values(MouseCase{"WithoutArguments", {}, {1000, 1006, 1007}},
                                           MouseCase{"NoMouse", {"--no-mouse"}, {}},
                                           MouseCase{"NoMouseBehindTheOptionsEnd", {"--no-mouse", "--"}, {}}),
                         [](const ::testing::TestParamInfo<MouseCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace zelkamo::testing
