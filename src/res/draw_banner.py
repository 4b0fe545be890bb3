#!/usr/bin/python3
"""Draws the banner of Tallimer's options dialog and writes banner.bmp.

A globe with its meridians inside a 24-hour ring, the program's name, and five small clocks for
the panel's cities at one moment (12:10 UTC in winter), night faces dark. 500 x 250 pixels,
256 colours: the picture is drawn in full colour with smooth edges and then reduced to its own
palette by median cut. Standard library only, and the same bytes on every run: run it again
after changing the picture and commit the result beside it.

    /usr/bin/python3 draw_banner.py [OUTPUT]   (default: banner.bmp next to this script)
"""

import math
import struct
import sys
from pathlib import Path

WIDTH, HEIGHT = 500, 250


class Canvas:
    def __init__(self, width, height):
        self.width, self.height = width, height
        self.pixels = [[0.0, 0.0, 0.0] for _ in range(width * height)]

    def blend(self, x, y, colour, alpha):
        if alpha <= 0 or not (0 <= x < self.width and 0 <= y < self.height):
            return
        alpha = min(alpha, 1.0)
        p = self.pixels[y * self.width + x]
        for k in range(3):
            p[k] += (colour[k] - p[k]) * alpha

    def paint(self, box, coverage, colour, alpha=1.0):
        """Blends colour over the box's pixels by coverage(px, py) at their centres."""
        x0, y0, x1, y1 = (int(math.floor(v)) for v in box)
        for y in range(max(y0, 0), min(y1 + 1, self.height)):
            for x in range(max(x0, 0), min(x1 + 1, self.width)):
                c = coverage(x + 0.5, y + 0.5)
                if c > 0:
                    self.blend(x, y, colour, c * alpha)


def edge(distance_inside):
    """Coverage of a pixel whose centre lies this far inside an edge (negative: outside)."""
    return max(0.0, min(1.0, distance_inside + 0.5))


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    length2 = dx * dx + dy * dy
    t = 0.0 if length2 == 0 else max(0.0, min(1.0, ((px - ax) * dx + (py - ay) * dy) / length2))
    return math.hypot(px - (ax + t * dx), py - (ay + t * dy))


def stroke(canvas, polylines, width, colour, alpha=1.0):
    """Draws polylines as one shape with round ends and joins, so overlaps do not darken."""
    segments = [(a, b) for line in polylines for a, b in zip(line, line[1:])]
    if not segments:
        return
    xs = [p[0] for s in segments for p in s]
    ys = [p[1] for s in segments for p in s]
    pad = width / 2 + 1
    box = (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)

    def coverage(px, py):
        d = min(segment_distance(px, py, a[0], a[1], b[0], b[1]) for a, b in segments)
        return edge(width / 2 - d)

    canvas.paint(box, coverage, colour, alpha)


def disc(canvas, cx, cy, radius, colour, alpha=1.0):
    box = (cx - radius - 1, cy - radius - 1, cx + radius + 1, cy + radius + 1)
    canvas.paint(box, lambda px, py: edge(radius - math.hypot(px - cx, py - cy)), colour, alpha)


def ring(canvas, cx, cy, radius, width, colour, alpha=1.0):
    r = radius + width / 2 + 1
    box = (cx - r, cy - r, cx + r, cy + r)
    canvas.paint(box, lambda px, py: edge(width / 2 - abs(math.hypot(px - cx, py - cy) - radius)),
                 colour, alpha)


def mix(a, b, t):
    return tuple(a[k] + (b[k] - a[k]) * t for k in range(3))


# A stroke alphabet on a grid six units high (y down, baseline at 6): the letters the banner uses.
def _ellipse_arc(cx, cy, rx, ry, start, end, steps=24):
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy - ry * math.sin(math.radians(start + (end - start) * i / steps)))
            for i in range(steps + 1)]


GLYPHS = {
    'A': (4, [[(0, 6), (2, 0), (4, 6)], [(0.67, 4), (3.33, 4)]]),
    'B': (4, [[(0, 3), (2.6, 3), (3.4, 2.6), (3.7, 1.5), (3.4, 0.4), (2.6, 0), (0, 0), (0, 6),
               (2.8, 6), (3.7, 5.6), (4, 4.5), (3.7, 3.4), (2.8, 3)]]),
    'C': (4, [_ellipse_arc(2.1, 3, 2.1, 3, 50, 310)]),
    'D': (4, [[(0, 0), (1.8, 0), (3.3, 0.6), (4, 2), (4, 4), (3.3, 5.4), (1.8, 6), (0, 6), (0, 0)]]),
    'E': (3.6, [[(3.6, 0), (0, 0), (0, 6), (3.6, 6)], [(0, 3), (3, 3)]]),
    'I': (0, [[(0, 0), (0, 6)]]),
    'L': (3.5, [[(0, 0), (0, 6), (3.5, 6)]]),
    'M': (5, [[(0, 6), (0, 0), (2.5, 4.2), (5, 0), (5, 6)]]),
    'N': (4, [[(0, 6), (0, 0), (4, 6), (4, 0)]]),
    'O': (4.6, [_ellipse_arc(2.3, 3, 2.3, 3, 0, 360, 40)]),
    'R': (4, [[(0, 6), (0, 0), (2.8, 0), (3.6, 0.4), (3.9, 1.5), (3.6, 2.6), (2.8, 3), (0, 3)],
              [(2.2, 3), (4, 6)]]),
    'T': (4, [[(0, 0), (4, 0)], [(2, 0), (2, 6)]]),
    'W': (5.6, [[(0, 0), (1.4, 6), (2.8, 1.6), (4.2, 6), (5.6, 0)]]),
    'X': (4, [[(0, 0), (4, 6)], [(4, 0), (0, 6)]]),
    'Y': (4, [[(0, 0), (2, 3), (4, 0)], [(2, 3), (2, 6)]]),
    ' ': (2.4, []),
}


