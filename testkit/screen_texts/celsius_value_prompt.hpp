#pragma once
// The value prompt of menu number 2 (°C to °F) in row 15 of the conversion
// screen, for the tests and the benchmark that wait for that screen: their one
// copy of what it writes there, and where the cursor then waits.

#include <string>
#include <string_view>

#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo::testing {

inline constexpr Utf8Literal celsiusValuePromptLiteral = "Gib die Temperatur in °C ein : [";

/// In UTF-8, as a terminal shows it, up to the field's "[".
inline constexpr std::string_view celsiusValuePrompt(celsiusValuePromptLiteral.bytes.data(),
                                                     celsiusValuePromptLiteral.bytes.size() - 1);

/// The row of the prompt.
inline constexpr int valuePromptRow = 15;

/// The column, from 1, of the field's first place, where the cursor waits in
/// an empty field: the prompt starts in column 15.
inline constexpr int celsiusValueColumn =
    15 + static_cast<int>(cp850_literal_detail::converted<celsiusValuePromptLiteral>.view().size());

/// The prompt with its field of 16 places holding `value`, as a terminal shows it.
inline std::string celsiusPromptWithValue(std::string_view value = "") {
  return std::string(celsiusValuePrompt) + std::string(value) + std::string(16 - value.size(), ' ') + "]";
}

}  // namespace zelkamo::testing
