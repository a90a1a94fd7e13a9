#!/usr/bin/env bash
# A GEDCOM file converted by the real ged2paf and shown by the real grv in a
# real terminal (a detached tmux session of its own), read back with
# capture-pane: the couple, their children in the file's order, the
# husband's second marriage on its own page; the letters code page 437 has
# (å) kept, the others (ø) plain, an "about" date shown as such.
#
#   ged2paf_tmux_test.sh GRV GED2PAF
#
# Exits 0 when every step passes, 77 (skipped) without tmux, 1 otherwise.
set -uo pipefail
grv=$1
ged2paf=$2

source "$(dirname "$0")/../e2e/tmux_session.sh" ged2paf-e2e

# Windows line ends and accented names in UTF-8, as a genealogy program
# exports them.
printf '%s\r\n' \
  "0 HEAD" "1 GEDC" "2 VERS 5.5.1" "1 CHAR UTF-8" \
  "0 @I1@ INDI" "1 NAME Søren /Kierkegård/" "1 SEX M" "1 BIRT" "2 DATE 5 MAY 1813" "1 DEAT" "2 DATE 11 NOV 1855" \
  "1 FAMS @F1@" "1 FAMS @F2@" \
  "0 @I2@ INDI" "1 NAME Regine /Olsen/" "1 SEX F" "1 BIRT" "2 DATE ABT 1822" "1 FAMS @F1@" \
  "0 @I3@ INDI" "1 NAME Zacharias /Kierkegård/" "1 SEX M" "1 BIRT" "2 DATE 1845" "1 FAMC @F1@" \
  "0 @I4@ INDI" "1 NAME Anna /Kierkegård/" "1 SEX F" "1 BIRT" "2 DATE 1843" "1 FAMC @F1@" \
  "0 @I5@ INDI" "1 NAME Karen /Lund/" "1 SEX F" "1 FAMS @F2@" \
  "0 @F1@ FAM" "1 HUSB @I1@" "1 WIFE @I2@" "1 CHIL @I3@" "1 CHIL @I4@" "1 MARR" "2 DATE 12 JUN 1842" \
  "0 @F2@ FAM" "1 HUSB @I1@" "1 WIFE @I5@" \
  "0 TRLR" >"$work/family.ged"

(cd "$work" && "$ged2paf" family.ged >"$work/summary.txt" 2>"$work/problems.txt") ||
  fail "ged2paf failed: $(cat "$work/problems.txt")"
grep -qF "5  individuals" "$work/summary.txt" || fail "the summary does not count 5 individuals"
[[ -s "$work/family/INDIV2.GRV" ]] || fail "ged2paf wrote no person file"

start_grv "$grv" "$work/family"

past_title
has "Soren" || fail "the husband's name is not shown with a plain o"
has "KIERKEGÅRD" || fail "the surname is not shown with its å in capitals"
has "Born: abt    1822" || fail "the wife's birth is not shown as about 1822"
has "Regine" || fail "the wife is not shown"
has "12 Jun 1842" || fail "the marriage date is not shown"
screen | grep -A1 -F "1 Zacharias KIERKEGÅRD" | grep -qF "2 Anna KIERKEGÅRD" ||
  fail "the children are not listed in the file's order"

key n
wait_for "Page   2"
has "Karen" || fail "the second marriage is not on page 2"

key q
wait_for_end
echo "ged2paf and grv: the GEDCOM family on pages 1 and 2, children in file order"