def text_width(text, gap):
    return sum(GLYPHS[c][0] for c in text) + gap * (len(text) - 1)


def text(canvas, message, centre_x, top, cap_height, gap, width, colour):
    """Draws capitals centred on centre_x; gap is the space between letters in grid units."""
    unit = cap_height / 6
    x = centre_x - text_width(message, gap) * unit / 2
    lines = []
    for c in message:
        advance, strokes = GLYPHS[c]
        lines += [[(x + gx * unit, top + gy * unit) for gx, gy in line] for line in strokes]
        x += (advance + gap) * unit
    stroke(canvas, lines, width, colour)


def background(canvas):
    top, bottom = (10, 24, 52), (26, 66, 108)
    for y in range(canvas.height):
        colour = mix(top, bottom, y / (canvas.height - 1))
        for x in range(canvas.width):
            canvas.pixels[y * canvas.width + x] = list(colour)
    # A soft glow behind the globe.
    cx, cy = 125, 125
    canvas.paint((0, 0, 260, 250),
                 lambda px, py: max(0.0, 1 - math.hypot(px - cx, py - cy) / 135) ** 2,
                 (60, 110, 160), 0.45)


def globe(canvas, cx, cy, radius):
    # The axis leans right and towards us, so the northern parallels show as arcs.
    lean, nod = math.radians(18), math.radians(20)
    axis = (math.sin(lean) * math.cos(nod), -math.cos(lean) * math.cos(nod), math.sin(nod))
    east = (math.cos(lean), math.sin(lean), 0.0)
    north_of_east = (axis[1] * east[2] - axis[2] * east[1],
                     axis[2] * east[0] - axis[0] * east[2],
                     axis[0] * east[1] - axis[1] * east[0])
    light = (-0.45, -0.55, 0.70)
    dark, bright = (14, 46, 88), (74, 146, 204)
    line_colour, equator_colour = (190, 222, 244), (232, 204, 132)
    step = math.radians(30)
    for y in range(int(cy - radius - 1), int(cy + radius + 2)):
        for x in range(int(cx - radius - 1), int(cx + radius + 2)):
            nx, ny = (x + 0.5 - cx) / radius, (y + 0.5 - cy) / radius
            cover = edge(radius - math.hypot(nx, ny) * radius)
            if cover <= 0:
                continue
            nz = math.sqrt(max(0.0, 1 - nx * nx - ny * ny))
            lit = max(0.0, nx * light[0] + ny * light[1] + nz * light[2])
            colour = mix(dark, bright, lit ** 1.3)
            p = (nx, ny, nz)
            lat = math.asin(max(-1.0, min(1.0, sum(a * b for a, b in zip(p, axis)))))
            lon = math.atan2(sum(a * b for a, b in zip(p, east)),
                             sum(a * b for a, b in zip(p, north_of_east))) + math.radians(10)
            # Distances to the nearest graticule line, in pixels on the screen (roughly).
            shrink = math.sqrt(max(nz, 0.05))
            d_lat = abs(lat - round(lat / step) * step) * radius * shrink
            d_lon = abs(lon - round(lon / step) * step) * radius * math.cos(lat) * shrink
            fade = 0.30 + 0.55 * nz
            on_equator = abs(lat) < step / 2
            line = edge(0.55 - d_lat) if abs(round(lat / step)) < 3 else 0.0
            colour = mix(colour, equator_colour if on_equator else line_colour, line * fade)
            colour = mix(colour, line_colour, edge(0.55 - d_lon) * fade * (1 - line))
            canvas.blend(x, y, colour, cover)
    ring(canvas, cx, cy, radius, 1.6, (120, 170, 215), 0.8)


def hour_ring(canvas, cx, cy, radius):
    """A 24-hour dial around the globe: a thin ring and one tick an hour, longer every six."""
    gold = (222, 194, 120)
    ring(canvas, cx, cy, radius, 1.4, gold, 0.9)
    for hour in range(24):
        a = hour / 24 * 2 * math.pi
        s, c = math.sin(a), -math.cos(a)
        outer = radius + (14 if hour % 6 == 0 else 8)
        width = 2.2 if hour % 6 == 0 else 1.3
        stroke(canvas, [[(cx + s * (radius + 4), cy + c * (radius + 4)),
                         (cx + s * outer, cy + c * outer)]], width, gold, 0.95)


