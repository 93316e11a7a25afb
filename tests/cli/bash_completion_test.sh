#!/usr/bin/env bash
# The bash completion of zelkamo as bash runs it: the file registers its
# function for the command (complete -p), and that function, called with the
# words of a command line as bash passes them, offers the candidates of a
# table of lines. Usage: bash_completion_test.sh ZELKAMO COMPLETION_FILE
set -u
zelkamo=$1
# shellcheck source=/dev/null
source "$2"

failures=0
fail() {
  echo "FAILED: $*" >&2
  failures=$((failures + 1))
}

registration=$(complete -p zelkamo 2>&1) || fail "complete -p zelkamo: $registration"
function=$(sed -n 's/^complete -F \([^ ]*\) zelkamo$/\1/p' <<<"$registration")
[[ -n $function ]] || fail "zelkamo is not registered with complete -F: $registration"

# shellcheck source=bash_candidates.bash
source "$(dirname "$0")/bash_candidates.bash"
candidates() { bash_candidates "$zelkamo" "$1"; }

# expect LINE EXPECTED: every candidate, in order, one a line.
expect() {
  local got
  got=$(candidates "$1")
  [[ $got == "$2" ]] || fail "'$1': expected
$2
got
$got"
}

# expect_among LINE CANDIDATE...: each is among the candidates.
expect_among() {
  local line=$1 got wanted
  got=$(candidates "$line")
  shift
  for wanted in "$@"; do
    grep -qxF -- "$wanted" <<<"$got" || fail "'$line': '$wanted' is missing among
$got"
  done
}

# expect_none_matching LINE PATTERN: no candidate matches the grep pattern.
expect_none_matching() {
  local got
  got=$(candidates "$1")
  ! grep -q -- "$2" <<<"$got" || fail "'$1': a candidate matches '$2':
$got"
}

# Which options are offered where, the test of the table of options checks
# for every shell (option_table_agreement_test); here only that the word
# typed so far picks among them.
expect 'zelkamo --li' $'--lines\n--list'
expect 'zelkamo --lis' '--list'
expect 'zelkamo -t --js' '--json'
# Several menu numbers: in numeric order, each with its conversion in one
# column, so that bash lists them.
expect 'zelkamo 5' $'5   Spritverbrauch  miles/USgal─► l/100km
50  Kraft           N          ─► kp
51  Kraft           lb force   ─► N
52  Kraft           N          ─► lb force
53  Kraft           oz force   ─► N
54  Kraft           N          ─► oz force
55  Drehmoment      kpm        ─► Nm
56  Drehmoment      Nm         ─► kpm
57  Drehmoment      ft·lb      ─► Nm
58  Drehmoment      Nm         ─► ft·lb
59  Masse           lb (pounds)─► kg'
expect 'zelkamo 9' $'9   Geschwindigkt   miles/h    ─► km/h
90  Volumenstrom    l/s        ─► cu feet/min
91  Volumenstrom    US gal/min ─► l/s
92  Volumenstrom    l/s        ─► US gal/min
93  Massenstrom     lb/min     ─► kg/s
94  Massenstrom     kg/s       ─► lb/min
95  Winkel          rad(Radian)─►  ° (Grad)
96  Winkel           ° (Grad)  ─► rad(Radian)'
# One menu number alone: the number itself goes in.
expect 'zelkamo 57' '57'
expect 'zelkamo 96' '96'
expect 'zelkamo 97' ''
# Unit names for VON, only those that need no quotes, the aliases among them.
expect 'zelkamo km' $'km/h\nkmh\nkm\nkm²\nkm2\nkm^2'
expect 'zelkamo ft' $'ft\nft2\nft^2\nft3\nft^3\nft·lb\nft.lb\nftlb\nft·lb/s\nft.lb/s'
expect 'zelkamo °' $'°F\n°C\n°'
expect_among 'zelkamo ' '1   Temperatur      °F(Fahrenh)─► °C' '96  Winkel           ° (Grad)  ─► rad(Radian)' 'C' 'm3' 'sq_feet' 'mph' 'gal'
first_two=$(candidates 'zelkamo ' | head -2)
[[ $first_two == $'1   Temperatur      °F(Fahrenh)─► °C\n2   Temperatur      °C         ─► °F(Fahrenh)' ]] ||
  fail "'zelkamo ': the menu numbers are not in numeric order:
$first_two"
expect_none_matching 'zelkamo ' '[ ()]'"'"'$'
# NACH: the units that VON converts to.
expect 'zelkamo km/h ' $'m/s\nmiles/h\nmph\nmi/h\nmile/h\nkn\nknots\nkt\nKnoten'
# ft·lb is torque and energy: the units of both, the metric ones among them.
expect 'zelkamo ft.lb ' $'kpm\nNm\nkNm\nJ\njoule\nWs\nkWh\nKJ\nkJ\nPSh\nMJ\nhph\nkcal\nWh'
expect 'zelkamo C F' $'F'
# A unit typed in quotes is the same unit.
expect "zelkamo 'km/h' kn" $'kn\nknots'
expect "zelkamo 100 'km/h' kn" $'kn\nknots'
expect 'zelkamo --units fe' 'feet'
# The settings and "--" are no operands: the places count without them.
expect 'zelkamo -t --comma km/h mi' $'miles/h\nmi/h\nmile/h'
expect 'zelkamo --json -- 57' '57'
expect 'zelkamo nothing ' ''
# Values and options take no completion.
# WERT VON NACH: after a number every unit name, after its unit the targets.
expect_among 'zelkamo 2 ' 'C' 'cm' 'kPa' 'km/h' 'Grad'
expect 'zelkamo 100 km/h kn' $'kn\nknots'
expect 'zelkamo 100km/h kn' $'kn\nknots'
expect 'zelkamo -40 C ' $'°F\nF\nfahrenheit\ndegF\nK\nkelvin'
# -t and -- may stand anywhere.
expect 'zelkamo -t km/h kn' $'kn\nknots'
expect 'zelkamo -- -40 C K' 'K'
expect 'zelkamo 100 km/h mph ' ''
expect 'zelkamo --list ' ''
expect 'zelkamo --list -' ''
expect 'zelkamo C F ' ''

# Every name the completion offers is one the program takes, in a UTF-8 and in
# an ASCII locale; NACH is offered the same behind VON and behind WERT VON.
for locale in C.UTF-8 C; do
  mapfile -t names < <(LC_ALL=$locale candidates 'zelkamo ' | grep -v '^[0-9]')
  ((${#names[@]} > 100)) || fail "$locale: only ${#names[@]} unit names for VON"
  declare -A offered=()
  for name in "${names[@]}"; do offered[$name]=1; done
  for name in "${names[@]}"; do
    # The candidates behind a name come from "--units NAME": none where it is not taken.
    targets=$(LC_ALL=$locale candidates "zelkamo $name ")
    [[ -n $targets ]] || fail "$locale: '$name' is offered, but nothing behind it"
    [[ $targets == "$(LC_ALL=$locale candidates "zelkamo 1 $name ")" ]] ||
      fail "$locale: behind '1 $name' other names than behind '$name'"
    while IFS= read -r target; do
      [[ -n ${offered[$target]:-} ]] || fail "$locale: '$target' behind '$name' is no unit name"
    done <<<"$targets"
  done
  unset offered
done

if ((failures > 0)); then
  echo "$failures failed" >&2
  exit 1
fi
echo "OK"
