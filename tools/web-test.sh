#!/usr/bin/env bash
# The browser test: builds the browser build, then plays it in headless Chromium with
# puppeteer-core (tests/web/browser-test.mjs). Screenshots go to OUT (default build/web/test).
set -euo pipefail
cd "$(dirname "$0")/.."
page="$(tools/web-build.sh)"
out="${1:-$PWD/build/web/test}"
cd tests/web
[ -d node_modules/puppeteer-core ] || PUPPETEER_SKIP_DOWNLOAD=1 npm ci --no-audit --no-fund
node browser-test.mjs "$page" "$out"
