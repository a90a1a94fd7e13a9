#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there: the
# two programs in PREFIX/bin and the shipped data in PREFIX/share/grv, the
# sample family converted and ready for grv.
#
#   install_test.sh BUILD_DIR
set -euo pipefail
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
fail() { echo "FAIL: $*" >&2; exit 1; }
for f in bin/grv bin/grvprep; do
  [[ -x $prefix/$f ]] || fail "$f is not installed"
done
if [[ -x $build/src/gedcom/ged2paf ]]; then
  [[ -x $prefix/bin/ged2paf ]] || fail "bin/ged2paf is not installed"
fi
if [[ -x $build/src/grvpdf/grvpdf ]]; then
  [[ -x $prefix/bin/grvpdf && -s $prefix/share/grv/dosfont.ps ]] || fail "grvpdf or its dosfont.ps is not installed"
  [[ ! -e $prefix/bin/dosfont.ps ]] || fail "dosfont.ps is installed among the programs"
fi
for f in share/grv/sample-family/INDIV2.DAT share/grv/sample-family/MARR2.DAT \
         share/grv/sample-family/NAME2.DAT share/grv/sample-family/INDIV2.GRV; do
  [[ -s $prefix/$f ]] || fail "$f is not installed"
done
[[ -z $(find "$prefix/share/grv/sample-family" -name '.*' -type f) ]] || fail "hidden files in the sample family"
# The manual pages and the bash completion, for each program installed.
for program in grv grvprep ged2paf grvpdf; do
  [[ -x $prefix/bin/$program ]] || continue
  [[ -s $prefix/share/man/man1/$program.1 ]] || fail "no manual page for $program"
  [[ -s $prefix/share/bash-completion/completions/$program ]] || fail "no bash completion for $program"
  if command -v man >/dev/null; then
    man -M "$prefix/share/man" -w "$program" >/dev/null 2>&1 || fail "man finds no page for $program"
  fi
done
# The installed person file is what the installed grvprep makes of the data.
copy=$prefix/copy
cp -r "$prefix/share/grv/sample-family" "$copy"
printf '%s\n' "$copy" | "$prefix/bin/grvprep" >/dev/null
cmp "$copy/INDIV2.GRV" "$prefix/share/grv/sample-family/INDIV2.GRV" || fail "the sample person file differs"

# A tree built for some programs alone, as scripts/demo.sh builds build/demo,
# has not written the sample family yet: the install writes it first.
rm -rf "$build/sample-family"
second=$prefix/second
cmake --install "$build" --prefix "$second" >/dev/null || fail "the install failed without the sample family built"
cmp "$second/share/grv/sample-family/INDIV2.GRV" "$prefix/share/grv/sample-family/INDIV2.GRV" ||
  fail "the sample family written by the install differs"
echo "installed into $prefix"
