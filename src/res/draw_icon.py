#!/usr/bin/python3
"""Draws Tallimer's icon, a small clock face, and writes tallimer.ico.

The file holds a 16 x 16 and a 32 x 32 image, 16 colours each (4 bits per pixel with the
standard VGA palette), so that it looks the same on every display. Standard library only:
run it again after changing the picture and commit the result beside it.

    /usr/bin/python3 draw_icon.py [OUTPUT]   (default: tallimer.ico next to this script)
"""

import math
import struct
import sys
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


def sample(x, y):
    """Colour of the 32 x 32 picture at a point in face-radius units (centre 0, 0), or None."""
    r = math.hypot(x, y)
    px = 1 / 15.5  # one pixel, in face-radius units
    if r > 1.0:
        return None
    if r > 1.0 - 1.6 * px:
        return NAVY
    if r > 1.0 - 3.2 * px:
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


def render_large(grid=4):
    """The 32 x 32 picture as palette indices, None for transparent; rows top to bottom.

    Like the small one it is an odd 31 pixels across, centred on pixel (15, 15)."""
    rows = []
    for j in range(32):
        row = []
        for i in range(32):
            hits = []
            for sj in range(grid):
                for si in range(grid):
                    x = (i + (si + 0.5) / grid - 15.5) / 15.5
                    y = (j + (sj + 0.5) / grid - 15.5) / 15.5
                    colour = sample(x, y)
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


def icon_file(images):
    """An .ico file of (size, image bytes) pairs."""
    out = struct.pack('<HHH', 0, 1, len(images))
    offset = 6 + 16 * len(images)
    entries = b''
    for size, data in images:
        entries += struct.pack('<BBBBHHII', size % 256, size % 256, 16, 0, 1, 4, len(data), offset)
        offset += len(data)
    return out + entries + b''.join(data for _, data in images)


def main():
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name('tallimer.ico')
    images = [(32, icon_image(render_large())), (16, icon_image(render_small()))]
    target.write_bytes(icon_file(images))


if __name__ == '__main__':
    main()
