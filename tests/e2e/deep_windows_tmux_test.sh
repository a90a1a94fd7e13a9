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

menu="Three generation charts   Wall chart   Config"
options="Print Wall chart  Print Index  New Layout"

# run NAME PRINTER PROMPT STEP...: grv printing to PRINTER (a file, or a link
# to a device), the keys up to the print, the prompt it must stop at; then
# any key for each prompt until the printing options are back, and Esc to
# the chart page and Q. A STEP is a key and the text its result shows
# ("c|┤Printer Configuration├"), G the generation of the wall chart, a bare
# key the print itself.
run() {
  local name=$1 target=$2 prompt=$3
  shift 3
  rm -f "$printer" "$work/status" "$work/stderr"
  [[ $target == file ]] || ln -s "$target" "$printer"
  start_grv "$grv" "$family"
  past_title
  local step
  for step in "$@"; do
    case $step in
      G) key g; wait_through_collisions "Wall Chart Printing Options" ;;
      *"|"*) send_and_wait "${step%%|*}" "${step#*|}" ;;
      *) key "$step" ;;
    esac
  done
  if [[ $target != file ]]; then
    # The held bytes go out as the prompt waits: the message opens over it
    # and gives the prompt back when it closes.
    wait_for "cannot be written."
    key Space
  fi
  wait_for "$prompt"
  # The index options stay open under every prompt of the run, so the
  # printing options show only once it is over.
  local i
  for ((i = 0; i < 20; i++)); do
    poll_until "$wait_seconds" prompt_or_options || break
    has "$options" && break
    answer Space
  done
  wait_for "$options"
  [[ -s "$work/stderr" ]] && fail "$name: grv wrote to stderr: $(cat "$work/stderr")"
  quit_from_wall_chart
  t kill-server 2>/dev/null
  if [[ $target == file ]]; then
    grep -qa "INDEX" "$printer" || fail "$name: no index in the printer file"
  fi
  echo "$name: the prompt over the deepest stack came and went; grv quit with status 0"
}
prompt_or_options() { has "$prompt" || has "Position the paper" || has "$options"; }

single_sheets=("p|$menu" "c|┤Printer Configuration├" "p|Paper: Single Sheet" "Escape|$menu"
  "w|Wall Chart Layout Options" G "i|┤Index Printing Options├" i)
double_sided=("p|$menu" "w|Wall Chart Layout Options" G "i|┤Index Printing Options├"
  "d|Double Sided Printing: Yes" i)
run "single sheets" file "Position the paper for the next page" "${single_sheets[@]}"
run "double-sided" file "Reverse paper and press" "${double_sided[@]}"
run "single sheets, printer full" /dev/full "Position the paper for the next page" "${single_sheets[@]}"
run "double-sided, printer full" /dev/full "Reverse paper and press" "${double_sided[@]}"
