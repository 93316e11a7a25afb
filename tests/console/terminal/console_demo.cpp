// A small program on the real console for the end-to-end tests: argv[1] picks
// a dialogue that shows one thing on the terminal.
//
//   glyphs     every byte that writeText shows as a glyph, at row 1 + byte / 16, column 1 + 3 * (byte % 16)
//   colours    "X" in every foreground 0..15 (column 1 + 2 * fg) on every background 0..7 (row 1 + bg),
//              and a blinking "B" (foreground 20 on 1) at row 10, column 1
//   bottom     "oben" on row 1, "vorletzte" on row 49, 80 blocks on row 50 up to the bottom-right cell
//   keys       the codes of each key text from pollKey, one line per key from row 2, until Esc
//   error N    "Wert: 0" on row 10, then run-time error N
//   keyerror N   as error N, but only after one key from waitKey
//   typeahead N  as error N, but shown first and then 300 ms for keys typed ahead of the report
//   wait       "Warte" and the cursor shown at row 1, column 6; one key from waitKey
//   bell       character 7 written, then "Glocke"; one key
//   crash S    raises signal S once "Absturz" is shown (SIGSEGV, SIGABRT, ...)
// Each but keys, error, wait and crash ends with the next key.

#include <sys/resource.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <map>
#include <new>
#include <string>
#include <string_view>
#include <thread>

#include "console/terminal/console_program.hpp"
#include "runtime/charset/box_characters.hpp"
#include "runtime/errors/runtime_error.hpp"

namespace {

using zelkamo::Keyboard;
using zelkamo::TextScreen;

constexpr std::string_view escape = "\x1b";

void startScreen(TextScreen& screen) {
  screen.setColours(7, 0);
  screen.setScreenSize(80, 50);
  screen.clearScreen();
}

void writeAt(TextScreen& screen, int row, int column, std::string_view text) {
  screen.moveCursor(static_cast<std::int16_t>(row), static_cast<std::int16_t>(column));
  screen.writeText(text);
}

bool actedOn(int byte) { return byte == 7 || (byte >= 9 && byte <= 13) || (byte >= 28 && byte <= 31); }

void glyphs(TextScreen& screen, Keyboard& keyboard) {
  startScreen(screen);
  for (int byte = 0; byte < 256; ++byte) {
    if (actedOn(byte)) continue;
    writeAt(screen, 1 + byte / 16, 1 + 3 * (byte % 16), std::string(1, static_cast<char>(byte)));
  }
  keyboard.waitKey();
}

void colours(TextScreen& screen, Keyboard& keyboard) {
  startScreen(screen);
  for (std::int16_t background = 0; background < 8; ++background) {
    for (std::int16_t foreground = 0; foreground < 16; ++foreground) {
      screen.setColours(foreground, background);
      writeAt(screen, 1 + background, 1 + 2 * foreground, "X");
    }
  }
  screen.setColours(20, 1);
  writeAt(screen, 10, 1, "B");
  keyboard.waitKey();
}

void bottom(TextScreen& screen, Keyboard& keyboard) {
  startScreen(screen);
  writeAt(screen, 1, 1, "oben");
  writeAt(screen, 49, 1, "vorletzte");
  writeAt(screen, 50, 1, std::string(80, zelkamo::cp850::fullBlock));
  keyboard.waitKey();
}

std::string codesOf(const std::string& keyText) {
  std::string codes;
  for (const char character : keyText) {
    if (!codes.empty()) codes += ' ';
    codes += std::to_string(static_cast<unsigned char>(character));
  }
  return codes;
}

void keys(TextScreen& screen, Keyboard& keyboard) {
  startScreen(screen);
  writeAt(screen, 1, 1, "Tasten:");
  for (int line = 0;; ++line) {
    std::string text = keyboard.pollKey();
    if (text.empty()) text = keyboard.waitPolledKey();
    if (text == escape) return;
    std::string shown = codesOf(text);
    shown.resize(20, ' ');
    writeAt(screen, 2 + line % 40, 1, shown);
  }
}

void runtimeError(TextScreen& screen, int number) {
  startScreen(screen);
  writeAt(screen, 10, 1, "Wert: 0");
  throw zelkamo::RuntimeError(number, zelkamo::FailingOperation::Quotient);
}

void runtimeErrorAfterKey(TextScreen& screen, Keyboard& keyboard, int number) {
  startScreen(screen);
  writeAt(screen, 10, 1, "Wert: 0");
  keyboard.waitKey();
  throw zelkamo::RuntimeError(number, zelkamo::FailingOperation::Quotient);
}

void outOfMemory(TextScreen& screen) {
  startScreen(screen);
  writeAt(screen, 10, 1, "Wert: 0");
  throw std::bad_alloc();
}

void typeahead(TextScreen& screen, Keyboard& keyboard, int number) {
  startScreen(screen);
  writeAt(screen, 10, 1, "Wert: 0");
  keyboard.pollKey();  // shows the screen; nothing has been typed yet
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  throw zelkamo::RuntimeError(number, zelkamo::FailingOperation::Quotient);
}

void wait(TextScreen& screen, Keyboard& keyboard) {
  startScreen(screen);
  writeAt(screen, 1, 1, "Warte");
  screen.moveCursor(std::nullopt, 6, 1);
  keyboard.waitKey();
}

void bell(TextScreen& screen, Keyboard& keyboard) {
  startScreen(screen);
  screen.writeText("\a");
  writeAt(screen, 1, 1, "Glocke");
  keyboard.waitKey();
}

void crash(TextScreen& screen, Keyboard& keyboard, int signalNumber) {
  startScreen(screen);
  writeAt(screen, 1, 1, "Absturz");
  keyboard.pollKey();  // shows the screen first
  // The test checks the terminal, not a core file.
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  if (signalNumber == SIGABRT) std::abort();
  std::raise(signalNumber);
}

int numberArgument(int argc, char** argv) { return argc > 2 ? std::atoi(argv[2]) : 0; }

}  // namespace

int main(int argc, char** argv) {
  const std::string mode = argc > 1 ? argv[1] : "";
  const int number = numberArgument(argc, argv);
  const std::map<std::string, zelkamo::Dialogue> dialogues = {
      {"glyphs", glyphs},
      {"colours", colours},
      {"bottom", bottom},
      {"keys", keys},
      {"error", [number](TextScreen& screen, Keyboard&) { runtimeError(screen, number); }},
      {"keyerror",
       [number](TextScreen& screen, Keyboard& keyboard) { runtimeErrorAfterKey(screen, keyboard, number); }},
      {"memory", [](TextScreen& screen, Keyboard&) { outOfMemory(screen); }},
      {"typeahead", [number](TextScreen& screen, Keyboard& keyboard) { typeahead(screen, keyboard, number); }},
      {"wait", wait},
      {"bell", bell},
      {"crash", [number](TextScreen& screen, Keyboard& keyboard) { crash(screen, keyboard, number); }},
  };
  const auto found = dialogues.find(mode);
  if (found == dialogues.end()) return 2;
  return zelkamo::runConsoleProgram(found->second);
}
