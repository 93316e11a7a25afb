/*
 * Builds the fixed help text and the German messages for wrong calls. The help is put together
 * once from two constant blocks and the table of options, in code page 850; the messages are
 * UTF-8, so the two must not be joined or sent through the same conversion. The message functions
 * return a UsageError without throwing it: the caller decides whether to throw or just report it.
 * Text that the user typed passes through quotedUserText before it enters a message, and lists of
 * names pass through joinedNames, which limits their length.
 */
#include "cli/usage.hpp"

#include <algorithm>
#include <array>

#include "cli/command_request.hpp"
#include "cli/option_table.hpp"
#include "runtime/charset/cp850_literal.hpp"
#include "runtime/charset/quoted_text.hpp"

#ifndef ZELKAMO_VERSION
#error "The build passes the project's version as ZELKAMO_VERSION."
#endif

namespace zelkamo {
namespace {

/// The help's lines before the options: the forms of a call.
constexpr std::array<std::string_view, 7> callFormLines = {
    "Aufruf: zelkamo                   Einheitenrechner im Terminal (Menü)"_cp850,
    "        zelkamo --no-mouse        ebenso, die Maus bleibt beim Terminal"_cp850,
    "        zelkamo N WERT...         jeden WERT mit Umrechnung Nummer N umrechnen",
    "        zelkamo VON NACH WERT...  jeden WERT von Einheit VON in NACH umrechnen",
    "        zelkamo WERT VON NACH     ebenso, WERT zuerst (auch 'WERT VON' NACH)",
    "        zelkamo N -               Werte von der Standardeingabe, einer je Zeile",
    "        zelkamo VON NACH -        ebenso, mit der Umrechnung von VON in NACH",
};

/// The help's lines behind the options: names, values and statuses.
constexpr std::array<std::string_view, 28> explanationLines = {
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

/// How an option is written in the help's left column: "-t, --terse", "    --units [VON]".
std::string optionColumn(const OptionRow& row) {
  // Four blanks take the place of a short name and its comma ("-t, " is four characters too), so
  // that the long names start in one column.
  std::string column = row.shortName.empty() ? "    " : std::string(row.shortName) + ", ";
  column += row.name;
  if (!row.argument.empty()) column += " " + std::string(row.argument);
  return column;
}

/// The heading of the options: which of them may stand anywhere before "--".
std::string optionsHeading() {
  // Options of kind Setting are the ones named here, by their short name where they have one. A
  // new Setting row in the table therefore appears in this heading without a change here.
  std::vector<std::string_view> settings;
  for (const OptionRow& row : optionTable()) {
    if (row.kind == OptionKind::Setting) settings.push_back(row.shortName.empty() ? row.name : row.shortName);
  }
  std::string heading = "Optionen; ";
  for (std::size_t i = 0; i < settings.size(); ++i) {
    // The last name is joined with " und ", those before it with a comma: three settings a, b, c
    // give "a, b und c", two give "a und b", and a single one stands without a separator.
    if (i > 0) heading += i + 1 == settings.size() ? " und " : ", ";
    heading += settings[i];
  }
  // This literal needs the conversion for its umlaut, as the help is code page 850 throughout; the
  // plain literals around it are ASCII, which is the same in both character sets.
  heading += " gelten überall vor --:"_cp850;
  return heading;
}

/// Every line of the help, code page 850: the call forms, a line for each
/// row of the table of options, the explanations.
std::vector<std::string> allHelpLines() {
  std::vector<std::string> lines(callFormLines.begin(), callFormLines.end());
  lines.emplace_back();
  lines.push_back(optionsHeading());
  // The widest column has to be known before the first row is written, hence two passes over the
  // table. Sizes are bytes, which equal screen columns because code page 850 uses one byte for
  // each character.
  std::size_t width = 0;
  for (const OptionRow& row : optionTable()) width = std::max(width, optionColumn(row).size());
  for (const OptionRow& row : optionTable()) {
    std::string column = optionColumn(row);
    column.resize(width, ' ');
    // The description is appended unconverted, so the table must already hold it in code page 850.
    lines.push_back("  " + column + "  " + std::string(row.description));
  }
  lines.insert(lines.end(), explanationLines.begin(), explanationLines.end());
  return lines;
}

/// The longest list of names that a message shows in full.
constexpr std::size_t shownNames = 12;

/// The names joined by ", "; beyond shownNames, "..." instead of the rest.
std::string joinedNames(const std::vector<std::string>& names, std::string_view separator = ", ") {
  std::string joined;
  for (std::size_t i = 0; i < names.size(); ++i) {
    if (i > 0) joined += separator;
    // The check comes after the separator and before the name: 12 names are shown in full, while
    // 13 give the first twelve, one more separator and "...". The limit applies with each
    // separator, so quantities and candidates are cut in the same way.
    if (i == shownNames) return joined + "...";
    joined += names[i];
  }
  return joined;
}

/// " (mehr als 255 Zeichen)" behind a text too long to be a value, else nothing.
std::string lengthNote(std::string_view text) {
  // A text of exactly maximumValueLength gets no note. Beyond it the note matters because such a
  // text may consist of nothing but digits, and the message would otherwise give no visible reason
  // for rejecting it.
  if (text.size() <= maximumValueLength) return "";
  return " (mehr als " + std::to_string(maximumValueLength) + " Zeichen)";
}

}  // namespace

std::span<const std::string> helpLines() {
  // Built on the first call and kept for the rest of the run, so the returned span stays valid
  // after the call and later calls cost nothing.
  static const std::vector<std::string> lines = allHelpLines();
  return lines;
}

// The std::string comes first because two character literals cannot be added with "+".
std::string versionText() { return std::string("zelkamo ") + ZELKAMO_VERSION; }

UsageError unknownOption(std::string_view option) {
  return UsageError("unbekannte Option " + quotedUserText(option) + " (Hilfe: zelkamo --help)");
}

UsageError surplusArguments(std::string_view option) {
  return UsageError(quotedUserText(option) + " erwartet keine weiteren Argumente");
}

UsageError conflictingOptions(std::string_view option, std::string_view other) {
  return UsageError(quotedUserText(option) + " und " + quotedUserText(other) + " schließen einander aus");
}

UsageError screenOptionOnly(std::string_view option) {
  // The option appears twice, quoted as the user's text and bare inside the proposed call, so pass
  // an option's name here, not arbitrary input.
  return UsageError(quotedUserText(option) + " gilt nur für den Bildschirm (zelkamo " + std::string(option) + ")");
}

UsageError noScreenDialogue() { return UsageError("diese Ausgabe von zelkamo hat keinen Bildschirmdialog"); }

// The hint follows the highest number directly and must bring its own separator: with 40 entries
// and "; Liste: zelkamo --list" the bracket reads "(erlaubt sind 1 bis 40; Liste: zelkamo
// --list)".
std::string invalidMenuNumberText(std::string_view argument, int menuEntryCount, std::string_view hint) {
  return "ungültige Umrechnungsnummer " + quotedUserText(argument) + " (erlaubt sind 1 bis " +
         std::to_string(menuEntryCount) + std::string(hint) + ")";
}

UsageError invalidMenuNumber(std::string_view argument, int menuEntryCount) {
  return UsageError(invalidMenuNumberText(argument, menuEntryCount, "; Liste: zelkamo --list"));
}

UsageError missingConversion() {
  return UsageError("Umrechnung fehlt (zelkamo N WERT..., zelkamo VON NACH WERT... oder zelkamo WERT VON NACH)");
}

UsageError missingValues(std::string_view form) {
  // Form is only the part before the values, since both endings are added here: "N" gives "zelkamo
  // N WERT... oder zelkamo N -". In missingTargetUnit, by contrast, it is the complete form.
  const std::string call = "zelkamo " + std::string(form);
  return UsageError("Werte fehlen (" + call + " WERT... oder " + call + " -)");
}

UsageError missingTargetUnit(std::string_view sourceName, std::string_view form) {
  return UsageError("nach " + quotedUserText(sourceName) + " fehlt die Zieleinheit (zelkamo " + std::string(form) +
                    ")");
}

UsageError noCallForm(std::span<const std::string_view> arguments) {
  std::string quoted;
  // Each argument is quoted by itself, which shows where the shell split them: one argument "100
  // km/h" looks different from the two arguments "100" and "km/h". The leading blank also
  // separates the first one from the colon.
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
  // Without suggestions the label is dropped as well, leaving only the pointer to --units. With
  // "km" and "m" under the default label the bracket begins "ähnlich: km, m; alle:".
  const std::string hint = suggested.empty() ? "" : std::string(label) + ": " + joinedNames(suggested) + "; ";
  return UsageError("unbekannte Einheit " + quotedUserText(name) + " (" + hint + "alle: zelkamo --units)");
}

UsageError noConversionBetween(std::string_view sourceName, std::string_view targetName,
                               const std::vector<std::string>& sourceQuantities,
                               const std::vector<std::string>& targetQuantities,
                               const std::vector<std::string>& targets) {
  // A name can mean units of several quantities, so these are joined with " oder ". The closing
  // bracket lists targets of the source only, as the source is taken as the fixed side.
  return UsageError("keine Umrechnung von " + quotedUserText(sourceName) + " nach " + quotedUserText(targetName) +
                    ": " + quotedUserText(sourceName) + " ist " + joinedNames(sourceQuantities, " oder ") + ", " +
                    quotedUserText(targetName) + " ist " + joinedNames(targetQuantities, " oder ") + " (" +
                    quotedUserText(sourceName) + " geht nach: " + joinedNames(targets) + ")");
}

UsageError ambiguousUnits(std::string_view sourceName, std::string_view targetName,
                          const std::vector<std::string>& candidates) {
  // Candidates are separated by semicolons, so that a comma within a description does not look
  // like the start of the next one.
  return UsageError("von " + quotedUserText(sourceName) + " nach " + quotedUserText(targetName) + " ist mehrdeutig (" +
                    joinedNames(candidates, "; ") + ")");
}

}  // namespace zelkamo
