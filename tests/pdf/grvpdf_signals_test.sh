#!/usr/bin/env bash
# grvpdf stopped by a signal while Ghostscript works, while it writes a
# text print itself, or while it cuts pages into sheets (of one print or of
# forty): Ghostscript goes with it, and neither the unfinished PDF nor the
# temporary folder stays behind. And a page larger than --memory allows.
# Killed outright, grvpdf cannot clean up: the kernel ends Ghostscript, and
# the next run removes what the killed one left.
#   grvpdf_signals_test.sh GRVPDF
set -uo pipefail
set -m  # background runs take Ctrl-C as a foreground one would
grvpdf=$1
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
export TMPDIR=$dir/tmp
mkdir "$dir/tmp" "$dir/out"
fail() { echo "FAIL: $*" >&2; exit 1; }

# A job that never ends, and one page that does.
printf '/DOSfont findfont\r\n 12  scalefont setfont\r\n{ } loop\r\nshowpage\r\n' >"$dir/loop.prn"
printf 'Smith\r\n\f' >"$dir/page.prn"

ghostscript_of() {  # the Ghostscript that grvpdf $1 started, once it runs
  local gs
  for _ in $(seq 200); do
    gs=$(ps -o pid= --ppid "$1" | tr -d ' ')
    [[ -n $gs ]] && { echo "$gs"; return 0; }
    sleep 0.05
  done
  return 1
}

gone() {  # process $1 ends within five seconds
  for _ in $(seq 100); do
    kill -0 "$1" 2>/dev/null || return 0
    sleep 0.05
  done
  return 1
}

left_behind() { ls -A "$dir/out" "$dir/tmp" | grep -v -e '^$' -e ':$'; }

for sig in TERM INT HUP; do
  "$grvpdf" --time-limit 300 "$dir/loop.prn" "$dir/out/family.pdf" 2>"$dir/err" &
  run=$!
  gs=$(ghostscript_of "$run") || fail "$sig: Ghostscript did not start"
  kill "-$sig" "$run"
  wait "$run"
  status=$?
  [[ $status == $((128 + $(kill -l "$sig"))) ]] || fail "$sig: grvpdf ended with $status"
  gone "$gs" || fail "$sig: Ghostscript $gs still runs"
  [[ -z $(left_behind) ]] || fail "$sig: left behind: $(left_behind)"
  grep -q 'stopped; no PDF was written' "$dir/err" || fail "$sig: $(cat "$dir/err")"
done

# A long text print, written by grvpdf itself: stopped as it goes.
printf 'Smith\r\n\f%.0s' $(seq 200000) >"$dir/long.prn"
hidden_pdf() {  # the new PDF appears under its hidden name (within 30 s)
  for _ in $(seq 600); do
    compgen -G "$dir/out/.family.pdf.new-*" >/dev/null && return 0
    sleep 0.05
  done
  return 1
}
# Stopped by signal $2 once the new PDF is begun, grvpdf run with the
# remaining arguments: it ends by the signal and leaves nothing behind.
stopped_as_it_goes() {
  local what=$1 sig=$2
  shift 2
  "$grvpdf" "$@" "$dir/out/family.pdf" >"$dir/out.txt" 2>"$dir/err" &
  local run=$!
  hidden_pdf || fail "$what $sig: the PDF was not begun"
  kill "-$sig" "$run"
  wait "$run"
  local status=$?
  [[ $status == $((128 + $(kill -l "$sig"))) ]] || fail "$what $sig: grvpdf ended with $status: $(cat "$dir/out.txt" "$dir/err")"
  [[ -z $(left_behind) ]] || fail "$what $sig: left behind: $(left_behind)"
  grep -q 'stopped; no PDF was written' "$dir/err" || fail "$what $sig: $(cat "$dir/err")"
}
for sig in TERM INT HUP; do stopped_as_it_goes text "$sig" "$dir/long.prn"; done

# Cutting the pages into sheets: stopped between two sheets.
printf 'Smith\r\n\f%.0s' $(seq 20000) >"$dir/many.prn"
for sig in TERM INT; do stopped_as_it_goes tiles "$sig" --tile letter "$dir/many.prn"; done

# Forty prints, text and grv's own PostScript in turn: their sheets stopped
# as they go, whichever print is being cut.
postscript_page='/DOSfont findfont\r\n 12  scalefont setfont\r\n18  762  moveto\r\n(Jones) show\r\nshowpage\r\n'
: >"$dir/forty.prn"
for _ in $(seq 20); do
  printf 'Smith\r\n\f%.0s' $(seq 500) >>"$dir/forty.prn"
  for _ in $(seq 500); do printf "$postscript_page"; done >>"$dir/forty.prn"
done
stopped_as_it_goes "forty prints" TERM --tile letter "$dir/forty.prn"

# A page larger than the memory grvpdf may take: said, status 1, nothing left.
head -c 50000 /dev/zero | tr '\0' X >"$dir/line"
for _ in $(seq 200); do cat "$dir/line"; printf '\r\n'; done >"$dir/large.prn"
printf '\f' >>"$dir/large.prn"
for how in "--paper fit" "--tile letter"; do
  # shellcheck disable=SC2086
  "$grvpdf" --memory 64 $how "$dir/large.prn" "$dir/out/family.pdf" >"$dir/out.txt" 2>"$dir/err"
  status=$?
  [[ $status == 1 ]] || fail "memory $how: grvpdf ended with $status: $(cat "$dir/out.txt" "$dir/err")"
  grep -q 'ran out of memory: it may take 64 MB (--memory sets another bound)' "$dir/err" || fail "memory $how: $(cat "$dir/err")"
  [[ -z $(left_behind) ]] || fail "memory $how: left behind: $(left_behind)"
done

"$grvpdf" --time-limit 300 "$dir/loop.prn" "$dir/out/family.pdf" 2>"$dir/err" &
run=$!
gs=$(ghostscript_of "$run") || fail "KILL: Ghostscript did not start"
kill -KILL "$run"
wait "$run"
gone "$gs" || fail "KILL: Ghostscript $gs still runs"
[[ -n $(left_behind) ]] || fail "KILL: the killed run left nothing (the test no longer tests the clean-up)"
"$grvpdf" "$dir/page.prn" "$dir/out/family.pdf" >/dev/null || fail "the run after the killed one failed"
[[ $(ls -A "$dir/out") == family.pdf ]] || fail "after the next run: $(ls -A "$dir/out")"
[[ -z $(ls -A "$dir/tmp") ]] || fail "after the next run: $(ls -A "$dir/tmp")"
echo "grvpdf signals: ok"
