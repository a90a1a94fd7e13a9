#!/usr/bin/env bash
# The PostScript poster through Ghostscript: one page holding the whole
# chart (tests/printer/gs_check.sh), and that page of the chart's own size,
# turned for landscape.
#   wall_poster_gs.sh FILE WIDTH HEIGHT
# Exits 77 (skipped) without Ghostscript or pdfinfo.
set -u
here=$(cd "$(dirname "$0")" && pwd)
file=$1
width=$2
height=$3
bash "$here/../printer/gs_check.sh" "$file" 1 "Printed" "SMITH" "(Polly)" "1900" "Thomas" "30" || exit $?
command -v pdfinfo >/dev/null 2>&1 || { echo "pdfinfo is not installed; skipped"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat "$here/../printer/dosfont_prologue.ps" "$file" >"$work/job.ps"
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=pdfwrite -sOutputFile="$work/poster.pdf" "$work/job.ps" >"$work/log" 2>&1 ||
  { cat "$work/log"; exit 1; }
size=$(pdfinfo "$work/poster.pdf" | sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p')
[[ $size == "$width $height" ]] || { echo "wall_poster_gs.sh: the page is $size points, expected $width $height"; exit 1; }
echo "wall_poster_gs.sh: one page of $size points"
