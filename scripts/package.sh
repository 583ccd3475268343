#!/usr/bin/env bash
# Builds Quoril and makes the Debian package quoril_<version>_<arch>.deb
# (cpack -G DEB) in the build directory, <repository>/build or
# $QUORIL_BUILD_DIR; it prints the package's path.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUORIL_BUILD_DIR:-$repo/build}"
bash "$repo/scripts/install-deps.sh"
bash "$repo/scripts/build.sh"
cd "$build"
cpack -G DEB | sed -n 's/^CPack: - package: \(.*\) generated\.$/\1/p'
