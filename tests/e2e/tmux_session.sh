# Sourced by the end-to-end scripts: a detached tmux session of their own on
# a private socket, an 80 x 25 pane read back with capture-pane, and grv run
# in it under a small shell that writes down how it ended (tmux does not
# always learn the exit status of a pane's process in time).
#
#   source tmux_session.sh SOCKET_NAME
#
# Leaves the script with status 77 (skipped) when tmux is not installed.
# Gives $work (a scratch folder removed at exit), $printer (the printer file
# grv prints to) and t, screen, row, has, key, fail, the waits (poll_until,
# wait_for, wait_gone, wait_for_change, send_and_wait, answer,
# wait_through_collisions, wait_for_print, wait_for_end), printer_size,
# printer_ends_with, sample_family, start_grv, sample_family_on_page_1,
# past_title, open_chart_options, to_chart_options and quit_from_wall_chart.
#
# Every wait looks at the screen (or the printer file) again and again until
# what it waits for is there, and fails with the screen shown when it does
# not come in time; no script sleeps for the program to catch up.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
if ! command -v tmux >/dev/null; then
  echo "tmux is not installed: skipped"
  exit 77
fi

work=$(mktemp -d)
printer="$work/printer.out"
socket="$1-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- the screen:" >&2
  screen >&2
  exit 1
}

terminal_type=screen-256color
infocmp tmux-256color >/dev/null 2>&1 && terminal_type=tmux-256color
cat >"$work/tmux.conf" <<CONF
set -g default-terminal "$terminal_type"
set -g status off
set -g remain-on-exit on
set -g remain-on-exit-format ""
CONF
t() { TERM=${TERM:-xterm-256color} tmux -L "$socket" -f "$work/tmux.conf" "$@"; }
screen() { t capture-pane -p -t grv; }
row() { screen | sed -n "$1p"; }
has() { screen | grep -qF -- "$1"; }
key() { t send-keys -t grv "$@"; }

# How long a wait gives the program (seconds), and how often it looks.
wait_seconds=20
poll_interval=0.025

