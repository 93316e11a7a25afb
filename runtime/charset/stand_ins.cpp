/*
 * Replaces characters beyond ASCII by readable ASCII texts: withAsciiStandIns cuts UTF-8 into
 * characters and looks up those beyond ASCII in one constant table.
 */
#include "runtime/charset/stand_ins.hpp"

#include <array>

#include "runtime/charset/utf8.hpp"

namespace zelkamo {
namespace {

// Each text is pure ASCII, which keeps the result of withAsciiStandIns within ASCII; "─►" becomes
// "->" from two entries.
constexpr std::array standInTable = {
    StandIn{U'ä', "ae"}, StandIn{U'ö', "oe"}, StandIn{U'ü', "ue"}, StandIn{U'Ä', "Ae"},
    StandIn{U'Ö', "Oe"}, StandIn{U'Ü', "Ue"}, StandIn{U'ß', "ss"}, StandIn{U'°', "Grad"},
    StandIn{U'²', "2"},  StandIn{U'³', "3"},  StandIn{U'·', "."},  StandIn{U'»', "\""},
    StandIn{U'«', "\""}, StandIn{U'─', "-"},  StandIn{U'►', ">"},  StandIn{U'\u00A0', " "},
};

}  // namespace

std::span<const StandIn> standIns() noexcept { return standInTable; }

std::string_view standInOf(char32_t character) noexcept {
  for (const StandIn& standIn : standInTable) {
    if (standIn.character == character) return standIn.text;
  }
  return "?";
}

std::string withAsciiStandIns(std::string_view utf8) {
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::size_t valid = utf8::validCharacterLength(utf8);
    if (valid == 1) {
      out += utf8.front();
    } else {
      out += valid == 0 ? "?" : standInOf(utf8::codePointOf(utf8.substr(0, valid)));
    }
    // An invalid byte is dropped alone, so the loop moves on and a valid character right behind it
    // is still read.
    utf8.remove_prefix(valid == 0 ? 1 : valid);
  }
  return out;
}

}  // namespace zelkamo
