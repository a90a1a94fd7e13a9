#!/usr/bin/env bash
# Builds grv, writes the bundled sample family into a scratch directory,
# converts it with grvprep and starts grv there. Arguments go to grv.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
grv_require_packages cmake g++ libncurses-dev libgtest-dev libicu-dev

build="$root/build/demo"
cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" -j "$(nproc)" --target grv grvprep ged2paf make_sample_family >/dev/null

family=${GRV_DEMO_DIR:-$(mktemp -d -t grv-demo.XXXXXX)}
mkdir -p "$family"
"$build/tools/make_sample_family" "$family"
printf '%s\n' "$family" | "$build/src/grvprep/grvprep" >/dev/null
echo "sample family in $family"
cd "$family"
exec "$build/src/mainscreen/grv" "$@"
