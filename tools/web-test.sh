#!/usr/bin/env bash
# The browser test: builds the browser build, checks what it downloads against its budget
# (tools/web-sizes.py), then plays it in headless Chromium with puppeteer-core
# (tests/web/browser-test.mjs). Screenshots go to OUT (default build/web/test).
set -euo pipefail
cd "$(dirname "$0")/.."
page="$(tools/web-build.sh)"
/usr/bin/python3 tools/web-sizes.py "$page"
out="${1:-$PWD/build/web/test}"
# npm's packages are kept beside the web libraries, named after the lock file, so a fresh
# checkout asks the registry only when the lock changes.
lock_hash="$(sha256sum tests/web/package-lock.json | cut -c1-12)"
modules="${XDG_CACHE_HOME:-$HOME/.cache}/skysplit-web/node-$lock_hash"
if [ ! -d "$modules/node_modules/puppeteer-core" ]; then
  rm -rf "$modules" && mkdir -p "$modules"
  cp tests/web/package.json tests/web/package-lock.json "$modules/"
  (cd "$modules" && PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund >&2)
fi
[ -L tests/web/node_modules ] || rm -rf tests/web/node_modules
ln -sfn "$modules/node_modules" tests/web/node_modules
cd tests/web
node browser-test.mjs "$page" "$out"
