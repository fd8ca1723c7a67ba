#!/usr/bin/env python3
"""Draws the interface pictures of the menus (map chips, progress bar units, settings
switches, achievement icons, the like icon, button icons) as PNG
files under content/Textures/UI/.

Every picture is a few flat shapes described below in PICTURES; each pixel is sampled
4 x 4 times for smooth edges. Only the Python standard library is used. Run

    python3 content/tools/generate_ui_textures.py

from anywhere (paths are relative to this file). The output is the same on every run.
"""
import math
import os
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
OUT = os.path.join(os.path.dirname(HERE), "Textures", "UI")
SAMPLES = 4


def hex_colour(text, alpha=255):
    text = text.lstrip("#")
    return (int(text[0:2], 16), int(text[2:4], 16), int(text[4:6], 16), alpha)


# Shapes: functions of a point (x, y) in 0..1 (y down) that say whether it is inside.
def circle(cx, cy, r):
    return lambda x, y: (x - cx) ** 2 + (y - cy) ** 2 <= r * r


def ring(cx, cy, r_out, r_in):
    return lambda x, y: r_in * r_in <= (x - cx) ** 2 + (y - cy) ** 2 <= r_out * r_out


def rounded_rect(x0, y0, x1, y1, radius):
    def inside(x, y):
        qx = max(x0 + radius - x, 0, x - (x1 - radius))
        qy = max(y0 + radius - y, 0, y - (y1 - radius))
        return x0 <= x <= x1 and y0 <= y <= y1 and qx * qx + qy * qy <= radius * radius
    return inside


