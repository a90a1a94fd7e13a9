#!/usr/bin/env bash
# The wall chart from the main screen of the real grv, in a real terminal
# (a detached tmux session of its own), on the sample family: "P" "W" "G"
# "W" prints the wall chart to the printer file, Esc goes back to the print
# menu over the chart page.
#
#   wall_chart_tmux_test.sh GRV GRVPREP MAKE_SAMPLE_FAMILY
#
# Exits 0 when every step passes, 77 (skipped) without tmux, 1 otherwise.
set -uo pipefail
grv=$1
grvprep=$2
make_family=$3

source "$(dirname "$0")/../e2e/tmux_session.sh" grv-wall

source "$(dirname "$0")/wall_tmux_steps.sh"
start_on_sample_family "$grv" "$grvprep" "$make_family"

open_wall_chart_layout
key g
wait_through_collisions "Wall Chart Printing Options"
[[ -s "$family/grvlines.txt" ]] || fail "no lines file after the generation"
key w
poll_until "$wait_seconds" printer_ends_with 1b40
[[ $(head -c 1 "$printer" | od -An -tx1 | tr -d ' \n') == 12 ]] || fail "the printer file does not start with the mode command"
[[ $(tail -c 2 "$printer" | od -An -tx1 | tr -d ' \n') == 1b40 ]] || fail "the printer file does not end with the Initialize command"
grep -qa "Printed" "$printer" || fail "no strip header in the printer file"
[[ $(tr -cd '\f' <"$printer" | wc -c) -ge 1 ]] || fail "no form feed in the printer file"
wait_for "Wall Chart Printing Options"

key Escape
wait_for "hree generation charts"
screen | grep -qF "Page   1" || fail "the chart page was not drawn again after the wall chart"
key Escape
wait_for " Details   Jump   Next Pg   Tree   Print"
key q
wait_for_end
echo "grv on the sample family: P W G W printed the wall chart ($(wc -c <"$printer") bytes)"
