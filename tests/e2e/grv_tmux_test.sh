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

t new-session -d -s grv -x 80 -y 25 \
  "cd '$family' && exec env GRV_PRINTER='$work/printer.out' '$grv'" || fail "could not start tmux"

# The title screen, then " Press any key " once the family is loaded.
wait_for " Press any key "
[[ $(row 1) == *"║║║║║║║║║║"* ]] || fail "no title pattern on row 1"
has "╔═══════════╗" || fail "no title lettering"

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
  [[ $(t display-message -p -t grv '#{pane_dead}') == 1 ]] && break
  sleep 0.1
done
[[ $(t display-message -p -t grv '#{pane_dead}') == 1 ]] || fail "grv did not end after Q"
[[ $(t display-message -p -t grv '#{pane_dead_status}') == 0 ]] || fail "grv ended with an error"
[[ $(row 25) == *"║║║║║║║║║║"* ]] || fail "the title screen is not left in the terminal"
has "╔═══════════╗" || fail "the title lettering is not left in the terminal"
echo "grv on the sample family: title, page 1, N, J, D, Q all seen"
