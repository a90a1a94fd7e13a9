#!/usr/bin/env bash
# Find and the title page names in the real grv on the sample family, in a
# real terminal (a detached tmux session of its own): "F", a few letters,
# Enter lands on that person's page; "N" on the chart printing options
# saves the family's names in grvtitle.txt, and the title page prints them.
#
#   grv_names_tmux_test.sh GRV GRVPREP MAKE_SAMPLE_FAMILY
#
# Exits 0 when every step passes, 77 (skipped) without tmux, 1 otherwise.
set -uo pipefail
grv=$1

source "$(dirname "$0")/tmux_session.sh" grv-names

sample_family_on_page_1 "$grv" "$2" "$3"
has " Print   Find   " || fail "the command line offers no Find"

key f
wait_for "┤Find a Person├"
wait_for "[ESC] Cancel"
key w o l
wait_for "WOLSTENHOLME-ASH"
key Space j o s
wait_for "1 person"
[[ $(row 5) == *"WOLSTENHOLME-ASH Josiah"*"1819-1880"*"page"* ]] || fail "Josiah is not the one row listed"
page=$(row 5 | sed -E 's/.*pages? ([0-9]+).*/\1/')
key Enter
wait_gone "┤Find a Person├"
wait_for "$(printf 'Page %3d' "$page")"
has "Josiah" || fail "Josiah is not on page $page"
has "WOLSTENHOLME-ASH" || fail "the husband's surname is not on page $page"

# Esc keeps the page.
key f
wait_for "┤Find a Person├"
key t h o Escape
wait_gone "┤Find a Person├"
wait_for "$(printf 'Page %3d' "$page")"
has "Josiah" || fail "Esc changed the page"

# The title page names: the window, typed names, Save.
key p t
wait_for "Names on Title Page: indiv2"
key n
wait_for "┤Title Page Names├"
key f BSpace BSpace BSpace BSpace BSpace BSpace
key T h o r n b u r y Enter
key 1 A n n Space T h o r n b u r y Enter
key s
wait_gone "┤Title Page Names├"
wait_for "Names on Title Page: Thornbury"
cmp -s <(printf 'Thornbury\r\nAnn Thornbury\r\n\r\n\r\n\r\n') "$family/grvtitle.txt" ||
  fail "grvtitle.txt holds $(od -c "$family/grvtitle.txt")"
key c
# Esc while the run prints would cancel it: wait until the run has ended
# (its last bytes are the last page's form feed and the Initialize command),
# then leave the options.
wait_for_print 0 0c1b40 "print of the title page and the charts"
wait_for "Three Generation Chart Printing Options"
key Escape
wait_for " Details   Jump   "
key q
wait_for_end
grep -qa "^ \{36\}Thornbury"$'\r'"$" "$printer" || fail "the title page does not centre Thornbury"
grep -qa "^ \{29\}Ann Thornbury"$'\r'"$" "$printer" || fail "the title page has no credit line"

# A second start reads the names back.
rm -f "$work/status" "$printer"
t kill-server 2>/dev/null
start_grv "$grv" "$family"
past_title
key p t
wait_for "Names on Title Page: Thornbury"
key Escape Escape q
wait_for_end
echo "grv on the sample family: Find to Josiah's page $page, Esc, the title page names saved and read again"
