#!/usr/bin/env python3
"""Generates the game's textures and UI sprites as PNG files under content/Textures/.

Everything here is drawn from simple shapes and seeded noise, so the pictures are ours
and the same on every run. Surface textures are near-white patterns: the renderer tints
them with each mesh's colour, so one texture serves every level's palette. UI sprites
are white with alpha for the same reason (the Image's colour tints them); sliced sprites
list their border (in texture pixels) below, for the Image's "border" field.

    python3 content/tools/generate_textures.py

from anywhere (paths are taken relative to this file).
"""
import math
import os
import random
import struct
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
TEXTURES = os.path.join(os.path.dirname(HERE), "Textures")


def write_png(path, width, height, pixels):
    """pixels: rows top to bottom of (r, g, b, a) tuples, 0-255."""
    raw = bytearray()
    for row in pixels:
        raw.append(0)
        for r, g, b, a in row:
            raw += bytes((r, g, b, a))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n"
    png += chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(raw), 9))
    png += chunk(b"IEND", b"")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(png)
    print("wrote", os.path.relpath(path, os.path.dirname(TEXTURES)))


def clamp(v, lo=0.0, hi=1.0):
    return max(lo, min(hi, v))


def byte(v):
    return int(round(clamp(v) * 255))


def grey(v, a=1.0):
    return (byte(v), byte(v), byte(v), byte(a))


class Noise:
    """Smooth value noise that tiles over `period` cells."""

    def __init__(self, seed, period):
        rng = random.Random(seed)
        self.period = period
        self.values = [[rng.random() for _ in range(period)] for _ in range(period)]

    def at(self, x, y):
        p = self.period
        x0, y0 = int(math.floor(x)), int(math.floor(y))
        fx, fy = x - x0, y - y0
        fx, fy = fx * fx * (3 - 2 * fx), fy * fy * (3 - 2 * fy)
        v = self.values
        a = v[y0 % p][x0 % p] * (1 - fx) + v[y0 % p][(x0 + 1) % p] * fx
        b = v[(y0 + 1) % p][x0 % p] * (1 - fx) + v[(y0 + 1) % p][(x0 + 1) % p] * fx
        return a * (1 - fy) + b * fy


