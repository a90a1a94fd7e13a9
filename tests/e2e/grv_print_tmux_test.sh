#!/usr/bin/env bash
# Prints all charts from the real grv in a real terminal (a detached tmux
# session of its own) on the sample family, "P" "T" "C", and compares the
# printer file byte for byte with what the headless machine prints for the
# same keys on the same family.
#
#   grv_print_tmux_test.sh GRV GRVPREP MAKE_SAMPLE_FAMILY HEADLESS_PRINT_RUN
#
# Exits 0 when every step passes, 77 (skipped) without tmux, 1 otherwise.
set -uo pipefail
grv=$1
grvprep=$2
make_family=$3
headless=$4

export LC_ALL=C.UTF-8 LANG=C.UTF-8
if ! command -v tmux >/dev/null; then
  echo "tmux is not installed: skipped"
  exit 77
fi

work=$(mktemp -d)
socket="grv-print-$$"
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null
  rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  echo "--- the screen:" >&2
  t capture-pane -p -t grv >&2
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
has() { t capture-pane -p -t grv | grep -qF -- "$1"; }
wait_for() {
  local i
  for ((i = 0; i < 200; i++)); do
    has "$1" && return 0
    sleep 0.1
  done
  fail "\"$1\" never appeared"
}
key() { t send-keys -t grv "$@"; }
printer="$work/printer.out"
# The run has ended when the Initialize command (Esc @) follows the last
# page's form feed.
run_ended() { [[ -s "$printer" ]] && [[ $(tail -c 3 "$printer" | od -An -tx1 | tr -d ' \n') == 0c1b40 ]]; }

family="$work/family"
mkdir -p "$family"
"$make_family" "$family" || fail "the sample family could not be written"
printf '%s\n' "$family" | "$grvprep" >/dev/null || fail "grvprep failed"

cat >"$work/run.sh" <<RUN
cd '$family' || exit 1
GRV_PRINTER='$printer' '$grv'
echo \$? >'$work/status'
RUN
t new-session -d -s grv -x 80 -y 25 "exec sh '$work/run.sh' 2>>'$work/stderr'" || fail "could not start tmux"

wait_for " Press any key "
key Space
wait_for "Page   1"
key P
wait_for "Three generation charts   Wall chart   Config"
key T
wait_for "Three Generation Chart Printing Options"
key C
for ((i = 0; i < 600; i++)); do
  run_ended && break
  sleep 0.1
done
run_ended || fail "the print of all charts did not end with the Initialize command"
wait_for "Three Generation Chart Printing Options"
key Escape
wait_for " Details   Jump   Next Pg"
has "Page   1" || fail "the page the user was on is not back"
key q
for ((i = 0; i < 100; i++)); do
  [[ -s "$work/status" ]] && break
  sleep 0.1
done
[[ $(cat "$work/status" 2>/dev/null) == 0 ]] || { cat "$work/stderr" >&2; fail "grv did not end well after Q"; }

# The title page carries the day of the run; the headless run is given it.
printed_on=$(grep -a -o 'This data was printed on [0-9][0-9]-[0-9][0-9]-[0-9]\{4\}' "$printer" | head -1)
[[ -n "$printed_on" ]] || fail "no title page in the printer file"
"$headless" "$family" "${printed_on##* }" "$work/headless.out" P T C esc || fail "the headless run failed"
cmp "$printer" "$work/headless.out" || fail "the terminal's printer file differs from the headless run's"
pages=$(tr -cd '\f' <"$printer" | wc -c)
echo "grv printed all charts in a terminal: $pages form feeds, $(wc -c <"$printer") bytes, as the headless run"
