#!/usr/bin/env bash
# The manual pages: each lays out without a warning (groff), and names the
# same options as its program's --help, no more and no fewer.
#
#   manual_test.sh MAN_DIR PROGRAM...
set -uo pipefail
man_dir=$1
shift
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v groff >/dev/null || { echo "groff is not installed: skipped"; exit 77; }
# The options a text names: words that start with "--" or "/" and a capital
# (grv's switches), as they stand at a line's start or in the usage lines.
options_in() { grep -oE '(^|[][ |])(--[a-z][a-z-]*|/[A-Z]+)' | grep -oE '(--[a-z][a-z-]*|/[A-Z]+)' | sort -u; }
for program in "$@"; do
  name=$(basename "$program")
  page=$man_dir/$name.1
  [[ -s $page ]] || fail "no manual page for $name"
  warnings=$(LC_ALL=C.UTF-8 groff -man -Tutf8 -ww -z "$page" 2>&1)
  [[ -z $warnings ]] || fail "$name.1: $warnings"
  # The page's OPTIONS section, set as a reader sees it.
  from_page=$(LC_ALL=C.UTF-8 MANWIDTH=200 groff -man -Tascii -P-c -P-b -P-u "$page" 2>/dev/null |
    sed -n '/^OPTIONS/,/^[A-Z]/p' | options_in)
  from_help=$("$program" --help </dev/null | options_in)
  [[ $from_page == "$from_help" ]] ||
    fail "$name: the manual names $(tr '\n' ' ' <<<"$from_page")but --help $(tr '\n' ' ' <<<"$from_help")"
  echo "$name: $(wc -l <<<"$from_page") options in the page and in --help"
done
