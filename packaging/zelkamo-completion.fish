# Fish completion for zelkamo: the options, the menu numbers in numeric order
# with the conversion each one stands for, and the unit names for VON and NACH
# in both orders, VON NACH WERT and WERT VON NACH.
# The numbers and names come from the program itself, from "zelkamo --list"
# and "zelkamo --units [VON]", so new ones arrive by themselves.

# The words typed before the current one without the command and the
# settings (the options that may stand anywhere before "--"): the operands.
function __zelkamo_operands
    set -l ended 0
    for word in (commandline -opc)[2..-1]
        if test $ended = 0; and test "$word" = --
            set ended 1
        else if test $ended = 0; and contains -- $word -t --terse --json --comma --no-mouse
            continue
        else
            printf '%s\n' $word
        end
    end
end

# Whether the settings may still stand: "--" has not ended the options, and
# no option that stands alone is in the first place.
function __zelkamo_settings_open
    not contains -- -- (commandline -opc); and not string match -qr -- '^-[^0-9.,]' (__zelkamo_operands)[1]
end

# Whether nothing but settings stands before the current word.
function __zelkamo_first_operand
    test (count (__zelkamo_operands)) = 0
end

# The menu numbers in the order of "zelkamo --list", which is numeric, each
# with its conversion from that line, without the other names.
function __zelkamo_menu_numbers
    set -l program (commandline -opc)[1]
    $program --list 2>/dev/null | string replace -r '^ ?(\d+)  (.*?)\s*(?:  auch: .*)?$' '$1\t$2'
end

# The unit names, each once, or with an argument those that it converts to.
# "--units" alone puts each quantity's name with a colon above its units,
# which it indents.
function __zelkamo_units
    set -l program (commandline -opc)[1]
    $program --units $argv 2>/dev/null | string match -rv -- '^[^ ].*:$' | string replace -r -- '^  ' '' |
        awk '!seen[$0]++'
end

# Whether the word stands where a number does: a menu number, a value or "-".
function __zelkamo_is_number
    string match -qr -- '^[-+]?[0-9.,]|^-$' $argv[1]
end

# The unit names where VON stands (first, or behind a value), or those that
# VON converts to where NACH stands (behind VON, also behind '100 km/h').
function __zelkamo_unit_names
    # No unit name begins with "-" (fish would match "-" to "_" in the others).
    string match -q -- '-*' (commandline -ct); and return
    set -l operands (__zelkamo_operands)
    switch (count $operands)
        case 0
            __zelkamo_units
        case 1
            set -l unit (string match -r --groups-only -- \
                '^[-+]?[0-9.,]+(?:[eEdD][-+]?[0-9]+)?\s*([^\s0-9].*)$' $operands[1])
            if test "$operands[1]" = --units
                __zelkamo_units
            else if test -n "$unit"
                __zelkamo_units $unit
            else if __zelkamo_is_number $operands[1]
                __zelkamo_units
            else if not string match -qr -- '^-[^0-9.,]' $operands[1]
                __zelkamo_units $operands[1]
            end
        case 2
            if __zelkamo_is_number $operands[1]; and not __zelkamo_is_number $operands[2]
                __zelkamo_units $operands[2]
            end
    end
end

complete -c zelkamo -f
# The table of options (cli/option_table.cpp, which a test holds this file to):
# the settings, "--", then the options that stand alone in the first place.
complete -c zelkamo -n __zelkamo_settings_open -s t -l terse -d 'nur die Zahl jedes Ergebnisses'
complete -c zelkamo -n __zelkamo_settings_open -l json -d 'je Wert ein JSON-Objekt in einer Zeile (JSON Lines)'
complete -c zelkamo -n __zelkamo_settings_open -l comma -d 'Ergebnisse mit Dezimalkomma (37,5 statt 37.5)'
complete -c zelkamo -n __zelkamo_settings_open -l no-mouse -d 'Bildschirm ohne Mausmeldungen: Maus wie sonst im Terminal'
complete -c zelkamo -n '__zelkamo_settings_open; and string match -q -- "-*" (commandline -ct)' -a -- \
    -d 'beendet die Optionen, wo es steht: zelkamo 2 -- -40'
complete -c zelkamo -n __zelkamo_first_operand -l lines -d 'der Dialog Zeile für Zeile, ohne Bildschirm'
complete -c zelkamo -n __zelkamo_first_operand -l list -d 'die 96 Umrechnungen mit Nummern und Namen'
complete -c zelkamo -n __zelkamo_first_operand -l units -d 'Einheiten nach Größen (mit VON: die von VON erreichbaren)'
complete -c zelkamo -n __zelkamo_first_operand -s h -l help -d 'diese Hilfe'
complete -c zelkamo -n __zelkamo_first_operand -l version -d 'die Version'

# Of the lists kept in their order, fish shows the one made last first: the menu numbers.
complete -c zelkamo -k -a '(__zelkamo_unit_names)'
complete -c zelkamo -n __zelkamo_first_operand -k -a '(__zelkamo_menu_numbers)'
