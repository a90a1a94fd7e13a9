#!/usr/bin/env bash
# What the programs answer to --help and --version: each says what it names
# and exits 0; a wrong argument to grvprep gets the usage on stderr and exit
# status 2.
#
#   arguments_test.sh GRV GRVPREP VERSION [GED2PAF GRVPDF]
set -uo pipefail
grv=$1
grvprep=$2
version=$3
ged2paf=${4:-}
grvpdf=${5:-}
failed=0
check() {  # description, expected status, actual status, expected stdout, actual stdout
  if [[ $2 != "$3" || $4 != "$5" ]]; then
    echo "FAIL: $1: status $3 (want $2), output:" >&2
    printf '%s\n' "$5" >&2
    failed=1
  fi
}
out=$("$grv" --version </dev/null); check "grv --version" 0 $? "grv $version" "$out"
out=$("$grvprep" --version </dev/null); check "grvprep --version" 0 $? "grvprep $version" "$out"
for program in "$ged2paf" "$grvpdf"; do
  [[ -n $program ]] || continue
  name=$(basename "$program")
  out=$("$program" --version </dev/null); check "$name --version" 0 $? "$name $version" "$out"
  out=$("$program" --help </dev/null); status=$?
  check "$name --help" 0 $status "usage: $name" "$(head -1 <<<"$out" | cut -d' ' -f1-2)"
done
out=$("$grv" --help </dev/null); status=$?
check "grv --help" 0 $status "usage: grv [/M] [/C] [/S] [/NOS]" "$(head -1 <<<"$out")"
out=$("$grvprep" --help </dev/null); status=$?
check "grvprep --help" 0 $status "usage: grvprep" "$(head -1 <<<"$out")"
[[ $out == *"Enter path"* ]] && { echo "FAIL: grvprep --help prompts" >&2; failed=1; }

for arg in /tmp -x --helpme; do
  err=$("$grvprep" "$arg" </dev/null 2>&1 >/dev/null); status=$?
  out=$("$grvprep" "$arg" </dev/null 2>/dev/null)
  check "grvprep $arg (stdout)" 2 $status "" "$out"
  check "grvprep $arg (stderr)" 2 $status "grvprep: unknown argument $arg" "$(head -1 <<<"$err")"
  [[ $err == *"usage: grvprep"* ]] || { echo "FAIL: no usage for grvprep $arg" >&2; failed=1; }
done
exit $failed
