#!/usr/bin/env bash
# Builds the game (release) when needed and plays it. Any arguments go to the game.
set -euo pipefail
cd "$(dirname "$0")"
tools/bootstrap.sh
cmake --preset release >/dev/null
cmake --build --preset release --target skysplit 2>&1 | tail -n 3
exec build/release/app/skysplit "$@"
