#!/usr/bin/env bash
# The real program under a Latin-1 locale made for the test: localedef writes
# de_DE.ISO-8859-1 into a temporary directory that LOCPATH names, so no root
# and no installed locale is needed. Texts are read and written in Latin-1,
# and no byte 0x80 to 0x9F (a C1 control to an 8-bit terminal) comes out:
# those of the command line, and with DEMO (the console demo, given where the
# build has the screen dialogue) those that the screen program writes before
# and after its screen, on a terminal that script(1) gives it.
# Usage: latin1_locale_test.sh ZELKAMO [DEMO]. Exit 77 (skipped) where the
# locale cannot be made.
set -u
zelkamo=$1
demo=${2:-}
locales=$(mktemp -d)
trap 'rm -rf "$locales"' EXIT
if [[ -n ${ZELKAMO_SKIP_LATIN1:-} ]]; then
  echo "SKIPPED: $ZELKAMO_SKIP_LATIN1" >&2
  exit 77
fi
if ! command -v localedef >/dev/null; then
  echo "SKIPPED: localedef is not installed (Debian: libc-bin), so no Latin-1 locale can be made" >&2
  exit 77
fi
if ! made=$(localedef -i de_DE -f ISO-8859-1 "$locales/de_DE.ISO-8859-1" 2>&1); then
  echo "SKIPPED: localedef -i de_DE -f ISO-8859-1 failed (locale sources missing? Debian: locales): $made" >&2
  exit 77
fi
# The program under that locale (set by env, so that this shell keeps its own).
latin1() { env LOCPATH="$locales" LC_ALL=de_DE.ISO-8859-1 "$zelkamo" "$@"; }

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# expect_bytes WHAT EXPECTED ACTUAL: the same bytes, shown as hexadecimal when not.
expect_bytes() {
  [[ $2 == "$3" ]] || fail "$1: expected $(printf %s "$2" | od -An -tx1) got $(printf %s "$3" | od -An -tx1)"
}

expect_bytes "result line" $' 37 \xb0C = 98.6 \xb0F(Fahrenh)' "$(latin1 2 37)"
expect_bytes "unit typed in Latin-1" $' 37 \xb0C = 98.6 \xb0F(Fahrenh)' "$(latin1 $'\xb0C' F 37)"
expect_bytes "list with the arrow's stand-in" $'29  Fl\xe4che          ha         -> m\xb2           auch: hectare, Hektar -> m2, m^2, qm' \
  "$(latin1 --list | sed -n 29p)"
expect_bytes "message" $'zelkamo: ung\xfcltiger Wert \xbb\xc3\\x9B2J\xab' "$(latin1 2 $'\xc3\x9b2J' 2>&1)"
# JSON is UTF-8 in every locale: the units, and a line typed in Latin-1.
expect_bytes "JSON" $'{"nummer":29,"von":"ha","nach":"m\xc2\xb2","eingabe":"1","wert":"1","ergebnistext":"10000","ergebnis":10000}' \
  "$(latin1 --json 29 1)"
expect_bytes "JSON of a line" $'{"nummer":5,"von":"miles/USgal","nach":"l/100km","eingabe":"\xc2\xb0","fehler":"ung\xc3\xbcltiger Wert \xc2\xbb\xc2\xb0\xc2\xab in Zeile 1"}' \
  "$(printf '\xb0\n' | latin1 --json 5 - 2>/dev/null)"
expect_bytes "the C1 range's ends quoted, the byte after it not" $'zelkamo: ung\xfcltiger Wert \xbb\\x80\\x9F\xa0\xab' \
  "$(latin1 2 $'\x80\x9f\xa0' 2>&1)"

# expect_no_c1 WHAT OUTPUT: nothing of the output is a byte 0x80 to 0x9F.
expect_no_c1() {
  if LC_ALL=C grep -q $'[\x80-\x9f]' <<<"$2"; then
    fail "$1 writes a byte 0x80 to 0x9F: $(printf %s "$2" | od -An -tx1 | head -5)"
  fi
}

for call in "--help" "--list" "--units" "2 $(printf '\xc2\x9b')" "hp kW 1" "5 0"; do
  # shellcheck disable=SC2086  # the call's words
  expect_no_c1 "zelkamo $call" "$(latin1 $call 2>&1)"
done

# on_terminal COLUMNS ROWS COMMAND...: the command on a terminal of that size,
# keys from nowhere; what the terminal got, without the CRs of its line ends.
on_terminal() {
  local size="stty cols $1 rows $2"
  shift 2
  local command
  printf -v command '%q ' "$@"
  SHELL=/bin/bash script -qec "$size; $command < /dev/null" /dev/null < /dev/null | tr -d '\r'
}

# expect_text WHAT EXPECTED OUTPUT: the output holds the expected bytes.
expect_text() {
  [[ $3 == *"$2"* ]] || fail "$1: $(printf %s "$2" | od -An -tx1) not in $(printf %s "$3" | od -An -tx1 | head -20)"
}

# The screen program's own messages, before its screen and after it.
screen_latin1=(env LOCPATH="$locales" LC_ALL=de_DE.ISO-8859-1 TERM=xterm-256color)
if [[ -n $demo ]] && command -v script >/dev/null; then
  # An unknown type named in Latin-1 (a type without cursor addressing gets the line dialogue instead).
  shown=$(on_terminal 80 24 "${screen_latin1[@]}" TERM=$'x\xfcy' "$zelkamo")
  expect_text "the start's failure" $'Fehler w\xe4hrend der Laufzeitinitialisierung\nTerminaltyp \xbbx\xfcy\xab ist unbekannt' "$shown"
  expect_no_c1 "the start's failure" "$shown"
  shown=$(on_terminal 80 24 "${screen_latin1[@]}" TERM=$'x\xc3\x9cy' "$zelkamo")
  expect_text "a TERM holding UTF-8" $'Terminaltyp \xbbx\xc3\\x9Cy\xab' "$shown"
  expect_no_c1 "a TERM holding UTF-8" "$shown"
  # Esc behind the notice of a window too small, typed at once.
  shown=$(on_terminal 40 10 bash -c 'printf "\033" | exec "$@"' - "${screen_latin1[@]}" "$zelkamo")
  expect_text "the notice's last line" $'Zeichen zu klein, n\xf6tig sind mindestens 80 x 20.' "$shown"
  expect_no_c1 "the notice" "$shown"
  # The report of a run-time error that nobody could answer, written once the terminal is back.
  shown=$(on_terminal 80 50 "${screen_latin1[@]}" "$demo" error 6)
  expect_text "the run-time report" $'\xdcberlauf in Modul ZELKAMO  an Adresse' "$shown"
  expect_no_c1 "the run-time report" "$shown"
fi

if ((failures > 0)); then
  echo "$failures failed" >&2
  exit 1
fi
echo "OK"
