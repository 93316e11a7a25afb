#pragma once
// The character set of the user's terminal, as the locale names it
// (nl_langinfo(CODESET)), and texts converted between it and UTF-8 with the C
// library's iconv. The program's texts are UTF-8 at the command line's edge;
// in a UTF-8 locale they pass unchanged.

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace zelkamo {

/// A character set that texts are written in and read from.
class UserCharset {
 public:
  /// UTF-8: every text passes as it is.
  UserCharset() = default;
  /// The character set of that name, as iconv knows it ("ISO-8859-1",
  /// "ANSI_X3.4-1968"); UTF-8 for a name that means UTF-8 or that iconv does
  /// not know.
  explicit UserCharset(std::string_view codeset);

  /// The character set of the locale that LC_ALL, LC_CTYPE or LANG names (the
  /// program's locale is the same afterwards);
  /// where that locale is not installed, the one its name ends with
  /// ("de_DE.UTF-8") if it is one that a terminal of 8-bit characters reads
  /// (see keepsAscii), else ASCII as in the C locale.
  static UserCharset ofEnvironment();

  bool isUtf8() const noexcept { return !converters_; }

  /// The UTF-8 text in this character set. A character it lacks becomes a
  /// readable stand-in ("ue" for "ü", "Grad" for "°", "->" for "─►"), or "?"
  /// where there is none; outside UTF-8 no byte 0x80 to 0x9F is written, so
  /// that an 8-bit terminal never meets a C1 control.
  std::string fromUtf8(std::string_view utf8) const;

  /// Whether fromUtf8 writes the text without a stand-in.
  bool writesExactly(std::string_view utf8) const;

  /// A text of this character set in UTF-8. A byte that is no character of it,
  /// or stands for a C1 control (0x80 to 0x9F in ISO-8859-1), stays as it came,
  /// so that a message shows it as "\xNN".
  std::string toUtf8(std::string_view text) const;

 private:
  /// Whether the set writes ASCII as it is, with no byte-order mark, and no
  /// character of the program's texts with a control byte (no shift
  /// sequences): not so UTF-16, UTF-32, UTF-7 and the ISO 2022 sets.
  bool keepsAscii() const;
  /// One character in this character set, when it has it without a byte 0x80 to 0x9F.
  std::optional<std::string> exactly(std::string_view character) const;

  struct Converters;
  std::shared_ptr<Converters> converters_;  ///< none for UTF-8
};

}  // namespace zelkamo
