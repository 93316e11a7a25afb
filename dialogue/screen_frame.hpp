#pragma once
// The background that both screens start from: a red block frame on light grey
// with the title bar in the top row.

#include <string_view>

#include "console/screen/text_screen.hpp"

namespace zelkamo {

/// The title bar's text, 75 characters written into row 1, columns 4 to 78.
inline constexpr std::string_view titleText =
    " Zelkamo - Einheitenrechner    96 Umrechnungen zwischen 48 Einheitenpaaren ";
static_assert(titleText.size() == 75);

/// Clears the screen and draws the frame and the title; with `setSize` it first
/// sets the screen to 80 by 50. Leaves the colours 15 on 4 and the cursor behind the title.
void drawScreenFrame(TextScreen& screen, bool setSize);

}  // namespace zelkamo
