# Bash completion for zelkamo: the options, the menu numbers with the
# conversion each one stands for, and the unit names for VON and NACH in both
# orders, VON NACH WERT and WERT VON NACH (those that need no quotes; every unit
# has one). The names and numbers come from the program itself, from
# "zelkamo --list" and "zelkamo --units [VON]".

# The options that may stand anywhere before "--", and "--" itself; the
# others stand alone in the first place (the table of options in
# cli/option_table.cpp, which a test holds this file to).
_zelkamo_settings=(-t --terse --json --comma --no-mouse --)
_zelkamo_requests=(--lines --list --units --help -h --version)

# Appends the menu numbers that begin with $2 in the order of "$1 --list",
# which is numeric, each with its conversion from that line: the number
# left-aligned in two places, so that the descriptions stand in one column
# ("5   Spritverbrauch  miles/USgal─► l/100km"), without the other names.
_zelkamo_menu_numbers() {
  local line number
  while IFS= read -r line; do
    number=${line:0:2}
    number=${number# }
    [[ $number == "$2"* ]] || continue
    line=${line:4}
    line=${line%%  auch: *}
    line=${line%"${line##*[! ]}"}
    COMPREPLY+=("$(printf '%-2s  %s' "$number" "$line")")
  done < <("$1" --list 2>/dev/null)
}

# Appends the unit names that begin with $1 and need no quotes, each once; the
# rest of the arguments is the command that lists them. "--units" indents its
# names below the headings of their quantities, which end with a colon.
_zelkamo_unit_names() {
  local current=$1 name
  local -A seen=()
  shift
  while IFS= read -r name; do
    name=${name#  }
    [[ $name == "$current"* && -z ${seen[$name]:-} ]] || continue
    [[ $name == *[[:space:]\"\'\\\$\`\<\>\|\&\;\(\)\*\?\[\]\{\}\~\!\#,=:]* ]] && continue
    seen[$name]=1
    COMPREPLY+=("$name")
  done < <("$@" 2>/dev/null)
}

# Whether $1 stands where a number does: a menu number, a value or "-".
_zelkamo_is_number() {
  [[ $1 =~ ^[-+]?[0-9.,] || $1 == - ]]
}

# $1 is the command as typed, so that build/zelkamo completes from itself.
_zelkamo() {
  local program=$1 current=${COMP_WORDS[COMP_CWORD]} word ended=false i
  local -a operands=()
  COMPREPLY=()
  # The words before the current one without the settings: the operands.
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if ! $ended && [[ $word == -- ]]; then
      ended=true
    elif ! $ended && [[ " ${_zelkamo_settings[*]} " == *" $word "* ]]; then
      :
    else
      operands+=("$word")
    fi
  done
  local first=${operands[0]:-}
  # Behind an option in the first place only "--units" takes a word: VON. A
  # negative value ("-40") is no option.
  if [[ $first == -[!0-9.,]* ]]; then
    [[ $first == --units && ${#operands[@]} == 1 ]] && _zelkamo_unit_names "$current" "$program" --units
    return
  fi
  if ! $ended && [[ $current == -* ]]; then
    local IFS=$'\n' offered=("${_zelkamo_settings[@]}")
    ((${#operands[@]} == 0)) && offered+=("${_zelkamo_requests[@]}")
    COMPREPLY=($(compgen -W "${offered[*]}" -- "$current"))
    return
  fi
  # A value and a unit in one quoted word ('100 km/h'): the unit.
  local unit=${first//[\'\"]/}
  [[ $unit =~ ^[-+]?[0-9.,]+([eEdD][-+]?[0-9]+)?[[:space:]]*([^[:space:]0-9].*)$ ]] && unit=${BASH_REMATCH[2]} || unit=
  case ${#operands[@]} in
    0)
      # Readline would sort the candidates as texts (1, 10, 11, ..., 2).
      compopt -o nosort 2>/dev/null
      _zelkamo_menu_numbers "$program" "$current"
      _zelkamo_unit_names "$current" "$program" --units
      ;;
    1)
      if [[ -n $unit ]]; then
        _zelkamo_unit_names "$current" "$program" --units "$unit"
      elif _zelkamo_is_number "$first"; then
        # WERT VON NACH: the units of every quantity.
        _zelkamo_unit_names "$current" "$program" --units
      else
        _zelkamo_unit_names "$current" "$program" --units "${first//[\'\"]/}"
      fi
      ;;
    2)
      if _zelkamo_is_number "$first" && ! _zelkamo_is_number "${operands[1]}"; then
        _zelkamo_unit_names "$current" "$program" --units "${operands[1]//[\'\"]/}"
      fi
      ;;
  esac
  # Bash shows a list of several candidates and inserts a single one: a menu
  # number goes in without its description.
  if ((${#COMPREPLY[@]} == 1)); then
    COMPREPLY[0]=${COMPREPLY[0]%% *}
  fi
}

complete -F _zelkamo zelkamo
