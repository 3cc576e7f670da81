#!/usr/bin/env python3
"""Cuts the font subsets the game ships out of the full Noto fonts.

    make_font_subsets.py GLYPHS OUTDIR

GLYPHS is what kidsums_glyphs printed: per subset a line "NAME FONT INDEX HEX...". Each subset
keeps those characters (and the blank), the layout features HarfBuzz shapes horizontal text with
(fontTools' default list: Arabic joins by them; vertical and alternate forms, which the game
never draws, would take a third of the bytes), the names of the family and its copyright and
licence notices, no hinting, and the date of the full font.
"""
import sys
from pathlib import Path

from fontTools import subset
from fontTools.ttLib import TTFont


def main():
    glyphs, outdir = Path(sys.argv[1]), Path(sys.argv[2])
    outdir.mkdir(parents=True, exist_ok=True)
    for line in glyphs.read_text().splitlines():
        name, path, index, *chars = line.split()
        options = subset.Options()
        options.hinting = False
        options.name_IDs = [0, 1, 2, 3, 4, 5, 6, 13, 14]
        options.notdef_outline = True
        # The source font's own date, not the time of the cut: the same fonts give the same bytes.
        font = TTFont(path, fontNumber=int(index), lazy=True, recalcTimestamp=False)
        subsetter = subset.Subsetter(options)
        subsetter.populate(unicodes=[0x20, 0xA0] + [int(c, 16) for c in chars])
        subsetter.subset(font)
        out = outdir / name
        font.save(out)
        print(f"{name}: {len(chars)} characters, {out.stat().st_size} B")


if __name__ == "__main__":
    main()
