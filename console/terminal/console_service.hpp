#pragma once
// The console service: what a key source calls around every key, so that the
// console acts on signals, takes the keys that are its own and shows the screen.

#include <vector>

#include "console/keyboard/key.hpp"

namespace zelkamo {

/// The console as a key source sees it: its chance to act on signals, and to
/// show the screen, above all once no more keys are waiting.
class ConsoleService {
 public:
  virtual ~ConsoleService() = default;
  /// Becomes readable when the console needs attention during a key wait.
  virtual int wakeDescriptor() const = 0;
  /// Acts on the signals that arrived; called before every key is taken.
  virtual void actOnSignals() = 0;
  /// Takes a key that is the console's own (moving the view, a mouse event, a
  /// key behind a notice), before the keyboard sees it; keys it puts into
  /// `typed` are handed out in its place. False: the key goes on as it is.
  virtual bool takeKey(const Key& key, std::vector<Key>& typed) = 0;
  /// Shows what the screen model has changed. With `keysWaiting`, only when
  /// it was last shown a while ago: keys typed ahead are taken without a paint
  /// each, and a flood of them still shows its progress.
  virtual void showScreen(bool keysWaiting) = 0;
  /// Whether the window shows the screen model now, whole or as a band around
  /// the cursor (not a notice that it is too small).
  virtual bool showsScreen() const = 0;
};

}  // namespace zelkamo
