#!/usr/bin/env bash
# Builds the browser build if needed, then serves it on 127.0.0.1 (PORT, default 8080).
# Settings go in the address, as on the command line: http://127.0.0.1:8080/?level=5&autoplay=1
set -euo pipefail
cd "$(dirname "$0")"
page="$(tools/web-build.sh)"
port="${PORT:-8080}"
echo "Skysplit in the browser: http://127.0.0.1:$port/  (Ctrl-C stops the server)"
exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page"
