#!/usr/bin/env bash
# Every program under a file-size limit (ulimit -f) just below the file it
# writes: the same clear message as for a full disk, exit status 1, the old
# file kept as it was and no hidden file left beside it.
#
#   file_size_limit_test.sh GRVPREP MAKE_SAMPLE_FAMILY PRINT_BY_KEYS [GED2PAF] [GRVPDF]
set -uo pipefail
grvprep=$1
make_family=$2
print_by_keys=$3
ged2paf=${4:-}
grvpdf=${5:-}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }
limit_message="the file is larger than the file size limit"

# under_limit KB DIR COMMAND...: the command in DIR with files limited to KB
# kilobytes; its status, and what it said in $work/said.
under_limit() {
  local kb=$1 dir=$2
  shift 2
  (cd "$dir" && ulimit -f "$kb" && "$@") >"$work/said" 2>&1
}
# expect_refused WHAT DIR FILE: status 1, the message, FILE still "old", and
# no hidden file in DIR.
expect_refused() {
  local what=$1 status=$2 dir=$3 file=$4
  [[ $status == 1 ]] || fail "$what: exit status $status, not 1: $(cat "$work/said")"
  grep -qF "$limit_message" "$work/said" || fail "$what: the message does not say so: $(cat "$work/said")"
  [[ $(cat "$dir/$file") == old ]] || fail "$what: the old $file was not kept"
  [[ -z $(cd "$dir" && ls -A | grep '^\.') ]] || fail "$what: left beside it: $(cd "$dir" && ls -A | grep '^\.')"
  echo "$what: $(tail -1 "$work/said")"
}

# grvprep: the sample family's person file is 9 KB.
family=$work/family
"$make_family" "$family" >/dev/null || fail "no sample family"
echo old >"$family/INDIV2.GRV"
under_limit 4 "$family" sh -c "printf '%s\n' '$family' | '$grvprep'"
expect_refused grvprep $? "$family" INDIV2.GRV

if [[ -n $ged2paf ]]; then
  # ged2paf: 400 people make a 36 KB INDIV2.DAT.
  {
    printf '0 HEAD\n1 CHAR UTF-8\n'
    for ((i = 1; i <= 400; i++)); do printf '0 @I%d@ INDI\n1 NAME Person%d /Long/\n' "$i" "$i"; done
    printf '0 TRLR\n'
  } >"$work/big.ged"
  mkdir -p "$work/big"
  for f in INDIV2.DAT MARR2.DAT NAME2.DAT INDIV2.GRV; do echo old >"$work/big/$f"; done
  under_limit 16 "$work" "$ged2paf" big.ged big
  expect_refused ged2paf $? "$work/big" INDIV2.DAT
  for f in MARR2.DAT NAME2.DAT INDIV2.GRV; do [[ $(cat "$work/big/$f") == old ]] || fail "ged2paf: $f changed"; done
fi

if [[ -n $grvpdf ]]; then
  # grvpdf: the sample family's charts are a PDF of about 20 KB.
  printf '%s\n' "$family" | "$grvprep" >/dev/null || fail "grvprep failed"
  "$print_by_keys" "$family" "$family/charts.prn" x P T C >/dev/null 2>&1 || fail "no charts printed"
  echo old >"$family/charts.pdf"
  under_limit 8 "$family" "$grvpdf" charts.prn
  expect_refused grvpdf $? "$family" charts.pdf
  # PostScript only Ghostscript reads: its failed write said the same way.
  if command -v gs >/dev/null; then
    {
      printf '%%!PS\n/Courier findfont 12 scalefont setfont\n'
      for ((i = 1; i <= 300; i++)); do printf '72 700 moveto (Page %d of a foreign print) show\nshowpage\n' "$i"; done
    } >"$family/foreign.ps"
    echo old >"$family/foreign.pdf"
    under_limit 8 "$family" "$grvpdf" foreign.ps
    expect_refused "grvpdf (Ghostscript)" $? "$family" foreign.pdf
  fi
fi
