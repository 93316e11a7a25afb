# Bash completion for zelkamo: the options, the menu numbers with the
# conversion each one stands for, and the unit names for VON and NACH in both
# orders, VON NACH WERT and WERT VON NACH (those that need no quotes; every unit
# has one). The names and numbers come from the program itself, from
# "zelkamo --list" and "zelkamo --units [VON]".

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
  local program=$1 current=${COMP_WORDS[COMP_CWORD]} word ended= i
  # The words before the current one, without "-t", "--terse" and the "--"
  # that ends the options, which may stand anywhere.
  local -a operands=()
  for ((i = 1; i < COMP_CWORD; i++)); do
    word=${COMP_WORDS[i]}
    if [[ -z $ended && $word == -- ]]; then
      ended=1
    elif [[ -n $ended || ($word != -t && $word != --terse) ]]; then
      operands+=("$word")
    fi
  done
  COMPREPLY=()
  local first=${operands[0]:-}
  # A value and a unit in one quoted word ('100 km/h'): the unit.
  local unit=${first//[\'\"]/}
  [[ $unit =~ ^[-+]?[0-9.,]+([eEdD][-+]?[0-9]+)?[[:space:]]*([^[:space:]0-9].*)$ ]] && unit=${BASH_REMATCH[2]} || unit=
  case ${#operands[@]} in
    0)
      if [[ $current == -* && -z $ended ]]; then
        local IFS=$'\n'
        COMPREPLY=($(compgen -W $'--list\n--units\n--help\n-h\n--version' -- "$current"))
      else
        # Readline would sort the candidates as texts (1, 10, 11, ..., 2).
        compopt -o nosort 2>/dev/null
        _zelkamo_menu_numbers "$program" "$current"
        _zelkamo_unit_names "$current" "$program" --units
      fi
      ;;
    1)
      if [[ $first == --units ]]; then
        _zelkamo_unit_names "$current" "$program" --units
      elif [[ -n $unit ]]; then
        _zelkamo_unit_names "$current" "$program" --units "$unit"
      elif _zelkamo_is_number "$first"; then
        # WERT VON NACH: the units of every quantity.
        _zelkamo_unit_names "$current" "$program" --units
      elif [[ $first != -* ]]; then
        _zelkamo_unit_names "$current" "$program" --units "$first"
      fi
      ;;
    2)
      if _zelkamo_is_number "$first" && ! _zelkamo_is_number "${operands[1]}"; then
        _zelkamo_unit_names "$current" "$program" --units "${operands[1]}"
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
