#!/usr/bin/env bash
# Builds the tests with AddressSanitizer and UndefinedBehaviorSanitizer into
# <repository>/build-sanitize and runs them; any sanitizer report fails.
set -euo pipefail
repo="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$repo/scripts/install-deps.sh"
export QUORIL_BUILD_DIR="${QUORIL_SANITIZE_BUILD_DIR:-$repo/build-sanitize}"
bash "$repo/scripts/build.sh" -DQUORIL_SANITIZE=ON -DQUORIL_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=Debug
cd "$QUORIL_BUILD_DIR"
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1"
export LSAN_OPTIONS="suppressions=$repo/scripts/lsan.supp:print_suppressions=0"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure --parallel "$(nproc)"
