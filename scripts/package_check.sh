#!/usr/bin/env bash
# Makes the Debian package from a Release build tree and checks it: what it
# holds (dpkg-deb -c), its fields (dpkg-deb -I), and the programs unpacked
# into a folder of their own (dpkg -x) answering --version, their manual
# pages found by man.
#
#   scripts/package_check.sh RELEASE_BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
fail() { echo "package_check: $*" >&2; exit 1; }
(cd "$build" && cpack -G DEB >"$build/cpack.log" 2>&1) || { cat "$build/cpack.log" >&2; fail "cpack failed"; }
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
deb=$build/grv_${version}_$(dpkg --print-architecture).deb
[[ -s $deb ]] || fail "no package $deb"

contents=$(dpkg-deb -c "$deb")
for path in usr/bin/grv usr/bin/grvprep usr/bin/ged2paf usr/bin/grvpdf usr/share/grv/dosfont.ps \
  usr/share/grv/sample-family/INDIV2.GRV usr/share/grv/sample-family/NAME2.DAT \
  usr/share/man/man1/grv.1 usr/share/man/man1/grvprep.1 usr/share/man/man1/ged2paf.1 usr/share/man/man1/grvpdf.1 \
  usr/share/bash-completion/completions/grv usr/share/bash-completion/completions/grvpdf; do
  grep -q " \./$path\$" <<<"$contents" || fail "the package lacks /$path"
done
grep -q "/usr/bin/make_sample_family\|/usr/bin/print_by_keys\|/usr/lib" <<<"$contents" &&
  fail "the package holds more than the programs and their data"

info=$(dpkg-deb -I "$deb")
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[[ $(field Package) == grv && $(field Version) == "$version" ]] || fail "package or version: $(field Package) $(field Version)"
for needed in fonts-dejavu-core libncursesw6 libicu libcairo2 libpoppler-glib libstdc++6; do
  grep -q "$needed" <<<"$(field Depends)" || fail "Depends lacks $needed: $(field Depends)"
done
[[ $(field Recommends) == ghostscript ]] || fail "Recommends: $(field Recommends)"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg -x "$deb" "$unpacked"
for program in grv grvprep ged2paf grvpdf; do
  said=$("$unpacked/usr/bin/$program" --version) || fail "$program --version failed"
  [[ $said == "$program $version" ]] || fail "$program --version says: $said"
done
if command -v man >/dev/null; then
  for program in grv grvprep ged2paf grvpdf; do
    man -M "$unpacked/usr/share/man" -w "$program" >/dev/null 2>&1 || fail "man finds no page for $program"
  done
fi
echo "package $(basename "$deb"): $(wc -l <<<"$contents") entries, the programs answer, the pages are found"
