#include "cli/usage.hpp"

#include <array>
#include <initializer_list>

#include "cli/command_request.hpp"
#include "runtime/charset/cp850.hpp"
#include "runtime/charset/cp850_literal.hpp"

#ifndef ZELKAMO_VERSION
#error "The build passes the project's version as ZELKAMO_VERSION."
#endif

namespace zelkamo {
namespace {

constexpr std::array<std::string_view, 13> helpLineTexts = {
    "Aufruf: zelkamo                 Einheitenrechner im Terminal (Menü)"_cp850,
    "        zelkamo N WERT...       jeden WERT mit der Umrechnung Nummer N umrechnen",
    "        zelkamo N -             Werte von der Standardeingabe, einer je Zeile",
    "        zelkamo --list          die 96 Umrechnungen mit ihren Nummern",
    "        zelkamo --help, -h      diese Hilfe",
    "        zelkamo --version       die Version",
    "",
    "Ein WERT besteht aus Ziffern und Punkten (ein Komma gilt als Punkt), davor",
    "wahlweise ein Vorzeichen, dahinter wahlweise ein Exponent: E oder D, ein",
    "Vorzeichen und Ziffern (1E3 ist 1000). Ein leerer Wert ist 0.",
    "",
    "Exit-Status: 0 gelungen, 1 Laufzeitfehler (z. B. Division durch Null) oder",
    "Schreibfehler, 2 falscher Aufruf oder ungültiger Wert."_cp850,
};

constexpr std::size_t shownBytes = 40;

/// Code page 850 text parts and already quoted UTF-8 parts, in order.
struct MessagePart {
  std::string_view cp850Text;
  std::string utf8Text;
};

UsageError usageError(std::initializer_list<MessagePart> parts) {
  std::string message;
  for (const MessagePart& part : parts) {
    message += utf8Of(part.cp850Text);
    message += part.utf8Text;
  }
  return UsageError(message);
}

bool isControl(unsigned char c) noexcept { return c < 0x20 || c == 0x7F; }
bool isUtf8Continuation(unsigned char c) noexcept { return (c & 0xC0U) == 0x80U; }

/// The byte as "\xNN", upper-case hexadecimal.
std::string escaped(unsigned char c) {
  constexpr std::string_view hexDigits = "0123456789ABCDEF";
  return {'\\', 'x', hexDigits[c >> 4U], hexDigits[c & 0x0FU]};
}

/// " (mehr als 255 Zeichen)" behind a text too long to be a value, else nothing.
std::string lengthNote(std::string_view text) {
  if (text.size() <= maximumValueLength) return "";
  return " (mehr als " + std::to_string(maximumValueLength) + " Zeichen)";
}

}  // namespace

std::span<const std::string_view> helpLines() noexcept { return helpLineTexts; }

std::string versionText() { return std::string("zelkamo ") + ZELKAMO_VERSION; }

std::string quotedUserText(std::string_view text) {
  std::size_t shown = text.size();
  if (shown > shownBytes) {
    shown = shownBytes;
    while (shown > 0 && isUtf8Continuation(static_cast<unsigned char>(text[shown]))) --shown;
  }
  std::string quoted = utf8Of("»"_cp850);
  for (const char c : text.substr(0, shown)) {
    const auto byte = static_cast<unsigned char>(c);
    quoted += isControl(byte) ? escaped(byte) : std::string(1, c);
  }
  if (shown < text.size()) quoted += "...";
  quoted += utf8Of("«"_cp850);
  return quoted;
}

UsageError unknownOption(std::string_view option) {
  return usageError({{"unbekannte Option ", quotedUserText(option)}, {" (Hilfe: zelkamo --help)", ""}});
}

UsageError surplusArguments(std::string_view option) {
  return usageError({{"", quotedUserText(option)}, {" erwartet keine weiteren Argumente", ""}});
}

UsageError invalidMenuNumber(std::string_view argument, int menuEntryCount) {
  return usageError({{"ungültige Umrechnungsnummer "_cp850, quotedUserText(argument)},
                     {" (erlaubt sind 1 bis ", std::to_string(menuEntryCount)},
                     {"; Liste: zelkamo --list)", ""}});
}

UsageError missingValues() { return usageError({{"Werte fehlen (zelkamo N WERT... oder zelkamo N -)", ""}}); }

UsageError inputAmongValues() {
  return usageError({{"", quotedUserText("-")}, {" (Standardeingabe) nur als einziger Wert", ""}});
}

UsageError invalidValue(std::string_view value) {
  return usageError({{"ungültiger Wert "_cp850, quotedUserText(value) + lengthNote(value)}});
}

UsageError invalidInputLine(std::string_view line, std::size_t lineNumber) {
  return usageError({{"ungültiger Wert "_cp850, quotedUserText(line)},
                     {" in Zeile ", std::to_string(lineNumber) + lengthNote(line)}});
}

}  // namespace zelkamo
