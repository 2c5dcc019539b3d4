#!/usr/bin/env python3
"""Draws the image-effect test fixture's PNGs (no downloaded art): tests/fixtures/effects/."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_render_fixtures import write_png  # noqa: E402


def wall(x, y):
    # Bricks, 32x16 with a half-brick shift every other row, on mortar.
    row = y // 16
    bx = (x + (16 if row % 2 else 0)) % 32
    mortar = y % 16 < 2 or bx < 2
    return (70, 62, 58, 255) if mortar else (150, 82, 60, 255)


def lamp(x, y):
    # A warm bulb under a dark shade, on transparent pixels.
    d = math.hypot(x - 31.5, y - 40.5)
    if y < 24 and abs(x - 31.5) <= 8 + y:
        return (40, 60, 50, 255)
    alpha = max(0.0, min(1.0, 20 - d))
    return (255, 220, 120, int(alpha * 255))


def clouds(x, y):
    # Soft white puffs on sky blue; periodic in x, so the strip wraps without a seam.
    t = 2 * math.pi * x / 128
    puff = 0.5 + 0.25 * math.sin(t) + 0.25 * math.sin(3 * t + 1)
    top = 32 - 20 * puff
    alpha = max(0.0, min(1.0, (y - top) / 6))
    sky = (110, 170, 230)
    return tuple(int(s + (250 - s) * alpha) for s in sky) + (255,)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../tests/fixtures/effects")
    write_png(os.path.join(root, "Sprites/Wall.png"), 64, 64, wall)
    write_png(os.path.join(root, "Sprites/Lamp.png"), 64, 64, lamp)
    write_png(os.path.join(root, "Sprites/Clouds.png"), 128, 64, clouds)


if __name__ == "__main__":
    main()
