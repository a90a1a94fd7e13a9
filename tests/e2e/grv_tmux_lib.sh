# What the end-to-end tests of grv share: a detached tmux session of its own
# (a private socket and configuration, removed at the end) and the helpers
# that read its screen back and type into it. Sourced by the tests; sets
# $work, a scratch directory removed at the end. Exits 77 (skipped) without
# tmux.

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
  for ((i = 0; i < ${2:-100}; i++)); do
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

# Writes the sample family into $family and converts it.
make_sample_family() {
  family="$work/family"
  mkdir -p "$family"
  "$make_family" "$family" || fail "the sample family could not be written"
  printf '%s\n' "$family" | "$grvprep" >/dev/null || fail "grvprep failed"
  [[ -s "$family/INDIV2.GRV" ]] || fail "grvprep wrote no person file"
}

# Starts grv in $family with its printer output in $work/printer.out, under a
# small shell that writes down how it ended: tmux does not always learn the
# exit status of a pane's process in time.
start_grv() {
  cat >"$work/run.sh" <<RUN
cd '$family' || exit 1
GRV_PRINTER='$work/printer.out' '$grv'
echo \$? >'$work/status'
RUN
  t new-session -d -s grv -x 80 -y 25 "exec sh '$work/run.sh' 2>>'$work/stderr'" || fail "could not start tmux"
}

# Waits for grv to end after Q; fails unless it ended with status 0.
wait_for_end() {
  local i
  for ((i = 0; i < 100; i++)); do
    [[ -s "$work/status" ]] && break
    sleep 0.1
  done
  [[ -s "$work/status" ]] || fail "grv did not end after Q"
  [[ $(cat "$work/status") == 0 ]] || { cat "$work/stderr" >&2; fail "grv ended with status $(cat "$work/status")"; }
}
