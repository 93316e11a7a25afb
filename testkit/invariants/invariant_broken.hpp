#pragma once
// What a fuzz check does when the code under test breaks one of its promises:
// it throws InvariantBroken. Under libFuzzer the exception ends the run as a
// crash and the input is kept as an artefact; in the replay test it fails the
// case with the message.

#include <concepts>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace zelkamo::fuzzing {

/// A broken promise of the code under test, with the input that showed it.
class InvariantBroken : public std::logic_error {
 public:
  InvariantBroken(std::string_view what, std::string_view context);
};

/// Throws InvariantBroken when `holds` is false; `context` says which value broke it.
inline void require(bool holds, std::string_view what, std::string_view context = {}) {
  if (!holds) throw InvariantBroken(what, context);
}

/// The same, with a context that is worked out only when the invariant is broken.
template <std::invocable Context>
void require(bool holds, std::string_view what, Context&& context) {
  if (!holds) throw InvariantBroken(what, std::forward<Context>(context)());
}

/// The bytes as C-style escapes where they are not printable ASCII ("\x1B[A").
std::string printable(std::string_view bytes);

/// A double with all its digits and its exact binary form ("0.10000000000000001 (0x1.999999999999ap-4)").
std::string describe(double value);

}  // namespace zelkamo::fuzzing
