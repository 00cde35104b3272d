#!/usr/bin/env bash
# Builds the game and runs it with the given arguments. With --dev in front, it has its development tools.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

program=grumkin-math
if [ "${1:-}" = --dev ]; then
    program=grumkin-math-dev
    shift
fi

"$root/tools/install-packages.sh"
(
    cd "$root"
    [ -f build/release/build.ninja ] || cmake --preset release --log-level=WARNING
    cmake --build --preset release --target "$program"
)
exec "$root/build/release/bin/$program" "$@"
