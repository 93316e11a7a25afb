#pragma once
// What the dialogue's in-process tests share: a text screen without a display,
// a scripted keyboard that keeps a copy of the screen each time a key is taken,
// and small readers for cells and texts.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "console/keyboard/keyboard.hpp"
#include "console/screen/text_screen.hpp"
#include "tests/support/scripted_key_source.hpp"

namespace zelkamo::testing {

/// The colour byte of a foreground on a background.
constexpr std::uint8_t attributeOf(int foreground, int background) {
  return static_cast<std::uint8_t>(background * 16 + foreground);
}

/// `length` characters of a row from `column` on, as code page 850 bytes.
inline std::string textAt(const TextScreen& screen, int row, int column, std::size_t length) {
  return screen.rowText(row).substr(static_cast<std::size_t>(column - 1), length);
}

/// Plays a key script and keeps a copy of the screen as it stood whenever the
/// dialogue took a key, and whether it ever asked without waiting (a busy poll).
class ScreenAtEachKey : public KeySource {
 public:
  ScreenAtEachKey(const TextScreen& screen, const KeyScript& script) : screen_(screen), script_(script) {}

  std::optional<Key> takeKey(bool wait) override {
    if (!wait) ++takesWithoutWaiting_;
    screens_.push_back(screen_);
    return script_.takeKey(wait);
  }
  void discardWaitingKeys() override { script_.discardWaitingKeys(); }

  /// The screen at each key taken, in order.
  const std::vector<TextScreen>& screens() const { return screens_; }
  int takesWithoutWaiting() const { return takesWithoutWaiting_; }
  std::size_t remainingSteps() const { return script_.remainingSteps(); }

 private:
  const TextScreen& screen_;
  ScriptedKeySource script_;
  std::vector<TextScreen> screens_;
  int takesWithoutWaiting_ = 0;
};

/// Names each case of a parameterised table after its `name` member.
struct CaseName {
  template <class Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& testCase) const {
    return testCase.param.name;
  }
};

/// A screen of 80 by 50 and a keyboard that plays the script given to `play`.
class DialogueTest : public ::testing::Test {
 protected:
  /// Starts a keyboard on this script; the screen stays as it is.
  Keyboard& play(const KeyScript& script) {
    keys_ = std::make_unique<ScreenAtEachKey>(screen, script);
    keyboard_ = std::make_unique<Keyboard>(*keys_);
    return *keyboard_;
  }
  ScreenAtEachKey& keys() { return *keys_; }

  TextScreen screen{80, 50};

 private:
  std::unique_ptr<ScreenAtEachKey> keys_;
  std::unique_ptr<Keyboard> keyboard_;
};

}  // namespace zelkamo::testing
