#pragma once
// What zelkamo does when it is called for the screen: without arguments, or
// with nothing but the screen's options.

#include "cli/command_request.hpp"

namespace zelkamo {

/// The screen dialogue on the user's terminal as `request` asks for it, or, in
/// a build without it, a one-line notice on standard error; returns the exit code.
int runScreenProgram(const StartScreen& request);

}  // namespace zelkamo
