#include "runtime/charset/user_charset.hpp"

#include <iconv.h>
#include <langinfo.h>
#include <locale.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <optional>

#include "runtime/charset/ascii_case.hpp"
#include "runtime/charset/utf8.hpp"

namespace zelkamo {
namespace {

/// Stand-ins for the characters of the program's texts that a character set
/// may lack, read as a German reader reads them.
struct StandIn {
  char32_t character;
  std::string_view text;
};

constexpr std::array standIns = {
    StandIn{U'ä', "ae"}, StandIn{U'ö', "oe"}, StandIn{U'ü', "ue"}, StandIn{U'Ä', "Ae"},
    StandIn{U'Ö', "Oe"}, StandIn{U'Ü', "Ue"}, StandIn{U'ß', "ss"}, StandIn{U'°', "Grad"},
    StandIn{U'²', "2"},  StandIn{U'³', "3"},  StandIn{U'·', "."},  StandIn{U'»', "\""},
    StandIn{U'«', "\""}, StandIn{U'─', "-"},  StandIn{U'►', ">"},  StandIn{U'\u00A0', " "},
};

std::string_view standInOf(char32_t character) {
  for (const StandIn& standIn : standIns) {
    if (standIn.character == character) return standIn.text;
  }
  return "?";
}

bool isC1Byte(char c) noexcept {
  const auto byte = static_cast<unsigned char>(c);
  return byte >= 0x80 && byte <= 0x9F;
}

bool namesUtf8(std::string_view codeset) {
  std::string plain;
  for (const char c : codeset) {
    if (c != '-' && c != '_') plain += c;
  }
  return equalIgnoringAsciiCase(plain, "utf8");
}

/// One conversion of iconv, closed with its owner.
class Conversion {
 public:
  Conversion(const std::string& to, const std::string& from) : handle_(::iconv_open(to.c_str(), from.c_str())) {}
  ~Conversion() {
    if (isOpen()) ::iconv_close(handle_);
  }
  Conversion(const Conversion&) = delete;
  Conversion& operator=(const Conversion&) = delete;

  bool isOpen() const noexcept { return handle_ != reinterpret_cast<iconv_t>(-1); }

  /// The whole of `input` converted, or nullopt when iconv refuses it (an
  /// invalid or incomplete sequence, a character the target lacks).
  std::optional<std::string> convert(std::string_view input) const {
    std::array<char, 16> output{};
    char* in = const_cast<char*>(input.data());  // iconv's interface; it does not write the input
    std::size_t inLeft = input.size();
    char* out = output.data();
    std::size_t outLeft = output.size();
    ::iconv(handle_, nullptr, nullptr, nullptr, nullptr);  // from the initial shift state
    if (::iconv(handle_, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1) || inLeft != 0) {
      return std::nullopt;
    }
    // Back to the initial shift state, with the bytes that a stateful encoding needs for it.
    if (::iconv(handle_, nullptr, nullptr, &out, &outLeft) == static_cast<std::size_t>(-1)) return std::nullopt;
    return std::string(output.data(), static_cast<std::size_t>(out - output.data()));
  }

 private:
  iconv_t handle_;
};

/// The codeset part of a locale name: "de_DE.ISO-8859-1@euro" gives "ISO-8859-1".
std::string_view codesetOfName(std::string_view name) {
  const std::size_t point = name.find('.');
  if (point == std::string_view::npos) return {};
  const std::string_view rest = name.substr(point + 1);
  return rest.substr(0, rest.find('@'));
}

/// The first of LC_ALL, LC_CTYPE and LANG that is set and not empty.
std::string_view environmentLocaleName() {
  for (const char* variable : {"LC_ALL", "LC_CTYPE", "LANG"}) {
    const char* value = std::getenv(variable);
    if (value != nullptr && *value != '\0') return value;
  }
  return {};
}

/// Whether the UTF-8 text begins with a C1 control, U+0080 to U+009F.
bool startsWithC1Control(std::string_view utf8) {
  const std::size_t valid = utf8::validCharacterLength(utf8);
  if (valid == 0) return false;
  const char32_t code = utf8::codePointOf(utf8.substr(0, valid));
  return code >= 0x80 && code <= 0x9F;
}

/// The C locale's character set, as iconv names it.
constexpr const char* ascii = "ANSI_X3.4-1968";

/// The longest character of the character sets iconv knows, in bytes.
constexpr std::size_t longestCharacter = 4;

}  // namespace

struct UserCharset::Converters {
  Conversion toCharset;
  Conversion toUtf8;

