#!/usr/bin/env bash
# Builds grv, writes the bundled sample family into the demo folder,
# converts it with grvprep and starts grv there. Arguments go to grv.
#
# The Release build is build/demo of this checkout; GRV_DEMO_BUILD names
# another build tree to take the programs from as it stands. The family goes
# to build/demo-family of this checkout, the same folder on every run, or to
# $GRV_DEMO_DIR when that is set.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

if [[ -n ${GRV_DEMO_BUILD:-} ]]; then
  build=$GRV_DEMO_BUILD
else
  source "$root/scripts/packages.sh"
  grv_require_packages cmake g++ libncurses-dev libicu-dev
  build="$root/build/demo"
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release -DGRV_TESTS=OFF >/dev/null
  cmake --build "$build" -j "$(nproc)" --target grv grvprep ged2paf make_sample_family >/dev/null
fi

family=${GRV_DEMO_DIR:-$root/build/demo-family}
mkdir -p "$family"
"$build/tools/make_sample_family" "$family"
printf '%s\n' "$family" | "$build/src/grvprep/grvprep" >/dev/null
echo "sample family in $family"
echo "programs in $build/src/mainscreen/grv and $build/src/grvprep/grvprep"
cd "$family"
exec "$build/src/mainscreen/grv" "$@"