# poll_until SECONDS COMMAND...: runs COMMAND again and again until it
# succeeds; status 1 when SECONDS have passed without.
poll_until() {
  local end=$((${EPOCHREALTIME//[.,]/} + $1 * 1000000))
  shift
  until "$@"; do
    ((${EPOCHREALTIME//[.,]/} < end)) || return 1
    sleep "$poll_interval"
  done
}
lacks() { ! has "$1"; }
differs_from() { [[ $(screen) != "$1" ]]; }

# wait_for TEXT [SECONDS]: until TEXT is on the screen.
wait_for() { poll_until "${2:-$wait_seconds}" has "$1" || fail "\"$1\" never appeared"; }
# wait_gone TEXT [SECONDS]: until TEXT has left the screen.
wait_gone() { poll_until "${2:-$wait_seconds}" lacks "$1" || fail "\"$1\" stayed on the screen"; }
# wait_for_change BEFORE [SECONDS]: until the screen is no longer BEFORE (a
# screen captured earlier), for keys whose result has no text of its own.
wait_for_change() { poll_until "${2:-$wait_seconds}" differs_from "$1" || fail "the screen did not change"; }
# send_and_wait KEY... TEXT: the keys, then until TEXT is on the screen.
send_and_wait() {
  key "${@:1:$# - 1}"
  wait_for "${!#}"
}

# answer KEY...: the keys at a prompt, then until grv has taken them: the
# screen has changed or the printer file has grown. (The prompt for the next
# sheet looks just as the last one did; the page printed in between tells
# them apart. grv writes out what it holds before it shows a prompt.)
answer() {
  local before size
  before=$(screen)
  size=$(printer_size)
  key "$@"
  poll_until "$wait_seconds" taken_since "$before" "$size" || fail "the key $* was not taken"
}
taken_since() { differs_from "$1" || (($(printer_size) != $2)); }

# wait_through_collisions TEXT: until TEXT is on the screen; while a wall
# chart generation tells of people moved off a shared cell, any key goes on
# to the next message, and past the window that counts them.
wait_through_collisions() {
  poll_until "$wait_seconds" past_collisions "$1" || fail "\"$1\" never appeared"
}
past_collisions() {
  has "$1" && return 0
  if has "Esc: skip these  A: skip all" || has "shared a cell with someone else"; then
    local before
    before=$(screen)
    key Space
    wait_for_change "$before"
  fi
  return 1
}

# The size of the printer file in bytes (0 while there is none).
printer_size() { stat -L -c %s "$printer" 2>/dev/null || echo 0; }
# printer_ends_with HEX: the printer file ends with those bytes, as "1b40"
# for the Initialize command (Esc @).
printer_ends_with() {
  [[ -f $printer && -s $printer ]] &&
    [[ $(tail -c $((${#1} / 2)) "$printer" | od -An -tx1 | tr -d ' \n') == "$1" ]]
}
printed_past() { (($(printer_size) > $1)) && printer_ends_with "$2"; }
# wait_for_print SIZE HEX WHAT [SECONDS]: until the printer file holds more
# than SIZE bytes and ends with HEX (a run ends with the Initialize command).
wait_for_print() {
  poll_until "${4:-$wait_seconds}" printed_past "$1" "$2" || fail "the $3 did not end with the bytes $2"
}

# sample_family MAKE_SAMPLE_FAMILY GRVPREP: the sample family's PAF files
# and its person file in $family ($work/family).
sample_family() {
  family="$work/family"
  mkdir -p "$family"
  "$1" "$family" || fail "the sample family could not be written"
  printf '%s\n' "$family" | "$2" >/dev/null || fail "grvprep failed"
}

# start_grv GRV DIR: grv started in DIR, printing to $printer; its
# exit status lands in $work/status and its stderr in $work/stderr. The
# shell commands in $before_grv run first, those in $after_grv once grv has
# ended (before the status is written).
before_grv=
after_grv=
start_grv() {
  cat >"$work/run.sh" <<RUN
cd '$2' || exit 1
$before_grv
GRV_PRINTER='$printer' '$1'
status=\$?
$after_grv
echo \$status >'$work/status'
RUN
  t new-session -d -s grv -x 80 -y 25 "exec sh '$work/run.sh' 2>>'$work/stderr'" || fail "could not start tmux"
}

# Past the title screen to page 1.
past_title() {
  wait_for " Press any key "
  key Space
  wait_for "Page   1"
}

# From the main screen to the chart printing options: "P" and "T".
open_chart_options() {
  key P
  wait_for "Three generation charts   Wall chart   Config"
  key T
  wait_for "Three Generation Chart Printing Options"
}

# From the title screen to the chart printing options.
to_chart_options() {
  past_title
  open_chart_options
}

# sample_family_on_page_1 GRV GRVPREP MAKE_SAMPLE_FAMILY: the sample family
# written and converted in $work/family, grv started there and past the
# title screen to page 1.
sample_family_on_page_1() {
  sample_family "$3" "$2"
  start_grv "$1" "$family"
  past_title
}

# From the wall chart dialogue back through the print menu to the main
# screen, then "q": grv quits, with status 0.
quit_from_wall_chart() {
  key Escape
  wait_for "hree generation charts"
  key Escape
  wait_for " Details   Jump   Next Pg   Tree   Print"
  key q
  wait_for_end
}

# Waits for grv to end, and fails unless it ended with status 0.
ended() { [[ -s "$work/status" ]]; }
wait_for_end() {
  poll_until "$wait_seconds" ended || fail "grv did not end"
  [[ $(cat "$work/status") == 0 ]] || { cat "$work/stderr" >&2; fail "grv ended with status $(cat "$work/status")"; }
}
