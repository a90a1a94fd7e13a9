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

key q
wait_for_end
[[ $(row 25) == *"║║║║║║║║║║"* ]] || fail "the title screen is not left in the terminal"
[[ $(row 4) == *"╔════════════════╗"* ]] || fail "the title box, moved up, is not left in the terminal"
echo "grv on the sample family: title, page 1, N, J, D, Q all seen"
