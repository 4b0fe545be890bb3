#!/usr/bin/python3
"""Draws Tallimer's icon, a small clock face, and writes tallimer.ico.

The file holds one image for each size Windows asks for at the usual DPI settings (16 to 64
pixels, and 256 for large views), 16 colours each (the standard VGA palette), so that it looks
the same on every display and no size is a stretched copy of another. The images up to 64 are
4-bit DIBs; the 256 one is PNG-compressed, as Windows has stored its large icons since Vista.
Standard library only: run it again after changing the picture and commit the result beside it.

    /usr/bin/python3 draw_icon.py [OUTPUT]   (default: tallimer.ico next to this script)
"""

import math
import struct
import sys
import zlib
from pathlib import Path

# The sixteen colours of the standard VGA palette, in their usual order.
PALETTE = [
    (0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0),
    (0, 0, 128), (128, 0, 128), (0, 128, 128), (192, 192, 192),
    (128, 128, 128), (255, 0, 0), (0, 255, 0), (255, 255, 0),
    (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255),
]
BLACK, MAROON, NAVY, SILVER, GREY, RED, BLUE, WHITE = 0, 1, 4, 7, 8, 9, 12, 15
# Edge pixels are blends; they may only become one of these, never a stray hue.
BLEND_TARGETS = [BLACK, MAROON, NAVY, SILVER, GREY, RED, BLUE, WHITE]

# The hands show 10:09:35, the face clock makers use for a picture: hands apart, twelve free.
HOUR_ANGLE = (10 + 9 / 60) / 12 * 2 * math.pi
MINUTE_ANGLE = 9.6 / 60 * 2 * math.pi
SECOND_ANGLE = 35 / 60 * 2 * math.pi


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)
    t = max(0.0, min(1.0, t))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def hand(angle, length, back):
    """End points of a hand through the centre, in units of the face radius."""
    s, c = math.sin(angle), -math.cos(angle)
    return (-s * back, -c * back, s * length, c * length)


def sample(x, y, px=1 / 15.5, band=1.6):
    """Colour of the picture at a point in face-radius units (centre 0, 0), or None.

    Strokes are measured in px, one pixel of the 32 x 32 picture by default; band is the width of
    each of the rim's two rings, in px."""
    r = math.hypot(x, y)
    if r > 1.0:
        return None
    if r > 1.0 - band * px:
        return NAVY
    if r > 1.0 - 2 * band * px:
        return BLUE
    for hour in range(12):
        a = hour / 12 * 2 * math.pi
        sx, sy = math.sin(a), -math.cos(a)
        inner = 0.66 if hour % 3 == 0 else 0.74
        if segment_distance(x, y, sx * inner, sy * inner, sx * 0.82, sy * 0.82) < 0.9 * px:
            return BLACK if hour % 3 == 0 else GREY
    # The second hand lies on top of the others and ends in a red centre.
    if r < 0.9 * px or segment_distance(x, y, *hand(SECOND_ANGLE, 0.78, 0.20)) < 0.5 * px:
        return RED
    if r < 1.8 * px:
        return BLACK
    if segment_distance(x, y, *hand(MINUTE_ANGLE, 0.76, 0.10)) < 0.85 * px:
        return BLACK
    if segment_distance(x, y, *hand(HOUR_ANGLE, 0.50, 0.10)) < 1.05 * px:
        return BLACK
    return WHITE


# At 16 x 16 a drawn circle smears into grey; this one is set pixel by pixel instead. The face
# is 15 pixels across so that its centre falls on a pixel (7, 7) and one-pixel hands stay sharp:
# the minute hand on twelve, the hour hand towards half past ten.
SMALL = [
    '.....NNNNN......',
    '...NNBBBBBNN....',
    '..NBBWWKWWBBN...',
    '.NBWWWWKWWWWBN..',
    '.NBWKWWKWWWWBN..',
    'NBWWWKWKWWWWWBN.',
    'NBWWWWKKWWWWWBN.',
    'NBWGWWWRWWWGWBN.',
    'NBWWWWWWWWWWWBN.',
    'NBWWWWWWWWWWWBN.',
    '.NBWWWWWWWWWBN..',
    '.NBWWWWGWWWWBN..',
    '..NBBWWWWWBBN...',
    '...NNBBBBBNN....',
    '.....NNNNN......',
    '................',
]
SMALL_COLOURS = {'.': None, 'N': NAVY, 'B': BLUE, 'W': WHITE, 'G': GREY, 'K': BLACK, 'R': RED}


