#!/usr/bin/env bash
# Builds everything and runs all tests, in a release build and under ASan and UBSan. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh
for preset in release sanitize; do
    cmake --preset "$preset" --log-level=WARNING
    cmake --build --preset "$preset"
    ctest --preset "$preset" --parallel "$(nproc)" "$@"
done
