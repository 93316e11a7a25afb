/*
 * Holds the options as one constant array and searches it from top to bottom. The row carries the
 * kind by which a caller decides how to treat an argument, so parsing and listing work from the
 * same data.
 */
#include "cli/option_table.hpp"

#include <algorithm>
#include <array>

#include "runtime/charset/cp850_literal.hpp"

namespace zelkamo {
namespace {

// clang-format off
constexpr std::array<OptionRow, 10> options = {{
    {Option::Terse,      OptionKind::Setting, "--terse",    "-t", "",      "nur die Zahl jedes Ergebnisses"},
    {Option::Json,       OptionKind::Setting, "--json",     "",   "",      "je Wert ein JSON-Objekt in einer Zeile (JSON Lines)"},
    {Option::Comma,      OptionKind::Setting, "--comma",    "",   "",      "Ergebnisse mit Dezimalkomma (37,5 statt 37.5)"},
    {Option::NoMouse,    OptionKind::Setting, "--no-mouse", "",   "",      "Bildschirm ohne Mausmeldungen: Maus wie sonst im Terminal"},
    {Option::Lines,      OptionKind::Request, "--lines",    "",   "",      "der Dialog Zeile für Zeile, ohne Bildschirm"_cp850},
    {Option::List,       OptionKind::Request, "--list",     "",   "",      "die 96 Umrechnungen mit Nummern und Namen"},
    {Option::Units,      OptionKind::Request, "--units",    "",   "[VON]", "Einheiten nach Größen (mit VON: die von VON erreichbaren)"_cp850},
    {Option::Help,       OptionKind::Request, "--help",     "-h", "",      "diese Hilfe"},
    {Option::Version,    OptionKind::Request, "--version",  "",   "",      "die Version"},
    {Option::OptionsEnd, OptionKind::End,     "--",         "",   "",      "beendet die Optionen, wo es steht: zelkamo 2 -- -40"},
}};
// clang-format on

}  // namespace

std::span<const OptionRow> optionTable() noexcept { return options; }

// The whole argument has to equal a name: "--js" or "--units=m" finds no row. The returned pointer
// refers into the constant array and stays valid for the whole run.
const OptionRow* findOption(std::string_view argument) noexcept {
  const auto row = std::find_if(options.begin(), options.end(), [argument](const OptionRow& option) {
    // Most rows have an empty short name. Without the check for that, an empty argument would
    // match the first of them, "--json", and be taken as a setting.
    return option.name == argument || (!option.shortName.empty() && option.shortName == argument);
  });
  return row != options.end() ? &*row : nullptr;
}

}  // namespace zelkamo
