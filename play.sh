#!/usr/bin/env bash
# Builds the game and runs it with the given arguments.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

"$root/tools/install-packages.sh"
echo "There is no game to play yet."
