#!/usr/bin/env bash
# Installs missing build packages (as root), builds with warnings as errors and
# the address and undefined-behaviour sanitizers, builds the Release build with
# warnings as errors, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
grv_require_packages cmake g++ libncurses-dev libgtest-dev tmux ghostscript

build=${GRV_BUILD_DIR:-build/test}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DGRV_WERROR=ON -DGRV_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)"

# The Release build that scripts/demo.sh and an install use, as clean as the
# sanitizer build, and without GoogleTest.
cmake -S . -B "$build-release" -DCMAKE_BUILD_TYPE=Release -DGRV_WERROR=ON -DGRV_TESTS=OFF >/dev/null
cmake --build "$build-release" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
