# Sourced by the end-to-end scripts: a detached tmux session of their own on
# a private socket, an 80 x 25 pane read back with capture-pane, and grv run
# in it under a small shell that writes down how it ended (tmux does not
# always learn the exit status of a pane's process in time).
#
#   source tmux_session.sh SOCKET_NAME
#
# Leaves the script with status 77 (skipped) when tmux is not installed.
# Gives $work (a scratch folder removed at exit) and t, screen, row, has,
# wait_for, wait_gone, wait_through_collisions, key, fail, sample_family,
# start_grv, sample_family_on_page_1, to_chart_options, quit_from_wall_chart
# and wait_for_end.
export LC_ALL=C.UTF-8 LANG=C.UTF-8
if ! command -v tmux >/dev/null; then
  echo "tmux is not installed: skipped"
  exit 77
fi

work=$(mktemp -d)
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
# Waits up to 10 s for a text; while a wall chart generation reports
# collisions, any key goes on to the next message.
wait_through_collisions() {
  local i
  for ((i = 0; i < 100; i++)); do
    has "$1" && return 0
    has "Collision between" && key Space
    sleep 0.1
  done
  fail "\"$1\" never appeared"
}

# sample_family MAKE_SAMPLE_FAMILY GRVPREP: the sample family's PAF files
# and its person file in $family ($work/family).
sample_family() {
  family="$work/family"
  mkdir -p "$family"
  "$1" "$family" || fail "the sample family could not be written"
  printf '%s\n' "$family" | "$2" >/dev/null || fail "grvprep failed"
}

# start_grv GRV DIR: grv started in DIR, printing to $work/printer.out; its
# exit status lands in $work/status and its stderr in $work/stderr.
start_grv() {
  cat >"$work/run.sh" <<RUN
cd '$2' || exit 1
GRV_PRINTER='$work/printer.out' '$1'
echo \$? >'$work/status'
RUN
  t new-session -d -s grv -x 80 -y 25 "exec sh '$work/run.sh' 2>>'$work/stderr'" || fail "could not start tmux"
}

# From the title screen to the chart printing options: past the title,
# then "P" and "T".
to_chart_options() {
  wait_for " Press any key "
  key Space
  wait_for "Page   1"
  key P
  wait_for "Three generation charts   Wall chart   Config"
  key T
  wait_for "Three Generation Chart Printing Options"
}

# sample_family_on_page_1 GRV GRVPREP MAKE_SAMPLE_FAMILY: the sample family
# written and converted in $work/family, grv started there and past the
# title screen to page 1.
sample_family_on_page_1() {
  sample_family "$3" "$2"
  start_grv "$1" "$family"
  wait_for " Press any key "
  key Space
  wait_for "Page   1"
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

# Waits up to 10 s for grv to end, and fails unless it ended with status 0.
wait_for_end() {
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -s "$work/status" ]] && break
    sleep 0.1
  done
  [[ -s "$work/status" ]] || fail "grv did not end"
  [[ $(cat "$work/status") == 0 ]] || { cat "$work/stderr" >&2; fail "grv ended with status $(cat "$work/status")"; }
}
