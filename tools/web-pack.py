#!/usr/bin/python3
# The browser build's copy of the cooked assets, made small for the first download: pictures the
# atlas pages hold are left out (the game draws them from their page), and sounds are made mono
# at 22,050 Hz (a phone's speaker loses nothing a quarter of the bytes would keep) and stored as
# Ogg Vorbis, about a tenth of the WAV, where that is smaller (a clip of a few hundred
# milliseconds stays WAV: Vorbis's headers alone outweigh it). The game loads NAME.ogg or
# NAME.wav alike, so the names stay as they were.
#
# The music (a recipe in RECIPES that starts with `music`) is not in the pack: it goes to LATER,
# which the page fetches once the game runs, and the pack's later.txt names it, so the game
# waits for it instead of missing it.
#   web-pack.py COOKED RECIPES OUT LATER
import warnings

with warnings.catch_warnings():
    warnings.simplefilter('ignore', DeprecationWarning)
    import audioop
import os
import shutil
import subprocess
import sys
import wave

RATE = 22050
# Vorbis quality (-1 to 10): 4 keeps the synthesised square and saw waves' edges.
QUALITY = 4
LIST = 'later.txt'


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


def packed_sound(source, target_wav, ogg_always):
    """NAME.ogg beside target_wav, or NAME.wav where that is smaller (unless ogg_always); the
    name it was written to."""
    target_ogg = target_wav[:-len('.wav')] + '.ogg'
    small_wave(source, target_wav)
    # A fixed stream serial number: the same sound packs to the same bytes.
    command = ['oggenc', '--quiet', '--quality', str(QUALITY), '--serial', '1', '--output', target_ogg, target_wav]
    try:
        subprocess.run(command, check=True)
    except FileNotFoundError:
        sys.exit('web-pack: oggenc is missing (Debian\'s vorbis-tools, listed in tools/web-packages.txt)')
    except subprocess.CalledProcessError as error:
        sys.exit(f'web-pack: oggenc failed on {source} (exit {error.returncode})')
    keep_ogg = ogg_always or os.path.getsize(target_ogg) < os.path.getsize(target_wav)
    os.remove(target_wav if keep_ogg else target_ogg)
    return target_ogg if keep_ogg else target_wav


def is_music(recipes, name):
    """Whether the cooked sound `name` comes from a music recipe (its first word is `music`)."""
    recipe = os.path.join(recipes, name[:-len('.wav')] + '.sfx')
    if not os.path.exists(recipe):
        return False
    with open(recipe, encoding='utf-8') as f:
        for line in f:
            words = line.split('#', 1)[0].split()
            if words:
                return words[0] == 'music'
    return False


def up_to_date(source, targets):
    # A change to this packer redoes its output too.
    newest = max(os.path.getmtime(source), os.path.getmtime(__file__))
    for target in targets:
        if os.path.exists(target) and os.path.getmtime(target) >= newest:
            return target
    return None


def prune(folder, kept):
    """Removes what an earlier run left in folder that this one did not make (a file that moved
    between the pack and the later folder, or is gone from the cooked assets)."""
    for parent, _, files in os.walk(folder):
        for name in files:
            path = os.path.join(parent, name)
            if path not in kept:
                os.remove(path)


def main():
    if len(sys.argv) != 5:
        sys.exit('usage: web-pack.py COOKED RECIPES OUT LATER')
    cooked, recipes, out, later = sys.argv[1:]
    in_atlas = set()
    index = os.path.join(cooked, 'Atlas', 'Index.txt')
    if os.path.exists(index):
        with open(index, encoding='utf-8') as f:
            in_atlas = {line.split()[0] + '.png' for line in f if line.strip()}
    kept, coming = set(), []
    for folder, _, files in os.walk(cooked):
        relative = os.path.relpath(folder, cooked)
        for name in sorted(files):
            path = os.path.normpath(os.path.join(relative, name))
            if path in in_atlas:
                continue
            sound = name.endswith('.wav')
            music = sound and is_music(recipes, name)
            target = os.path.join(later if music else out, path)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            source = os.path.join(folder, name)
            targets = [target[:-len('.wav')] + '.ogg', target] if sound else [target]
            # Up to date stays untouched, so the pack links again only when something changed.
            made = up_to_date(source, targets)
            if not made and sound:
                made = packed_sound(source, target, music)
            elif not made:
                shutil.copy(source, target)
                made = target
            kept.add(made)
            if music:
                coming.append(os.path.relpath(made, later))
    # The first of the list comes first: the main screen's music, before the levels' themes.
    coming.sort(key=lambda path: (len(path), path))
    listing = os.path.join(out, LIST)
    text = ''.join(path + '\n' for path in coming)
    if not os.path.exists(listing) or open(listing, encoding='utf-8').read() != text:
        with open(listing, 'w', encoding='utf-8') as f:
            f.write(text)
    kept.add(listing)
    prune(out, kept)
    prune(later, kept)


if __name__ == '__main__':
    main()
