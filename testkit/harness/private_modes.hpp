#pragma once
// The terminal modes that a program switches with "CSI ? Pm h" and "CSI ? Pm l"
// (DECSET, DECRST), read from its output: the emulator acts on them but does
// not tell a test which encoding of mouse reports it was asked for.

#include <string_view>

namespace zelkamo::testing {

/// Whether the last word of `output` on DEC private mode `mode` switched it on,
/// in a sequence of its own or in a list ("ESC [ ? 1000 ; 1006 h"); false
/// where it switched it off or never named it.
bool privateModeOn(std::string_view output, int mode);

/// Whether any word of `output` switches DEC private mode `mode` on (`command`
/// 'h') or off ('l'), in a sequence of its own or in a list.
bool privateModeSwitched(std::string_view output, int mode, char command);

}  // namespace zelkamo::testing
