#!/usr/bin/env bash
# Builds and runs the whole test suite. `./test.sh asan` does the same under ASan+UBSan.
set -euo pipefail
cd "$(dirname "$0")"
preset="${1:-debug}"
tools/bootstrap.sh
cmake --preset "$preset" >/dev/null
cmake --build --preset "$preset"
ctest --preset "$preset" -j "$(nproc)"
