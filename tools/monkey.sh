#!/usr/bin/env bash
# A seeded random finger over every screen for MINUTES of game time (default 30) from a first
# launch and again from an advanced record with the reward activity open, under the
# sanitizer build: taps on every raycast target drawn, free areas and drags, with the states the
# game forbids checked after every touch. Prints the touches, the targets and the screens seen.
#   tools/monkey.sh [MINUTES] [SEED]
set -euo pipefail
SKYSPLIT_MONKEY_MINUTES="${1:-30}" SKYSPLIT_MONKEY_SEED="${2:-1}" exec "$(dirname "$0")/asan-run.sh" 'Monkey.*' monkey
