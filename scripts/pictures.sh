#!/usr/bin/env bash
# Remakes the README's pictures of the screens, docs/*.png: grv run headless
# on the bundled sample family with tools/screen_picture, one picture per
# list of keys (past the title screen with "x"); and the picture of the
# family's wall chart poster, printed by grv headless, made a one-page PDF by
# grvpdf --paper fit and drawn small by poppler's pdftoppm.
#
# The Release build is build/demo of this checkout, as for scripts/demo.sh;
# GRV_DEMO_BUILD names another build tree to take the programs from as it
# stands.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
if [[ -n ${GRV_DEMO_BUILD:-} ]]; then
  build=$GRV_DEMO_BUILD
else
  source "$root/scripts/packages.sh"
  grv_require_packages cmake g++ libncurses-dev libicu-dev libcairo2-dev libfontconfig-dev zlib1g-dev libpoppler-glib-dev \
    fonts-dejavu-core poppler-utils
  build="$root/build/demo"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGRV_TESTS=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target grvprep make_sample_family screen_picture \
    print_by_keys grvpdf >/dev/null
fi

family=$(mktemp -d)
trap 'rm -rf "$family"' EXIT
"$build/tools/make_sample_family" "$family"
(cd "$family" && printf '%s\n' "$family" | "$build/src/grvprep/grvprep" >/dev/null)
mkdir -p "$root/docs"
picture() {
  local name=$1
  shift
  "$build/tools/screen_picture" "$family" "$root/docs/$name.png" "$@"
  echo "docs/$name.png"
}
picture main-screen x
picture find x F t h o " " e
picture chart-printing-options x P T
picture wall-chart-layout-options x P W
# "V" on the wall chart printing options, then Find: the chart on the screen
# at Margaret Ann's cell.
picture wall-chart-on-screen x P W G V F m a r g ENTER
# "S" on the wall chart printing options: the chart in one piece.
"$build/tools/print_by_keys" "$family" "$family/poster.prn" x P W G S
"$build/src/grvpdf/grvpdf" --paper fit "$family/poster.prn" "$family/poster.pdf" >/dev/null
pdftoppm -r 30 -png -singlefile "$family/poster.pdf" "$root/docs/wall-chart-poster"
echo docs/wall-chart-poster.png
