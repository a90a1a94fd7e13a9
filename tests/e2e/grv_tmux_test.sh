#!/usr/bin/env bash
# Drives the real grv on the sample family in a real terminal (a detached
# tmux session of its own) and reads the screen back with capture-pane.
#
#   grv_tmux_test.sh GRV GRVPREP MAKE_SAMPLE_FAMILY
#
# Exits 0 when every step passes, 77 (skipped) without tmux, 1 otherwise.
set -uo pipefail
grv=$1
grvprep=$2
make_family=$3

source "$(dirname "$0")/tmux_session.sh" grv-e2e

family="$work/family"
mkdir -p "$family"
"$make_family" "$family" || fail "the sample family could not be written"
printf '%s\n' "$family" | "$grvprep" >/dev/null || fail "grvprep failed"
[[ -s "$family/INDIV2.GRV" ]] || fail "grvprep wrote no person file"

# What reaches the shell after grv: anything typed and still unread, taken
# within half a second.
after_grv="stty -icanon min 0 time 5 && dd bs=100 count=1 of='$work/typed' 2>/dev/null"
start_grv "$grv" "$family"

# The title screen, then " Press any key " once the family is loaded.
wait_for " Press any key "
[[ $(row 1) == *"║║║║║║║║║║"* ]] || fail "no title pattern on row 1"
has "╔════════════════╗" || fail "no title lettering"

key Space
wait_for "Page   1"
has " Details   Jump   Next Pg   Tree   Print" || fail "no command line on page 1"
[[ $(row 23) == *"Page   1"* ]] || fail "the page line is not on row 23"

key n
wait_for "Page   2"

key j
wait_for "JUMP:   Enter new page number:"
key 4 Enter
wait_for "Page   4"

key d
wait_for "Press any key to continue"
has "Husband:" || fail "the details chart shows no husband line"
key x
wait_gone "Press any key to continue"
wait_for "Page   4"

# Keys typed while grv says goodbye are dropped whole: the shell that comes
# after it finds none of them, nor half of the cursor key's sequence.
key q
key a b c Up
wait_for_end
[[ -e $work/typed ]] || fail "the shell after grv did not look for keys"
[[ ! -s $work/typed ]] || fail "keys typed during the closing pause reached the shell: $(od -c "$work/typed")"
# The closing screen stays, a line up: the terminal's last line is clean for
# the shell's prompt.
[[ $(row 24) == *"║║║║║║║║║║"* ]] || fail "the title screen is not left in the terminal"
[[ $(row 3) == *"╔════════════════╗"* ]] || fail "the title box, moved up, is not left in the terminal"
[[ -z $(row 25 | tr -d ' ') ]] || fail "the last line is not clean for the prompt: '$(row 25)'"
# Started where there is no family: the drive window, Esc, and then a line
# in the shell on what to do.
t kill-server
rm -f "$work/status"
after_grv=
mkdir -p "$work/empty"
start_grv "$grv" "$work/empty"
wait_for "The file INDIV2.GRV cannot be found on disk"
key Escape
wait_for_end
grep -qF "grv: no family here: INDIV2.GRV is not in $work/empty. Make one from a GEDCOM file with ged2paf" \
  "$work/stderr" || fail "no word in the shell on what to do: $(cat "$work/stderr")"
echo "grv on the sample family: title, page 1, N, J, D, Q all seen; no family told"
