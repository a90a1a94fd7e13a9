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

export LC_ALL=C.UTF-8 LANG=C.UTF-8
if ! command -v tmux >/dev/null; then
  echo "tmux is not installed: skipped"
  exit 77
fi

work=$(mktemp -d)
socket="grv-e2e-$$"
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
wait_for() {
  local i
  for ((i = 0; i < 100; i++)); do
    has "$1" && return 0
    sleep 0.1
  done
  fail "\"$1\" never appeared"
}
wait_gone() {
  local i
  for ((i = 0; i < 100; i++)); do
    has "$1" || return 0
    sleep 0.1
  done
  fail "\"$1\" stayed on the screen"
}
key() { t send-keys -t grv "$@"; }

family="$work/family"
mkdir -p "$family"
"$make_family" "$family" || fail "the sample family could not be written"
printf '%s\n' "$family" | "$grvprep" >/dev/null || fail "grvprep failed"
[[ -s "$family/INDIV2.GRV" ]] || fail "grvprep wrote no person file"

# grv runs under a small shell that writes down how it ended: tmux does not
# always learn the exit status of a pane's process in time.
cat >"$work/run.sh" <<RUN
cd '$family' || exit 1
GRV_PRINTER='$work/printer.out' '$grv'
echo \$? >'$work/status'
RUN
t new-session -d -s grv -x 80 -y 25 "exec sh '$work/run.sh' 2>>'$work/stderr'" || fail "could not start tmux"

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
for ((i = 0; i < 100; i++)); do
  [[ -s "$work/status" ]] && break
  sleep 0.1
done
[[ -s "$work/status" ]] || fail "grv did not end after Q"
[[ $(cat "$work/status") == 0 ]] || { cat "$work/stderr" >&2; fail "grv ended with status $(cat "$work/status")"; }
[[ $(row 25) == *"║║║║║║║║║║"* ]] || fail "the title screen is not left in the terminal"
[[ $(row 4) == *"╔════════════════╗"* ]] || fail "the title box, moved up, is not left in the terminal"
echo "grv on the sample family: title, page 1, N, J, D, Q all seen"
