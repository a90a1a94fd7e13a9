#!/usr/bin/env bash
# Every link between the project's pages resolves: README.md, ARCHITECTURE.md
# and docs/*.md link to files that are there (pictures included) and to
# headings that are there (GitHub's anchors: lower case, blanks as hyphens,
# punctuation left out).
#
#   links_test.sh SOURCE_DIR
set -uo pipefail
cd "$1"
failed=0
anchors_of() {  # the anchors of a page's headings
  grep -E '^#{1,6} ' "$1" | sed -E 's/^#+ +//' | tr '[:upper:]' '[:lower:]' |
    sed -E 's/[^a-z0-9 _-]//g; s/ /-/g'
}
pages=(README.md ARCHITECTURE.md docs/*.md)
for page in "${pages[@]}"; do
  [[ -f $page ]] || continue
  folder=$(dirname "$page")
  # Inline links and pictures: ](target), leaving out web addresses.
  while IFS= read -r target; do
    [[ $target =~ ^(https?|mailto): ]] && continue
    file=${target%%#*}
    anchor=${target#"$file"}
    anchor=${anchor#\#}
    if [[ -n $file ]]; then
      path=$folder/$file
      [[ -e $path ]] || { echo "FAIL: $page links to $target: no such file" >&2; failed=1; continue; }
    else
      path=$page
    fi
    if [[ -n $anchor && $path == *.md ]]; then
      anchors_of "$path" | grep -qxF -- "$anchor" ||
        { echo "FAIL: $page links to $target: no such heading" >&2; failed=1; }
    fi
  done < <(grep -oE '\]\([^) ]+\)' "$page" | sed -E 's/^\]\(//; s/\)$//')
done
((failed == 0)) && echo "links of ${#pages[@]} pages resolve"
exit "$failed"
