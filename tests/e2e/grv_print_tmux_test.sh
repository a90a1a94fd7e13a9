#!/usr/bin/env bash
# Prints all charts and the chart index from the real grv in a real terminal
# (a detached tmux session of its own) on the sample family, "P" "T" "C" and
# then "I" "I", and compares the printer file byte for byte with what the
# headless machine prints for the same keys on the same family.
#
#   grv_print_tmux_test.sh GRV GRVPREP MAKE_SAMPLE_FAMILY HEADLESS_PRINT_RUN
#
# Exits 0 when every step passes, 77 (skipped) without tmux, 1 otherwise.
set -uo pipefail
grv=$1
grvprep=$2
make_family=$3
headless=$4

source "$(dirname "$0")/tmux_session.sh" grv-print
# A run has ended when the file has grown past the size given and the
# Initialize command (Esc @) follows the last page's form feed; a debug
# build prints all charts slowly.
wait_for_run() { wait_for_print "$1" 0c1b40 "$2" 60; }
family="$work/family"
mkdir -p "$family"
"$make_family" "$family" || fail "the sample family could not be written"
printf '%s\n' "$family" | "$grvprep" >/dev/null || fail "grvprep failed"
start_grv "$grv" "$family"

to_chart_options
key C
wait_for_run 0 "print of all charts"
wait_for "Three Generation Chart Printing Options"
charts_size=$(wc -c <"$printer")
key I
wait_for "Index Printing Options"
key I
wait_for_run "$charts_size" "chart index"
wait_gone "Index Printing Options"
wait_for "Three Generation Chart Printing Options"
key Escape
wait_for " Details   Jump   Next Pg"
has "Page   1" || fail "the page the user was on is not back"
key q
wait_for_end

# The title page carries the day of the run; the headless run is given it.
printed_on=$(grep -a -o 'This data was printed on [0-9][0-9]-[0-9][0-9]-[0-9]\{4\}' "$printer" | head -1)
[[ -n "$printed_on" ]] || fail "no title page in the printer file"
"$headless" "$family" "${printed_on##* }" "$work/headless.out" P T C I I esc || fail "the headless run failed"
cmp "$printer" "$work/headless.out" || fail "the terminal's printer file differs from the headless run's"
pages=$(tr -cd '\f' <"$printer" | wc -c)
echo "grv printed all charts and the index in a terminal: $pages form feeds, $(wc -c <"$printer") bytes" \
  "($charts_size for the charts), as the headless run"
