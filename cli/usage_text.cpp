/*
 * Holds a short fixed help table and the version text, with no state that changes; helpLines hands
 * out a view of the table, versionText a new string.
 */
#include "cli/usage_text.hpp"

#include <array>

#ifndef ZELKAMO_VERSION
#error "The build passes the project's version as ZELKAMO_VERSION."
#endif

namespace zelkamo {
namespace {

// \x81 is "ü" in code page 850. A hex escape takes in every hex digit that follows, so it works
// here only because ")" and "l" are none; before a letter from a to f the literal would have to be
// split.
constexpr std::array<std::string_view, 13> helpLineTexts = {
    "Aufruf: zelkamo                 Einheitenrechner im Terminal (Men\x81)",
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
    "Schreibfehler, 2 falscher Aufruf oder ung\x81ltiger Wert.",
};

}  // namespace

std::span<const std::string_view> helpLines() noexcept { return helpLineTexts; }

std::string versionText() { return std::string("zelkamo ") + ZELKAMO_VERSION; }

}  // namespace zelkamo