def nearest(rgb):
    return min(BLEND_TARGETS, key=lambda i: sum((a - b) ** 2 for a, b in zip(PALETTE[i], rgb)))


def strokes(size):
    """The px and band of sample() for a picture of this size.

    From 32 pixels up the strokes grow with the face. Below, they keep their pixel widths so that
    hands and ticks stay visible, and the rings are one pixel each, as in the 16 x 16 picture."""
    radius = (size - 1) / 2
    if size >= 32:
        return 1 / 15.5, 1.6
    return 1 / radius, 1.0


def render(size, grid=4):
    """The picture at this size as palette indices, None for transparent; rows top to bottom.

    Like the small one it is an odd size - 1 pixels across, centred on pixel (size/2 - 1) in
    both directions, with the last row and column left clear."""
    radius = (size - 1) / 2
    px, band = strokes(size)
    rows = []
    for j in range(size):
        row = []
        for i in range(size):
            hits = []
            for sj in range(grid):
                for si in range(grid):
                    x = (i + (si + 0.5) / grid - radius) / radius
                    y = (j + (sj + 0.5) / grid - radius) / radius
                    colour = sample(x, y, px, band)
                    if colour is not None:
                        hits.append(PALETTE[colour])
            if len(hits) * 2 < grid * grid:
                row.append(None)
            else:
                mean = tuple(sum(c[k] for c in hits) / len(hits) for k in range(3))
                row.append(nearest(mean))
        rows.append(row)
    return rows


def render_small():
    return [[SMALL_COLOURS[c] for c in line] for line in SMALL]


def icon_image(rows):
    """One icon image: a 4-bpp DIB of double height (colour bits, then the AND mask)."""
    size = len(rows)
    colour_stride = (size * 4 + 31) // 32 * 4
    mask_stride = (size + 31) // 32 * 4
    colour_bits = bytearray()
    mask_bits = bytearray()
    for row in reversed(rows):  # DIBs run bottom-up
        line = bytearray(colour_stride)
        mask = bytearray(mask_stride)
        for i, index in enumerate(row):
            if index is None:
                mask[i // 8] |= 0x80 >> (i % 8)
                index = 0  # transparent pixels are black in the colour bits
            line[i // 2] |= index << (4 if i % 2 == 0 else 0)
        colour_bits += line
        mask_bits += mask
    header = struct.pack('<IiiHHIIiiII', 40, size, size * 2, 1, 4, 0,
                         len(colour_bits) + len(mask_bits), 0, 0, 0, 0)
    palette = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in PALETTE)
    return header + palette + bytes(colour_bits) + bytes(mask_bits)


def png_chunk(kind, data):
    return struct.pack('>I', len(data)) + kind + data + struct.pack('>I', zlib.crc32(kind + data))


def png_image(rows):
    """One icon image as a PNG: 8-bit RGBA, fully transparent where the picture is None."""
    size = len(rows)
    raw = bytearray()
    for row in rows:
        raw.append(0)  # no filter
        for index in row:
            raw += bytes(PALETTE[index]) + b'\xff' if index is not None else b'\0\0\0\0'
    header = struct.pack('>IIBBBBB', size, size, 8, 6, 0, 0, 0)
    return (b'\x89PNG\r\n\x1a\n' + png_chunk(b'IHDR', header) + png_chunk(b'IDAT', zlib.compress(bytes(raw), 9))
            + png_chunk(b'IEND', b''))


def icon_file(images):
    """An .ico file of (size, PNG or not, image bytes); a 256 size is written as 0."""
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b''
    for size, png, data in images:
        colours, bits = (0, 32) if png else (16, 4)
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, colours, 0, 1, bits, len(data), offset)
        offset += len(data)
    return out + entries + b''.join(data for _, _, data in images)


# Largest first, as icon editors write them. The small and large icons are 16 and 32 at 96 DPI,
# 20 and 40 at 120 DPI, 24 and 48 at 144 DPI, 32 and 64 at 192 DPI.
SIZES = (256, 64, 48, 40, 32, 24, 20, 16)
PNG_SIZES = (256,)


def main():
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name('tallimer.ico')
    images = []
    for size in SIZES:
        rows = render_small() if size == 16 else render(size)
        png = size in PNG_SIZES
        images.append((size, png, png_image(rows) if png else icon_image(rows)))
    target.write_bytes(icon_file(images))


if __name__ == '__main__':
    main()
