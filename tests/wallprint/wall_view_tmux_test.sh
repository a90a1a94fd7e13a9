#!/usr/bin/env bash
# The wall chart on the screen, in the real grv in a real terminal (a
# detached tmux session of its own), on the synthetic 30,000-person family's
# All People chart: "P" "W" "G" (A at the first shared-cell message, a key
# for the count), then "V": the first screen at row 1, column 1; the keys
# refused at the top left and the bottom right corners leave the screen
# as it was, colours included; Esc goes back to the printing options as
# they were; "F" finds a person on the chart and the screen goes to their
# cell; Enter shows their chart page on the main screen.
#
#   wall_view_tmux_test.sh GRV WRITE_WALL_FAMILY
#
# Exits 0 when every step passes, 77 (skipped) without tmux, 1 otherwise.
set -uo pipefail
grv=$1
write_family=$2

source "$(dirname "$0")/../e2e/tmux_session.sh" grv-view
source "$(dirname "$0")/wall_tmux_steps.sh"

family="$work/family"
"$write_family" synthetic 30000 "$family" || fail "the family could not be written"
start_grv "$grv" "$family"
open_wall_chart_layout
wait_for "The chart will hold"

key g
wait_for "Esc: skip these  A: skip all" 60
key a
wait_for "shared a cell with someone else"
# "The chart is now N columns wide." (the window may break the line before N)
columns=$(screen | tr '\n' ' ' | sed 's/│/ /g; s/  */ /g' | sed -n 's/.*The chart is now \([0-9]*\) columns wide.*/\1/p')
[[ -n $columns ]] || fail "the count window does not say how wide the chart is"
key Space
wait_for "Wall Chart Printing Options"
# 11 grid rows a page: the vertical pages give the rows.
pages=$(screen | sed -n 's/.*Rows\/Page *Vertical *\([0-9.]*\).*/\1/p')
rows=$(awk -v p="$pages" 'BEGIN { printf "%d", p * 11 - 2 + 0.5 }')
((rows > 100 && columns > 10000)) || fail "the chart is not the large one ($rows rows, $columns columns)"
options=$(screen)

coloured() { t capture-pane -p -e -t grv; }
status() { printf ' Row %4d  Column %5d  ' "$1" "$2"; }

key v
wait_for "$(status 1 1)↑↓←→ PgUp PgDn Home End  Find  Enter Page  Esc Back"
first=$(coloured)
# Nothing moves up or left of the first cell; End and Home go a screen
# right and back.
key Up Left Home PgUp End
wait_for "$(status 1 8)"
key Home
wait_for "$(status 1 1)"
[[ $(coloured) == "$first" ]] || fail "a key refused at the top left corner changed the screen"

# To the bottom right corner, a screen at a time.
key -N $((columns / 7 + 10)) End
wait_for "$(status 1 $((columns - 6)))"
key -N $((rows / 4 + 10)) PgDn
wait_for "$(status $((rows - 3)) $((columns - 6)))"
corner=$(coloured)
key Down Right End PgDn PgUp
wait_for "$(status $((rows - 7)) $((columns - 6)))"
key PgDn
wait_for "$(status $((rows - 3)) $((columns - 6)))"
[[ $(coloured) == "$corner" ]] || fail "a key refused at the bottom right corner changed the screen"

key Escape
wait_for "Wall Chart Printing Options"
[[ $(screen) == "$options" ]] || fail "Esc did not bring the printing options back as they were"

key v
wait_for "$(status 1 1)"
key f
wait_for "Find a Person on the Wall Chart"
key -l "thornbury agatha"
wait_for "Name or year:  thornbury agatha"
# The first person listed, and the cell the list gives.
found=$(screen | sed -n 's/.*THORNBURY *Agatha .* row \([0-9]*\), column \([0-9]*\).*/\1 \2/p' | head -1)
[[ -n $found ]] || fail "no Agatha THORNBURY on the chart"
read -r row column <<<"$found"
key Enter
top=$((row > 1 ? row - 1 : 1))
left=$((column > 3 ? column - 3 : 1))
((left > columns - 6)) && left=$((columns - 6))
wait_for "$(status "$top" "$left")"
has "Agatha" || fail "Agatha is not in the cells shown"
key Enter
wait_for " Details   Jump   Next Pg   Tree   Print"
has "Agatha" || fail "Agatha's chart page is not shown"
has "THORNBURY" || fail "Agatha's chart page is not shown"
key q
wait_for_end
echo "grv on the 30,000-person All People chart ($rows rows, $columns columns): the view's corners, Esc, F and Enter"
