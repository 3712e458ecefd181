#!/usr/bin/env bash
# Builds the browser build (and what it needs first: the web libraries, the cooked art and sounds
# of a desktop release build), then prints the folder that holds the page.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/bootstrap.sh >&2
libs="$(tools/web-libs.sh)"
# The cooking tools run on this machine, so the art and sounds come from the desktop build.
[ -f build/release/CMakeCache.txt ] || cmake --preset release >&2
cmake --build build/release --target cook_assets >&2
export SKYSPLIT_WEB_LIBS="$libs"
# Debian's emscripten runs its optimiser with node and finds its modules here.
export NODE_PATH="${NODE_PATH:-/usr/share/nodejs}"
cmake --preset web >&2
cmake --build build/web >&2
echo "$PWD/build/web/app"
