#!/usr/bin/env bash
# Builds Quoril and runs the benchmarks: each sample size (demo, large,
# limit) is written once into a temporary directory, then the start-up load
# is measured beside the raw read of the same files, and the per-row
# queries on the loaded data. Extra arguments go to the benchmark program
# (e.g. --benchmark_filter=demo).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$repo/scripts/install-deps.sh"
bash "$repo/scripts/build.sh"
exec "${QUORIL_BUILD_DIR:-$repo/build}/bench/quoril-bench" "$@"
