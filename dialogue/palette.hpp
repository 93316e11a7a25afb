#pragma once
// The colour numbers of the PC text palette that the dialogue's screens use.

#include <cstdint>

namespace zelkamo::colour {

inline constexpr std::int16_t black = 0;
inline constexpr std::int16_t blue = 1;
inline constexpr std::int16_t green = 2;
inline constexpr std::int16_t red = 4;
inline constexpr std::int16_t lightGrey = 7;
inline constexpr std::int16_t brightWhite = 15;

}  // namespace zelkamo::colour
