#!/usr/bin/env bash
# Plays level after level through the real screens with the autoplay under the sanitizer build
# and prints the resident memory after each run: no sanitizer report, and the memory flat after
# warm-up (the test fails when the last quarter holds more than the second did, within 4 MB).
#   tools/soak.sh [LEVELS]     (default 200)
set -euo pipefail
SKYSPLIT_SOAK_LEVELS="${1:-200}" exec "$(dirname "$0")/asan-run.sh" 'Soak.*' soak
