// The real program under terminal types and locales other than the usual
// UTF-8 xterm: an unknown TERM ends it at once with the platform failure, a
// type without cursor addressing gets the dialogue line by line, a locale
// without the box characters still shows them through the terminal's
// line-drawing set, and the other terminal types it may meet work, in a
// window larger than the grid too.

#include <stdlib.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <utility>
#include <vector>

#include "tests/reliability/zelkamo_session.hpp"
#include "tests/support/case_name.hpp"
#include "tests/support/temporary_file.hpp"

namespace zelkamo::testing {
namespace {

const std::string initialisationFailure = "Fehler während der Laufzeitinitialisierung";

struct UnusableTerminal {
  const char* name;
  std::string term;   ///< empty: TERM unset
  std::string named;  ///< what the line on standard error must name
};

void PrintTo(const UnusableTerminal& terminal, std::ostream* out) {
  *out << "TERM=" << ::testing::PrintToString(terminal.term);
}

class UnusableTerminalType : public ::testing::TestWithParam<UnusableTerminal> {
 protected:
  PtyTerminal start(PtyTerminal::Options options) {
    options.term = GetParam().term;
    return startZelkamo(std::move(options));
  }
};

TEST_P(UnusableTerminalType, ReportsTheFailureAndWhatIsMissingOnTheirOwnStreams) {
  TemporaryFile standardOutput;
  PtyTerminal::Options options;
  options.standardOutput = standardOutput.path();
  PtyTerminal terminal = start(options);
  EXPECT_EQ(terminal.waitForExit(), 1) << "a program that could not run must not report success";
  EXPECT_EQ(standardOutput.content(), initialisationFailure + "\n");
  // Only standard error is left on the terminal: one line, naming what was missing.
  const std::string errorLine = terminal.output();
  ASSERT_GE(errorLine.size(), 2U);
  EXPECT_EQ(errorLine.find('\n'), errorLine.size() - 1) << errorLine;
  EXPECT_NE(errorLine.find(GetParam().named), std::string::npos) << errorLine;
}

TEST_P(UnusableTerminalType, LeavesTheTerminalUntouched) {
  PtyTerminal terminal = start(PtyTerminal::Options{});
  EXPECT_EQ(terminal.waitForExit(), 1);
  EXPECT_EQ(terminal.output().rfind(initialisationFailure + "\r\n", 0), 0U) << terminal.output();
  EXPECT_EQ(terminal.output().find('\x1b'), std::string::npos) << "something was sent to the terminal";
  EXPECT_TRUE(restoredTerminal(terminal));
}

INSTANTIATE_TEST_SUITE_P(
    Types, UnusableTerminalType,
    ::testing::Values(UnusableTerminal{"Unknown", "zelkamo-no-such-terminal", "zelkamo-no-such-terminal"},
                      // Quoted as values are: the escape sequence cannot clear the screen through standard error.
                      UnusableTerminal{"ControlSequenceInTheName", "xterm\x1B[2J",
                                       "Terminaltyp \u00BBxterm\\x1B[2J\u00AB ist unbekannt"}),
    caseName);

/// The code point of a cell that holds one UTF-8 character, or 0.
char32_t codePointOf(const std::string& text) {
  const auto byte = [&text](std::size_t index) { return static_cast<unsigned char>(text[index]); };
  if (text.size() == 1 && byte(0) < 0x80) return byte(0);
  if (text.size() == 2) return static_cast<char32_t>(((byte(0) & 0x1FU) << 6U) | (byte(1) & 0x3FU));
  if (text.size() == 3) {
    return static_cast<char32_t>(((byte(0) & 0x0FU) << 12U) | ((byte(1) & 0x3FU) << 6U) | (byte(2) & 0x3FU));
  }
  return 0;
}

/// Whether a cell shows a box-drawing line.
bool showsBoxLine(const ScreenCell& cell) {
  const char32_t code = codePointOf(cell.text);
  return code >= U'\u2500' && code <= U'\u257F';
}

/// Whether a cell shows ASCII or a sign of the terminal's line-drawing set: no
/// "?" for a glyph the locale lacks, and no bytes of another encoding.
bool showsAsciiOrLineDrawing(const ScreenCell& cell) {
  static const std::u32string lineDrawingSigns =
      U"\u25C6\u2592\u00B0\u00B1\u2518\u2510\u250C\u2514\u253C\u2500\u251C\u2524\u2534\u252C\u2502"
      U"\u2264\u2265\u03C0\u2260\u00A3\u00B7\u23BA\u23BB\u23BC\u23BD";
  if (cell.text.empty()) return true;
  const char32_t code = codePointOf(cell.text);
  if (code == U'?') return false;
  return (code >= U' ' && code <= U'~') || lineDrawingSigns.find(code) != std::u32string::npos;
}

struct NarrowLocale {
  const char* name;
  std::vector<std::string> environment;
};

void PrintTo(const NarrowLocale& locale, std::ostream* out) { *out << locale.name; }

class LocaleWithoutBoxCharacters : public ::testing::TestWithParam<NarrowLocale> {
 protected:
  static PtyTerminal start() {
    PtyTerminal::Options options;
    options.environment = GetParam().environment;
    // An xterm without REP: libvterm 0.3 wraps the character that follows a
    // REP ending one column short of the margin, which curses sends for
    // xterm-256color outside UTF-8; the line-drawing set is the same.
    options.term = "xterm-color";
    return startZelkamo(std::move(options));
  }

