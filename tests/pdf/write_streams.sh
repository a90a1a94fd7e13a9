#!/usr/bin/env bash
# Prints the sample family's charts (title page and every chart page), its
# chart index, wall chart, its poster and wall chart index for a text
# printer and a PostScript printer (the wall chart and the poster also in
# landscape) through grv's own
# print menu, and the index- and wall-chart-shaped streams, into DIR.
#   write_streams.sh MAKE_SAMPLE_FAMILY GRVPREP PRINT_BY_KEYS SHAPE_STREAMS DIR
set -euo pipefail
make_family=$1 grvprep=$2 print_by_keys=$3 shape_streams=$4 dir=$5
rm -rf "$dir"
mkdir -p "$dir/family"
"$make_family" "$dir/family"
printf '%s\n' "$dir/family" | "$grvprep" >/dev/null
# From grv's print menu: past the title screen, "P" the print menu, "T" the
# chart options, then "C" all charts or "I" "I" the chart index.
"$print_by_keys" "$dir/family" "$dir/charts.prn" x P T C
"$print_by_keys" "$dir/family" "$dir/charts_ps.prn" --postscript x P T C
"$print_by_keys" "$dir/family" "$dir/family_index.prn" x P T I I
"$print_by_keys" "$dir/family" "$dir/family_index_ps.prn" --postscript x P T I I
# "W" the wall chart, "G" its layout generated with the defaults, then "W"
# the wall chart ("P" first: landscape) or "I" "I" its index.
"$print_by_keys" "$dir/family" "$dir/family_wall.prn" x P W G W
"$print_by_keys" "$dir/family" "$dir/family_wall_ps.prn" --postscript x P W G W
"$print_by_keys" "$dir/family" "$dir/family_wall_landscape.prn" --postscript x P W G P W
# "S" the wall chart in one piece, the poster ("P" first: landscape).
"$print_by_keys" "$dir/family" "$dir/family_poster.prn" x P W G S
"$print_by_keys" "$dir/family" "$dir/family_poster_ps.prn" --postscript x P W G S
"$print_by_keys" "$dir/family" "$dir/family_poster_landscape.prn" --postscript x P W G P S
"$print_by_keys" "$dir/family" "$dir/family_wall_index.prn" x P W G I I
"$print_by_keys" "$dir/family" "$dir/family_wall_index_ps.prn" --postscript x P W G I I
"$shape_streams" "$dir"
