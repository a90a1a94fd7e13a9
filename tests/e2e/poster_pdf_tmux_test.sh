#!/usr/bin/env bash
# The wall chart poster from the real grv in a real terminal (a detached
# tmux session of its own) on the sample family, "P" "W" "G" and "S", made
# into a PDF by grvpdf --paper fit: one page, holding every name the poster
# printed (every word of two letters or more in the printer file, found by
# pdftotext).
#
#   poster_pdf_tmux_test.sh GRV GRVPREP MAKE_SAMPLE_FAMILY GRVPDF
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

source "$(dirname "$0")/tmux_session.sh" grv-poster
sample_family_on_page_1 "$grv" "$grvprep" "$make_family"
key P
wait_for "Three generation charts   Wall chart   Config"
key W
wait_for "Wall Chart Layout Options"
key G
wait_through_collisions "Wall Chart Printing Options"
has "ingle piece (poster)" || fail "the poster key is not shown"
key S
# The poster has ended when the Initialize command (Esc @) follows its one
# form feed; a prompt on the way is answered with any key.
poster_printed() {
  printer_ends_with 0c1b40 && return 0
  has "Position the paper" && answer Space
  return 1
}
poll_until 30 poster_printed
[[ $(tail -c 3 "$printer" 2>/dev/null | od -An -tx1 | tr -d ' \n') == 0c1b40 ]] ||
  fail "the poster did not end with the Initialize command"
wait_for "Wall Chart Printing Options"
quit_from_wall_chart
[[ $(tr -cd '\f' <"$printer" | wc -c) == 1 ]] || fail "the poster holds more than one form feed"

(cd "$work" && "$grvpdf" --paper fit printer.out poster.pdf) >"$work/grvpdf.out" 2>&1 ||
  fail "grvpdf failed: $(cat "$work/grvpdf.out")"
grep -q "poster.pdf: 1 page$" "$work/grvpdf.out" || fail "grvpdf said: $(cat "$work/grvpdf.out")"
pages=$(pdfinfo "$work/poster.pdf" | sed -n 's/^Pages: *//p')
[[ $pages == 1 ]] || fail "the PDF has $pages pages"
pdftotext "$work/poster.pdf" "$work/poster.txt" || fail "pdftotext failed"
words() { LC_ALL=C tr -c 'A-Za-z' '\n' | grep -E '^..' | sort -u; }
LC_ALL=C tr '\200-\377' ' ' <"$printer" | words >"$work/printed.words"
words <"$work/poster.txt" >"$work/pdf.words"
missing=$(comm -23 "$work/printed.words" "$work/pdf.words")
[[ -z $missing ]] || fail "words printed but not in the PDF: $missing"
(($(wc -l <"$work/printed.words") > 20)) || fail "too few words in the poster"
echo "grv's poster in a terminal: one page of $(pdfinfo "$work/poster.pdf" | sed -n 's/^Page size: *//p')," \
  "$(wc -l <"$work/printed.words") words all found in the PDF"
