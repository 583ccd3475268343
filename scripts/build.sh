#!/usr/bin/env bash
# Configures and builds Quoril into <repository>/build (or $QUORIL_BUILD_DIR).
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUORIL_BUILD_DIR:-$repo/build}"
# A new build tree uses Ninja when it is installed: it keeps both cores busy
# across targets, where make waits for each library to link before compiling
# what depends on it. A tree made earlier keeps its own generator.
generator=()
if [ ! -f "$build/CMakeCache.txt" ] && command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
cmake -S "$repo" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build" --parallel "$(nproc)"
