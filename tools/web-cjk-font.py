#!/usr/bin/python3
# Cuts a face of a CJK font collection down to the characters the game's texts use, for the
# browser build's pack (the whole collection is 20 MB). The face keeps its index in the written
# collection (the faces before it are the same face again, which the file stores once), so the
# font library opens it at the path and index it knows.
#   web-cjk-font.py COLLECTION INDEX OUT TEXT_FILE...
import sys

from fontTools import subset
from fontTools.ttLib import TTCollection, TTFont


def main():
    source, index, out, texts = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
    # Printable ASCII, Latin-1 and the general punctuation, whatever the texts say.
    characters = {chr(c) for c in [*range(0x20, 0x7F), *range(0xA0, 0x100), *range(0x2010, 0x2070)]}
    for text in texts:
        with open(text, encoding='utf-8') as f:
            characters |= set(f.read())
    font = TTFont(source, fontNumber=index)
    options = subset.Options()
    options.name_IDs = ['*']
    options.notdef_outline = True
    subsetter = subset.Subsetter(options)
    subsetter.populate(text=''.join(sorted(characters)))
    subsetter.subset(font)
    collection = TTCollection()
    collection.fonts = [font] * (index + 1)
    collection.save(out)


if __name__ == '__main__':
    main()
