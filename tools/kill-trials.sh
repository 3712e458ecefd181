#!/usr/bin/env bash
# Kills the game with SIGKILL at random moments of a storm of saves, again and again, and checks
# after each kill that the save deciphers to a whole record the game would load and that the
# next start leaves no temporary beside it.
#   tools/kill-trials.sh [BINARY]      TRIALS=N (default 1000), SAVES=N per storm (default 1000)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bin="${1:-$here/build/release/app/skysplit}"
trials="${TRIALS:-1000}"
saves="${SAVES:-1000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
data="$work/data"
save="$data/PlaneData8.dat"
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

fail() { echo "kill-trials: trial $1: $2" >&2; exit 1; }

# A whole record: deciphers, is XML that ends with its root, and the game would load it.
check_save() {
  local out err
  out="$("$bin" --dump-save "$save" 2>"$work/dump.err")" || fail "$1" "the save does not decipher: $(cat "$work/dump.err")"
  err="$(cat "$work/dump.err")"
  [ -z "$err" ] || fail "$1" "$err"
  [[ "$out" == *"</GameData>" ]] || fail "$1" "the record is cut off"
}

# One storm untouched, less a run without one, gives the storm's length: kills land anywhere from
# its first save to its last.
mkdir -p "$data"
run_ms() {
  local start=$(date +%s%N)
  "$bin" --headless --frames 0 --data-dir "$data" --save-storm "$1" 2>"$work/storm.err"
  echo $(( ($(date +%s%N) - start) / 1000000 ))
}
storm_ms=$(( $(run_ms "$saves") - $(run_ms 0) ))
[ "$storm_ms" -gt 0 ] || storm_ms=1
check_save 0

left=0 killed_in_storm=0
for ((trial = 1; trial <= trials; trial++)); do
  rm -f "$work/storm.err"
  "$bin" --headless --frames 0 --data-dir "$data" --save-storm "$saves" 2>"$work/storm.err" &
  pid=$!
  # Wait for the storm to begin (the boot's time varies), then kill somewhere inside it.
  for ((i = 0; i < 2000; i++)); do grep -q "save storm:" "$work/storm.err" 2>/dev/null && break; sleep 0.005; done
  sleep "$(awk -v ms="$storm_ms" -v r="$RANDOM" 'BEGIN { printf "%.3f", ms * r / 32768 / 1000 }')"
  kill -KILL "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
  grep -q "save storm: done" "$work/storm.err" || killed_in_storm=$((killed_in_storm + 1))
  check_save "$trial"
  [ -e "$save.tmp" ] && left=$((left + 1))
  "$bin" --headless --frames 1 --data-dir "$data" 2>/dev/null || fail "$trial" "the next start failed"
  [ ! -e "$save.tmp" ] || fail "$trial" "the next start left $save.tmp"
  check_save "$trial"
done
echo "kill-trials: $trials kills ($killed_in_storm inside a storm of $saves saves lasting ${storm_ms} ms);" \
  "every save deciphered to a whole record; $left kills left a temporary, every next start removed it"
