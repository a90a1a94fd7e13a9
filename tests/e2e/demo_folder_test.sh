#!/usr/bin/env bash
# scripts/demo.sh writes the sample family into one folder and reuses it:
# two runs leave one folder and nothing in the temporary directory.
#
#   demo_folder_test.sh SOURCE_DIR BUILD_DIR
set -uo pipefail
source_dir=$1
build=$2
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

run_demo() {  # grv itself refuses to start without a terminal
  TMPDIR=$scratch/tmp GRV_DEMO_BUILD=$build GRV_DEMO_DIR=${1:-} bash "$source_dir/scripts/demo.sh" \
    </dev/null 2>/dev/null | head -1
}
mkdir -p "$scratch/tmp"
family=$scratch/family
first=$(run_demo "$family")
second=$(run_demo "$family")
[[ $first == "sample family in $family" ]] || fail "first run: $first"
[[ $second == "$first" ]] || fail "second run: $second"
[[ -s $family/INDIV2.GRV && -s $family/NAME2.DAT ]] || fail "no converted family in $family"
[[ -z $(ls -A "$scratch/tmp") ]] || fail "left in the temporary directory: $(ls -A "$scratch/tmp")"

# Without GRV_DEMO_DIR: build/demo-family of the checkout, on every run.
first=$(GRV_DEMO_DIR= run_demo)
[[ $first == "sample family in $source_dir/build/demo-family" ]] || fail "default folder: $first"
echo "demo folder reused"
