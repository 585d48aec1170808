#!/usr/bin/env python3
"""Draws the two icons pixel by pixel: python3 kresli.py

Writes each as a 16-colour PNG, which the desktop's icon theme gets, and as XPM source, which the
program compiles in: the toolkit reads XPM without looking for image plugins, which would cost
the start-up more than the icons themselves. Both go into kex.ico as well, the icon of the
program's file on Windows."""
import struct
import zlib

# The standard 16-colour palette of icons.
PALETA = [
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BARVY = {".": 15, "#": 0, "r": 9, "p": 5}

# Kex above Gen, black on white.
KEX_32 = """
................................
................................
................................
...##....##.....................
...##...##......................
...##..##.......................
...##.##.....#####...##...##....
...####.....##...##...##.##.....
...###......##...##....###......
...####.....#######....###......
...##.##....##.........###......
...##..##...##...##...##.##.....
...##...##...#####...##...##....
................................
................................
................................
................................
................................
....####........................
...##..##.......................
..##....##......................
..##............................
..##.........#####...##.###.....
..##..####..##...##..###..##....
..##....##..##...##..##...##....
..##....##..#######..##...##....
..##....##..##.......##...##....
...##..###..##...##..##...##....
....###.##...#####...##...##....
................................
................................
................................
"""

# Kex in red above GEN in purple.
KEX_16 = """
................
................
.r..r...........
.r.r...rr..r..r.
.rr...rrrr..rr..
.r.r..r.....rr..
.r..r..rrr.r..r.
................
................
..ppp.pppp.p..p.
.p....p....pp.p.
.p.pp.ppp..p.pp.
.p..p.p....p..p.
..ppp.pppp.p..p.
................
................
"""


def rozloz(kresba):
    """The rows of a drawing, all of one width."""
    vysledek = kresba.strip("\n").split("\n")
    assert all(len(r) == len(vysledek[0]) for r in vysledek)
    return vysledek


def png(kresba, soubor):
    radky = rozloz(kresba)
    vyska, sirka = len(radky), len(radky[0])
    data = b""
    for r in radky:
        indexy = [BARVY[z] for z in r]
        data += b"\x00" + bytes((indexy[i] << 4) | indexy[i + 1] for i in range(0, sirka, 2))

    def blok(druh, obsah):
        return struct.pack(">I", len(obsah)) + druh + obsah + struct.pack(">I", zlib.crc32(druh + obsah))

    with open(soubor, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n")
        f.write(blok(b"IHDR", struct.pack(">IIBBBBB", sirka, vyska, 4, 3, 0, 0, 0)))
        f.write(blok(b"PLTE", bytes(c for barva in PALETA for c in barva)))
        f.write(blok(b"IDAT", zlib.compress(data, 9)))
        f.write(blok(b"IEND", b""))


def xpm(kresba, soubor, jmeno):
    radky = rozloz(kresba)
    znaky = sorted(set("".join(radky)))
    hlavicka = f"{len(radky[0])} {len(radky)} {len(znaky)} 1"
    barvy = ["%s c #%02X%02X%02X" % ((z,) + PALETA[BARVY[z]]) for z in znaky]
    with open(soubor, "w") as f:
        f.write(f"/* XPM */\n/* Written by kresli.py from its drawing. */\nstatic const char* const {jmeno}[] = {{\n")
        f.write(",\n".join(f'    "{r}"' for r in [hlavicka] + barvy + radky))
        f.write("};\n")


def ico(kresby, soubor):
    obrazy = []
    for kresba in kresby:
        radky = rozloz(kresba)
        vyska, sirka = len(radky), len(radky[0])
        # 32-bit pixels from the bottom row up, then the transparency mask: all opaque.
        pixely = b"".join(bytes((b, g, r, 0xFF)) for radek in reversed(radky)
                          for (r, g, b) in (PALETA[BARVY[z]] for z in radek))
        maska = bytes(((sirka + 31) // 32) * 4 * vyska)
        hlavicka = struct.pack("<IiiHHIIiiII", 40, sirka, 2 * vyska, 1, 32, 0, len(pixely) + len(maska), 0, 0, 0, 0)
        obrazy.append((sirka, vyska, hlavicka + pixely + maska))
    with open(soubor, "wb") as f:
        f.write(struct.pack("<HHH", 0, 1, len(obrazy)))
        posun = 6 + 16 * len(obrazy)
        for sirka, vyska, data in obrazy:
            f.write(struct.pack("<BBBBHHII", sirka, vyska, 0, 0, 1, 32, len(data), posun))
            posun += len(data)
        for _, _, data in obrazy:
            f.write(data)


png(KEX_32, "kex-32.png")
png(KEX_16, "kex-16.png")
xpm(KEX_32, "kex-32.xpm", "kex_32")
xpm(KEX_16, "kex-16.xpm", "kex_16")
ico([KEX_16, KEX_32], "kex.ico")
