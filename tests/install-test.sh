#!/usr/bin/env bash
# Installs the build to a temporary prefix, moves the installed tree elsewhere, and plays level 1
# to the win from there, headless: the game must find everything relative to where it now is.
#   tests/install-test.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build="$1" source="$2"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
cmake --install "$build" --prefix "$work/first" >/dev/null
mv "$work/first" "$work/moved"
prefix="$work/moved"
for file in bin/skysplit share/applications/skysplit.desktop share/metainfo/skysplit.metainfo.xml \
            share/icons/hicolor/scalable/apps/skysplit.svg share/skysplit/assets/Config/LevelConfig.xml \
            share/skysplit/cooked/Audio; do
  [ -e "$prefix/$file" ] || { echo "install-test: $file was not installed" >&2; exit 1; }
done
ls "$prefix"/share/skysplit/cooked/Audio/*.wav >/dev/null
mkdir -p "$work/out" "$work/data"
sed "s|\$OUT|$work/out|" "$source/tests/scripts/screens_level1_win.txt" >"$work/level1.txt"
SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy XDG_DATA_DIRS=/nonexistent \
  "$prefix/bin/skysplit" --headless --seed 4 --autoplay --log-level debug --data-dir "$work/data" --script "$work/level1.txt" \
  >/dev/null 2>"$work/err" || { cat "$work/err" >&2; exit 1; }
grep -q "assets from $prefix/share/skysplit/assets" "$work/data/skysplit.log" ||
  { echo "install-test: the moved game did not take its assets from $prefix" >&2; grep "assets from" "$work/data/skysplit.log" >&2; exit 1; }
echo "install-test: installed, moved to $prefix, level 1 played to the win from there"
