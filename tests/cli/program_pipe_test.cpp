// The real zelkamo program with arguments, through pipes: main hands the
// arguments to the command line, a pipe sees each result as soon as its line
// is in, messages keep their place between the results, and read and write
// errors of the standard streams are reported.
#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <vector>

#include "tests/cli/piped_process.hpp"

namespace zelkamo::testing {
namespace {

const std::string celsius37 = " 37 \u00B0C = 98.6 \u00B0F(Fahrenh)\n";
const std::string celsius100 = " 100 \u00B0C = 212 \u00B0F(Fahrenh)\n";

/// zelkamo with the arguments, run by sh behind the redirections.
PipedProcess zelkamoRedirected(const std::string& arguments, const std::string& redirections) {
  // The word behind the script becomes $0, so the program's path needs no quoting of its own,
  // while the arguments and redirections are parsed by the shell. exec puts the program in the
  // shell's place, so the exit code or signal that waitForExit sees is its own.
  return PipedProcess({"/bin/sh", "-c", "exec \"$0\" " + arguments + " " + redirections, ZELKAMO_BINARY});
}

TEST(ProgramThroughPipes, EachResultArrivesWhileTheInputStaysOpen) {
  PipedProcess zelkamo({ZELKAMO_BINARY, "2", "-"});
  zelkamo.write("37\n");
  // The input is still open here: a program that kept its results until the end of input would let
  // readOutputLine time out and return nullopt.
  EXPECT_EQ(zelkamo.readOutputLine(), celsius37);
  // The carriage return belongs to the line end and must not turn up in the result or spoil the
  // value.
  zelkamo.write("100\r\n");
  EXPECT_EQ(zelkamo.readOutputLine(), celsius100);
  EXPECT_EQ(zelkamo.waitForExit(), 0);
  EXPECT_EQ(zelkamo.remainingOutput(), "");
  EXPECT_EQ(zelkamo.errorOutput(), "");
}

TEST(ProgramThroughPipes, ValueThatCannotBeConvertedIsReportedAndTheRestConverted) {
  PipedProcess zelkamo({ZELKAMO_BINARY, "5", "-"});
  zelkamo.write("10\n0\n20\n");
  EXPECT_EQ(zelkamo.waitForExit(), 1);
  // 235.21 ÷ 10 = 23.521 and 235.21 ÷ 20 = 11.7605. The 0 between them has no quotient, yet only
  // its own line is lost and the exit code becomes 1.
  EXPECT_EQ(zelkamo.remainingOutput(), " 10 miles/USgal = 23.521 l/100km\n 20 miles/USgal = 11.7605 l/100km\n");
  EXPECT_EQ(zelkamo.errorOutput(), "zelkamo: Division durch Null bei Wert \u00BB0\u00AB in Zeile 2\n");
}

TEST(ProgramThroughPipes, MessagesStandBetweenTheResultsOnOneStream) {
  struct Call {
    std::string arguments;
    std::string input;
    std::string both;
    int exitCode;
  };
  // With "2>&1" both streams share the output pipe, so the order of writing shows, which two
  // separate pipes would hide. A division by zero gives exit code 1, a value that is no number 2.
  // The message names a line only when the values come from standard input.
  for (const Call& call :
       {Call{"5 1 0 3", "",
             " 1 miles/USgal = 235.21 l/100km\nzelkamo: Division durch Null bei Wert \u00BB0\u00AB\n"
             " 3 miles/USgal = 78.403333 l/100km\n",
             1},
        Call{"C F -", "37\nx\n100\n",
             celsius37 + "zelkamo: ung\u00FCltiger Wert \u00BBx\u00AB in Zeile 2\n" + celsius100, 2}}) {
    PipedProcess zelkamo = zelkamoRedirected(call.arguments, "2>&1");
    zelkamo.write(call.input);
    EXPECT_EQ(zelkamo.waitForExit(), call.exitCode) << call.arguments;
    EXPECT_EQ(zelkamo.remainingOutput(), call.both) << call.arguments;
  }
}

TEST(ProgramThroughPipes, ReadErrorOfStandardInputIsAFailure) {
  struct Input {
    std::string redirection;
    std::string reason;
  };
  // A directory can be opened, but reading it fails. A closed descriptor and one opened only for
  // writing fail with the same error, hence the same reason text.
  for (const Input& input : {Input{"< /", "ist ein Verzeichnis"}, Input{"<&-", "nicht zum Lesen ge\u00F6ffnet"},
                             Input{"0>/dev/null", "nicht zum Lesen ge\u00F6ffnet"}}) {
    PipedProcess zelkamo = zelkamoRedirected("2 -", input.redirection);
    EXPECT_EQ(zelkamo.waitForExit(), 1) << input.redirection;
    EXPECT_EQ(zelkamo.remainingOutput(), "");
    EXPECT_EQ(zelkamo.errorOutput(), "zelkamo: Lesefehler auf der Standardeingabe (" + input.reason + ")\n");
  }
}

TEST(ProgramThroughPipes, WriteErrorOfStandardOutputIsReportedAndOutweighsAWrongLine) {
  struct Output {
    std::string arguments;
    std::string input;
    std::string redirection;
    std::string reason;
  };
  const std::string full = "kein Platz mehr auf dem Ger\u00E4t";
  // /dev/full opens normally and fails each write for lack of space. In the first row "abc" alone
  // would mean exit code 2; the write error makes it 1, and its message is all that standard error
  // holds.
  for (const Output& output :
       {Output{"2 -", "1\nabc\n", ">/dev/full", full}, Output{"2 37", "", ">/dev/full", full},
        Output{"--list", "", ">/dev/full", full}, Output{"2 37", "", ">&-", "nicht zum Schreiben ge\u00F6ffnet"}}) {
    PipedProcess zelkamo = zelkamoRedirected(output.arguments, output.redirection);
    zelkamo.write(output.input);
    EXPECT_EQ(zelkamo.waitForExit(), 1) << output.arguments << " " << output.redirection;
    EXPECT_EQ(zelkamo.errorOutput(), "zelkamo: Schreibfehler auf der Standardausgabe (" + output.reason + ")\n");
  }
}

TEST(ProgramThroughPipes, ClosedPipeEndsTheProgramSilentlyBySigpipe) {
  PipedProcess zelkamo({ZELKAMO_BINARY, "2", "-"});
  // The reading end goes before any value is sent, so the program's first result already meets a
  // pipe without a reader. Closing it after the write would leave a race in which the result might
  // still fit into the pipe.
  zelkamo.closeOutput();
  zelkamo.write("37\n");
  EXPECT_EQ(zelkamo.waitForExit(), 128 + SIGPIPE);
  EXPECT_EQ(zelkamo.errorOutput(), "");
}

TEST(ProgramThroughPipes, ClosedPipeWithSigpipeIgnoredIsAWriteError) {
  // The constructor starts the shell with SIGPIPE at its default; the empty trap then ignores it,
  // and exec passes that on. The write now returns an error instead of ending the program, so
  // there is a message and exit code 1.
  PipedProcess zelkamo({"/bin/sh", "-c", "trap '' PIPE; exec \"$0\" 2 -", ZELKAMO_BINARY});
  zelkamo.closeOutput();
  zelkamo.write("37\n");
  EXPECT_EQ(zelkamo.waitForExit(), 1);
  EXPECT_EQ(zelkamo.errorOutput(),
            "zelkamo: Schreibfehler auf der Standardausgabe (der Leser hat die Pipe geschlossen)\n");
}

TEST(ProgramThroughPipes, ControlBytesOfAValueReachStandardErrorEscaped) {
  struct Call {
    std::vector<std::string> arguments;
    std::string err;
  };
  // The first literal is split because a hex escape takes in every hex digit that follows, and "2"
  // would become part of \x9B. The bytes C2 9B are valid UTF-8 for a control character, FF FE are
  // not UTF-8 at all, and 1B is the escape byte, here in a unit name instead of a value.
  for (const Call& call :
       {Call{{"2",
              "\xC2\x9B"
              "2J"},
             "zelkamo: ung\u00FCltiger Wert \u00BB\\xC2\\x9B2J\u00AB\n"},
        Call{{"2", "\xFF\xFE"}, "zelkamo: ung\u00FCltiger Wert \u00BB\\xFF\\xFE\u00AB\n"},
        Call{{"\x1B[2J", "C", "1"}, "zelkamo: unbekannte Einheit \u00BB\\x1B[2J\u00AB (alle: zelkamo --units)\n"}}) {
    std::vector<std::string> argv = {ZELKAMO_BINARY};
    argv.insert(argv.end(), call.arguments.begin(), call.arguments.end());
    PipedProcess zelkamo(argv);
    EXPECT_EQ(zelkamo.waitForExit(), 2);
    EXPECT_EQ(zelkamo.errorOutput(), call.err);
  }
}

TEST(ProgramThroughPipes, ArgumentsAndOptionsAreCarriedOutOnStandardOutput) {
  struct Call {
    std::vector<std::string> arguments;
    std::string out;
    int exitCode;
  };
  // The menu number and the pair of unit names lead to the same line. A wrong value leaves
  // standard output empty and gives exit code 2.
  for (const Call& call : {Call{{"2", "37"}, celsius37, 0}, Call{{"\u00B0C", "\u00B0F", "37"}, celsius37, 0},
                           Call{{"--version"}, "zelkamo " ZELKAMO_TEST_VERSION "\n", 0}, Call{{"2", "abc"}, "", 2}}) {
    std::vector<std::string> argv = {ZELKAMO_BINARY};
    argv.insert(argv.end(), call.arguments.begin(), call.arguments.end());
    PipedProcess zelkamo(argv);
    EXPECT_EQ(zelkamo.waitForExit(), call.exitCode) << call.arguments[0];
    // Only the result itself: no terminal set-up, no screen.
    EXPECT_EQ(zelkamo.remainingOutput(), call.out);
  }
}

#if ZELKAMO_TEST_WITHOUT_SCREEN_DIALOGUE
// Where no screen can be drawn at all, the dialogue goes line by line.
TEST(ProgramThroughPipes, WithoutArgumentsABuildWithoutTheScreenDialogueRunsTheLineDialogue) {
  PipedProcess zelkamo({ZELKAMO_BINARY});
  // The first line picks the menu number, the second answers the prompt for the value. The input
  // then ends, which the dialogue takes as a normal end with exit code 0.
  zelkamo.write("2\n37\n");
  zelkamo.closeInput();
  EXPECT_EQ(zelkamo.waitForExit(), 0);
  // Searched for instead of compared whole, since the dialogue writes other text to the same
  // stream.
  EXPECT_NE(zelkamo.remainingOutput().find("Gib die Temperatur in \u00B0C ein : \n"
                                           " 37 \u00B0C = 98.6 \u00B0F(Fahrenh)\n"),
            std::string::npos)
      << zelkamo.remainingOutput();
  EXPECT_EQ(zelkamo.errorOutput(), "");
}
#endif

}  // namespace
}  // namespace zelkamo::testing
