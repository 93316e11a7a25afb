#include "testkit/invariants/keyboard_model.hpp"

#include <bitset>
#include <initializer_list>

namespace zelkamo::fuzzing {
namespace {

// ², AltGr+2 on a German keyboard: an ordinary key that is discarded.
constexpr std::uint8_t discardedCharacter = 253;

/// The table of delivered extended keys, row by row.
std::bitset<256> deliveredTable() {
  std::bitset<256> table;
  const auto range = [&table](int first, int last) {
    for (int code = first; code <= last; ++code) table.set(static_cast<std::size_t>(code));
  };
  range(59, 68);    // F1 to F10
  range(133, 134);  // F11, F12
  range(135, 140);  // Shift, Ctrl and Alt with F11 and F12
  range(84, 113);   // Shift, Ctrl and Alt with F1 to F10
  for (const int code : {71, 72, 73, 75, 77, 79, 80, 81, 82, 83}) range(code, code);  // the cursor block
  for (const int code : {114, 115, 116, 117, 118, 119, 132}) range(code, code);       // Ctrl with it
  range(15, 15);                                                                      // Shift+Tab
  range(3, 3);                                                                        // Ctrl+2
  for (const int code :
       {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44}) {
    range(code, code);  // Alt+A to Alt+Z
  }
  range(120, 131);  // Alt+1 to Alt+0, Alt+minus, Alt+equals
  return table;
}

bool deliveredOrdinary(const Key& key) {
  return key.kind == Key::Kind::Ordinary && key.code != 0 && key.code != discardedCharacter;
}

bool deliveredExtended(const Key& key) { return key.kind == Key::Kind::Extended && deliveredScanCode(key.code); }

std::string character(std::uint8_t code) { return std::string(1, static_cast<char>(code)); }

}  // namespace

bool deliveredScanCode(std::uint8_t scanCode) {
  static const std::bitset<256> table = deliveredTable();
  return table.test(scanCode);
}

std::vector<std::string> expectedPolledTexts(const std::vector<Key>& queue) {
  std::vector<std::string> texts;
  for (const Key& key : queue) {
    if (key.kind == Key::Kind::BreakKey) continue;
    if (deliveredOrdinary(key)) {
      texts.push_back(character(key.code));
    } else if (deliveredExtended(key)) {
      texts.push_back(character(0) + character(key.code));
    } else {
      texts.emplace_back();
    }
  }
  return texts;
}

std::vector<std::string> expectedWaitedTexts(const std::vector<Key>& queue) {
  std::vector<std::string> texts;
  for (const Key& key : queue) {
    if (deliveredOrdinary(key)) {
      texts.push_back(character(key.code));
    } else if (deliveredExtended(key) || key.kind == Key::Kind::BreakKey) {
      texts.push_back(character(0));
    }
  }
  return texts;
}

}  // namespace zelkamo::fuzzing
