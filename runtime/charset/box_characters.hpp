#pragma once
// Named code page 850 characters that the screens and the conversion list write.

namespace zelkamo::cp850 {

inline constexpr char fullBlock = '\xDB';         ///< the frame's cells
inline constexpr char doubleVertical = '\xBA';    ///< the menu's column rules and the box's sides
inline constexpr char singleVertical = '\xB3';    ///< between a menu number and its units
inline constexpr char horizontalLine = '\xC4';    ///< the shaft of the arrow
inline constexpr char rightTriangle = '\x10';     ///< the head of the arrow
inline constexpr char doubleHorizontal = '\xCD';  ///< the box's top and bottom
inline constexpr char doubleTopLeft = '\xC9';
inline constexpr char doubleTopRight = '\xBB';
inline constexpr char doubleBottomLeft = '\xC8';
inline constexpr char doubleBottomRight = '\xBC';

}  // namespace zelkamo::cp850
