#pragma once
// The keys that whole escape sequences stand for, in the styles of xterm,
// VT220 (tmux, screen), rxvt and the kitty keyboard protocol.

#include <string_view>

#include "console/keyboard/key.hpp"

namespace zelkamo {

/// The key of a control sequence "Esc [ parameters final": a known key with a
/// modifier the PC has, the break key, a pointer event of the SGR mouse
/// report, or a discarded key for anything else.
Key controlSequenceKey(std::string_view parameters, char final);
/// The key of a single-shift sequence "Esc O parameters final": cursor and
/// F1 to F4 keys, rxvt's Ctrl+arrows and the numeric pad in application mode.
Key singleShiftKey(std::string_view parameters, char final);

}  // namespace zelkamo
