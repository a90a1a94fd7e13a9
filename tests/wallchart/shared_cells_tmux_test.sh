#!/usr/bin/env bash
# People moved off a shared cell, in the real grv in a real terminal (a
# detached tmux session of its own), on the Hanover family: "P" "W" "G"
# tells each move by name in a window over the preview, "1 of 2" and the
# keys on the status row; then one window counts them; "W" prints every
# one of the ten. A new layout and "A" at the first message skips the
# second, not the count.
#
#   shared_cells_tmux_test.sh GRV WRITE_WALL_FAMILY
#
# Exits 0 when every step passes, 77 (skipped) without tmux, 1 otherwise.
set -uo pipefail
grv=$1
write_family=$2

source "$(dirname "$0")/../e2e/tmux_session.sh" grv-shared
source "$(dirname "$0")/../wallprint/wall_tmux_steps.sh"

family="$work/family"
"$write_family" hanover "$family" || fail "the family could not be written"
start_grv "$grv" "$family"
open_wall_chart_layout
wait_for "The chart will hold all 10 people in the file."

key g
wait_for "William HANOVER 1690 and Augusta GOTHA 1689 share a cell; moved to column"
has "Key: next  Esc: skip these  A: skip all" || fail "the keys are not on the status row"
has "1 of 2" || fail "the message does not say which of how many it is"
key Space
wait_for "Amelia Sophia HANOVER 1711 and Henry HANOVER 1715 share a cell; moved to"
has "2 of 2" || fail "the second message is not the second of two"
key Space
wait_for "2 people shared a cell with someone else and were given cells of their own"
has "in 1 new column. The chart is now 4 columns wide." || fail "the count window does not give the width"
key Space
wait_for "Wall Chart Printing Options"

key w
poll_until "$wait_seconds" printer_ends_with 1b40 || fail "the wall chart was not printed"
for name in George Sophia Frederick Amelia William Augusta Edward Mary Henry; do
  grep -qa "$name" "$printer" || fail "$name is not on the printed chart"
done
wait_for "Wall Chart Printing Options"

# A new layout: "A" at the first message, then straight to the count.
key n
wait_for "Wall Chart Layout Options"
key g
wait_for "Esc: skip these  A: skip all"
key a
wait_for "2 people shared a cell with someone else"
key Space
wait_for "Wall Chart Printing Options"
quit_from_wall_chart
echo "grv on the Hanover family: both moves told by name and counted, all ten printed"
