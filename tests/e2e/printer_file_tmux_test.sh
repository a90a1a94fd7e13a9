#!/usr/bin/env bash
# The printer file as the real grv meets it in a real terminal: a FIFO that
# nobody reads is reported at once as a printer that cannot be written (and
# the keys go on working), and once it is removed the next print makes the
# file afresh and lands in it.
#
#   printer_file_tmux_test.sh GRV GRVPREP MAKE_SAMPLE_FAMILY
#
# Exits 0 when every step passes, 77 (skipped) without tmux, 1 otherwise.
set -uo pipefail
grv=$1
grvprep=$2
make_family=$3

source "$(dirname "$0")/tmux_session.sh" grv-printer-file
family="$work/family"
mkdir -p "$family"
"$make_family" "$family" || fail "the sample family could not be written"
printf '%s\n' "$family" | "$grvprep" >/dev/null || fail "grvprep failed"
mkfifo "$printer" || fail "no FIFO could be made"
start_grv "$grv" "$family"

to_chart_options
key T
wait_for "cannot be written."
has "The printer output" || fail "the message does not say what cannot be written"
key x
wait_gone "cannot be written."
wait_for "Three Generation Chart Printing Options"
[[ -p "$printer" ]] || fail "the FIFO was replaced"

rm -f "$printer"
key T
poll_until "$wait_seconds" printer_ends_with 0c1b40
[[ -f "$printer" ]] || fail "the print after the FIFO was removed made no printer file"
[[ $(tail -c 3 "$printer" | od -An -tx1 | tr -d ' \n') == 0c1b40 ]] ||
  fail "the printer file does not end with the page's form feed and Initialize"
lines=$(tr -cd '\n' <"$printer" | wc -c)
((lines == 60)) || fail "the page has $lines lines, not 60"
wait_for "Three Generation Chart Printing Options"
key Escape
wait_for "Three generation charts   Wall chart   Config"
key Escape
wait_for " Details   Jump   Next Pg"
key q
wait_for_end
echo "a FIFO without a reader was reported at once; after it was removed the page went into a new printer file"
