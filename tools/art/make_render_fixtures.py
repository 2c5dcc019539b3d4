#!/usr/bin/env python3
"""Draws the render test fixtures' PNGs (no downloaded art): tests/fixtures/render/."""
import math
import os
import struct
import sys
import zlib


def write_png(path, width, height, pixel):
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(pixel(x, y))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(rows), 9)) +
                chunk(b"IEND", b""))


def checker(x, y):
    return (40, 90, 200, 255) if ((x // 8) + (y // 8)) % 2 == 0 else (230, 200, 60, 255)


def atlas(x, y):
    # Square: 100x100 at (0, 0), white with a grey border, for tints.
    if x < 100 and y < 100:
        border = x < 6 or y < 6 or x >= 94 or y >= 94
        return (128, 128, 128, 255) if border else (255, 255, 255, 255)
    # Arrow: 100x50 at (100, 0), pointing right, so flips and turns show.
    if 100 <= x < 200 and y < 50:
        ax, ay = x - 100, y
        shaft = ax < 60 and 18 <= ay < 32
        head = ax >= 60 and abs(ay - 25) <= (100 - ax) * 25 / 40
        return (220, 40, 40, 255) if shaft or head else (0, 0, 0, 0)
    # Disc: 64x64 at (0, 100), a soft-edged green disc on transparent pixels.
    if x < 64 and 100 <= y < 164:
        d = math.hypot(x - 31.5, y - 131.5)
        alpha = max(0.0, min(1.0, 32 - d))
        return (30, 180, 90, int(alpha * 255))
    return (0, 0, 0, 0)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../tests/fixtures/render")
    write_png(os.path.join(root, "Sprites/Checker.png"), 64, 64, checker)
    write_png(os.path.join(root, "SpriteAtlas/Shapes.png"), 256, 256, atlas)


if __name__ == "__main__":
    main()