def segment(ax, ay, bx, by, width):
    def inside(x, y):
        dx, dy = bx - ax, by - ay
        t = max(0.0, min(1.0, ((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy)))
        px, py = ax + t * dx - x, ay + t * dy - y
        return px * px + py * py <= (width / 2) ** 2
    return inside


def polyline(points, width):
    parts = [segment(*points[i], *points[i + 1], width) for i in range(len(points) - 1)]
    return lambda x, y: any(p(x, y) for p in parts)


def polygon(points):
    def inside(x, y):
        result = False
        j = len(points) - 1
        for i in range(len(points)):
            xi, yi = points[i]
            xj, yj = points[j]
            if (yi > y) != (yj > y) and x < (xj - xi) * (y - yi) / (yj - yi) + xi:
                result = not result
            j = i
        return result
    return inside


def star(cx, cy, r_out, r_in, points=5):
    corners = []
    for i in range(points * 2):
        a = -math.pi / 2 + i * math.pi / points
        r = r_out if i % 2 == 0 else r_in
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(corners)


def regular(cx, cy, r, sides, turn=0.0):
    return polygon([(cx + r * math.cos(turn + i * 2 * math.pi / sides), cy + r * math.sin(turn + i * 2 * math.pi / sides))
                    for i in range(sides)])


def union(*shapes):
    return lambda x, y: any(s(x, y) for s in shapes)


def heart(cx, cy, size):
    return union(circle(cx - size * 0.5, cy - size * 0.2, size * 0.55),
                 circle(cx + size * 0.5, cy - size * 0.2, size * 0.55),
                 polygon([(cx - size * 1.02, cy - size * 0.05), (cx + size * 1.02, cy - size * 0.05), (cx, cy + size * 1.1)]))


def tick(width=0.14, cx=0.5, cy=0.5, s=1.0):
    return polyline([(cx - 0.28 * s, cy + 0.02 * s), (cx - 0.08 * s, cy + 0.22 * s), (cx + 0.28 * s, cy - 0.2 * s)], width)


def lock(cx, cy, s):
    return union(rounded_rect(cx - 0.5 * s, cy - 0.1 * s, cx + 0.5 * s, cy + 0.6 * s, 0.1 * s),
                 polyline([(cx - 0.3 * s, cy - 0.1 * s), (cx - 0.3 * s, cy - 0.4 * s)], 0.16 * s),
                 polyline([(cx + 0.3 * s, cy - 0.1 * s), (cx + 0.3 * s, cy - 0.4 * s)], 0.16 * s),
                 upper_half(ring(cx, cy - 0.4 * s, 0.38 * s, 0.22 * s), cy - 0.4 * s))


def upper_half(shape, cut_y):
    return lambda x, y: y <= cut_y and shape(x, y)


def speaker(cx, cy, s):
    return union(rounded_rect(cx - 0.55 * s, cy - 0.2 * s, cx - 0.25 * s, cy + 0.2 * s, 0.04 * s),
                 polygon([(cx - 0.3 * s, cy - 0.2 * s), (cx + 0.1 * s, cy - 0.55 * s), (cx + 0.1 * s, cy + 0.55 * s),
                          (cx - 0.3 * s, cy + 0.2 * s)]))


def waves(cx, cy, s):
    def inside(x, y):
        if x < cx + 0.2 * s:
            return False
        d = math.hypot(x - (cx + 0.05 * s), y - cy)
        return abs(d - 0.35 * s) <= 0.06 * s or abs(d - 0.6 * s) <= 0.06 * s
    return inside


def phone(cx, cy, s):
    return union(rounded_rect(cx - 0.25 * s, cy - 0.5 * s, cx + 0.25 * s, cy + 0.5 * s, 0.08 * s))


def buzz(cx, cy, s):
    return union(polyline([(cx - 0.42 * s, cy - 0.3 * s), (cx - 0.52 * s, cy - 0.1 * s), (cx - 0.42 * s, cy + 0.1 * s),
                           (cx - 0.52 * s, cy + 0.3 * s)], 0.07 * s),
                 polyline([(cx + 0.42 * s, cy - 0.3 * s), (cx + 0.52 * s, cy - 0.1 * s), (cx + 0.42 * s, cy + 0.1 * s),
                           (cx + 0.52 * s, cy + 0.3 * s)], 0.07 * s))


def cross(cx, cy, s, width):
    return union(segment(cx - s, cy - s, cx + s, cy + s, width), segment(cx - s, cy + s, cx + s, cy - s, width))


def gear(cx, cy, r):
    shapes = [circle(cx, cy, r * 0.72)]
    for i in range(8):
        a = i * math.pi / 4
        shapes.append(segment(cx, cy, cx + r * math.cos(a), cy + r * math.sin(a), r * 0.36))
    body = union(*shapes)
    hole = circle(cx, cy, r * 0.3)
    return lambda x, y: body(x, y) and not hole(x, y)


def folded_map():
    return union(polygon([(0.15, 0.25), (0.38, 0.18), (0.38, 0.78), (0.15, 0.85)]),
                 polygon([(0.41, 0.18), (0.59, 0.25), (0.59, 0.85), (0.41, 0.78)]),
                 polygon([(0.62, 0.25), (0.85, 0.18), (0.85, 0.78), (0.62, 0.85)]))


def trophy():
    return union(polygon([(0.28, 0.2), (0.72, 0.2), (0.66, 0.5), (0.5, 0.6), (0.34, 0.5)]),
                 ring(0.28, 0.33, 0.13, 0.07), ring(0.72, 0.33, 0.13, 0.07),
                 rounded_rect(0.46, 0.58, 0.54, 0.72, 0.01), rounded_rect(0.32, 0.72, 0.68, 0.82, 0.03))


# Each picture: file name, size in pixels and layers of (shape, colour), drawn in order.
WHITE = hex_colour("FFFFFF")
SHADOW = (0, 0, 0, 70)
GREEN, BLUE, ORANGE, GREY, DARK = hex_colour("4CAF50"), hex_colour("3D7BD9"), hex_colour("F2A33A"), hex_colour("8A8F98"), hex_colour("4A4F58")
GOLD, RED, PURPLE, TEAL = hex_colour("F4C430"), hex_colour("E05A5A"), hex_colour("9B6BD6"), hex_colour("2EB8A6")


def chip(colour, extra=()):
    return [(rounded_rect(0.06, 0.08, 0.94, 0.96, 0.18), SHADOW), (rounded_rect(0.04, 0.04, 0.96, 0.92, 0.18), colour)] + list(extra)


def unit(colour, extra=()):
    return [(circle(0.5, 0.53, 0.46), SHADOW), (circle(0.5, 0.5, 0.46), colour)] + list(extra)


def achievement(shape, colour):
    return [(circle(0.5, 0.5, 0.47), colour[:3] + (60,)), (ring(0.5, 0.5, 0.47, 0.41), colour), (shape, colour)]


STAR = star(0.5, 0.52, 0.3, 0.13)
DIAMOND = polygon([(0.5, 0.2), (0.76, 0.45), (0.5, 0.82), (0.24, 0.45)])
COIN_BAG = union(circle(0.5, 0.58, 0.24), polygon([(0.4, 0.2), (0.6, 0.2), (0.55, 0.38), (0.45, 0.38)]))

def rect(x0, y0, x1, y1):
    return lambda x, y: x0 <= x <= x1 and y0 <= y <= y1


def mugshot(noses, heads, eyes=False):
    """A police photo: a height chart behind a suspect in a hat, seen from the side
    (noses at the head's edge) or the front (eyes)."""
    chart = [(rect(0.0, 0.0, 1.0, 1.0), hex_colour("D2D2D2"))]
    chart += [(rect(0.0, 0.08 + 0.1 * i, 1.0, 0.095 + 0.1 * i), hex_colour("8C8C8C")) for i in range(9)]
    figure = []
    for cx, scale in heads:
        figure += [(rounded_rect(cx - 0.3 * scale, 0.66, cx + 0.3 * scale, 1.2, 0.1), SUSPECT),
                   (rect(cx - 0.07 * scale, 0.52, cx + 0.07 * scale, 0.7), SUSPECT),
                   (circle(cx, 0.44, 0.16 * scale), SUSPECT),
                   (rect(cx - 0.26 * scale, 0.27, cx + 0.26 * scale, 0.31), SUSPECT),
                   (rect(cx - 0.14 * scale, 0.12, cx + 0.14 * scale, 0.3), SUSPECT)]
        if eyes:
            figure += [(circle(cx - 0.06 * scale, 0.43, 0.02), hex_colour("E8E8E8")),
                       (circle(cx + 0.06 * scale, 0.43, 0.02), hex_colour("E8E8E8"))]
    figure += [(circle(x, 0.47, 0.045), SUSPECT) for x in noses]
    return chart + figure


SUSPECT = hex_colour("1A1A1C")

PICTURES = {
    # The Noir level's mugshot panel: the suspect's left side, right side, and both.
    "mugshot_left": (192, mugshot([0.33], [(0.5, 1.0)])),
    "mugshot_right": (192, mugshot([0.67], [(0.5, 1.0)])),
    "mugshot_both": (192, mugshot([0.13, 0.87], [(0.28, 0.75), (0.72, 0.75)], eyes=False)),
    # Map chips, one per state.
    "chip_completed": (128, chip(GREEN, [(circle(0.8, 0.76, 0.15), WHITE), (tick(0.06, 0.8, 0.76, 0.36), GREEN)])),
    "chip_partial": (128, chip(BLUE)),
    "chip_current": (128, [(rounded_rect(0.0, 0.0, 1.0, 1.0, 0.22), hex_colour("FFE08A"))] + chip(ORANGE)),
    "chip_closed": (128, chip(GREY, [(lock(0.5, 0.5, 0.36), DARK)])),
    # Progress bar units.
    "unit_active": (96, [(circle(0.5, 0.5, 0.5), hex_colour("FFE08A"))] + unit(ORANGE)),
    "unit_passed": (96, unit(GREEN)),
    "unit_unlocked": (96, unit(BLUE)),
    "unit_locked": (96, unit(GREY, [(lock(0.5, 0.52, 0.4), DARK)])),
    # Settings switches.
    "sound_on": (128, chip(GREEN, [(speaker(0.42, 0.48, 0.6), WHITE), (waves(0.42, 0.48, 0.6), WHITE)])),
    "sound_off": (128, chip(GREY, [(speaker(0.42, 0.48, 0.6), hex_colour("D0D3D8")), (cross(0.7, 0.48, 0.1, 0.06), RED)])),
    "vibro_on": (128, chip(GREEN, [(phone(0.5, 0.48, 0.6), WHITE), (buzz(0.5, 0.48, 0.6), WHITE)])),
    "vibro_off": (128, chip(GREY, [(phone(0.5, 0.48, 0.6), hex_colour("D0D3D8")), (cross(0.72, 0.7, 0.09, 0.06), RED)])),
    # The quest bar's like burst.
    "like": (64, [(heart(0.5, 0.42, 0.36), hex_colour("FF5C7A"))]),
    # The off-screen indicator of a follower: an arrow pointing right (turned toward the
    # follower on screen) and its "down" picture.
    "indicator_alive": (96, [(circle(0.42, 0.5, 0.3), TEAL), (polygon([(0.62, 0.28), (0.98, 0.5), (0.62, 0.72)]), TEAL),
                             (circle(0.42, 0.5, 0.2), WHITE)]),
    "indicator_down": (96, [(circle(0.42, 0.5, 0.3), GREY), (cross(0.42, 0.5, 0.16, 0.08), DARK)]),
    # Menu button icons.
    "icon_map": (96, [(folded_map(), WHITE)]),
    "icon_settings": (96, [(gear(0.5, 0.5, 0.38), WHITE)]),
    "icon_achievements": (96, [(trophy(), WHITE)]),
    "icon_close": (64, [(circle(0.5, 0.5, 0.46), RED), (cross(0.5, 0.5, 0.18, 0.1), WHITE)]),
    # Achievements: the locked row picture and three achievements (mini, inactive, full).
    "achievement_locked": (96, [(circle(0.5, 0.5, 0.47), hex_colour("5A606A")), (lock(0.5, 0.52, 0.42), hex_colour("9AA0A8"))]),
    "achievement_first_steps": (96, achievement(STAR, GOLD)),
    "achievement_first_steps_inactive": (96, achievement(STAR, GREY)),
    "achievement_first_steps_full": (256, achievement(STAR, GOLD)),
    "achievement_temple_keeper": (96, achievement(DIAMOND, TEAL)),
    "achievement_temple_keeper_inactive": (96, achievement(DIAMOND, GREY)),
    "achievement_temple_keeper_full": (256, achievement(DIAMOND, TEAL)),
    "achievement_master_thief": (96, achievement(COIN_BAG, PURPLE)),
    "achievement_master_thief_inactive": (96, achievement(COIN_BAG, GREY)),
    "achievement_master_thief_full": (256, achievement(COIN_BAG, PURPLE)),
}


def render(size, layers):
    rows = []
    step = 1.0 / (size * SAMPLES)
    for py in range(size):
        row = bytearray()
        for px in range(size):
            acc = [0.0, 0.0, 0.0, 0.0]
            for sy in range(SAMPLES):
                for sx in range(SAMPLES):
                    x = (px * SAMPLES + sx + 0.5) * step
                    y = (py * SAMPLES + sy + 0.5) * step
                    r = g = b = a = 0.0
                    for shape, colour in layers:
                        if shape(x, y):
                            ca = colour[3] / 255.0
                            r = colour[0] * ca + r * (1 - ca)
                            g = colour[1] * ca + g * (1 - ca)
                            b = colour[2] * ca + b * (1 - ca)
                            a = ca + a * (1 - ca)
                    acc[0] += r
                    acc[1] += g
                    acc[2] += b
                    acc[3] += a
            n = SAMPLES * SAMPLES
            alpha = acc[3] / n
            # Colours are stored straight (not premultiplied).
            if alpha > 0:
                row += bytes([min(255, round(acc[0] / n / alpha)), min(255, round(acc[1] / n / alpha)),
                              min(255, round(acc[2] / n / alpha)), min(255, round(alpha * 255))])
            else:
                row += bytes([0, 0, 0, 0])
        rows.append(bytes(row))
    return rows


def write_png(path, size, rows):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data) & 0xFFFFFFFF)
    raw = b"".join(b"\x00" + r for r in rows)
    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", size, size, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def main():
    os.makedirs(OUT, exist_ok=True)
    for name, (size, layers) in PICTURES.items():
        write_png(os.path.join(OUT, name + ".png"), size, render(size, layers))
    print("wrote {} pictures to {}".format(len(PICTURES), os.path.relpath(OUT)))


if __name__ == "__main__":
    main()
