#!/usr/bin/env bash
# The bash completion of the four programs: each completes the options its
# --help names, the values of the options that take words, and the files
# each takes (a GEDCOM file, then a folder; a printer file, then a PDF).
#
#   completion_test.sh COMPLETION_FILE PROGRAM...
set -uo pipefail
completion=$1
shift
fail() { echo "FAIL: $*" >&2; exit 1; }
source "$completion"
# complete WORD...: what the completion offers for the last word.
complete_words() {
  COMP_WORDS=("$@")
  COMP_CWORD=$(($# - 1))
  COMPREPLY=()
  local function
  function=$(complete -p "$1" | sed -n 's/.*-F \([^ ]*\).*/\1/p')
  "$function"
  printf '%s\n' "${COMPREPLY[@]}" | sort
}
options_in() { grep -oE '(^|[][ |])(--[a-z][a-z-]*|/[A-Z]+)' | grep -oE '(--[a-z][a-z-]*|/[A-Z]+)' | sort -u; }
for program in "$@"; do
  name=$(basename "$program")
  start=-
  [[ $name == grv ]] && start=
  offered=$(complete_words "$name" "$start")
  [[ $offered == "$("$program" --help </dev/null | options_in)" ]] ||
    fail "$name completes $(tr '\n' ' ' <<<"$offered")"
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
touch family.ged OLD.GED notes.txt lpt1.prn charts.pdf
mkdir prints
[[ $(complete_words ged2paf "") == $'OLD.GED\nfamily.ged\nprints' ]] || fail "ged2paf's file: $(complete_words ged2paf "")"
[[ $(complete_words ged2paf family.ged "") == prints ]] || fail "ged2paf's folder"
[[ $(complete_words ged2paf --living "") == $'hide\nprivate' ]] || fail "ged2paf --living"
[[ $(complete_words ged2paf --living hide "") == $'OLD.GED\nfamily.ged\nprints' ]] || fail "ged2paf after --living hide"
[[ $(complete_words grvpdf "") == $'lpt1.prn\nprints' ]] || fail "grvpdf's printer file: $(complete_words grvpdf "")"
[[ $(complete_words grvpdf lpt1.prn "") == $'charts.pdf\nprints' ]] || fail "grvpdf's PDF"
[[ $(complete_words grvpdf --paper "") == $'a4\nfit\nletter' ]] || fail "grvpdf --paper"
[[ $(complete_words grvpdf --tile "") == $'a4\nletter' ]] || fail "grvpdf --tile"
[[ $(complete_words grvpdf --tile a4 "") == $'lpt1.prn\nprints' ]] || fail "grvpdf after --tile a4"
echo "completion: options, values and files of $# programs"
