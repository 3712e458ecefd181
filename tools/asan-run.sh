#!/usr/bin/env bash
# Builds the asan preset's game tests and runs the ones matching FILTER with the sanitizer
# settings of the long runs, printing only the lines that start with PREFIX and any failure.
#   tools/asan-run.sh FILTER PREFIX      (used by tools/soak.sh and tools/monkey.sh)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
cmake --preset asan >/dev/null
cmake --build --preset asan --target game_tests >/dev/null
# The quarantine of freed blocks would grow to hundreds of MB and hide the game's own memory.
export ASAN_OPTIONS="quarantine_size_mb=1:detect_leaks=1:halt_on_error=1"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
start=$(date +%s)
set +e
build/asan/tests/game_tests --gtest_filter="$1" --gtest_color=no 2>&1 | grep --line-buffered -E "^$2:|Failure|FAILED|ERROR|SUMMARY|after"
status=${PIPESTATUS[0]}
echo "$2: done in $(( $(date +%s) - start )) s under ASan+UBSan, exit $status"
exit "$status"
