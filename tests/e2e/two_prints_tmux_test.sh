#!/usr/bin/env bash
# Two real grv in real terminals (two detached tmux sessions) printing all
# charts into one printer file at once, on single sheets so that the first
# run holds the file at its sheet prompts: the second waits for it with a
# window that says so, and goes on when the first has ended. The file then
# holds the two prints whole, one after the other.
#
#   two_prints_tmux_test.sh GRV GRVPREP MAKE_SAMPLE_FAMILY
set -uo pipefail
grv=$1
grvprep=$2
make_family=$3
source "$(dirname "$0")/tmux_session.sh" grv-two-prints

sample_family "$make_family" "$grvprep"

# The second grv, in a session of its own beside the shared one.
screen2() { t capture-pane -p -t grv2; }
has2() { screen2 | grep -qF -- "$1"; }
key2() { t send-keys -t grv2 "$@"; }
wait_for2() { poll_until "$wait_seconds" has2 "$1" || { screen2 >&2; fail "\"$1\" never appeared in the second grv"; }; }

# Single sheets (every start begins on continuous paper), then all charts.
single_sheets_and_all_charts() {
  local k=$1 w=$2
  $k P
  $w "Three generation charts   Wall chart   Config"
  $k C
  $w "aper: Continuous"
  $k P
  $w "aper: Single Sheet"
  $k Escape
  $w "Three generation charts   Wall chart   Config"
  $k T
  $w "Three Generation Chart Printing Options"
  $k C
}
start_grv "$grv" "$family"
past_title
single_sheets_and_all_charts key wait_for
wait_for "Position the paper for the next page"  # the first run holds the file here

sed "s|'$work/status'|'$work/status2'|" "$work/run.sh" >"$work/run2.sh"
t new-session -d -s grv2 -x 80 -y 25 "exec sh '$work/run2.sh' 2>>'$work/stderr2'" || fail "no second session"
wait_for2 " Press any key "
key2 Space
wait_for2 "Page   1"
single_sheets_and_all_charts key2 wait_for2
wait_for2 "is in use by another"
has2 "Waiting for it ...   [ESC] Stop this print" || fail "the second grv does not say it waits"

# The first run goes on sheet by sheet to its end; meanwhile the second waits.
first_done() {
  has "Three Generation Chart Printing Options" && return 0
  has "Position the paper" && answer Space
  return 1
}
poll_until 60 first_done || fail "the first print did not end"
# Then the second prints, sheet by sheet.
second_done() {
  has2 "Three Generation Chart Printing Options" && ! has2 "in use" && return 0
  has2 "Position the paper" && key2 Space
  return 1
}
poll_until 60 second_done || { screen2 >&2; fail "the second print did not end"; }

# Two whole prints of the same bytes, one after the other, once the second
# has all reached the file (it ends with the Initialize command).
two_whole_prints() {
  local total half
  total=$(printer_size)
  ((total > 0 && total % 2 == 0)) || return 1
  half=$((total / 2))
  printer_ends_with 1b40 && cmp -s <(head -c "$half" "$printer") <(tail -c "$half" "$printer")
}
poll_until "$wait_seconds" two_whole_prints ||
  fail "the file does not hold two whole prints: $(printer_size) bytes"
echo "two grv printing at once: the second waited, both prints whole ($(($(printer_size) / 2)) bytes each)"
