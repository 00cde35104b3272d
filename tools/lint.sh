#!/usr/bin/env bash
# Checks formatting and runs clang-tidy. Needs a configured release build.
set -euo pipefail
cd "$(dirname "$0")/.."

git ls-files -z '*.h' '*.cpp' | xargs -0 clang-format-19 --dry-run --Werror

# The largest units go first, so that no core is left with a long one at the end.
sed -n 's/^ *"file": "\(.*\)",\?$/\1/p' build/release/compile_commands.json | xargs -d '\n' ls -S |
    xargs -d '\n' -n 1 -P "$(nproc)" clang-tidy-19 -p build/release --config-file=.clang-tidy --quiet 2>&1 |
    { grep -v 'warnings\? generated' || true; }
echo "Formatting and clang-tidy are clean."
