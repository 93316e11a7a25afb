// Keys typed on a real terminal in raw mode reach the program as key texts;
// the terminal's signal and flow-control keys are ordinary characters.

#include <gtest/gtest.h>

#include <string>

#include "tests/console/terminal/demo_terminal.hpp"

namespace zelkamo::testing {
namespace {

struct TypedKey {
  const char* name;
  std::string bytes;
  std::string codes;  ///< the key text's character codes as the keys demo shows them
};

TEST(TerminalKeys, ReachTheProgramAsKeyTexts) {
  const TypedKey keys[] = {
      {"Ctrl+C", "\x03", "3"},
      {"Ctrl+Z", "\x1a", "26"},
      {"Ctrl+\\", "\x1c", "28"},
      {"Ctrl+S", "\x13", "19"},
      {"Ctrl+Q", "\x11", "17"},
      {"Ctrl+V", "\x16", "22"},
      {"Enter", "\r", "13"},
      {"Backspace", "\x7f", "8"},
      {"a umlaut", "\xC3\xA4", "132"},
      {"Up", "\x1b[A", "0 72"},
      {"F1", "\x1bOP", "0 59"},
      {"Alt+A",
       "\x1b"
       "a",
       "0 30"},
  };
  PtyTerminal terminal = startDemo({"keys"});
  ASSERT_TRUE(terminal.waitForText("Tasten:"));
  int row = 2;
  for (const auto& key : keys) {
    terminal.send(key.bytes);
    const std::string expected = key.codes + " ";
    EXPECT_TRUE(terminal.waitUntil([&](const PtyTerminal& shown) { return shown.rowText(row).starts_with(expected); }))
        << key.name << " shows \"" << terminal.rowText(row) << "\", not " << key.codes;
    ++row;
  }
  terminal.send("\x1b");
  EXPECT_EQ(terminal.waitForExit(), 0) << "only Esc ends the demo";
}

}  // namespace
}  // namespace zelkamo::testing
