#!/usr/bin/env bash
# "zelkamo --json" read back by jq: one object a value in every call form and
# with "-", the fields of a result and of a failure, the statuses as without
# the option, and UTF-8 in any locale, escaped so that jq reads every input
# line back as it was. Usage: json_lines_test.sh ZELKAMO. Exit 77 (skipped)
# without jq.
set -u
zelkamo=$1
if ! command -v jq >/dev/null; then
  echo "SKIPPED: jq is not installed (Debian: jq; scripts/install-deps.sh --tests)" >&2
  exit 77
fi

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

# expect_json NAME STATUS EXPECTED INPUT ARGUMENT...: zelkamo with the
# arguments and INPUT on standard input, in the C locale, ends with STATUS and
# writes one JSON object a line, which jq reads as the array EXPECTED (values
# compared as jq compares them).
expect_json() {
  local name=$1 status=$2 expected=$3 input=$4 output code lines objects
  shift 4
  output=$(printf '%s' "$input" | LC_ALL=C "$zelkamo" "$@" 2>/dev/null)
  code=$?
  ((code == status)) || fail "$name: status $code, expected $status"
  lines=$(grep -c '' <<<"$output")
  objects=$(jq -c . <<<"$output" | grep -c '^{')
  ((lines == objects)) || fail "$name: $lines lines but $objects objects:
$output"
  jq -e -s --argjson expected "$expected" '. == $expected' <<<"$output" >/dev/null ||
    fail "$name: expected
$(jq -c . <<<"$expected")
got
$output"
}

celsius='"nummer":2,"von":"°C","nach":"°F(Fahrenh)"'
fuel='"nummer":5,"von":"miles/USgal","nach":"l/100km"'

expect_json "values by menu number" 0 "[
  {$celsius,\"eingabe\":\"37\",\"wert\":\"37\",\"ergebnistext\":\"98.6\",\"ergebnis\":98.6},
  {$celsius,\"eingabe\":\"1,5\",\"wert\":\"1.5\",\"ergebnistext\":\"34.7\",\"ergebnis\":34.7},
  {$celsius,\"eingabe\":\" 1 000\",\"wert\":\"1000\",\"ergebnistext\":\"1832\",\"ergebnis\":1832},
  {$celsius,\"eingabe\":\"-40\",\"wert\":\"-40\",\"ergebnistext\":\"-40\",\"ergebnis\":-40}]" \
  "" --json 2 37 1,5 " 1 000" -- -40
expect_json "values by unit names, the option behind them" 0 "[
  {\"nummer\":10,\"von\":\"km/h\",\"nach\":\"miles/h\",\"eingabe\":\"100\",\"wert\":\"100\",
   \"ergebnistext\":\"62.137173\",\"ergebnis\":62.137173}]" \
  "" km/h mph 100 --json
expect_json "two units that no menu entry joins, the value first: no menu number" 0 "[
  {\"nummer\":null,\"von\":\"feet\",\"nach\":\"cm\",\"eingabe\":\"5\",\"wert\":\"5\",
   \"ergebnistext\":\"152.4\",\"ergebnis\":152.4}]" \
  "" --json 5 ft cm
expect_json "small and large results as JSON numbers" 0 "[
  {\"nummer\":30,\"von\":\"m²\",\"nach\":\"ha\",\"eingabe\":\"1\",\"wert\":\"1\",
   \"ergebnistext\":\"0.0001\",\"ergebnis\":0.0001},
  {\"nummer\":30,\"von\":\"m²\",\"nach\":\"ha\",\"eingabe\":\"-1E30\",\"wert\":\"-1D+30\",
   \"ergebnistext\":\"-100000000000000000000000000\",\"ergebnis\":-1e26}]" \
  "" --json 30 1 -1E30
expect_json "a division by zero among the values" 1 "[
  {$fuel,\"eingabe\":\"10\",\"wert\":\"10\",\"ergebnistext\":\"23.521\",\"ergebnis\":23.521},
  {$fuel,\"eingabe\":\"0\",\"wert\":\"0\",\"fehler\":\"Division durch Null bei Wert »0«\"}]" \
  "" --json 5 10 0
expect_json "standard input: results, a wrong line and an overflow" 1 "[
  {$celsius,\"eingabe\":\"37\",\"wert\":\"37\",\"ergebnistext\":\"98.6\",\"ergebnis\":98.6},
  {$celsius,\"eingabe\":\"x\",\"fehler\":\"ungültiger Wert »x« in Zeile 2\"},
  {$celsius,\"eingabe\":\"1E400\",\"fehler\":\"Überlauf bei Wert »1E400« in Zeile 3\"}]" \
  $'37\nx\n1E400\n' --json C F -
expect_json "standard input: a wrong line alone gives status 2" 2 "[
  {$celsius,\"eingabe\":\"37\",\"wert\":\"37\",\"ergebnistext\":\"98.6\",\"ergebnis\":98.6},
  {$celsius,\"eingabe\":\"\",\"fehler\":\"ungültiger Wert »« in Zeile 2\"}]" \
  $'37\n\n' --json 2 -
expect_json "the decimal comma leaves JSON with the point" 0 "[
  {$celsius,\"eingabe\":\"37,5\",\"wert\":\"37.5\",\"ergebnistext\":\"99.5\",\"ergebnis\":99.5}]" \
  "" --comma --json 2 37,5

# Every input line comes back as jq reads it: quotes, backslashes and control
# characters escaped, invalid UTF-8 as U+FFFD.
line_read_back() {
  printf '%s\n' "$1" | LC_ALL=C "$zelkamo" --json 2 - 2>/dev/null | jq -r .eingabe
}
for line in $'"\\' $'1\t2' $'\x1b[31m' 'ä°€𝄞' $'\x7f\x01'; do
  [[ $(line_read_back "$line") == "$line" ]] || fail "the line $(printf %q "$line") reads back as $(line_read_back "$line" | od -c)"
done
[[ $(line_read_back $'\xff\xc3') == $'\xef\xbf\xbd\xef\xbf\xbd' ]] || fail "invalid UTF-8 does not read back as U+FFFD"

# The same bytes in every locale; the messages on standard error as without the option.
utf8=$(LC_ALL=C.UTF-8 "$zelkamo" --json C F 37 2>&1)
[[ $utf8 == "$(LC_ALL=C "$zelkamo" --json C F 37 2>&1)" ]] || fail "--json writes other bytes in the C locale"
message=$(LC_ALL=C.UTF-8 "$zelkamo" --json 5 0 2>&1 >/dev/null)
[[ $message == "$(LC_ALL=C.UTF-8 "$zelkamo" 5 0 2>&1 >/dev/null)" ]] || fail "--json changes the message: $message"
# A wrong call is a wrong call: its message alone, status 2.
if output=$("$zelkamo" --json -t 2 37 2>&1); then
  fail "--json with -t succeeds: $output"
fi

if ((failures > 0)); then
  echo "$failures failed" >&2
  exit 1
fi
echo "OK"
