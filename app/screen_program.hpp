#pragma once
// What zelkamo does when it is called for the screen: without arguments, or
// with nothing but the screen's options.

#include <array>
#include <string_view>

#include "cli/command_request.hpp"

namespace zelkamo {

/// The call that the line dialogue answers to: without a screen to draw on,
/// zelkamo runs as `zelkamo --lines`.
inline constexpr std::array<std::string_view, 1> lineDialogueCall = {"--lines"};

/// The screen dialogue on the user's terminal as `request` asks for it; where
/// the terminal cannot place the cursor, or the build has no screen dialogue,
/// the line dialogue on the standard streams. Returns the exit code.
int runScreenProgram(const StartScreen& request);

}  // namespace zelkamo
