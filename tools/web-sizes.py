#!/usr/bin/python3
# The browser build's download, raw and compressed (gzip -9, as a web server would send it): the
# files the page needs before the first frame, and later/ (the music, fetched once the game runs).
# Fails when the first download is over its budget, 8 MB compressed.
#   web-sizes.py APP_DIR
import gzip
import os
import sys

FIRST = ['index.html', 'shell.js', 'skysplit.js', 'skysplit.wasm', 'skysplit.data']
BUDGET = 8_000_000


def sizes(path):
    with open(path, 'rb') as f:
        data = f.read()
    return len(data), len(gzip.compress(data, 9))


def row(name, raw, packed):
    print(f'{name:<24} {raw:>12,} {packed:>12,}')


def main():
    app = sys.argv[1]
    missing = [name for name in FIRST if not os.path.exists(os.path.join(app, name))]
    if missing:
        sys.exit(f'web-sizes: {app} has no {", ".join(missing)}: build it first (tools/web-build.sh)')
    print(f'{"file":<24} {"bytes":>12} {"gzip":>12}')
    total = [0, 0]
    for name in FIRST:
        raw, packed = sizes(os.path.join(app, name))
        row(name, raw, packed)
        total = [total[0] + raw, total[1] + packed]
    row('first download', *total)
    later = [0, 0]
    for folder, _, files in os.walk(os.path.join(app, 'later')):
        for name in files:
            later = [a + b for a, b in zip(later, sizes(os.path.join(folder, name)))]
    row('later/ (after the start)', *later)
    if total[1] > BUDGET:
        sys.exit(f'web-sizes: the first download is {total[1]:,} bytes compressed, over its budget of {BUDGET:,}')


if __name__ == '__main__':
    main()
