#pragma once
// The fuzz checks: each drives one component with the bytes of one input and
// throws InvariantBroken (invariant_broken.hpp) when the component breaks a
// promise. A libFuzzer target wraps one of them; the replay test runs them
// over the seed corpora and the inputs of past findings.

#include <cstdint>
#include <span>

namespace zelkamo::fuzzing {

/// The input's bytes.
using FuzzBytes = std::span<const std::uint8_t>;

/// parseNumber of the bytes as a text, then numberText of the result: the
/// only fault is overflow (error 6); the text's length, sign place, body
/// layout and trailing blank; the text reads back as nearly the same value.
void checkNumberText(FuzzBytes bytes);

/// formatSignificant of a finite double made of the first eight bytes, for
/// every digit count 1 to 9: no fault; digits, "." and "-" only; no trailing
/// zero after a point and no trailing point; at most that many significant
/// digits; the length of its layout; the value rounded to those digits.
void checkFormatSignificant(FuzzBytes bytes);

/// Byte chunks with time steps through KeyDecoder, its keys through Keyboard:
/// only delivered scan codes, `deadline` set exactly while a key is pending,
/// Esc and the delay always give Esc, pollKey and waitKey as the keyboard's rules say.
void checkKeyDecoder(FuzzBytes bytes);

/// A sequence of TextScreen operations with arbitrary arguments: each succeeds
/// or throws run-time error 5 exactly when its arguments are invalid; a failed
/// call changes nothing; cursor and grid stay in range; successful calls do what they say.
void checkTextScreen(FuzzBytes bytes);

/// editField at a place, width, colours and sign rule of the input's choice, fed with
/// the input's keys: the result, the field on screen and the cursor as the
/// editor's rules give them, and no cell outside the field changed.
void checkEditField(FuzzBytes bytes);

}  // namespace zelkamo::fuzzing
