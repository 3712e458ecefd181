#!/usr/bin/env bash
# Fuzzes the save reader, the table loader and the template loader with libFuzzer (clang, under
# ASan+UBSan), each from a corpus of the shipped files of its kind, and prints the figures.
#   tools/fuzz.sh            RUNS inputs each (default 1000000)
#   tools/fuzz.sh --seconds N   N seconds each instead (CI: a few)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
cd "$here"
limit=(-runs="${RUNS:-1000000}")
[ "${1:-}" = "--seconds" ] && limit=(-max_total_time="$2")
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz >/dev/null
bin="$here/build/fuzz/tests/fuzz"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Seeds: the shipped templates and tables; for the save reader a real save at each layer (the
# first byte picks it: 0 Base64, 1 cipher, 2 XML), written with the fuzz target's key.
mkdir -p "$work/save" "$work/table" "$work/template" "$work/data"
find assets -name '*.xml' ! -path 'assets/Config/*' -exec cp {} "$work/template/" \;
cp assets/Config/*.xml "$work/table/"
export SKYSPLIT_SAVE_KEY=12345678901234567890123456789012 SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
game="$here/build/release/app/skysplit"
[ -x "$game" ] || game="$here/build/debug/app/skysplit"
if [ -x "$game" ]; then
  "$game" --headless --frames 1 --data-dir "$work/data" 2>/dev/null
  for layer in 0 1; do { printf "\\x0$layer"; cat "$work/data/PlaneData8.dat"; } >"$work/save/layer$layer"; done
  { printf '\x02'; "$game" --dump-save "$work/data/PlaneData8.dat"; } >"$work/save/layer2"
fi
unset SKYSPLIT_SAVE_KEY

status=0
for pair in SaveReaderFuzz:save TableFuzz:table TemplateFuzz:template; do
  target="${pair%%:*}" corpus="$work/${pair#*:}"
  # Tables are read whole at every input: small ones explore as much, far faster.
  extra=()
  [ "$target" = TableFuzz ] && extra=(-max_len=2048)
  if ! "$bin/$target" "${limit[@]}" "${extra[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 "$corpus" \
      >"$work/$target.log" 2>&1; then
    status=1
    echo "fuzz: $target found a fault:" >&2
    tail -40 "$work/$target.log" >&2
    continue
  fi
  runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$')
  secs=$(grep -o 'Done [0-9]* runs in [0-9]* second' "$work/$target.log" | grep -o 'in [0-9]*' | grep -o '[0-9]*')
  cov=$(grep -o 'cov: [0-9]*' "$work/$target.log" | tail -1 | grep -o '[0-9]*')
  echo "fuzz: $target: $runs inputs in ${secs:-?} s, coverage $cov edges, no crash, hang or leak"
done
exit $status