def tiles(size=256, count=4):
    """Square floor tiles with grout, a little wear on each tile."""
    noise = Noise(7, 16)
    rng = random.Random(3)
    shade = [[0.94 + rng.random() * 0.06 for _ in range(count)] for _ in range(count)]
    cell = size / count
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            cx, cy = x % cell, y % cell
            edge = min(cx, cy, cell - 1 - cx, cell - 1 - cy)
            v = shade[int(y // cell)][int(x // cell)] * (0.93 + 0.07 * noise.at(x / 16, y / 16))
            if edge < 2:
                v = 0.62
            elif edge < 4:
                v *= 0.86  # bevel into the grout
            row.append(grey(v))
        rows.append(row)
    return rows


def planks(size=256, count=4):
    """Wooden boards with grain, framed: the side of a crate."""
    noise = Noise(11, 32)
    rows = []
    board = size / count
    for y in range(size):
        row = []
        for x in range(size):
            frame = min(x, y, size - 1 - x, size - 1 - y)
            b = int(y // board)
            grain = 0.5 + 0.5 * math.sin(y / size * math.pi * 40 + noise.at(x / 40, (y + b * 37) / 5) * 4 + b)
            v = 0.80 + 0.14 * grain
            if y % board < 3 or y % board > board - 3:
                v = 0.55  # gap between boards
            if frame < 22:
                v = 0.72 + 0.10 * noise.at(x / 10, y / 10)  # the frame
                if frame < 3 or 19 <= frame:
                    v = 0.52
            row.append(grey(v))
        rows.append(row)
    return rows


def ground(size=256):
    """Soft mottled ground with a faint large checker: scale without distraction."""
    noise = Noise(5, 8)
    fine = Noise(9, 32)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            check = 0.03 if ((x // (size // 2)) + (y // (size // 2))) % 2 else 0.0
            v = 0.86 + check + 0.08 * noise.at(x / 32, y / 32) + 0.04 * fine.at(x / 8, y / 8)
            row.append(grey(v))
        rows.append(row)
    return rows


def coverage(size, inside, samples=4):
    """Antialiased shape: rows of the fraction of each pixel for which inside(x, y) holds
    (x, y in 0..1, y down)."""
    out = []
    for py in range(size):
        row = []
        for px in range(size):
            hit = 0
            for sy in range(samples):
                for sx in range(samples):
                    if inside((px + (sx + 0.5) / samples) / size, (py + (sy + 0.5) / samples) / size):
                        hit += 1
            row.append(hit / (samples * samples))
        out.append(row)
    return out


def rounded_rect(radius):
    def inside(x, y):
        qx = max(abs(x - 0.5) - (0.5 - radius), 0)
        qy = max(abs(y - 0.5) - (0.5 - radius), 0)
        return qx * qx + qy * qy <= radius * radius
    return inside


def button(size=128):
    """A rounded button: a light top, a darker lip at the bottom, tinted by the colour."""
    shape = coverage(size, rounded_rect(0.28))
    face = coverage(size, lambda x, y: rounded_rect(0.28)(x, y * 1.07))
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            a = shape[y][x]
            top = face[y][x]
            shade = 1.0 - 0.12 * (y / size)
            v = shade * top + 0.72 * (1 - top)
            row.append(grey(v, a))
        rows.append(row)
    return rows


def panel(size=128):
    shape = coverage(size, rounded_rect(0.22))
    return [[grey(1.0, shape[y][x]) for x in range(size)] for y in range(size)]


def ring(size=128):
    """The joystick's base: a ring with a faint disc inside."""
    def outer(x, y):
        return (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.49 ** 2
    def inner(x, y):
        return (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.43 ** 2
    o, i = coverage(size, outer), coverage(size, inner)
    return [[grey(1.0, (o[y][x] - i[y][x]) + i[y][x] * 0.18) for x in range(size)] for y in range(size)]


def knob(size=128):
    """The joystick's knob: a disc, lighter toward the top left."""
    disc = coverage(size, lambda x, y: (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.47 ** 2)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            d = math.hypot(x / size - 0.38, y / size - 0.36)
            row.append(grey(1.0 - 0.25 * clamp(d / 0.7), disc[y][x]))
        rows.append(row)
    return rows


def star(size=64):
    """The quest icon: a five-pointed star."""
    points = []
    for k in range(10):
        r = 0.47 if k % 2 == 0 else 0.2
        a = -math.pi / 2 + k * math.pi / 5
        points.append((0.5 + r * math.cos(a), 0.53 + r * math.sin(a)))

    def inside(x, y):
        hit = False
        for i in range(len(points)):
            (x1, y1), (x2, y2) = points[i], points[i - 1]
            if (y1 > y) != (y2 > y) and x < (x2 - x1) * (y - y1) / (y2 - y1) + x1:
                hit = not hit
        return hit
    shape = coverage(size, inside)
    return [[grey(1.0, shape[y][x]) for x in range(size)] for y in range(size)]


def backdrop(width=256, height=144):
    """A full-screen backdrop: light in the upper middle, darker toward the edges."""
    rows = []
    for y in range(height):
        row = []
        for x in range(width):
            dx, dy = (x / width - 0.5) * 1.6, (y / height - 0.38) * 1.2
            v = 1.0 - 0.45 * clamp(math.hypot(dx, dy))
            row.append(grey(v))
        rows.append(row)
    return rows


def disc(size=128):
    shape = coverage(size, lambda x, y: (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.48 ** 2)
    return [[grey(1.0, shape[y][x]) for x in range(size)] for y in range(size)]


def coin(size=64):
    """A coin: a disc with a darker rim and a raised middle."""
    outer = coverage(size, lambda x, y: (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.47 ** 2)
    inner = coverage(size, lambda x, y: (x - 0.5) ** 2 + (y - 0.5) ** 2 <= 0.36 ** 2)
    mark = coverage(size, lambda x, y: abs(x - 0.5) < 0.07 and abs(y - 0.5) < 0.2)
    rows = []
    for y in range(size):
        row = []
        for x in range(size):
            v = 0.78 + 0.22 * inner[y][x] - 0.2 * mark[y][x]
            row.append(grey(v, outer[y][x]))
        rows.append(row)
    return rows


def segment_distance(px, py, ax, ay, bx, by):
    dx, dy = bx - ax, by - ay
    t = clamp(((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy))
    return math.hypot(px - ax - t * dx, py - ay - t * dy)


def tick(size=64):
    """A check mark."""
    def inside(x, y):
        return min(segment_distance(x, y, 0.2, 0.52, 0.42, 0.74), segment_distance(x, y, 0.42, 0.74, 0.82, 0.28)) < 0.08
    shape = coverage(size, inside)
    return [[grey(1.0, shape[y][x]) for x in range(size)] for y in range(size)]


def finger(size=64):
    """A hand pointing up (the slide hint): a palm with a raised index finger."""
    def inside(x, y):
        palm = rounded_rect(0.1)((x - 0.22) / 0.6, (y - 0.45) / 0.5) if 0.22 <= x <= 0.82 and 0.45 <= y <= 0.95 else False
        index = segment_distance(x, y, 0.36, 0.14, 0.36, 0.6) < 0.09
        thumb = segment_distance(x, y, 0.2, 0.55, 0.3, 0.72) < 0.07
        return palm or index or thumb
    shape = coverage(size, inside)
    return [[grey(1.0, shape[y][x]) for x in range(size)] for y in range(size)]


def main():
    surfaces = {"Tiles": tiles(), "Planks": planks(), "Ground": ground()}
    for name, rows in surfaces.items():
        write_png(os.path.join(TEXTURES, "Surfaces", name + ".png"), len(rows[0]), len(rows), rows)
    # Sliced sprites and their borders (texture pixels): Button 40 (32 on small
    # buttons), Panel 30 (14 on small boxes).
    sprites = {"Backdrop": backdrop(), "Button": button(), "Panel": panel(), "JoystickRing": ring(), "JoystickKnob": knob(), "QuestIcon": star(),
               "Disc": disc(), "Coin": coin(), "Tick": tick(), "Finger": finger()}
    for name, rows in sprites.items():
        write_png(os.path.join(TEXTURES, "UI", name + ".png"), len(rows[0]), len(rows), rows)


if __name__ == "__main__":
    main()
