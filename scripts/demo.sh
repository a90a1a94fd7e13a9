#!/usr/bin/env bash
# Builds grv, writes the bundled sample family into the demo folder,
# converts it with grvprep and starts grv there. Arguments go to grv.
#
#   scripts/demo.sh --pdf   prints the sample family's charts, chart index,
#                           wall chart and wall chart index for a text
#                           printer and a PostScript printer and makes PDFs
#                           of them with grvpdf, instead of starting grv.
#
# The Release build is build/demo of this checkout; GRV_DEMO_BUILD names
# another build tree to take the programs from as it stands. The family goes
# to build/demo-family of this checkout, the same folder on every run, or to
# $GRV_DEMO_DIR when that is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
pdf=0
if [[ ${1:-} == --pdf ]]; then
  pdf=1
  shift
fi

if [[ -n ${GRV_DEMO_BUILD:-} ]]; then
  build=$GRV_DEMO_BUILD
else
  source "$root/scripts/packages.sh"
  packages=(cmake g++ libncurses-dev libicu-dev libcairo2-dev libfontconfig-dev zlib1g-dev libpoppler-glib-dev)
  ((pdf)) && packages+=(ghostscript fonts-dejavu-core)
  grv_require_packages "${packages[@]}"
  build="$root/build/demo"
  log="$root/build/demo-build.log"
  mkdir -p "$root/build"
  echo "Building GRV in $build (a minute or two the first time; the steps go to $log)"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGRV_TESTS=OFF >"$log" 2>&1 ||
    { tail -20 "$log" >&2; echo "demo.sh: the build could not be set up (see $log)" >&2; exit 1; }
  # The build's own percentage, on one line of the terminal (a line a step
  # elsewhere).
  progress() {
    local line last=""
    while IFS= read -r line; do
      printf '%s\n' "$line" >>"$log"
      [[ $line =~ ^\[\ *([0-9]+)%\] ]] || continue
      [[ ${BASH_REMATCH[1]} == "$last" ]] && continue
      last=${BASH_REMATCH[1]}
      if [[ -t 1 ]]; then printf '\r  built: %3s%%' "$last"; else echo "  built: $last%"; fi
    done
    [[ -t 1 ]] && printf '\n'
    return 0
  }
  if ! cmake --build "$build" -j "$(nproc)" --target grv grvprep ged2paf grvpdf make_sample_family print_by_keys \
    2>&1 | progress; then
    tail -20 "$log" >&2
    echo "demo.sh: the build failed (see $log)" >&2
    exit 1
  fi
fi

family=${GRV_DEMO_DIR:-$root/build/demo-family}
mkdir -p "$family"
"$build/tools/make_sample_family" "$family"
printf '%s\n' "$family" | "$build/src/grvprep/grvprep" >/dev/null
echo "sample family in $family"
programs() {
  echo "programs in $build/src/mainscreen/grv and $build/src/grvprep/grvprep"
  echo "  ged2paf: $build/src/gedcom/ged2paf"
  echo "  grvpdf:  $build/src/grvpdf/grvpdf"
}
programs
cd "$family"
if ((pdf)); then
  # grv run headless on the keys a user types: past the title screen, "P"
  # the print menu; "T" the chart options, then "C" all charts (the title
  # page and every chart page) or "I" "I" the chart index; "W" the wall
  # chart, "G" its layout generated, then "W" the wall chart or "I" "I" its
  # index. Each printer file is then made into a PDF.
  print() {
    local name=$1
    shift
    "$build/tools/print_by_keys" . "$name.prn" "$@"
    "$build/src/grvpdf/grvpdf" "$name.prn"
  }
  for mode in text postscript; do
    option=()
    [[ $mode == postscript ]] && option=(--postscript)
    print "charts-$mode" "${option[@]}" x P T C
    print "index-$mode" "${option[@]}" x P T I I
    print "wallchart-$mode" "${option[@]}" x P W G W
    print "wallindex-$mode" "${option[@]}" x P W G I I
  done
  print wallchart-landscape --postscript x P W G P W
  exit 0
fi
# grv's last screen stays in the terminal; the programs are named again
# below it, where they can still be read.
status=0
"$build/src/mainscreen/grv" "$@" || status=$?
programs
exit "$status"
