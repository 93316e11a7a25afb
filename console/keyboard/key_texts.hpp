#pragma once
// The key texts that the dialogue compares keys with.

#include <string_view>

namespace zelkamo::keyText {

inline constexpr std::string_view enter = "\r";      ///< the key text of Enter
inline constexpr std::string_view escape = "\x1B";   ///< the key text of Esc, also editField's cancel result
inline constexpr std::string_view backspace = "\b";  ///< the key text of Backspace

}  // namespace zelkamo::keyText
