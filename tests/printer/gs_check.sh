#!/usr/bin/env bash
# Runs printer output through Ghostscript behind the DOSfont prologue.
#   gs_check.sh FILE PAGES [TEXT...]
# Passes when Ghostscript finishes without a PostScript error, the job gives
# PAGES pages and every TEXT appears in the extracted page text. Exits 77
# (skipped) when Ghostscript is not installed.
set -u
here=$(cd "$(dirname "$0")" && pwd)
if (($# < 2)); then
  echo "usage: gs_check.sh FILE PAGES [TEXT...]" >&2
  exit 2
fi
file=$1
pages=$2
shift 2
if ! command -v gs >/dev/null 2>&1; then
  echo "gs_check.sh: ghostscript is not installed; skipped"
  exit 77
fi
if [[ ! -r $file ]]; then
  echo "gs_check.sh: cannot read $file" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cat "$here/dosfont_prologue.ps" "$file" >"$work/job.ps"
gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=txtwrite -sOutputFile="$work/page-%03d.txt" \
  "$work/job.ps" >"$work/log" 2>&1
rc=$?
if ((rc != 0)) || grep -q 'Error' "$work/log"; then
  echo "gs_check.sh: Ghostscript failed on $file (exit $rc):"
  cat "$work/log"
  exit 1
fi

shopt -s nullglob
got=("$work"/page-*.txt)
if ((${#got[@]} != pages)); then
  echo "gs_check.sh: $file gave ${#got[@]} pages, expected $pages"
  exit 1
fi
for text in "$@"; do
  if ! cat "${got[@]}" | grep -qF -- "$text"; then
    echo "gs_check.sh: \"$text\" is not on the printed pages; they hold:"
    cat "${got[@]}"
    exit 1
  fi
done
echo "gs_check.sh: $file: $pages pages, no PostScript error"
