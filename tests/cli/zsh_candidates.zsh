# Sourced by the tests in an interactive zsh where compinit has run: Tab
# completes as always and also writes the candidates it found to the file
# that $ZELKAMO_CANDIDATES names, one a line in the order they were added,
# then a line "<end>" (the test waits for it).

# A compadd that notes the words it adds: what a call with -O, -A or -D only
# looks at (as _describe does to filter) adds nothing and is not noted.
_zelkamo_noting_compadd() {
  if (( ${@[(I)-[OAD]]} )); then
    builtin compadd "$@"
    return
  fi
  local -a added
  builtin compadd -O added "$@"
  _zelkamo_noted+=("${added[@]}")
  builtin compadd "$@"
}

_zelkamo_noting_complete() {
  local -a _zelkamo_noted
  functions[compadd]=$functions[_zelkamo_noting_compadd]
  _main_complete
  local completed=$?
  unfunction compadd
  print -rl -- "${_zelkamo_noted[@]}" '<end>' >| $ZELKAMO_CANDIDATES
  return completed
}

zle -C zelkamo-noting-complete complete-word _zelkamo_noting_complete
bindkey '^I' zelkamo-noting-complete
