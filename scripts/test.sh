#!/usr/bin/env bash
# Installs missing build packages (as root), builds with warnings as errors and
# the address and undefined-behaviour sanitizers, builds the Release build with
# warnings as errors and the fuzz targets with clang, and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/packages.sh
grv_require_packages cmake g++ libncurses-dev libgtest-dev libicu-dev libcairo2-dev libfontconfig-dev zlib1g-dev fonts-dejavu-core \
  tmux ghostscript clang-format \
  poppler-utils libpoppler-glib-dev clang libclang-rt-14-dev dpkg-dev man-db

build=${GRV_BUILD_DIR:-build/test}
jobs=${GRV_JOBS:-$(nproc)}
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Debug -DGRV_WERROR=ON -DGRV_SANITIZE=ON >/dev/null
cmake --build "$build" -j "$jobs"

# The Release build that scripts/demo.sh and an install use, as clean as the
# sanitizer build, and without GoogleTest.
cmake -S . -B "$build-release" -DCMAKE_BUILD_TYPE=Release -DGRV_WERROR=ON -DGRV_TESTS=OFF >/dev/null
cmake --build "$build-release" -j "$jobs"
# The Debian package of that build: what it holds, its fields, the programs
# unpacked and answering.
bash scripts/package_check.sh "$build-release"

# grv and grvprep alone, without the GEDCOM import and the PDF maker (and so
# without ICU, cairo and poppler), as a user who wants only them builds.
cmake -S . -B "$build-minimal" -DCMAKE_BUILD_TYPE=Release -DGRV_WERROR=ON -DGRV_TESTS=OFF -DGRV_GED2PAF=OFF \
  -DGRV_PDF=OFF >/dev/null
cmake --build "$build-minimal" -j "$jobs" --target grv grvprep

# The fuzz targets under clang and libFuzzer, a few seconds each on the seed
# corpus (scripts/fuzz.sh runs them longer).
CC=clang CXX=clang++ cmake -S . -B "$build-fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRV_WERROR=ON \
  -DGRV_SANITIZE=ON -DGRV_FUZZ=ON -DGRV_TESTS=OFF >/dev/null
cmake --build "$build-fuzz" -j "$jobs"
(cd "$build" && ctest --output-on-failure -j "$jobs")
(cd "$build-fuzz" && ctest -L fuzz --output-on-failure -j "$jobs")
