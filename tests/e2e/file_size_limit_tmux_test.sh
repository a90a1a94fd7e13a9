#!/usr/bin/env bash
# The real grv in a real terminal (a detached tmux session of its own) under
# a file-size limit below all charts: the print stops with the message of a
# printer that cannot be written, grv goes on, Q ends it, and the terminal
# is in its ordinary modes again (echo and canonical input, by stty).
#
#   file_size_limit_tmux_test.sh GRV GRVPREP MAKE_SAMPLE_FAMILY
set -uo pipefail
grv=$1
grvprep=$2
make_family=$3
source "$(dirname "$0")/tmux_session.sh" grv-fsize

before_grv="ulimit -f 16"
after_grv="stty -a >'$work/stty'"
sample_family_on_page_1 "$grv" "$grvprep" "$make_family"
open_chart_options
key C
wait_for "cannot be written."
has "The printer output $printer" || fail "the message does not name the printer file"
key Space
wait_gone "cannot be written."
wait_for "Three Generation Chart Printing Options"
key Escape
wait_for " Details   Jump   Next Pg   Tree   Print"
key q
wait_for_end
(($(printer_size) <= 16 * 1024)) || fail "the printer file is larger than the limit"
grep -qE '(^| )echo( |$)' "$work/stty" || fail "no echo after grv: $(cat "$work/stty")"
grep -qE '(^| )icanon( |$)' "$work/stty" || fail "no canonical input after grv: $(cat "$work/stty")"
echo "grv under a file-size limit: the print stopped with a message, the terminal back in order"