  PtyTerminal terminal_ = start();
};

TEST_P(LocaleWithoutBoxCharacters, ShowsTheFrameFilledAndTheMenuLinesThroughTheLineDrawingSet) {
  ASSERT_TRUE(terminal_.waitUntil(showsMenu)) << terminal_.screenText();
  terminal_.settle();
  // The frame's blocks need no glyph at all: they are blanks on red.
  for (const auto& [row, column] : {std::pair{1, 1}, {2, 80}, {50, 80}}) {
    EXPECT_TRUE(filledWith(terminal_.cell(row, column), frameColour))
        << "frame at row " << row << ", column " << column << " shows " << terminal_.cell(row, column);
  }
  const struct {
    int row;
    int column;
    const char* what;
  } lines[] = {{2, 17, "menu ║"}, {2, 22, "menu │"}, {2, 34, "menu ─"}};
  for (const auto& line : lines) {
    EXPECT_TRUE(showsBoxLine(terminal_.cell(line.row, line.column)))
        << line.what << " at row " << line.row << ", column " << line.column << " shows "
        << terminal_.cell(line.row, line.column);
  }
  for (int row = 1; row <= 50; ++row) {
    for (int column = 1; column <= 80; ++column) {
      ASSERT_TRUE(showsAsciiOrLineDrawing(terminal_.cell(row, column)))
          << "row " << row << ", column " << column << " shows " << terminal_.cell(row, column) << "\n"
          << terminal_.screenText();
    }
  }
}

// In a low window the scroll bar reads the same: arrows from ASCII or the
// line-drawing set, its shaded track from that set, its thumb filled.
TEST_P(LocaleWithoutBoxCharacters, ShowsTheScrollBarThroughTheLineDrawingSetOrAscii) {
  ASSERT_TRUE(terminal_.waitUntil(showsMenu)) << terminal_.screenText();
  terminal_.resize(80, 24);
  const auto showsBar = [](const PtyTerminal& shown) {
    if (shown.rows() != 24 || shown.cell(1, 80).text != "^" || shown.cell(23, 80).text != "v") return false;
    int thumb = 0;
    for (int row = 2; row < 23; ++row) {
      const ScreenCell cell = shown.cell(row, 80);
      if (filledWith(cell, frameColour)) {
        ++thumb;
      } else if (cell.text != "\u2592") {
        return false;
      }
    }
    return thumb > 0 && thumb < 21;
  };
  EXPECT_TRUE(terminal_.waitUntil(showsBar)) << terminal_.screenText();
}

TEST_P(LocaleWithoutBoxCharacters, ConvertsAndEndsWithTheTerminalRestored) {
  ASSERT_TRUE(terminal_.waitUntil(showsMenu)) << terminal_.screenText();
  terminal_.send("2\r");
  ASSERT_TRUE(terminal_.waitUntil([](const PtyTerminal& shown) {
    return showsWaitingPlace(shown, WaitingPlace::ValueField);
  })) << terminal_.screenText();
  terminal_.send("37\r");
  // The degree sign is in the line-drawing set too.
  ASSERT_TRUE(terminal_.waitUntil([](const PtyTerminal& shown) {
    return shown.rowText(19).find(resultLineText) != std::string::npos;
  })) << terminal_.screenText();
  EXPECT_EQ(leaveWithEscape(terminal_), 0);
  EXPECT_TRUE(restoredTerminal(terminal_));
}

INSTANTIATE_TEST_SUITE_P(Locales, LocaleWithoutBoxCharacters,
                         ::testing::Values(NarrowLocale{"C", {"LANG=C", "LC_ALL=C"}},
                                           NarrowLocale{"Posix", {"LC_ALL=POSIX"}}),
                         caseName);

/// A terminal description compiled for one test into a directory of its own
/// (TERMINFO), for a terminal type that no system has.
class CompiledTerminfo {
 public:
  explicit CompiledTerminfo(const std::string& source) {
    std::string pattern = (std::filesystem::temp_directory_path() / "zelkamo-terminfo-XXXXXX").string();
    if (::mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    directory_ = pattern;
    const TemporaryFile sourceFile(source);
    const std::string command = "tic -x -o '" + directory_.string() + "' '" + sourceFile.path() + "'";
    if (std::system(command.c_str()) != 0) throw std::runtime_error("failed: " + command);
  }
  ~CompiledTerminfo() { std::filesystem::remove_all(directory_); }
  CompiledTerminfo(const CompiledTerminfo&) = delete;
  CompiledTerminfo& operator=(const CompiledTerminfo&) = delete;

  std::string environmentEntry() const { return "TERMINFO=" + directory_.string(); }

 private:
  std::filesystem::path directory_;
};

struct OtherTerminal {
  const char* name;
  std::string term;
  ScreenCell blankAround{" "};     ///< a cell around the grid in a window larger than the grid
  const char* terminfo = nullptr;  ///< the description of a type compiled for the test, or nullptr
};

void PrintTo(const OtherTerminal& terminal, std::ostream* out) { *out << "TERM=" << terminal.term; }

class OtherTerminalType : public ::testing::TestWithParam<OtherTerminal> {
 protected:
  PtyTerminal start() {
    PtyTerminal::Options options;
    options.term = GetParam().term;
    if (GetParam().terminfo != nullptr) {
      terminfo_.emplace(GetParam().terminfo);
      options.environment.push_back(terminfo_->environmentEntry());
    }
    return startZelkamo(options);
  }

