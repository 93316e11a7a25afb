#pragma once
// The code page 850 characters and the key texts that the dialogue's screens
// write and compare.

#include <string_view>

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

namespace zelkamo::keyText {

inline constexpr std::string_view enter = "\r";      ///< the key text of Enter
inline constexpr std::string_view escape = "\x1B";   ///< the key text of Esc, also editField's cancel result
inline constexpr std::string_view backspace = "\b";  ///< the key text of Backspace

}  // namespace zelkamo::keyText
