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

export LC_ALL=C.UTF-8 LANG=C.UTF-8
command -v tmux >/dev/null || { echo "tmux is not installed: skipped"; exit 77; }

work=$(mktemp -d)
socket="grv-wall-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

terminal_type=screen-256color
infocmp tmux-256color >/dev/null 2>&1 && terminal_type=tmux-256color
printf 'set -g default-terminal "%s"\nset -g status off\nset -g remain-on-exit on\n' "$terminal_type" >"$work/tmux.conf"
t() { TERM=${TERM:-xterm-256color} tmux -L "$socket" -f "$work/tmux.conf" "$@"; }
screen() { t capture-pane -p -t grv; }
fail() {
  echo "FAIL: $*" >&2
  screen >&2
  exit 1
}
# Waits up to 10 s for a text; while the generation reports collisions,
# any key goes on to the next message.
wait_for() {
  local i
  for ((i = 0; i < 100; i++)); do
    screen | grep -qF -- "$1" && return 0
    screen | grep -qF "Collision between" && t send-keys -t grv Space
    sleep 0.1
  done
  fail "\"$1\" never appeared"
}
key() { t send-keys -t grv "$@"; }

family="$work/family"
mkdir -p "$family"
"$make_family" "$family" || fail "the sample family could not be written"
printf '%s\n' "$family" | "$grvprep" >/dev/null || fail "grvprep failed"
printer="$work/printer.out"
cat >"$work/run.sh" <<RUN
cd '$family' || exit 1
GRV_PRINTER='$printer' '$grv'
echo \$? >'$work/status'
RUN
t new-session -d -s grv -x 80 -y 25 "exec sh '$work/run.sh' 2>>'$work/stderr'" || fail "could not start tmux"

wait_for " Press any key "
key Space
wait_for "Page   1"
key p
wait_for "all chart"
key w
wait_for "Wall Chart Layout Options"
key g
wait_for "Wall Chart Printing Options"
[[ -s "$family/grvlines.txt" ]] || fail "no lines file after the generation"
key w
for ((i = 0; i < 100; i++)); do
  [[ -s "$printer" ]] && [[ $(tail -c 2 "$printer" | od -An -tx1 | tr -d ' \n') == 1b40 ]] && break
  sleep 0.1
done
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
for ((i = 0; i < 100; i++)); do
  [[ -s "$work/status" ]] && break
  sleep 0.1
done
[[ $(cat "$work/status" 2>/dev/null) == 0 ]] || { cat "$work/stderr" >&2; fail "grv did not end cleanly after Q"; }
echo "grv on the sample family: P W G W printed the wall chart ($(wc -c <"$printer") bytes)"
