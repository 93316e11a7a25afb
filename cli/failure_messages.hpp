#pragma once
// The messages of what fails while the command line runs: a value that cannot
// be converted, a read of standard input, a write of standard output. Each is
// UTF-8 without the program's name in front.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "runtime/errors/runtime_error.hpp"

namespace zelkamo {

/// A value whose conversion raised `error`: its message, " bei Wert " and the
/// quoted value; for an input line " in Zeile " and its number behind.
std::string conversionFailure(const RuntimeError& error, std::string_view value,
                              std::optional<std::size_t> lineNumber = std::nullopt);

/// A read of standard input that the system refused with `errorNumber` (errno).
std::string readFailure(int errorNumber);

/// A write of standard output that failed, with the errno when it is known.
std::string writeFailure(std::optional<int> errorNumber);

}  // namespace zelkamo
