#!/bin/sh
# Every C++ file of the program and its tests is laid out as .clang-format
# says, checked with the clang-format that scripts/install-deps installs.
# Reformat a file with `clang-format -i FILE`.
set -eu
cd "$1"
if ! command -v clang-format >/dev/null 2>&1; then
    echo "clang-format is missing: run scripts/install-deps" >&2
    exit 1
fi
find src tests -type f \( -name '*.cpp' -o -name '*.h' \) -not -path 'tests/fixtures/*' -print0 |
    xargs -0 -n 64 -P "$(nproc)" clang-format --dry-run -Werror
