#pragma once
// Named code page 850 characters that the screens and the conversion list write.

#include <string_view>

#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo::cp850 {

inline constexpr char fullBlock = U'█'_cp850;         ///< the frame's cells
inline constexpr char doubleVertical = U'║'_cp850;    ///< the menu's column rules and the box's sides
inline constexpr char singleVertical = U'│'_cp850;    ///< between a menu number and its units
inline constexpr char doubleHorizontal = U'═'_cp850;  ///< the box's top and bottom
inline constexpr char doubleTopLeft = U'╔'_cp850;
inline constexpr char doubleTopRight = U'╗'_cp850;
inline constexpr char doubleBottomLeft = U'╚'_cp850;
inline constexpr char doubleBottomRight = U'╝'_cp850;

/// The menu's arrow between two units: the shaft, the head and a blank.
inline constexpr std::string_view arrow = "─► "_cp850;

}  // namespace zelkamo::cp850
