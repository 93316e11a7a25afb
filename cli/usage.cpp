#include "cli/usage.hpp"

#include <array>

#include "cli/command_request.hpp"
#include "runtime/charset/cp850_literal.hpp"
#include "runtime/charset/quoted_text.hpp"

#ifndef ZELKAMO_VERSION
#error "The build passes the project's version as ZELKAMO_VERSION."
#endif

namespace zelkamo {
namespace {

constexpr std::array<std::string_view, 42> helpLineTexts = {
    "Aufruf: zelkamo                   Einheitenrechner im Terminal (Menü)"_cp850,
    "        zelkamo N WERT...         jeden WERT mit Umrechnung Nummer N umrechnen",
    "        zelkamo VON NACH WERT...  jeden WERT von Einheit VON in NACH umrechnen",
    "        zelkamo WERT VON NACH     ebenso, WERT zuerst (auch 'WERT VON' NACH)",
    "        zelkamo N -               Werte von der Standardeingabe, einer je Zeile",
    "        zelkamo VON NACH -        ebenso, mit der Umrechnung von VON in NACH",
    "        zelkamo -t ...            nur die Zahl jedes Ergebnisses (auch --terse)",
    "        zelkamo --list            die 96 Umrechnungen mit Nummern und Namen",
    "        zelkamo --lines           der Dialog Zeile für Zeile, ohne Bildschirm"_cp850,
    "        zelkamo --units [VON]     die Namen der Einheiten nach Größen (mit VON:"_cp850,
    "                                  die, in die VON umgerechnet werden kann)",
    "        zelkamo --help, -h        diese Hilfe",
    "        zelkamo --version         die Version",
    "-- beendet die Optionen, wo es steht: zelkamo 2 -- -40.",
    "",
    "VON und NACH sind zwei Einheiten einer Größe. Sie heißen, wie das Menü oder"_cp850,
    "zelkamo --units sie nennt (jede auch ohne Sonderzeichen), in anderer Groß-"_cp850,
    "und Kleinschreibung auch, wo das nur eine Einheit meint. Wo ein Menüeintrag"_cp850,
    "das Paar umrechnet, gilt er; sonst rechnet zelkamo über die Regeln des Menüs"_cp850,
    "und die genauen Beziehungen der metrischen Einheiten.",
    "",
    "Beispiele:",
    "  zelkamo 37 C F",
    "  zelkamo 100 km/h mph",
    "  zelkamo '100 km/h' mph",
    "  zelkamo km/h mph 100 120",
    "  zelkamo ft cm 5",
    "  zelkamo -t psi kPa 30",
    "",
    "Ein WERT besteht aus Ziffern mit höchstens einem Punkt (ein Komma gilt als"_cp850,
    "Punkt), davor wahlweise ein Vorzeichen, dahinter wahlweise ein Exponent:",
    "E oder D, ein Vorzeichen und Ziffern (1E3 ist 1000). Leerzeichen davor,",
    "darin und dahinter zählen nicht (1 000 ist 1000); was sonst übrig bliebe,"_cp850,
    "macht ihn ungültig (1.2.3, 1.000,5, 3 kg)."_cp850,
    "",
    "Ein ungültiger WERT unter den Argumenten verhindert jede Ausgabe. Werte, die"_cp850,
    "sich nicht umrechnen lassen, und ungültige Zeilen der Standardeingabe werden"_cp850,
    "gemeldet, die übrigen umgerechnet."_cp850,
    "",
    "Exit-Status: 0 gelungen; 1 ein Wert ließ sich nicht umrechnen (z. B. Division"_cp850,
    "durch Null) oder Lese- oder Schreibfehler; 2 falscher Aufruf oder ungültiger"_cp850,
    "Wert. Kommen 1 und 2 in einem Lauf vor, gilt 1.",
};

/// The longest list of names that a message shows in full.
constexpr std::size_t shownNames = 12;

/// The names joined by ", "; beyond shownNames, "..." instead of the rest.
std::string joinedNames(const std::vector<std::string>& names, std::string_view separator = ", ") {
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += separator;
    if (i == shownNames) return joined + "...";
    joined += names[i];
  }
  return joined;
}

/// " (mehr als 255 Zeichen)" behind a text too long to be a value, else nothing.
std::string lengthNote(std::string_view text) {
  if (text.size() <= maximumValueLength) return "";
  return " (mehr als " + std::to_string(maximumValueLength) + " Zeichen)";
}

}  // namespace

