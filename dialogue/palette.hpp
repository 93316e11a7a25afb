#pragma once
// The dialogue's colours: the hues of the PC text palette that the screens use,
// and the colours of each element of the screens, named by its role. A colour
// changes with one line here.

#include <cstdint>

namespace zelkamo {

namespace colour {

inline constexpr std::int16_t black = 0;
inline constexpr std::int16_t blue = 1;
inline constexpr std::int16_t green = 2;
inline constexpr std::int16_t red = 4;
inline constexpr std::int16_t lightGrey = 7;
inline constexpr std::int16_t yellow = 14;
inline constexpr std::int16_t brightWhite = 15;

}  // namespace colour

/// A foreground hue on a background hue.
struct ColourPair {
  std::int16_t foreground;
  std::int16_t background;
};

namespace colourRole {

// Both screens.
inline constexpr ColourPair frame{colour::red, colour::lightGrey};    ///< the block frame and the cleared screen
inline constexpr ColourPair title{colour::brightWhite, colour::red};  ///< the title bar in row 1

// The menu. Its rows share one background, set once before the first; each
// part of a row then sets its foreground only.
inline constexpr std::int16_t menuBackground = colour::lightGrey;
/// The column rules "║" and the group names left of the first (one step sets both).
inline constexpr ColourPair rulesAndGroupNames{colour::black, menuBackground};
inline constexpr ColourPair forwardEntry{colour::blue, menuBackground};  ///< "( 1)│°F(Fahrenh)─► °C"
inline constexpr ColourPair backwardEntry{colour::red, menuBackground};  ///< "( 2)│°C         ─► °F(Fahrenh)"
inline constexpr ColourPair choicePrompt{colour::brightWhite, colour::blue};  ///< row 50 with the choice field

// The conversion screen.
/// The box, the heading inside it and the value prompt's text (one step sets them all).
inline constexpr ColourPair boxHeadingAndPrompt{colour::black, colour::lightGrey};
inline constexpr ColourPair valueField{colour::brightWhite, colour::blue};   ///< the field behind the value prompt
inline constexpr ColourPair resultLine{colour::brightWhite, colour::green};  ///< row 19 after Enter
/// Row 19 for a value without a result ("Wert darf nicht 0 sein"): a warning, not a success.
inline constexpr ColourPair noResultLine{colour::yellow, colour::red};
inline constexpr ColourPair continuePrompt{colour::brightWhite, colour::blue};  ///< row 50 after a result

}  // namespace colourRole

}  // namespace zelkamo
