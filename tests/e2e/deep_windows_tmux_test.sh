#!/usr/bin/env bash
# The deepest stacks of windows in the real grv, in a real terminal (a
# detached tmux session of its own), on the sample family: the wall chart
# index printed on single sheets ("P C P Esc W G I I") and double-sided
# ("P W G I D I") stops at its sheet or turn-over prompt over the print
# menu, the wall chart screens and the index options, and goes on from
# there; a printer that cannot be written shows its message over that
# prompt. grv goes back to the chart page and quits with status 0 each time.
#
#   deep_windows_tmux_test.sh GRV GRVPREP MAKE_SAMPLE_FAMILY
#
# Exits 0 when every step passes, 77 (skipped) without tmux, 1 otherwise.
set -uo pipefail
grv=$1
grvprep=$2
make_family=$3

source "$(dirname "$0")/tmux_session.sh" grv-deep

sample_family "$make_family" "$grvprep"

# run NAME PRINTER PROMPT KEY...: grv printing to PRINTER (a file, or a link
# to a device), the keys up to the print, the prompt it must stop at; then
# any key for each prompt until the printing options are back, and Esc to
# the chart page and Q.
run() {
  local name=$1 target=$2 prompt=$3
  shift 3
  rm -f "$work/printer.out" "$work/status" "$work/stderr"
  [[ $target == file ]] || ln -s "$target" "$work/printer.out"
  start_grv "$grv" "$family"
  wait_for " Press any key "
  key Space
  wait_for "Page   1"
  local k
  for k in "$@"; do
    case $k in
      G) key g; wait_through_collisions "Wall Chart Printing Options" ;;
      *) key "$k"; sleep 0.2 ;;
    esac
  done
  if [[ $target != file ]]; then
    # The held bytes go out as the prompt waits: the message opens over it
    # and gives the prompt back when it closes.
    wait_for "cannot be written."
    key Space
  fi
  wait_for "$prompt"
  local i
  for ((i = 0; i < 20; i++)); do
    has "$prompt" || has "Position the paper" || break
    key Space
    sleep 0.3
  done
  wait_for "Print Wall chart  Print Index  New Layout"
  [[ -s "$work/stderr" ]] && fail "$name: grv wrote to stderr: $(cat "$work/stderr")"
  quit_from_wall_chart
  t kill-server 2>/dev/null
  if [[ $target == file ]]; then
    grep -qa "INDEX" "$work/printer.out" || fail "$name: no index in the printer file"
  fi
  echo "$name: the prompt over the deepest stack came and went; grv quit with status 0"
}

run "single sheets" file "Position the paper for the next page" p c p Escape w G i i
run "double-sided" file "Reverse paper and press" p w G i d i
run "single sheets, printer full" /dev/full "Position the paper for the next page" p c p Escape w G i i
run "double-sided, printer full" /dev/full "Reverse paper and press" p w G i d i
