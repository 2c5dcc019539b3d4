#!/usr/bin/env python3
"""Draws the level-book fixture's PNGs (no downloaded art): tests/fixtures/stage/."""
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from make_render_fixtures import write_png  # noqa: E402


def disc(colour):
    def pixel(x, y):
        alpha = max(0.0, min(1.0, 15.5 - math.hypot(x - 15.5, y - 15.5)))
        return colour + (int(alpha * 255),)
    return pixel


def badge(x, y):
    # A gold medallion with a darker rim.
    d = math.hypot(x - 31.5, y - 31.5)
    alpha = max(0.0, min(1.0, 31.5 - d))
    colour = (180, 120, 30) if d > 26 else (240, 190, 60)
    return colour + (int(alpha * 255),)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), "../../tests/fixtures/stage")
    write_png(os.path.join(root, "Sprites/Badge.png"), 64, 64, badge)
    write_png(os.path.join(root, "Sprites/DotLight.png"), 32, 32, disc((250, 240, 200)))
    write_png(os.path.join(root, "Sprites/DotDark.png"), 32, 32, disc((90, 80, 100)))


if __name__ == "__main__":
    main()
