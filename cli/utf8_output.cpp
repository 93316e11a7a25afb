/*
 * Alternates between writing a run of printable ASCII unchanged and converting the single byte
 * that ended it, until the text is used up.
 */
#include "cli/utf8_output.hpp"

#include <algorithm>

#include "runtime/charset/cp850.hpp"

namespace zelkamo {
namespace {

bool isPrintableAscii(char c) noexcept { return c >= ' ' && c <= '~'; }

}  // namespace

void writeUtf8(std::ostream& out, std::string_view cp850Text) {
  while (!cp850Text.empty()) {
    const auto runEnd = std::find_if_not(cp850Text.begin(), cp850Text.end(), isPrintableAscii);
    const auto runLength = static_cast<std::streamsize>(runEnd - cp850Text.begin());
    out.write(cp850Text.data(), runLength);
    cp850Text.remove_prefix(static_cast<std::size_t>(runLength));
    // Text that ends in such a run has no byte left to convert, and remove_prefix(1) on an empty
    // view is undefined.
    if (cp850Text.empty()) break;
    out << utf8Of(cp850Text.substr(0, 1));
    cp850Text.remove_prefix(1);
  }
}

}  // namespace zelkamo
