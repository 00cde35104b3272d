#!/usr/bin/env bash
# Builds and runs all benchmarks, and prints the table of docs/performance.md with the machine and its load. Run it on a
# quiet machine. Their own output goes to standard error; GRUMKIN_BUILD_JOBS limits the clean build's parallel jobs.
set -euo pipefail
cd "$(dirname "$0")/.."

{ tools/install-packages.sh && cmake --preset release --log-level=WARNING && cmake --build --preset release; } >&2

results=$(mktemp -d)
trap 'rm -rf "$results"' EXIT
load_before=$(cut -d' ' -f1-3 /proc/loadavg)
for benchmark in build/release/bin/*_benchmark; do
    name=$(basename "$benchmark" _benchmark)
    "$benchmark" --benchmark_color=false --benchmark_out="$results/$name.json" --benchmark_out_format=json >&2 || true
done

cpu=$(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -1)
memory=$(awk '/MemTotal/ { printf "%.0f GiB", $2 / 1048576 }' /proc/meminfo)
mesa=$(dpkg-query -W -f='${Version}' libgl1-mesa-dri 2>/dev/null || echo unknown)
echo "Measured on $cpu, $(nproc) cores, $memory, software GL from Mesa $mesa (llvmpipe)."
echo "Load average (1, 5, 15 minutes): $load_before before, $(cut -d' ' -f1-3 /proc/loadavg) after."
echo
python3 tools/benchmark_table.py "$results"
