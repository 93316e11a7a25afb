#pragma once
// Code page 850 text written to a stream as UTF-8.

#include <ostream>
#include <string_view>

namespace zelkamo {

/// Writes the text as utf8Of shows it. Printable ASCII (blank to "~") is the
/// same in both and goes out in runs as it stands; only the other bytes are
/// converted, so that a line of digits costs no conversion.
void writeUtf8(std::ostream& out, std::string_view cp850Text);

}  // namespace zelkamo
