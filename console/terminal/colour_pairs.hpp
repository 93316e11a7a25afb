#pragma once
// Curses colour pairs, handed out as the screen first needs each combination,
// so that a terminal with few pairs (64 on an eight-colour xterm) is enough.

#include <array>

namespace zelkamo {

/// Pair numbers for foreground and background combinations of curses colours 0 to 15.
class ColourPairs {
 public:
  /// One combination's pair; `isNew` when the caller has to define it (init_pair) first.
  struct Pair {
    short number = 0;
    bool isNew = false;
  };

  /// A table for a terminal with `pairCount` pairs (COLOR_PAIRS); pair 0 is the
  /// terminal's own default and is never handed out for a combination.
  explicit ColourPairs(int pairCount);

  /// The pair of these colours. When every pair is taken, a new combination
  /// gets an existing pair with the same background, so that no cell loses its
  /// background, or pair 0 when there is none.
  Pair pairFor(short foreground, short background);

 private:
  static constexpr int colourCount = 16;
  static std::size_t indexOf(short foreground, short background);

  int pairCount_;
  short nextNumber_ = 1;
  std::array<short, colourCount * colourCount> numbers_{};  ///< 0 where not yet handed out
};

}  // namespace zelkamo