def clock(canvas, cx, cy, radius, hours, minutes):
    night = hours < 6 or hours >= 18
    face = (24, 40, 76) if night else (248, 243, 226)
    ink = (232, 226, 204) if night else (26, 38, 62)
    disc(canvas, cx, cy, radius, face)
    ring(canvas, cx, cy, radius, 1.6, (222, 194, 120))
    for hour in range(12):
        a = hour / 12 * 2 * math.pi
        disc(canvas, cx + math.sin(a) * radius * 0.78, cy - math.cos(a) * radius * 0.78,
             1.3 if hour % 3 == 0 else 0.8, ink)
    hour_angle = ((hours % 12) + minutes / 60) / 12 * 2 * math.pi
    minute_angle = minutes / 60 * 2 * math.pi
    for angle, length, width in ((hour_angle, 0.48, 2.4), (minute_angle, 0.70, 1.6)):
        stroke(canvas, [[(cx, cy), (cx + math.sin(angle) * radius * length,
                                    cy - math.cos(angle) * radius * length)]], width, ink)
    disc(canvas, cx, cy, 1.8, (200, 60, 48))


def draw():
    canvas = Canvas(WIDTH, HEIGHT)
    background(canvas)
    globe(canvas, 125, 125, 92)
    hour_ring(canvas, 125, 125, 98)
    cream, pale_blue = (246, 238, 214), (156, 194, 228)
    text(canvas, 'TALLIMER', 375, 46, 32, 1.7, 3.2, cream)
    text(canvas, 'WORLD TIME', 375, 94, 10, 2.4, 1.3, pale_blue)
    stroke(canvas, [[(320, 120), (430, 120)]], 1.0, (222, 194, 120), 0.7)
    # 12:10 UTC on a winter day: Los Angeles, New York, London, Berlin, Tokyo.
    cities = (('LAX', 4), ('NYC', 7), ('LON', 12), ('BER', 13), ('TYO', 21))
    for k, (code, hours) in enumerate(cities):
        cx = 275 + 50 * k
        clock(canvas, cx, 170, 20, hours, 10)
        text(canvas, code, cx, 200, 8, 1.4, 1.2, pale_blue)
    return canvas


def quantise(canvas, size=256):
    """Median cut: the palette and one palette index per pixel."""
    counts = {}
    keys = []
    for p in canvas.pixels:
        key = tuple(max(0, min(255, int(v + 0.5))) for v in p)
        keys.append(key)
        counts[key] = counts.get(key, 0) + 1
    def score(box):
        # The box that spans the widest channel range, weighted by its pixel count, splits next.
        if len(box) < 2:
            return -1
        spread = max(max(c[k] for c in box) - min(c[k] for c in box) for k in range(3))
        return spread * math.sqrt(sum(counts[c] for c in box))

    boxes = [list(counts)]
    scores = [score(boxes[0])]
    while len(boxes) < size:
        best = max(range(len(boxes)), key=lambda i: scores[i])
        if scores[best] <= 0:
            break
        box = boxes[best]
        channel = max(range(3), key=lambda k: max(c[k] for c in box) - min(c[k] for c in box))
        box.sort(key=lambda c: (c[channel], c))
        total, running, cut = sum(counts[c] for c in box), 0, 1
        for i, c in enumerate(box):
            running += counts[c]
            if running * 2 >= total:
                cut = max(1, min(len(box) - 1, i + 1))
                break
        halves = [box[:cut], box[cut:]]
        boxes[best:best + 1] = halves
        scores[best:best + 1] = [score(h) for h in halves]
    palette, index_of = [], {}
    for box in sorted(boxes):
        weight = sum(counts[c] for c in box)
        palette.append(tuple(int(sum(c[k] * counts[c] for c in box) / weight + 0.5) for k in range(3)))
        for c in box:
            index_of[c] = len(palette) - 1
    return palette, [index_of[k] for k in keys]


def bitmap_file(width, height, palette, indices):
    """An uncompressed 8-bpp BMP with a full 256-entry palette."""
    palette = palette + [(0, 0, 0)] * (256 - len(palette))
    stride = (width + 3) // 4 * 4
    rows = b''.join(bytes(indices[y * width:(y + 1) * width]) + bytes(stride - width)
                    for y in reversed(range(height)))  # BMP rows run bottom-up
    colours = b''.join(struct.pack('<BBBB', b, g, r, 0) for r, g, b in palette)
    offset = 14 + 40 + len(colours)
    info = struct.pack('<IiiHHIIiiII', 40, width, height, 1, 8, 0, len(rows), 3780, 3780, 256, 0)
    head = struct.pack('<2sIHHI', b'BM', offset + len(rows), 0, 0, offset)
    return head + info + colours + rows


def main():
    target = Path(sys.argv[1]) if len(sys.argv) > 1 else Path(__file__).with_name('banner.bmp')
    canvas = draw()
    palette, indices = quantise(canvas)
    target.write_bytes(bitmap_file(canvas.width, canvas.height, palette, indices))


if __name__ == '__main__':
    main()
