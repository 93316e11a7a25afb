#!/usr/bin/env bash
# The real program under a Latin-1 locale made for the test: localedef writes
# de_DE.ISO-8859-1 into a temporary directory that LOCPATH names, so no root
# and no installed locale is needed. Texts are read and written in Latin-1,
# and no byte 0x80 to 0x9F (a C1 control to an 8-bit terminal) comes out.
# Usage: latin1_locale_test.sh ZELKAMO. Exit 77 (skipped) where the locale
# cannot be made.
set -u
zelkamo=$1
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
expect_bytes "list with the arrow's stand-in" $'29  Fl\xe4che          ha         -> m\xb2           auch: hectare, Hektar -> m2, qm' \
  "$(latin1 --list | sed -n 29p)"
expect_bytes "message" $'zelkamo: ung\xfcltiger Wert \xbb\xc3\\x9B2J\xab' "$(latin1 2 $'\xc3\x9b2J' 2>&1)"
# JSON is UTF-8 in every locale: the units, and a line typed in Latin-1.
expect_bytes "JSON" $'{"nummer":29,"von":"ha","nach":"m\xc2\xb2","eingabe":"1","wert":"1","ergebnistext":"10000","ergebnis":10000}' \
  "$(latin1 --json 29 1)"
expect_bytes "JSON of a line" $'{"nummer":5,"von":"miles/USgal","nach":"l/100km","eingabe":"\xc2\xb0","fehler":"ung\xc3\xbcltiger Wert \xc2\xbb\xc2\xb0\xc2\xab in Zeile 1"}' \
  "$(printf '\xb0\n' | latin1 --json 5 - 2>/dev/null)"

# Nothing the program writes holds a byte 0x80 to 0x9F.
for call in "--help" "--list" "--units" "2 $(printf '\xc2\x9b')" "hp kW 1" "5 0"; do
  # shellcheck disable=SC2086  # the call's words
  if LC_ALL=C grep -q $'[\x80-\x9f]' < <(latin1 $call 2>&1); then
    fail "zelkamo $call writes a byte 0x80 to 0x9F"
  fi
done

if ((failures > 0)); then
  echo "$failures failed" >&2
  exit 1
fi
echo "OK"
