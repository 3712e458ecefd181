#!/usr/bin/python3
# The browser build's copy of the cooked assets, made small for the first download: pictures the
# atlas pages hold are left out (the game draws them from their page), and sounds are made mono
# at 22,050 Hz (a phone's speaker loses nothing a quarter of the bytes would keep).
#   web-pack.py COOKED OUT
import warnings

with warnings.catch_warnings():
    warnings.simplefilter('ignore', DeprecationWarning)
    import audioop
import os
import shutil
import sys
import wave

RATE = 22050


def small_wave(source, target):
    with wave.open(source, 'rb') as w:
        channels, width, rate, frames = w.getnchannels(), w.getsampwidth(), w.getframerate(), w.readframes(w.getnframes())
    if channels == 2:
        frames = audioop.tomono(frames, width, 0.5, 0.5)
    if rate > RATE:
        frames, _ = audioop.ratecv(frames, width, 1, rate, RATE, None)
        rate = RATE
    with wave.open(target, 'wb') as w:
        w.setnchannels(1)
        w.setsampwidth(width)
        w.setframerate(rate)
        w.writeframes(frames)


def main():
    cooked, out = sys.argv[1], sys.argv[2]
    in_atlas = set()
    index = os.path.join(cooked, 'Atlas', 'Index.txt')
    if os.path.exists(index):
        with open(index, encoding='utf-8') as f:
            in_atlas = {line.split()[0] + '.png' for line in f if line.strip()}
    for folder, _, files in os.walk(cooked):
        relative = os.path.relpath(folder, cooked)
        os.makedirs(os.path.join(out, relative), exist_ok=True)
        for name in files:
            path = os.path.normpath(os.path.join(relative, name))
            source, target = os.path.join(folder, name), os.path.join(out, path)
            # Up to date stays untouched, so the pack links again only when something changed.
            if path in in_atlas or (os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source)):
                continue
            if name.endswith('.wav'):
                small_wave(source, target)
            else:
                shutil.copy2(source, target)


if __name__ == '__main__':
    main()
