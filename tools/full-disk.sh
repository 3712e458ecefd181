#!/usr/bin/env bash
# Plays with the data directory on a full disk: a tiny tmpfs (needs root) holding a good save,
# then filled to the last byte. The notice must say the disk is full, the game must play on and
# the save must stay byte for byte as it was.
#   tools/full-disk.sh [BINARY]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
bin="${1:-$here/build/release/app/skysplit}"
[ "$(id -u)" = 0 ] || { echo "full-disk: needs root to mount a small tmpfs" >&2; exit 2; }
work="$(mktemp -d)"
data="$work/data"
mkdir -p "$data"
mount -t tmpfs -o size=64k tmpfs "$data"
trap 'umount "$data"; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy

"$bin" --headless --frames 1 --data-dir "$data" 2>/dev/null
cp "$data/PlaneData8.dat" "$work/before.dat"
dd if=/dev/zero of="$data/fill" bs=1k count=128 2>/dev/null || true
cat >"$work/script.txt" <<'SCRIPT'
wait 1.5
click Canvas/View_loginReward/panel/bt_close
click Canvas/View_main/startObj
expect God leveling true
frames 2
expect Canvas/SaveNotice shown 1
expect Canvas/SaveNotice reason "The disk is full. You can play on; this session will not be kept."
wait 90
expect God levelSettle 1
expect Canvas/View_over active true
expect Canvas/SaveNotice shown 1
click Canvas/View_over/panel/bt_get
wait 3
expect Canvas/View_main active true
expect Canvas/SaveNotice shown 1
SCRIPT
"$bin" --headless --autoplay --lang en --data-dir "$data" --script "$work/script.txt" 2>"$work/err" ||
  { cat "$work/err" >&2; echo "full-disk: the run failed" >&2; exit 1; }
cmp -s "$work/before.dat" "$data/PlaneData8.dat" || { echo "full-disk: the save changed" >&2; exit 1; }
[ ! -e "$data/PlaneData8.dat.tmp" ] || { echo "full-disk: a temporary was left" >&2; exit 1; }
echo "full-disk: told once that the disk is full ($(grep -c 'could not be saved' "$work/err") failed saves logged)," \
  "played on, the save byte-identical"
