#pragma once
// The texts of the run-time error report, in code page 850 bytes.

#include <string>
#include <string_view>

#include "runtime/errors/runtime_error.hpp"

namespace zelkamo {

/// The key prompt that follows the report of a run-time error.
inline constexpr std::string_view reportKeyPrompt =
    "Beliebige Taste zum Fortsetzen dr\x81"
    "cken";

/// The console's line end.
inline constexpr std::string_view consoleLineEnd = "\r\n";

/// What the report writes on the screen before the key is taken: a line end,
/// the report line, a line end, and with the prompt a line end and the prompt.
std::string screenReportText(int runtimeErrorNumber, FailingOperation where, bool withKeyPrompt);

}  // namespace zelkamo
