#!/usr/bin/env bash
# Builds the browser build (and what it needs first: the web libraries, the cooked art and sounds
# of a desktop build of its own in build/web-host), then prints the folder that holds the page.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh >&2
libs="$(tools/web-libs.sh)"
# The cooking tools run on this machine, so the art and sounds come from a desktop build (its own,
# so the desktop presets' folders hold only what their commands built).
[ -f build/web-host/CMakeCache.txt ] ||
  cmake -S . -B build/web-host -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKYSPLIT_BENCH=OFF >&2
cmake --build build/web-host --target cook_assets >&2
# The browser's copy: without the pictures the atlas holds, sounds mono at 22 kHz in Ogg, the
# music apart (the page fetches it after the start).
/usr/bin/python3 tools/web-pack.py build/web-host/cooked assets/Audio build/web-host/web-pack build/web-host/web-later
export SKYSPLIT_WEB_LIBS="$libs"
# Debian's emscripten runs its optimiser with node and finds its modules here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
cmake --preset web -DSKYSPLIT_WEB_COOKED="$PWD/build/web-host/web-pack" -DSKYSPLIT_WEB_LATER="$PWD/build/web-host/web-later" >&2
cmake --build build/web >&2
echo "$PWD/build/web/app"
