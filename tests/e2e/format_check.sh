#!/usr/bin/env bash
# Every C++ file is laid out as .clang-format says. Other versions of
# clang-format lay some constructs out differently, so only the version the
# layout was made with is asked.
#
#   format_check.sh SOURCE_DIR
set -euo pipefail
cd "$1"
command -v clang-format >/dev/null || { echo "clang-format is not installed"; exit 77; }
version=$(clang-format --version | grep -oE '[0-9]+\.[0-9]+\.[0-9]+' | head -1)
[[ ${version%%.*} == 14 ]] || { echo "clang-format $version is not version 14"; exit 77; }
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z '*.cpp' '*.h'
else
  find src tests tools bench \( -name '*.cpp' -o -name '*.h' \) -print0
fi | xargs -0 clang-format --dry-run --Werror