  explicit Converters(const std::string& codeset) : toCharset(codeset, "UTF-8"), toUtf8("UTF-8", codeset) {}
};

UserCharset::UserCharset(std::string_view codeset) {
  if (namesUtf8(codeset)) return;
  auto converters = std::make_shared<Converters>(std::string(codeset));
  if (converters->toCharset.isOpen() && converters->toUtf8.isOpen()) converters_ = std::move(converters);
}

UserCharset UserCharset::ofEnvironment() {
  // The program's own locale stays C: the environment's is set only to read
  // its codeset. (newlocale would keep the program's locale alone too, but it
  // loses memory where LOCPATH is set.)
  const std::string before = ::setlocale(LC_CTYPE, nullptr);
  if (::setlocale(LC_CTYPE, "") != nullptr) {
    UserCharset charset(::nl_langinfo(CODESET));
    ::setlocale(LC_CTYPE, before.c_str());
    return charset;
  }
  const std::string_view named = codesetOfName(environmentLocaleName());
  UserCharset charset(named.empty() ? ascii : named);
  // A name that iconv does not know says nothing, nor one of a set that no
  // terminal of 8-bit characters reads: then as in the C locale.
  if (charset.isUtf8() ? !namesUtf8(named) : !charset.keepsAscii()) return UserCharset(ascii);
  return charset;
}

bool UserCharset::keepsAscii() const {
  for (char c = 1; c < 0x7F; ++c) {
    if (converters_->toCharset.convert(std::string_view(&c, 1)) != std::string(1, c)) return false;
  }
  return std::none_of(standIns.begin(), standIns.end(), [this](const StandIn& standIn) {
    std::string character;
    utf8::append(character, standIn.character);
    const std::optional<std::string> written = converters_->toCharset.convert(character);
    return written && std::any_of(written->begin(), written->end(),
                                  [](char byte) { return static_cast<unsigned char>(byte) < 0x20; });
  });
}

std::optional<std::string> UserCharset::exactly(std::string_view character) const {
  std::optional<std::string> converted = converters_->toCharset.convert(character);
  if (!converted || converted->empty() || std::any_of(converted->begin(), converted->end(), isC1Byte)) {
    return std::nullopt;
  }
  return converted;
}

std::string UserCharset::fromUtf8(std::string_view utf8) const {
  if (isUtf8()) return std::string(utf8);
  std::string out;
  out.reserve(utf8.size());
  while (!utf8.empty()) {
    const std::size_t valid = utf8::validCharacterLength(utf8);
    const std::string_view character = utf8.substr(0, valid == 0 ? 1 : valid);
    utf8.remove_prefix(character.size());
    if (valid == 1) {
      out += character;
    } else if (valid == 0) {
      out += '?';
    } else if (const std::optional<std::string> converted = exactly(character)) {
      out += *converted;
    } else {
      out += standInOf(utf8::codePointOf(character));
    }
  }
  return out;
}

bool UserCharset::writesExactly(std::string_view utf8) const {
  if (isUtf8()) return true;
  while (!utf8.empty()) {
    const std::size_t valid = utf8::validCharacterLength(utf8);
    if (valid == 0 || (valid > 1 && !exactly(utf8.substr(0, valid)))) return false;
    utf8.remove_prefix(valid);
  }
  return true;
}

std::string UserCharset::toUtf8(std::string_view text) const {
  if (isUtf8()) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  while (!text.empty()) {
    if (static_cast<unsigned char>(text[0]) < 0x80) {
      out += text[0];
      text.remove_prefix(1);
      continue;
    }
    // The shortest start of the text that makes one character.
    std::optional<std::string> character;
    std::size_t length = 1;
    for (; length <= std::min(longestCharacter, text.size()) && !character; ++length) {
      character = converters_->toUtf8.convert(text.substr(0, length));
    }
    --length;
    if (!character || character->empty() || startsWithC1Control(*character)) {
      out += text[0];
      text.remove_prefix(1);
    } else {
      out += *character;
      text.remove_prefix(length);
    }
  }
  return out;
}

}  // namespace zelkamo
