#!/usr/bin/env bash
# Builds and runs the whole test suite. `./test.sh asan` does the same under ASan+UBSan.
set -euo pipefail
cd "$(dirname "$0")"
preset="${1:-debug}"
tools/bootstrap.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"

# A few seconds of each fuzz target (tools/fuzz.sh runs a million inputs each).
if [ "$preset" = debug ] && command -v clang++ >/dev/null; then
  tools/fuzz.sh --seconds "${FUZZ_SECONDS:-3}"
fi
