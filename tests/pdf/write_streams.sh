#!/usr/bin/env bash
# Prints the sample family's charts (title page and every chart page) and its
# chart index for a text printer and a PostScript printer through the real
# printing code, and the index- and wall-chart-shaped streams, into DIR.
#   write_streams.sh MAKE_SAMPLE_FAMILY GRVPREP PRINT_CHARTS SHAPE_STREAMS DIR
set -euo pipefail
make_family=$1 grvprep=$2 print_charts=$3 shape_streams=$4 dir=$5
rm -rf "$dir"
mkdir -p "$dir/family"
"$make_family" "$dir/family"
printf '%s\n' "$dir/family" | "$grvprep" >/dev/null
"$print_charts" "$dir/family" "$dir/charts.prn"
"$print_charts" "$dir/family" "$dir/charts_ps.prn" --postscript
"$print_charts" "$dir/family" "$dir/family_index.prn" --index
"$print_charts" "$dir/family" "$dir/family_index_ps.prn" --index --postscript
"$shape_streams" "$dir"
