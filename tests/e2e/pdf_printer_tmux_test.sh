#!/usr/bin/env bash
# The PDF printer from the real grv in a real terminal (a detached tmux
# session of its own) on the sample family: with GRV_PRINTER naming a
# folder, all charts ("P" "T" "C"), the chart index ("I" "I") and the wall
# chart poster ("P" "W" "G" "S") each become a PDF of their own there, named
# after what was printed, with the pages and names expected, and grv says
# where each went; a folder that is not there is told, with nothing left
# behind; grvpdf without a file name reads the printer file grv prints to.
#
#   pdf_printer_tmux_test.sh GRV GRVPREP MAKE_SAMPLE_FAMILY GRVPDF
#
# Exits 0 when every step passes, 77 (skipped) without tmux or poppler's
# tools, 1 otherwise.
set -uo pipefail
grv=$1
grvprep=$2
make_family=$3
grvpdf=$4
if ! command -v pdftotext >/dev/null || ! command -v pdfinfo >/dev/null; then
  echo "poppler-utils is not installed: skipped"
  exit 77
fi

source "$(dirname "$0")/tmux_session.sh" grv-pdf-printer
mkdir -p "$work/pdfs"
printer="$work/pdfs/"
export GRV_GRVPDF=$grvpdf GRV_PAPER=a4

# pdf_made WHAT: the one PDF named WHAT-<date>-<time>.pdf in the folder.
pdf_made() {
  local found=("$work"/pdfs/"$1"-2[0-9][0-9][0-9]-[01][0-9]-[0-3][0-9]-[0-2][0-9][0-5][0-9].pdf)
  [[ ${#found[@]} == 1 && -s ${found[0]} ]] || fail "no PDF of the $1 in $(ls "$work/pdfs")"
  echo "${found[0]}"
}
pages_of() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }
# holds PDF TEXT: the PDF's text holds TEXT.
holds() { [[ $(pdftotext "$1" -) == *"$2"* ]]; }
# told WHAT: grv says where the PDF of WHAT went, and any key closes it.
told() {
  wait_for "The PDF is written:"
  [[ $(screen | tr -d '\n ') == *"$(echo "$work/pdfs/$1-" | tr -d ' ')"* ]] || fail "the message does not name the $1's PDF"
  key Space
  wait_gone "The PDF is written:"
  wait_for "$2"
}

sample_family_on_page_1 "$grv" "$grvprep" "$make_family"
open_chart_options
key C
told charts "Three Generation Chart Printing Options"
charts=$(pdf_made charts)
(($(pages_of "$charts") > 5)) || fail "the charts' PDF has $(pages_of "$charts") pages"
holds "$charts" THORNBURY || fail "the charts' PDF does not hold the family's name"
[[ $(pdfinfo "$charts" | sed -n 's/^Page size: *//p') == "595"*" x 842"* ]] || fail "the charts are not on A4"

key I
wait_for "Index Printing Options"
key I
told index "Three Generation Chart Printing Options"
index=$(pdf_made index)
holds "$index" INDEX || fail "the index's PDF does not hold its heading"

key Escape
wait_for " Details   Jump   Next Pg   Tree   Print"
key P
wait_for "Three generation charts   Wall chart   Config"
key W
wait_for "Wall Chart Layout Options"
key G
wait_through_collisions "Wall Chart Printing Options"
key S
told poster "Wall Chart Printing Options"
poster=$(pdf_made poster)
[[ $(pages_of "$poster") == 1 ]] || fail "the poster's PDF has $(pages_of "$poster") pages"
holds "$poster" THORNBURY || fail "the poster's PDF does not hold the family's name"
quit_from_wall_chart
[[ $(ls "$work/pdfs" | wc -l) == 3 ]] || fail "the folder holds more than the three PDFs: $(ls "$work/pdfs")"

# A PDF folder that is not there: said, and nothing made.
t kill-server
rm -f "$work/status"
printer="$work/missing/"
start_grv "$grv" "$family"
to_chart_options
key T
wait_for "The PDF could not be made:"
has "does not exist" || fail "the message does not say why"
[[ ! -e $work/missing ]] || fail "the missing folder was made"
key Space
wait_gone "The PDF could not be made:"
wait_for "Three Generation Chart Printing Options"
key Escape
wait_for "Three generation charts   Wall chart   Config"
key Escape
wait_for " Details   Jump   Next Pg   Tree   Print"
key q
wait_for_end

# grvpdf without a file name: the printer file grv prints to, said so.
printf 'Smith\r\n\f' >"$work/family/lpt1.prn"
(cd "$work/family" && env -u GRV_PRINTER "$grvpdf") >"$work/grvpdf.out" 2>&1 || fail "grvpdf failed: $(cat "$work/grvpdf.out")"
grep -q "^grvpdf: reading lpt1.prn, the printer file grv prints to$" "$work/grvpdf.out" ||
  fail "grvpdf said: $(cat "$work/grvpdf.out")"
[[ -s $work/family/lpt1.pdf ]] || fail "no lpt1.pdf"
echo "grv's PDF printer: charts ($(pages_of "$charts") pages), index, poster; a missing folder told; grvpdf alone"