std::span<const std::string_view> helpLines() noexcept { return helpLineTexts; }

std::string versionText() { return std::string("zelkamo ") + ZELKAMO_VERSION; }

UsageError unknownOption(std::string_view option) {
  return UsageError("unbekannte Option " + quotedUserText(option) + " (Hilfe: zelkamo --help)");
}

UsageError surplusArguments(std::string_view option) {
  return UsageError(quotedUserText(option) + " erwartet keine weiteren Argumente");
}

UsageError invalidMenuNumber(std::string_view argument, int menuEntryCount) {
  return UsageError("ungültige Umrechnungsnummer " + quotedUserText(argument) + " (erlaubt sind 1 bis " +
                    std::to_string(menuEntryCount) + "; Liste: zelkamo --list)");
}

UsageError missingConversion() {
  return UsageError("Umrechnung fehlt (zelkamo N WERT..., zelkamo VON NACH WERT... oder zelkamo WERT VON NACH)");
}

UsageError missingValues(std::string_view form) {
  const std::string call = "zelkamo " + std::string(form);
  return UsageError("Werte fehlen (" + call + " WERT... oder " + call + " -)");
}

UsageError missingTargetUnit(std::string_view sourceName, std::string_view form) {
  return UsageError("nach " + quotedUserText(sourceName) + " fehlt die Zieleinheit (zelkamo " + std::string(form) +
                    ")");
}

UsageError noCallForm(std::span<const std::string_view> arguments) {
  std::string quoted;
  for (const std::string_view argument : arguments) quoted += " " + quotedUserText(argument);
  return UsageError("kein Aufruf dieser Form:" + quoted +
                    " (Form: zelkamo N WERT..., zelkamo VON NACH WERT... oder zelkamo WERT VON NACH)");
}

UsageError inputAmongValues() { return UsageError(quotedUserText("-") + " (Standardeingabe) nur als einziger Wert"); }

UsageError invalidValue(std::string_view value) {
  return UsageError("ungültiger Wert " + quotedUserText(value) + lengthNote(value));
}

UsageError invalidInputLine(std::string_view line, std::size_t lineNumber) {
  return UsageError("ungültiger Wert " + quotedUserText(line) + " in Zeile " + std::to_string(lineNumber) +
                    lengthNote(line));
}

UsageError unknownUnit(std::string_view name, const std::vector<std::string>& suggested, std::string_view label) {
  const std::string hint = suggested.empty() ? "" : std::string(label) + ": " + joinedNames(suggested) + "; ";
  return UsageError("unbekannte Einheit " + quotedUserText(name) + " (" + hint + "alle: zelkamo --units)");
}

UsageError noConversionBetween(std::string_view sourceName, std::string_view targetName,
                               const std::vector<std::string>& sourceQuantities,
                               const std::vector<std::string>& targetQuantities,
                               const std::vector<std::string>& targets) {
  return UsageError("keine Umrechnung von " + quotedUserText(sourceName) + " nach " + quotedUserText(targetName) +
                    ": " + quotedUserText(sourceName) + " ist " + joinedNames(sourceQuantities, " oder ") + ", " +
                    quotedUserText(targetName) + " ist " + joinedNames(targetQuantities, " oder ") + " (" +
                    quotedUserText(sourceName) + " geht nach: " + joinedNames(targets) + ")");
}

UsageError ambiguousUnits(std::string_view sourceName, std::string_view targetName,
                          const std::vector<std::string>& candidates) {
  return UsageError("von " + quotedUserText(sourceName) + " nach " + quotedUserText(targetName) + " ist mehrdeutig (" +
                    joinedNames(candidates, "; ") + ")");
}

}  // namespace zelkamo
