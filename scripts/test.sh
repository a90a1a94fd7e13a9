#!/usr/bin/env bash
# Installs missing build packages (as root), builds with warnings as errors and
# the address and undefined-behaviour sanitizers, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
grv_require_packages cmake g++ libncurses-dev libgtest-dev libicu-dev tmux ghostscript poppler-utils

build=${GRV_BUILD_DIR:-build/test}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DGRV_WERROR=ON -DGRV_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$(nproc)"
cd "$build"
ctest --output-on-failure -j "$(nproc)"
