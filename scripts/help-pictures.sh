#!/bin/sh
# Draws the help pages' pictures again from the program's own windows, on
# the sample data, off-screen, into resources/help/images. Run it whenever a
# window that a help page shows has changed, then rebuild: the pictures are
# compiled into the program.
#   scripts/help-pictures.sh [BUILD_DIR] [--shots FOLDER]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
build=$here/build
case "${1:-}" in
"" | --*) ;;
*) build=$1; shift ;;
esac
[ -f "$build/CMakeCache.txt" ] || cmake -S "$here" -B "$build" >/dev/null
nice -n 5 cmake --build "$build" --target quoril-help-pictures -j2
QT_QPA_PLATFORM=offscreen "$build/src/quoril-help-pictures" "$here/resources/help/images" "$@"
