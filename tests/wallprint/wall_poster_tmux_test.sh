#!/usr/bin/env bash
# The wall chart poster from the main screen of the real grv, in a real
# terminal (a detached tmux session of its own), on the sample family:
# "P" "W" "G" ("A" at a message of people moved off a shared cell, if one
# comes, skips the rest; a key answers the window counting them), "S"
# prints the chart in one piece. The printer file then holds one page (one
# form feed) with every name of the chart: the same names as the ordinary
# print in strips of whole columns (88 characters a line) that follows.
#
#   wall_poster_tmux_test.sh GRV GRVPREP MAKE_SAMPLE_FAMILY
#
# Exits 0 when every step passes, 77 (skipped) without tmux, 1 otherwise.
set -uo pipefail
grv=$1
grvprep=$2
make_family=$3

source "$(dirname "$0")/../e2e/tmux_session.sh" grv-poster

source "$(dirname "$0")/wall_tmux_steps.sh"
start_on_sample_family "$grv" "$grvprep" "$make_family"

open_wall_chart_layout
has "Limit Generations: not for All People" || fail "no generation limit row"
has "Press T on the main screen to start the tree from another person." || fail "the start person is not named"
key g
collisions=0
# Each shared-cell message is counted once: after "A" the screen must have
# moved on before it is looked at again.
generated() {
  has "Wall Chart Printing Options" && return 0
  local before
  if has "Esc: skip these  A: skip all"; then
    has "share a cell" || fail "the keys stand without a shared-cell message"
    ((collisions += 1))
    before=$(screen)
    key a
    wait_for_change "$before"
  elif has "shared a cell with someone else"; then
    before=$(screen)
    key Space
    wait_for_change "$before"
  fi
  return 1
}
poll_until "$wait_seconds" generated
wait_for "Wall Chart Printing Options"
((collisions <= 1)) || fail "shared-cell messages went on after A"
wait_for "Single piece (poster)"

key s
wait_for_print 0 1b40 poster
wait_for "Wall Chart Printing Options"
poster="$work/poster.prn"
cp "$printer" "$poster"
[[ $(head -c 1 "$poster" | od -An -tx1 | tr -d ' \n') == 12 ]] || fail "the poster does not start with the mode command"
[[ $(tr -cd '\f' <"$poster" | wc -c) -eq 1 ]] || fail "the poster is not one page"
[[ $(tail -c 3 "$poster" | od -An -tx1 | tr -d ' \n') == 0c1b40 ]] || fail "the poster does not end with its one form feed"
# Every line as wide as the chart at most, the widest exactly so.
widths=$(tr -d '\f\022' <"$poster" | awk -v RS='\r\n' '{ print length($0) }' | sort -n | tail -1)
grep -qa "Printed" "$poster" || fail "no header on the poster"

# The same chart in strips of whole columns.
key c
key 8
key 8
key Enter
key w
wait_for_print "$(wc -c <"$poster")" 1b40 "strip print"
strips="$work/strips.prn"
tail -c +"$(($(wc -c <"$poster") + 1))" "$printer" >"$strips"
((($(tr -cd '\f' <"$strips" | wc -c)) > 1)) || fail "the strip print is not several pages"
words() { LC_ALL=C grep -ao "[A-Za-z][A-Za-z']*" "$1" | LC_ALL=C sort -u; }
words "$poster" >"$work/poster.words"
words "$strips" >"$work/strip.words"
cmp -s "$work/poster.words" "$work/strip.words" || {
  diff "$work/poster.words" "$work/strip.words" >&2
  fail "the poster and the strip print hold different names"
}
grep -qx "THORNBURY" "$work/poster.words" || fail "no THORNBURY on the poster"
grep -qx "Ezra" "$work/poster.words" || fail "no Ezra on the poster"
chart_width=$widths
((chart_width > 88)) || fail "the poster is no wider than a strip ($chart_width)"

quit_from_wall_chart
echo "grv on the sample family: the poster is one page of $chart_width characters a line," \
  "$(wc -l <"$work/poster.words") words as in the strip print ($collisions shared-cell message before A)"