  std::optional<CompiledTerminfo> terminfo_;
};

TEST_P(OtherTerminalType, ConvertsAndEndsWithTheTerminalRestored) {
  PtyTerminal terminal = start();
  ASSERT_TRUE(reach(terminal, WaitingPlace::ResultKey));
  EXPECT_TRUE(showsTitle(terminal)) << terminal.screenText();
  EXPECT_EQ(leaveWithEscape(terminal), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
  EXPECT_FALSE(showsTitle(terminal)) << "the program's screen stays behind:\n" << terminal.screenText();
}

/// Whether the window shows `grid` from `top`, `left` on and every other cell as `blank`.
::testing::AssertionResult showsGridAmidBlanks(const PtyTerminal& terminal, const std::vector<ScreenCell>& grid,
                                               int top, int left, const ScreenCell& blank) {
  const std::vector<ScreenCell> shownGrid = gridCells(terminal, top, left);
  const auto differing = std::mismatch(grid.begin(), grid.end(), shownGrid.begin(), shownGrid.end());
  if (differing.first != grid.end()) {
    const auto index = static_cast<int>(differing.first - grid.begin());
    return ::testing::AssertionFailure() << "the grid is not shown whole from row " << top << ", column " << left
                                         << ": its row " << index / 80 + 1 << ", column " << index % 80 + 1 << " shows "
                                         << *differing.second << ", not " << *differing.first << ":\n"
                                         << terminal.screenText();
  }
  for (int row = 1; row <= terminal.rows(); ++row) {
    for (int column = 1; column <= terminal.columns(); ++column) {
      if (row >= top && row < top + 50 && column >= left && column < left + 80) continue;
      const ScreenCell shown = shownAsWritten(terminal.cell(row, column));
      if (shown != blank) {
        return ::testing::AssertionFailure()
               << "row " << row << ", column " << column << " shows " << shown << ", not " << blank;
      }
    }
  }
  return ::testing::AssertionSuccess();
}

// Larger than the grid, the window shows it centred and unchanged, the cells
// around it blank in the terminal's own colours where it can go back to them
// (and light grey on black where not); back at 80x50 the grid is as it was.
TEST_P(OtherTerminalType, CentresTheGridInALargerWindowAmidBlanks) {
  PtyTerminal terminal = start();
  ASSERT_TRUE(reach(terminal, WaitingPlace::ResultKey));
  terminal.settle();
  const std::vector<ScreenCell> grid = gridCells(terminal, 1, 1);
  const auto showsAt = [&](int top, int left, const ScreenCell& blank) {
    return [&grid, top, left, blank](const PtyTerminal& shown) {
      return static_cast<bool>(showsGridAmidBlanks(shown, grid, top, left, blank));
    };
  };
  terminal.resize(100, 60);
  // 10 of the 20 columns and 5 of the 10 rows to spare stand before the grid.
  if (!terminal.waitUntil(showsAt(6, 11, GetParam().blankAround))) {
    ADD_FAILURE() << showsGridAmidBlanks(terminal, grid, 6, 11, GetParam().blankAround).message();
  }
  terminal.resize(80, 50);
  EXPECT_TRUE(terminal.waitUntil(showsAt(1, 1, GetParam().blankAround))) << terminal.screenText();
  EXPECT_EQ(leaveWithEscape(terminal), 0);
  EXPECT_TRUE(restoredTerminal(terminal));
}

// A description without cursor addressing is a terminal that cannot show the
// screen, as TERM=dumb or unset (tests/line_dialogue): the dialogue goes line
// by line, and nothing but text reaches the terminal.
TEST(TerminalWithoutCursorAddressing, GetsTheDialogueLineByLine) {
  const CompiledTerminfo terminfo(
      "zelkamo-no-cursor-addressing|xterm-256color without cursor addressing,\n"
      "\tcup@, use=xterm-256color,\n");
  PtyTerminal::Options options;
  options.term = "zelkamo-no-cursor-addressing";
  options.environment.push_back(terminfo.environmentEntry());
  PtyTerminal terminal = startZelkamo(options);
  ASSERT_TRUE(terminal.waitForText("oder [Esc] zum Beenden: ")) << terminal.output();
  terminal.send("\x04");  // Ctrl+D: the end of the input
  EXPECT_EQ(terminal.waitForExit(), 0);
  EXPECT_EQ(terminal.output().find('\x1b'), std::string::npos) << terminal.output();
  EXPECT_TRUE(restoredTerminal(terminal));
}

/// xterm's description without the sequences that bring back the terminal's
/// own colours (orig_pair, orig_colors): curses cannot show them there.
constexpr const char* withoutDefaultColours =
    "zelkamo-no-default-colours|xterm-256color without its default colours,\n"
    "\top@, oc@, use=xterm-256color,\n";

INSTANTIATE_TEST_SUITE_P(
    Types, OtherTerminalType,
    ::testing::Values(OtherTerminal{"EightColours", "xterm-color"}, OtherTerminal{"NoColours", "xterm-mono"},
                      OtherTerminal{"NoAlternateScreen", "vt220"}, OtherTerminal{"LinuxConsole", "linux"},
                      OtherTerminal{"Screen", "screen-256color"}, OtherTerminal{"Tmux", "tmux-256color"},
                      OtherTerminal{"Rxvt", "rxvt-unicode-256color"},
                      OtherTerminal{"NoDefaultColours", "zelkamo-no-default-colours",
                                    ScreenCell{" ", shownColour::lightGrey, 0}, withoutDefaultColours}),
    caseName);

}  // namespace
}  // namespace zelkamo::testing
