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
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGRV_TESTS=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target grv grvprep ged2paf grvpdf make_sample_family print_by_keys >/dev/null
fi

family=${GRV_DEMO_DIR:-$root/build/demo-family}
mkdir -p "$family"
"$build/tools/make_sample_family" "$family"
printf '%s\n' "$family" | "$build/src/grvprep/grvprep" >/dev/null
echo "sample family in $family"
echo "programs in $build/src/mainscreen/grv and $build/src/grvprep/grvprep"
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
exec "$build/src/mainscreen/grv" "$@"
