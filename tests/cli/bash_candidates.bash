# The candidates that bash's completion of zelkamo offers for a command line
# typed up to its end, one a line, as bash computes them: COMP_WORDS split at
# blanks, an empty last word after a blank, and the function registered for
# zelkamo called with the command, the current and the previous word.
# Sourced after the completion file: bash_candidates ZELKAMO LINE. Run:
# bash bash_candidates.bash ZELKAMO COMPLETION_FILE LINE.

bash_candidates() {
  local zelkamo=$1 line=$2 function
  function=$(complete -p zelkamo 2>/dev/null | sed -n 's/^complete -F \([^ ]*\) zelkamo$/\1/p')
  [[ -n $function ]] || return 1
  local -a COMP_WORDS
  read -ra COMP_WORDS <<<"$line"
  [[ $line == *' ' ]] && COMP_WORDS+=("")
  COMP_WORDS[0]=$zelkamo
  local COMP_CWORD=$((${#COMP_WORDS[@]} - 1)) COMP_LINE=$line COMP_POINT=${#line}
  COMPREPLY=()
  "$function" "$zelkamo" "${COMP_WORDS[COMP_CWORD]}" "${COMP_WORDS[COMP_CWORD - 1]}"
  ((${#COMPREPLY[@]} == 0)) || printf '%s\n' "${COMPREPLY[@]}"
}

if [[ ${BASH_SOURCE[0]} == "$0" ]]; then
  # shellcheck source=/dev/null
  source "$2" || exit 1
  bash_candidates "$1" "$3"
fi
