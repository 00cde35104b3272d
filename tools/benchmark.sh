#!/usr/bin/env bash
# Builds and runs all benchmarks, and prints the table of docs/performance.md. Run it on a quiet machine.
set -euo pipefail
cd "$(dirname "$0")/.."

{ tools/install-packages.sh && cmake --preset release --log-level=WARNING && cmake --build --preset release; } >&2

echo '| Benchmark | Time | Figures |'
echo '|---|---|---|'
for benchmark in build/release/bin/*_benchmark; do
    "$benchmark" --benchmark_format=console --benchmark_color=false 2>/dev/null | awk '
        /ERROR OCCURRED/ { print "| " $1 " | failed | |"; next }
        $3 ~ /^[mun]?s$/ {
            sub(/\/(iterations|manual_time|process_time|real_time).*/, "", $1)
            figures = ""
            for (field = 7; field <= NF; ++field) figures = figures " " $field
            print "| " $1 " | " $2 " " $3 " |" figures " |"
        }'
done
