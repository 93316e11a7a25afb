#include "cli/usage_text.hpp"

#ifndef ZELKAMO_VERSION
#error "The build passes the project's version as ZELKAMO_VERSION."
#endif

namespace zelkamo {

std::string_view helpText() noexcept {
  return "Aufruf: zelkamo                 Einheitenrechner im Terminal (Men\x81)\n"
         "        zelkamo N WERT...       jeden WERT mit der Umrechnung Nummer N umrechnen\n"
         "        zelkamo N -             Werte von der Standardeingabe, einer je Zeile\n"
         "        zelkamo --list          die 96 Umrechnungen mit ihren Nummern\n"
         "        zelkamo --help, -h      diese Hilfe\n"
         "        zelkamo --version       die Version\n"
         "\n"
         "Ein WERT besteht aus Ziffern und Punkten (ein Komma gilt als Punkt), davor\n"
         "wahlweise ein Vorzeichen, dahinter wahlweise ein Exponent: E oder D, ein\n"
         "Vorzeichen und Ziffern (1E3 ist 1000). Ein leerer Wert ist 0.\n"
         "\n"
         "Exit-Status: 0 gelungen, 1 Laufzeitfehler (z. B. Division durch Null) oder\n"
         "Schreibfehler, 2 falscher Aufruf oder ung\x81ltiger Wert.\n";
}

std::string versionText() { return std::string("zelkamo ") + ZELKAMO_VERSION; }

}  // namespace zelkamo
