#pragma once
// What zelkamo does when it is called without arguments.

namespace zelkamo {

/// The screen dialogue on the user's terminal, or, in a build without it, a
/// one-line notice on standard error; returns the exit code.
int runWithoutArguments();

}  // namespace zelkamo
