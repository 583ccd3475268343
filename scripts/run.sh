#!/usr/bin/env bash
# Installs what is missing, builds, and starts Quoril on the data files of
# the current directory.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$repo/scripts/install-deps.sh"
bash "$repo/scripts/build.sh"
exec "${QUORIL_BUILD_DIR:-$repo/build}/src/quoril" "$@"
