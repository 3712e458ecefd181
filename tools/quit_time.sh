#!/usr/bin/env bash
# How long the game takes to close: starts it in a window (under `xvfb-run -a` without a display),
# lets a level play, asks it to close as the window's close button does (SIGTERM becomes SDL's quit
# event), and prints the seconds until the process is gone and whether the record was saved after
# the request. Usage: tools/quit_time.sh [BUILD_DIR] [game options...]
set -euo pipefail
build="${1:-build/release}"
shift || true
dir="$(mktemp -d)"
trap 'rm -rf "$dir"' EXIT
"$build/app/skysplit" --window 540x960 --level 8 --autoplay --data-dir "$dir" "$@" >"$dir/out.txt" 2>&1 &
pid=$!
sleep 6
asked=$(date +%s.%N)
kill -TERM "$pid"
while kill -0 "$pid" 2>/dev/null; do sleep 0.005; done
gone=$(date +%s.%N)
saved=$(stat -c %.9Y "$dir/PlaneData8.dat" 2>/dev/null || echo 0)
awk -v a="$asked" -v g="$gone" -v s="$saved" \
  'BEGIN { printf "closed in %.3f s; the record saved %s the request\n", g - a, (s >= a ? "after" : "NOT after") }'
