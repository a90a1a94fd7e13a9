#!/usr/bin/env bash
# Runs paint_demo on a real terminal, a detached tmux session of its own,
# and reads the screen back with capture-pane.
#
#   tmux_paint_test.sh PAINT_DEMO CASE
#
# CASE: paint, keys, few_colours, monochrome, ascii, small, signals or
# not_a_terminal.
# Exits 0 when the case passes, 77 (skipped) without tmux, 1 otherwise.
set -uo pipefail

demo=$1
case_name=$2

# Positions on the screen are counted in characters, not bytes.
export LC_ALL=C.UTF-8
export LANG=C.UTF-8

work=$(mktemp -d)
socket="grv-terminal-test-$case_name-$$"
failures=0

cleanup() {
  if command -v tmux >/dev/null; then
    tmux -L "$socket" kill-server 2>/dev/null
    # kill-server leaves the socket file behind.
    rm -f "${TMUX_TMPDIR:-/tmp}/tmux-$(id -u)/$socket"
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# --- tmux plumbing ---------------------------------------------------------

need_tmux() {
  if ! command -v tmux >/dev/null; then
    echo "tmux is not installed: skipped"
    exit 77
  fi
  # A terminal type that ships with ncurses itself, so CI has it.
  terminal_type=screen-256color
  infocmp tmux-256color >/dev/null 2>&1 && terminal_type=tmux-256color
  cat >"$work/tmux.conf" <<EOF
set -g default-terminal "$terminal_type"
set -g status off
set -g remain-on-exit on
set -g remain-on-exit-format ""
set -g history-limit 100
set -g bell-action any
set -g monitor-bell on
set-hook -g alert-bell 'run-shell "echo bell >>$work/bells"'
EOF
}

t() { TERM=${TERM:-xterm-256color} tmux -L "$socket" -f "$work/tmux.conf" "$@"; }

# The terminal type paint_demo is told, when not the one tmux gives.
demo_term=

# paint_demo runs under a small shell that writes down how it ended: tmux
# itself does not always learn the exit status of a pane's process in time.
# The shell only traps Ctrl-C (so it outlives the program to write the
# status); the program gets the default dispositions. The shell's standard
# error (where it reports a program killed by a signal) goes to a file, not
# onto the screen under test.
# With gate set, the program waits for the file $work/go, so that the
# pane's output can be kept from its first byte on (tmux pipe-pane).
gate=
write_runner() {
  local locale=$1
  cat >"$work/run.sh" <<EOF
trap true INT
${gate:+while [ ! -e "$work/go" ]; do sleep 0.01; done}
LANG=$locale LC_ALL=$locale ${demo_term:+TERM=$demo_term} "$demo" "\$@"
echo \$? >"$work/status"
EOF
  rm -f "$work/status"
}

# start COLS ROWS LOCALE ARGS...: paint_demo in a new session of that size.
start() {
  local cols=$1 rows=$2
  write_runner "$3"
  shift 3
  t new-session -d -s grv -x "$cols" -y "$rows" "exec sh '$work/run.sh' $* 2>>'$work/stderr'" || {
    echo "could not start tmux" >&2
    exit 1
  }
}

# restart LOCALE ARGS...: paint_demo again in the same (finished) pane.
restart() {
  write_runner "$1"
  shift
  t respawn-pane -k -t grv "exec sh '$work/run.sh' $* 2>>'$work/stderr'"
}

screen_text() { t capture-pane -p -t grv; }
pane() { t display-message -p -t grv "$1"; }

# wait_until COMMAND...: retries every 20 ms for up to ten seconds.
wait_until() {
  local end=$((${EPOCHREALTIME//[.,]/} + 10000000))
  until "$@"; do
    ((${EPOCHREALTIME//[.,]/} < end)) || return 1
    sleep 0.02
  done
}

row_of() { screen_text | sed -n "${1}p"; }

# The text at a row and column (counted from 1) of the captured screen.
text_at() {
  local line
  line=$(row_of "$1")
  printf '%s' "${line:$(($2 - 1)):$3}"
}

shows() { [[ "$(text_at "$1" "$2" "${#3}")" == "$3" ]]; }

expect_at() {
  local row=$1 col=$2 want=$3 got
  got=$(text_at "$row" "$col" "${#want}")
  [[ "$got" == "$want" ]] || fail "row $row column $col: want '$want', got '$got'"
}

ended() { [[ -s "$work/status" ]]; }

expect_exit() {
  wait_until ended || { fail "paint_demo did not end"; return; }
  local status
  status=$(cat "$work/status")
  [[ "$status" == "$1" ]] || fail "exit status: want $1, got '$status'"
}

# The process id of paint_demo: the child of the pane's shell.
demo_pid() {
  local shell stat rest ppid
  shell=$(pane '#{pane_pid}')
  for stat in /proc/[0-9]*/stat; do
    rest=$(cat "$stat" 2>/dev/null) || continue
    rest=${rest##*) }
    read -r _ ppid _ <<<"$rest"
    if [[ "$ppid" == "$shell" ]]; then
      stat=${stat#/proc/}
      echo "${stat%/stat}"
      return
    fi
  done
}

repeat() {
  local out="" i
  for ((i = 0; i < $2; i++)); do out+=$1; done
  printf '%s' "$out"
}

# --- the known screen ------------------------------------------------------

# The frame, the texts and the shadow of the window paint_demo draws, in the
# given characters for the frame, the desk shade and the text line.
# With up=1 the picture is looked for one row higher (after the program
# ended and the terminal scrolled a line in for the shell's prompt), its
# first row gone.
up=0
expect_known_screen() {
  local h=$1 v=$2 tl=$3 tr=$4 bl=$5 br=$6 shade=$7 text=$8
  ((up)) || expect_at 1 3 "Paint check"
  expect_at $((6 - up)) 1 "$(repeat "$shade" 20)$tl$(repeat "$h" 11) Family details $(repeat "$h" 11)$tr$(repeat "$shade" 20)"
  expect_at $((7 - up)) 1 "$(repeat "$shade" 18)  $v"
  expect_at $((7 - up)) 60 "$v$(repeat "$shade" 20)"
  expect_at $((8 - up)) 24 "$text"
  expect_at $((10 - up)) 24 "Press a key"
  expect_at $((14 - up)) 19 "  $bl$(repeat "$h" 38)$br"
  expect_at $((15 - up)) 1 "$(repeat "$shade" 18)$(repeat " " 40)$(repeat "$shade" 22)"
  expect_at $((25 - up)) 1 "Esc Quit"
}

# expect_colours ROW SGR TEXT WHAT: the text comes right after the colour
# change SGR (tmux writes "ESC[93mESC[44m", read here as "ESC[93;44m").
expect_colours() {
  local line
  line=$(t capture-pane -p -e -t grv | sed -n "${1}p" | sed 's/m\x1b\[/;/g')
  [[ "$line" == *$'\e['"$2m$3"* ]] || fail "row $1: $4: $(printf '%s' "$line" | cat -v)"
}

expect_unicode_screen() {
  expect_known_screen "═" "║" "╔" "╗" "╚" "╝" "░" "Müller · Ça ░▒▓█ ┌─┬─┐"
  expect_at $((25 - up)) 79 " ▓"
}

# The last screen stays on display after the program has ended, a line up:
# below it the terminal's last line is blank, where the shell's prompt goes.
expect_left_with_a_clean_line() {
  up=1
  expect_unicode_screen
  up=0
  [[ -z "$(row_of 25 | tr -d ' ')" ]] || fail "the last line is not clean for the prompt: '$(row_of 25)'"
}

painted() { shows 10 24 "Press a key"; }

# The program has taken over the terminal: the screen is painted and the
# keypad is in the mode it reads the cursor keys in. (After a restart the
# old picture is still there, so the painting alone proves nothing.)
running() { painted && [[ "$(pane '#{keypad_cursor_flag}')" == 1 ]]; }

# The terminal is back as it was: keypad mode reset, ordinary screen.
expect_restored() {
  local modes
  modes=$(pane '#{keypad_cursor_flag},#{alternate_on}')
  [[ "$modes" == "0,0" ]] || fail "terminal not restored (keypad mode, alternate screen): $modes"
}

# --- the cases -------------------------------------------------------------

case_paint() {
  need_tmux
  start 80 25 C.UTF-8
  wait_until running || fail "the screen was not painted"
  expect_unicode_screen

  # Colours in PC order: yellow (14) on blue (1) for the title bar, yellow on
  # red (4) for the window, black shadow.
  expect_colours 1 "93;44" "  Paint check" "title bar bright yellow on blue"
  expect_colours 6 "93;41" "╔═" "window frame bright yellow on red"
  expect_colours 6 "97" " Family details " "window title bright white"
  expect_colours 7 "30;40" "  " "shadow black on black"
  expect_colours 7 "93;41" "║" "window side bright yellow on red"
  expect_colours 7 "37;44" "░" "desk light grey on blue"

  local cursor
  cursor=$(pane '#{cursor_x},#{cursor_y},#{cursor_flag},#{alternate_on}')
  [[ "$cursor" == "35,9,1,0" ]] || fail "cursor (x,y,shown,alternate screen): want 35,9,1,0, got $cursor"

  t send-keys -t grv x
  expect_exit 0
  expect_restored
  expect_left_with_a_clean_line
}

case_keys() {
  need_tmux
  start 80 25 C.UTF-8 --keys "$work/keys.log"
  wait_until running || fail "the screen was not painted"
  local sent=0 want=()
  press() {
    t send-keys -t grv "$@"
    sent=$((sent + 1))
    wait_until eval '[[ $(wc -l <"$work/keys.log" 2>/dev/null || echo 0) -ge $sent ]]' ||
      fail "no key string for: $*"
  }
  local key_name
  while read -r key_name codes; do
    [[ "$key_name" == lit:* ]] && press -l "${key_name#lit:}" || press "$key_name"
    want+=("$codes")
  done <<'EOF'
Up 00 48
Down 00 50
Left 00 4B
Right 00 4D
Home 00 47
End 00 4F
PPage 00 49
NPage 00 51
IC 00 52
DC 00 53
F1 00 3B
F10 00 44
Tab 09
BSpace 08
Enter 0D
lit:a 61
lit:Z 5A
lit:7 37
lit:é 82
lit:Ü 9A
lit:b 62
lit:w 77
lit:q 71
lit:p 70
Up 00 48
Escape 1B
EOF
  expect_exit 0
  expect_restored
  local got
  mapfile -t got <"$work/keys.log"
  local i
  for ((i = 0; i < ${#want[@]}; i++)); do
    [[ "${got[i]:-}" == "${want[i]}" ]] || fail "key $((i + 1)): want '${want[i]}', got '${got[i]:-}'"
  done
  # "b" played the five tones of the error beep: one bell.
  local bells
  bells=$(wc -l <"$work/bells" 2>/dev/null || echo 0)
  [[ $bells == 1 ]] || fail "the error beep rang the bell $bells times"
}

case_few_colours() {
  need_tmux
  demo_term=screen # 8 colours: the bright ones are bold
  start 80 25 C.UTF-8
  wait_until running || fail "the screen was not painted"
  expect_unicode_screen
  expect_colours 1 "1;33;44" "  Paint check" "title bar bold yellow on blue"
  expect_colours 6 "1;33;41" "╔═" "window frame bold yellow on red"
  expect_colours 25 "30;47" " Help " "help bar black on light grey"
  t send-keys -t grv x
  expect_exit 0
  expect_restored
}

case_monochrome() {
  need_tmux
  demo_term=vt100 # no colours: bright is bold, a light grey background reverse
  start 80 25 C.UTF-8
  wait_until running || fail "the screen was not painted"
  expect_unicode_screen
  expect_colours 1 "1" "  Paint check" "title bar bold"
  expect_colours 25 "7" " Help " "help bar in reverse"
  t send-keys -t grv x
  expect_exit 0
  expect_restored
}

case_ascii() {
  need_tmux
  start 80 25 C
  wait_until running || fail "the screen was not painted"
  expect_known_screen "-" "|" "+" "+" "+" "+" "#" "Muller . Ca #### +-+-+"
  t send-keys -t grv x
  expect_exit 0
  expect_restored
}

case_small() {
  need_tmux
  gate=1
  start 80 24 C.UTF-8
  gate=
  t pipe-pane -t grv -o "cat >>'$work/output'"
  touch "$work/go"
  local want="grv needs a terminal of at least 80 x 25 (now 80 x 24)"
  wait_until shows 1 1 "$want" || fail "row 1: want '$want', got '$(row_of 1)'"
  # First the terminal was asked to become 80 x 25 (tmux does not do it).
  grep -qF $'\e[8;25;80t' "$work/output" || fail "the terminal was not asked to grow"
  want="Enlarge the window, or press Ctrl-C to leave."
  shows 2 1 "$want" || fail "row 2: want '$want', got '$(row_of 2)'"
  # How to make room, since the terminal did not grow when asked.
  shows 4 1 "The window can be made larger with the mouse or the terminal's own menu;" ||
    fail "row 4: got '$(row_of 4)'"
  shows 6 1 "  resize -s 25 80" || fail "row 6: got '$(row_of 6)'"
  shows 7 1 "  tmux resize-window -x 80 -y 25" || fail "row 7: got '$(row_of 7)'"
  shows 8 1 "grv goes on as soon as the window is large enough." || fail "row 8: got '$(row_of 8)'"
  [[ -z "$(screen_text | sed 1,8d | tr -d ' \n')" ]] || fail "more than the eight lines are shown"
  # A key while the terminal is too small is not taken. Nothing on the
  # screen shows a key refused, so the program is given the time in which it
  # would have ended; the wait is what this check is about.
  t send-keys -t grv x
  sleep 0.3
  ended && fail "a key was taken while the terminal was too small"

  t resize-window -t grv -x 80 -y 25
  wait_until painted || fail "no repaint after the resize"
  expect_unicode_screen

  # A larger terminal shows the screen at its top left.
  t resize-window -t grv -x 100 -y 30
  wait_until eval '[[ $(screen_text | wc -l) -ge 30 ]]'
  expect_unicode_screen
  [[ -z "$(screen_text | sed -n '26,30p' | tr -d ' \n')" ]] || fail "rows below the screen are not blank"
  local line
  line=$(row_of 6)
  [[ -z "$(printf '%s' "${line:80}" | tr -d ' ')" ]] || fail "columns right of the screen are not blank"

  t send-keys -t grv x
  expect_exit 0
  expect_restored

  # Ctrl-C leaves while the terminal is too small, as the message says.
  t resize-window -t grv -x 60 -y 20
  restart C.UTF-8
  wait_until shows 2 1 "Enlarge the window, or press Ctrl-C to leave." || fail "row 2: got '$(row_of 2)'"
  t send-keys -t grv C-c
  expect_exit 130
  expect_restored
}

case_signals() {
  need_tmux
  start 80 25 C.UTF-8
  wait_until running || fail "the screen was not painted"
  t send-keys -t grv C-c
  expect_exit 130
  expect_restored
  expect_unicode_screen

  local sig
  for sig in TERM HUP; do
    restart C.UTF-8
    wait_until running || fail "the screen was not painted"
    kill -"$sig" "$(demo_pid)"
    expect_exit $((128 + $(kill -l "$sig")))
    expect_restored
    expect_unicode_screen
  done

  # A fatal signal puts the terminal back and then ends the program as the
  # signal does (the shell reports a death by signal as 128 + the signal).
  restart C.UTF-8
  wait_until running || fail "the screen was not painted"
  kill -SEGV "$(demo_pid)"
  expect_exit $((128 + $(kill -l SEGV)))
  expect_restored
  expect_unicode_screen
}

case_not_a_terminal() {
  local status lines
  "$demo" </dev/null >"$work/out" 2>"$work/err"
  status=$?
  [[ $status == 2 ]] || fail "stdin from /dev/null: want exit status 2, got $status"
  lines=$(wc -l <"$work/err")
  [[ $lines == 1 ]] || fail "stdin from /dev/null: want one line on stderr, got $lines: $(cat "$work/err")"
  grep -q "standard input is not a terminal" "$work/err" || fail "stderr says: $(cat "$work/err")"
  [[ ! -s "$work/out" ]] || fail "something was written to stdout"

  # Output to a file from a terminal: only possible to try where tmux is.
  command -v tmux >/dev/null || return 0
  need_tmux
  write_runner C.UTF-8
  t new-session -d -s grv -x 80 -y 25 "exec sh '$work/run.sh' >'$work/out2' 2>'$work/err2'"
  expect_exit 2
  grep -q "standard output is not a terminal" "$work/err2" || fail "stdout to a file: stderr says: $(cat "$work/err2")"
  lines=$(wc -l <"$work/err2")
  [[ $lines == 1 ]] || fail "stdout to a file: want one line on stderr, got $lines"
}

if ! declare -F "case_$case_name" >/dev/null; then
  echo "unknown case: $case_name" >&2
  exit 1
fi
"case_$case_name"
if ((failures > 0)); then
  echo "--- screen at the end:" >&2
  command -v tmux >/dev/null && screen_text >&2 2>/dev/null
  exit 1
fi
echo "ok: $case_name"
