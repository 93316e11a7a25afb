#compdef zelkamo
# Zsh completion for zelkamo, installed as _zelkamo: the options, the menu
# numbers in numeric order with the conversion each one stands for, and the
# unit names for VON and NACH (quoted where they need it) in both orders, VON
# NACH WERT and WERT VON NACH. The numbers and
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
  '--no-mouse:Bildschirm ohne Mausmeldungen: Maus wie sonst im Terminal'
  '--:beendet die Optionen, wo es steht: zelkamo 2 -- -40'
)
_zelkamo_requests=(
  '--lines:der Dialog Zeile für Zeile, ohne Bildschirm'
  '--list:die 96 Umrechnungen mit Nummern und Namen'
  '--units:Einheiten nach Größen (mit VON: die von VON erreichbaren)'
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

# The unit names, each once, or with $1 (VON as typed) those that VON converts
# to. "--units" alone puts each quantity's name with a colon above its units,
# which it indents.
_zelkamo_unit_names() {
  local -a names expl
  local line
  for line in ${(f)"$(_call_program unit-names $words[1] --units $1 2>/dev/null)"}; do
    [[ $line == [^\ ]*: ]] || names+=("${line#  }")
  done
  names=(${(u)names})
  _wanted unit-names expl 'Einheit' compadd -a names
}

# Whether $1 stands where a number does: a menu number, a value or "-".
_zelkamo_is_number() {
  [[ $1 =~ '^[-+]?[0-9.,]' || $1 == - ]]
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
  local first=${(Q)operands[1]}
  # Behind an option in the first place only "--units" takes a word: VON. A
  # negative value ("-40") is no option.
  if [[ $first =~ '^-[^0-9.,]' ]]; then
    [[ $first == --units && $#operands == 1 ]] && _zelkamo_unit_names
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
  case $#operands in
    0)
      _zelkamo_menu_numbers
      _zelkamo_unit_names
      ;;
    1)
      # A value and a unit in one quoted word ('100 km/h'): the unit's targets.
      if [[ $first =~ '^[-+]?[0-9.,]+([eEdD][-+]?[0-9]+)?[[:space:]]*([^[:space:]0-9].*)$' ]]; then
        _zelkamo_unit_names $match[2]
      elif _zelkamo_is_number $first; then
        # WERT VON NACH: the units of every quantity.
        _zelkamo_unit_names
      else
        _zelkamo_unit_names $first
      fi
      ;;
    2)
      if _zelkamo_is_number $first && ! _zelkamo_is_number ${(Q)operands[2]}; then
        _zelkamo_unit_names ${(Q)operands[2]}
      fi
      ;;
  esac
}

_zelkamo "$@"
