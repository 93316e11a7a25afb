#compdef zelkamo
# Zsh completion for zelkamo, installed as _zelkamo: the options, the menu
# numbers in numeric order with the conversion each one stands for, and the
# unit names for VON and NACH (quoted where they need it). The numbers and
# names come from the program itself, from "zelkamo --list" and
# "zelkamo --units [VON]", so new ones arrive by themselves.

# The options that may stand anywhere before "--", and "--" itself; then those
# that stand alone in the first place (the table of options in
# cli/option_table.cpp, which a test holds this file to).
_zelkamo_settings=(
  '-t:nur die Zahl jedes Ergebnisses'
  '--terse:nur die Zahl jedes Ergebnisses'
  '--json:je Wert ein JSON-Objekt in einer Zeile (JSON Lines)'
  '--comma:Ergebnisse mit Dezimalkomma (37,5 statt 37.5)'
  '--no-mouse:Bildschirm ohne Mausmeldungen'
  '--:beendet die Optionen'
)
_zelkamo_requests=(
  '--lines:der Dialog Zeile für Zeile, ohne Bildschirm'
  '--list:die Umrechnungen mit Nummern und Namen'
  '--units:die Namen der Einheiten (mit VON: die von VON erreichbaren)'
  '-h:diese Hilfe'
  '--help:diese Hilfe'
  '--version:die Version'
)

# The menu numbers in the order of "zelkamo --list", which is numeric, each
# with its conversion from that line, without the other names.
_zelkamo_menu_numbers() {
  local -a numbers
  local line
  for line in ${(f)"$(_call_program menu-numbers $words[1] --list 2>/dev/null)"}; do
    numbers+=("${line[1,2]// /}:${${line[5,-1]%%  auch: *}%%[[:space:]]#}")
  done
  _describe -V -t menu-numbers 'Umrechnung' numbers
}

# The unit names, or with $1 (VON as typed) those that VON converts to.
_zelkamo_unit_names() {
  local -a names expl
  names=(${(f)"$(_call_program unit-names $words[1] --units $1 2>/dev/null)"})
  _wanted unit-names expl 'Einheit' compadd -a names
}

_zelkamo() {
  local -a operands settings=(${_zelkamo_settings%%:*})
  local word ended=0 i
  # The words before the current one without the settings: the operands.
  for (( i = 2; i < CURRENT; i++ )); do
    word=$words[i]
    if (( !ended )) && [[ $word == -- ]]; then
      ended=1
    elif (( !ended && ${settings[(Ie)$word]} )); then
      :
    else
      operands+=("$word")
    fi
  done
  # Behind an option in the first place only "--units" takes a word: VON.
  if [[ $operands[1] == -* ]]; then
    [[ $operands[1] == --units && $#operands == 1 ]] && _zelkamo_unit_names
    return
  fi
  if (( !ended )) && [[ $PREFIX == -* ]]; then
    if (( $#operands == 0 )); then
      _describe -t options 'Option' _zelkamo_settings -- _zelkamo_requests
    else
      _describe -t options 'Option' _zelkamo_settings
    fi
    return
  fi
  if (( $#operands == 0 )); then
    _zelkamo_menu_numbers
    _zelkamo_unit_names
  elif (( $#operands == 1 )) && [[ $operands[1] != [0-9+]* ]]; then
    _zelkamo_unit_names $operands[1]
  fi
}

_zelkamo "$@"
