#!/usr/bin/env bash
# Builds the fuzz targets with clang and libFuzzer and runs each of them for
# a longer time than the tests do, all at once.
#
#   scripts/fuzz.sh [seconds per target, default 300] [target ...]
#
# New inputs are kept in BUILD/tests/fuzz/found/<target>; an input that breaks
# a target is written to BUILD/tests/fuzz/crash-* (replay it with the target
# and the file name). To keep a finding as a regression case, copy it into
# tests/fuzz/corpus/<target>/.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
grv_require_packages cmake clang libclang-rt-14-dev libncurses-dev libicu-dev libcairo2-dev libfontconfig-dev zlib1g-dev \
  libpoppler-glib-dev

seconds=${1:-300}
shift || true
build=${GRV_FUZZ_BUILD_DIR:-build/fuzz}
CC=clang CXX=clang++ cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRV_WERROR=ON \
  -DGRV_SANITIZE=ON -DGRV_FUZZ=ON -DGRV_TESTS=OFF >/dev/null
cmake --build "$build" -j "${GRV_JOBS:-8}"

targets=("$@")
if ((${#targets[@]} == 0)); then
  for corpus in tests/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
fi
fuzz_dir=$build/tests/fuzz
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$fuzz_dir/found/$t"
  (cd "$fuzz_dir" && "./fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
     "found/$t" "$OLDPWD/tests/fuzz/corpus/$t" >"$t.log" 2>&1) &
  pids+=($!)
done
status=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "${targets[$i]}: nothing found ($(grep -o 'cov: [0-9]*' "$fuzz_dir/${targets[$i]}.log" | tail -1))"
  else
    echo "${targets[$i]}: FAILED, see $fuzz_dir/${targets[$i]}.log"
    status=1
  fi
done
exit $status
