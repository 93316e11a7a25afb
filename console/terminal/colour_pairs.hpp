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

  /// A table for a terminal with `pairCount` pairs (COLOR_PAIRS). Pair 0, which
  /// cannot be defined, is the combination that the terminal has been told its
  /// default colours are (assume_default_colors).
  ColourPairs(int pairCount, short defaultForeground, short defaultBackground);

  /// The pair of these colours. When every pair is taken, a new combination
  /// gets an existing pair with the same background, so that no cell loses its
  /// background, or pair 0 when there is none.
  Pair pairFor(short foreground, short background);

 private:
  static constexpr int colourCount = 16;
  static std::size_t indexOf(short foreground, short background);

  int pairCount_;
  std::size_t defaultIndex_;  ///< the combination of pair 0
  short nextNumber_ = 1;
  std::array<short, colourCount * colourCount> numbers_{};  ///< 0 where not yet handed out
};

}  // namespace zelkamo
