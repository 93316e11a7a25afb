// The harness run against small shell scripts whose output is known exactly.

#include "testkit/harness/pty_terminal.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <system_error>

namespace {

using zelkamo::testing::PtyTerminal;
using zelkamo::testing::ScreenCell;
using namespace std::chrono_literals;

// Changes the size alone, so the other options keep the defaults of PtyTerminal::Options.
PtyTerminal::Options terminalOf(int columns, int rows) {
  PtyTerminal::Options options;
  options.columns = columns;
  options.rows = rows;
  return options;
}

// The `sleep 2` that ends many of the scripts keeps the child alive while the test waits for its
// output and reads the screen.
PtyTerminal shell(const std::string& script, PtyTerminal::Options options = terminalOf(80, 24)) {
  return PtyTerminal({"/bin/sh", "-c", script}, std::move(options));
}

// A file in the test's temporary directory, removed again at the end of the test.
struct TemporaryFile {
  // Opening the stream creates the file even when there is nothing to write. The stream is a
  // temporary that closes at the end of the statement, so the contents are there before a child
  // opens the path.
  explicit TemporaryFile(const std::string& name, const std::string& contents = "")
      // The process id keeps concurrent runs of this test apart.
      : path(::testing::TempDir() + "harness_test_" + std::to_string(::getpid()) + "_" + name) {
    std::ofstream(path) << contents;
  }
  ~TemporaryFile() { std::remove(path.c_str()); }
  // A copy would remove the file in its destructor while the original still names it.
  TemporaryFile(const TemporaryFile&) = delete;
  TemporaryFile& operator=(const TemporaryFile&) = delete;
  std::string path;
};

// A file that cannot be opened gives an empty string, the same as an empty file.
std::string contentsOf(const std::string& path) {
  std::ostringstream text;
  text << std::ifstream(path).rdbuf();
  return text.str();
}

TEST(PtyTerminalCells, AttributesAndColoursReadBackAsPaletteNumbers) {
  struct Case {
    const char* name;
    const char* sgr;
    // A colour of -1 means none was set. The first flag is bold and the last, left out where it is
    // false, is underline.
    ScreenCell expected;
  };
  // Basic colours map to 0 to 7 and bright ones to 8 to 15, so 91 gives 9 and 104 gives 12. The
  // 38;5 and 48;5 forms carry the palette number itself. Direct colours come back as a nearby
  // palette number: 200,0,0 gives 1, and 0,0,10 gives 0.
  const Case cases[] = {
      {"bold red on light grey", "1;31;47", {"X", 1, 7, true, false, false}},
      {"blink and reverse", "5;7;34;42", {"X", 4, 2, false, true, true}},
      {"bold and underlined", "1;4", {"X", -1, -1, true, false, false, true}},
      {"bright colours", "91;104", {"X", 9, 12, false, false, false}},
      {"256-colour palette", "38;5;200;48;5;17", {"X", 200, 17, false, false, false}},
      {"direct dark red", "38;2;200;0;0", {"X", 1, -1, false, false, false}},
      {"direct blue", "38;2;0;0;200", {"X", 4, -1, false, false, false}},
      {"direct white on black", "38;2;255;255;255;48;2;0;0;10", {"X", 15, 0, false, false, false}},
      {"reset", "0", {"X", -1, -1, false, false, false}},
  };
  std::string script;
  // The doubled backslash leaves \033 for the shell's printf to turn into ESC. Each case ends its
  // own line, so the cases fill the rows in table order.
  for (const auto& testCase : cases) script += std::string("printf '\\033[") + testCase.sgr + "mX\\033[0m\\r\\n'; ";
  auto terminal = shell(script + "printf done; sleep 2");
  ASSERT_TRUE(terminal.waitForText("done")) << terminal.screenText();

  int row = 1;
  for (const auto& testCase : cases) {
    EXPECT_EQ(terminal.cell(row, 1), testCase.expected) << testCase.name;
    EXPECT_EQ(terminal.cell(row, 2), (ScreenCell{})) << testCase.name << ": the cell after the reset";
    ++row;
  }
  EXPECT_NE(terminal.output().find("\033[1;31;47mX\033[0m"), std::string::npos) << "raw output is kept";
  // Rows and columns count from 1, so 25 and 81 are the first ones outside the 80 by 24 screen.
  EXPECT_THROW(terminal.cell(25, 1), std::out_of_range);
  EXPECT_THROW(terminal.cell(1, 81), std::out_of_range);
}

TEST(PtyTerminalCells, Utf8CharactersFillOneCellEachAndWideOnesTwo) {
  auto terminal = shell("printf '\\342\\226\\210\\342\\226\\272\\303\\244\\r\\n\\346\\274\\242x'; sleep 2");
  ASSERT_TRUE(terminal.waitForText("x")) << terminal.screenText();

  EXPECT_EQ(terminal.cell(1, 1).text, "█");
  EXPECT_EQ(terminal.cell(1, 2).text, "►");
  EXPECT_EQ(terminal.cell(1, 3).text, "ä");
  EXPECT_EQ(terminal.cell(1, 4).text, "") << "an empty cell has no text";
  // Cells without text still count as spaces in the row: 3 characters and 77 spaces make 80
  // columns.
  EXPECT_EQ(terminal.rowText(1), "█►ä" + std::string(77, ' '));

  EXPECT_EQ(terminal.cell(2, 1).text, "漢");
  EXPECT_EQ(terminal.cell(2, 2).text, "") << "right half of the wide character";
  EXPECT_EQ(terminal.cell(2, 3).text, "x");
  // The right half of the wide character adds nothing to the text, so 2 + 1 + 77 columns make 80.
  EXPECT_EQ(terminal.rowText(2), "漢x" + std::string(77, ' '));
}

TEST(PtyTerminalCursor, PositionAndVisibilityFollowTheProgram) {
  auto terminal = shell("printf '\\033[5;10H\\033[?25l'; sleep 2");
  EXPECT_TRUE(terminal.cursorVisible()) << "a new terminal shows its cursor";
  // The script moves the cursor before hiding it, so once it is hidden the position is final too.
  ASSERT_TRUE(terminal.waitUntil([](const PtyTerminal& t) { return !t.cursorVisible(); }));
  EXPECT_EQ(terminal.cursorRow(), 5);
  EXPECT_EQ(terminal.cursorColumn(), 10);
}

TEST(PtyTerminalScreens, AlternateScreenComesAndGoesWithItsContents) {
  // `read answer` holds the alternate screen until the test sends Return, which leaves time to
  // examine it.
  auto terminal = shell("printf 'main\\033[?1049halt'; read answer; printf '\\033[?1049l'; sleep 2");
  EXPECT_FALSE(terminal.alternateScreen());
  ASSERT_TRUE(terminal.waitForText("alt")) << terminal.screenText();
  EXPECT_TRUE(terminal.alternateScreen());
  EXPECT_EQ(terminal.screenText().find("main"), std::string::npos) << terminal.screenText();

  terminal.send("\r");
  ASSERT_TRUE(terminal.waitUntil([](const PtyTerminal& t) { return !t.alternateScreen(); }));
  EXPECT_EQ(terminal.rowText(1).substr(0, 4), "main");
}

TEST(PtyTerminalScreens, SettleWaitsOutShortPauses) {
  auto terminal = shell("printf a; sleep 0.05; printf b; sleep 0.05; printf c; sleep 2");
  ASSERT_TRUE(terminal.waitForText("a"));
  // The pauses of 50 ms are far shorter than the 400 ms given here, so settle has to stay through
  // both of them.
  terminal.settle(400ms);
  EXPECT_EQ(terminal.rowText(1).substr(0, 3), "abc");
}

// The reply has no newline, so line editing would hold it back from head, and with echo on it
// would show up as typed input. tr drops the ESC, which leaves [3;7R to print.
TEST(PtyTerminalScreens, CursorPositionQueryIsAnswered) {
  // The child reads the six-byte report ESC [ 3 ; 7 R that a real terminal sends back.
  auto terminal = shell(
      "stty -echo -icanon min 1; printf '\\033[3;7H\\033[6n'; reply=$(head -c 6 | tr -d '\\033'); "
      "printf '\\033[10;1Hgot %s' \"$reply\"; sleep 2");
  EXPECT_TRUE(terminal.waitForText("got [3;7R")) << terminal.screenText();
}

TEST(PtyTerminalExit, ExitCodesAndSignals) {
  struct Case {
    const char* name;
    const char* script;
    // 0 sends no signal, and the child ends by itself.
    int signalToSend;
    // The exit code, or 128 plus the signal's number if a signal ended the child: SIGTERM is 15,
    // which gives 143.
    int expected;
  };
  const Case cases[] = {
      {"normal exit", "exit 0", 0, 0},
      {"exit code", "exit 3", 0, 3},
      {"killed itself", "kill -TERM $$", 0, 128 + SIGTERM},
      {"signalled by the test", "exec sleep 30", SIGUSR1, 128 + SIGUSR1},
  };
  for (const auto& testCase : cases) {
    auto terminal = shell(testCase.script);
    if (testCase.signalToSend != 0) terminal.signal(testCase.signalToSend);
    EXPECT_EQ(terminal.waitForExit(), testCase.expected) << testCase.name;
    // A child can be reaped only once, so the second answer must come from a remembered status.
    EXPECT_EQ(terminal.waitForExit(), testCase.expected) << testCase.name << ": asked again";
  }
}

TEST(PtyTerminalExit, OutputWrittenJustBeforeTheExitIsShown) {
  auto terminal = shell("printf 'last words'");
  // Wait for the end without reaping, so that waitForExit finds the child gone
  // at once and must still collect what it wrote.
  siginfo_t info{};
  ASSERT_EQ(::waitid(P_PID, static_cast<id_t>(terminal.pid()), &info, WEXITED | WNOWAIT), 0);
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_EQ(terminal.rowText(1).substr(0, 10), "last words");
}

TEST(PtyTerminalExit, WaitForExitGivesUpOnARunningChild) {
  auto terminal = shell("exec sleep 30");
  // Running out of time gives nullopt, which no exit code can be mistaken for.
  EXPECT_EQ(terminal.waitForExit(50ms), std::nullopt);
}

TEST(PtyTerminalExit, ClosingTheTerminalHangsUpTheChild) {
  // Started without a shell, sleep receives the hangup itself. It has no handler for SIGHUP,
  // signal 1, so the result is 129.
  auto terminal = PtyTerminal({"sleep", "30"}, terminalOf(80, 24));
  terminal.closeTerminal();
  EXPECT_EQ(terminal.waitForExit(2s), 128 + SIGHUP);
}

TEST(PtyTerminalExit, DestructorKillsARunningChild) {
  pid_t pid = 0;
  {
    auto terminal = shell("exec sleep 30");
    pid = terminal.pid();
  }
  errno = 0;
  // Signal 0 delivers nothing and only asks whether the process exists. A zombie would still make
  // kill succeed, so ESRCH shows that the destructor also reaped the child.
  EXPECT_NE(::kill(pid, 0), 0);
  EXPECT_EQ(errno, ESRCH) << "the child is neither running nor left as a zombie";
}

TEST(PtyTerminalStart, FailuresToStartAreThrown) {
  // A plain try block, because EXPECT_THROW would check the type of the exception but not its
  // error code.
  try {
    PtyTerminal terminal({"/nonexistent/program"});
    ADD_FAILURE() << "a missing program starts";
  } catch (const std::system_error& error) {
    EXPECT_EQ(error.code(), std::errc::no_such_file_or_directory) << error.what();
  }
  auto options = terminalOf(80, 24);
  options.standardInput = ::testing::TempDir() + "harness_test_no_such_file";
  EXPECT_THROW(PtyTerminal({"true"}, options), std::system_error);
}

TEST(PtyTerminalStart, EnvironmentOfTheChild) {
  const char* script = "echo \"[$TERM|$LANG|$LC_ALL|$EXTRA]\"; sleep 2";
  auto plain = shell(script);
  EXPECT_TRUE(plain.waitForText("[xterm-256color|C.UTF-8|C.UTF-8|]")) << plain.screenText();

  auto options = terminalOf(80, 24);
  options.term = "";
  // LANG replaces the harness's value and EXTRA is added, while LC_ALL, not named here, stays
  // C.UTF-8.
  options.environment = {"EXTRA=1", "LANG=de_DE.UTF-8"};
  auto changed = shell(script, options);
  EXPECT_TRUE(changed.waitForText("[|de_DE.UTF-8|C.UTF-8|1]")) << changed.screenText();
}

TEST(PtyTerminalStart, StandardStreamsRedirectedToFiles) {
  TemporaryFile input("input", "typed in advance\n");
  TemporaryFile output("output");
  auto options = terminalOf(80, 24);
  options.standardInput = input.path;
  options.standardOutput = output.path;
  // Standard error is not redirected, so the second echo still reaches the screen and shows that
  // the streams are handled separately.
  auto terminal = shell("read line; echo \"got $line\"; echo on-screen >&2", options);
  // The file is read only after the exit, when the shell has finished writing to it.
  ASSERT_EQ(terminal.waitForExit(), 0);
  EXPECT_EQ(contentsOf(output.path), "got typed in advance\n");
  EXPECT_EQ(terminal.rowText(1).substr(0, 10), "on-screen ");
  EXPECT_EQ(terminal.screenText().find("got"), std::string::npos) << terminal.screenText();
}

TEST(PtyTerminalModes, EchoAsTheChildSetsIt) {
  auto plain = shell("sleep 2");
  EXPECT_TRUE(plain.modes().c_lflag & ECHO);
  EXPECT_TRUE(plain.modes().c_lflag & ICANON);

  auto silent = shell("stty -echo; sleep 2");
  // stty runs some time after the child starts, so the mode has to be waited for, unlike the
  // defaults above.
  EXPECT_TRUE(silent.waitUntil([](const PtyTerminal& t) { return (t.modes().c_lflag & ECHO) == 0; }));
}

// A click and a wheel step reach the child in the encoding its modes ask for,
// and not at all while it has reporting off: the child reads the bytes raw and
// shows them with cat -v.
TEST(PtyTerminalMouse, ReportsInTheModesTheChildSet) {
  const struct {
    const char* name;
    const char* modes;
    // In SGR form the press and the release take 9 bytes each, the wheel step 10 and the x 1,
    // which makes 29. The older form takes 6 bytes a report: 3 * 6 + 1 = 19.
    int bytes;             ///< how many bytes the reports and the "x" typed after them take
    // The older form adds 32 to each value: column 5 becomes % (37), row 3 becomes # (35), button
    // 0 a space and wheel code 64 a backquote (96). Its release does not name the button but sends
    // 3, again #.
    const char* reported;  ///< a click on row 3, column 5, a wheel step up there, then "x", as cat -v shows them
  } cases[] = {
      {"SGR", "\\033[?1000h\\033[?1006h", 29, "^[[<0;5;3M^[[<0;5;3m^[[<64;5;3Mx"},
      {"X10 without SGR", "\\033[?1000h", 19, "^[[M %#^[[M#%#^[[M`%#x"},
      {"SGR switched off again", "\\033[?1000;1006h\\033[?1006l", 19, "^[[M %#^[[M#%#^[[M`%#x"},
      {"reporting off", "\\033[?1006h", 1, "x"},
  };
  for (const auto& c : cases) {
    // "ready" follows the mode switches, so once it shows they are in force. head stops after the
    // exact byte count. With reporting off it takes a single byte, so a stray report would show in
    // place of the x.
    auto terminal = shell(std::string("stty raw -echo; printf '") + c.modes + "ready'; head -c " +
                          std::to_string(c.bytes) + " | cat -v; printf '|'; sleep 2");
    ASSERT_TRUE(terminal.waitForText("ready")) << c.name;
    terminal.click(3, 5);
    terminal.turnWheel(zelkamo::testing::WheelTurn::Up, 3, 5);
    terminal.send("x");
    EXPECT_TRUE(terminal.waitForText(std::string(c.reported) + "|")) << c.name << "\n" << terminal.screenText();
  }
}

TEST(PtyTerminalResize, ResizeReachesTheChild) {
  // The shell runs a trap only after the current foreground command ends, so the short sleeps keep
  // the answer to the resize quick.
  auto terminal = shell("trap 'stty size' WINCH; echo ready; while :; do sleep 0.02; done");
  ASSERT_TRUE(terminal.waitForText("ready"));
  terminal.resize(100, 30);
  EXPECT_EQ(terminal.rows(), 30);
  EXPECT_EQ(terminal.columns(), 100);
  EXPECT_TRUE(terminal.waitForText("30 100")) << terminal.screenText();
  // The row holds only ASCII here, so its bytes equal the new width.
  EXPECT_EQ(terminal.rowText(1).size(), 100u);
}

TEST(PtyTerminalResize, HonouredSizeRequests) {
  struct Case {
    const char* name;
    const char* request;  // shell commands that write the request
    int rows;
    int columns;
  };
  // A dimension left out of the request keeps its current size, 24 rows or 80 columns.
  const Case cases[] = {
      {"both dimensions", "printf '\\033[8;50;100t'", 50, 100},
      {"rows only", "printf '\\033[8;30t'", 30, 80},
      {"columns only", "printf '\\033[8;;90t'", 24, 90},
      {"split over two writes", "printf '\\033[8;'; sleep 0.1; printf '50;80t'", 50, 80},
  };
  for (const auto& testCase : cases) {
    auto wanted = std::to_string(testCase.rows) + " " + std::to_string(testCase.columns);
    // The loop ends only when the child's own stty sees the wanted size, so a resize of the
    // emulator alone would not pass. A request that is not honoured leaves the loop running, and
    // the wait for "resized" fails.
    auto terminal = shell(std::string(testCase.request) + "; while [ \"$(stty size)\" != '" + wanted +
                          "' ]; do sleep 0.02; done; echo resized; sleep 2");
    EXPECT_TRUE(terminal.waitForText("resized")) << testCase.name << "\n" << terminal.screenText();
    EXPECT_EQ(terminal.rows(), testCase.rows) << testCase.name;
    EXPECT_EQ(terminal.columns(), testCase.columns) << testCase.name;
  }
}

TEST(PtyTerminalResize, OutputAfterARequestUsesTheNewSize) {
  // Request and cursor move arrive in one write: the move must not be clamped to the old size.
  auto terminal = shell("printf '\\033[8;30;100t\\033[30;100HZ'; sleep 2");
  ASSERT_TRUE(terminal.waitForText("Z")) << terminal.screenText();
  // Clamped to the old size, the Z would be at row 24, column 80.
  EXPECT_EQ(terminal.cell(30, 100).text, "Z");
}

TEST(PtyTerminalResize, SizeRequestIgnoredWhenNotHonoured) {
  auto options = terminalOf(80, 24);
  options.honourResizeRequests = false;
  // The pause gives the harness time to handle the request before stty asks for the size.
  auto terminal = shell("printf '\\033[8;50;100t'; sleep 0.2; stty size; sleep 2", options);
  EXPECT_TRUE(terminal.waitForText("24 80")) << terminal.screenText();
  EXPECT_EQ(terminal.rows(), 24);
  EXPECT_EQ(terminal.columns(), 80);
}

}  // namespace
