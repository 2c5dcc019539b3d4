#!/usr/bin/env python3
"""Contact sheets of the drawn art, for a person to look at: build/art-preview/<group>.png.

usage: preview.py [--content DIR] [--out DIR] [--only TEXT]

Each sprite sits on a checkerboard (so transparency shows) with its path and size under it; the
item atlas also appears at bag size (96 px) and the rooms at phone size.
"""
import argparse
import base64
import importlib
import os
import struct
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import build  # noqa: E402
import registry  # noqa: E402

CELL = 240
LABEL = 34
COLUMNS = 6


def png_size(path):
    with open(path, "rb") as f:
        head = f.read(24)
    return struct.unpack(">II", head[16:24])


def data_uri(path):
    with open(path, "rb") as f:
        return "data:image/png;base64," + base64.b64encode(f.read()).decode()


def sheet(title, items, out, cell=CELL):
    rows = max(1, (len(items) + COLUMNS - 1) // COLUMNS)
    w, h = COLUMNS * cell, rows * (cell + LABEL) + 50
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" '
             'height="%d"><defs><pattern id="ck" width="16" height="16" patternUnits="userSpaceOnUse">'
             '<rect width="16" height="16" fill="#ddd"/><rect width="8" height="8" fill="#fff"/>'
             '<rect x="8" y="8" width="8" height="8" fill="#fff"/></pattern></defs>'
             '<rect width="100%%" height="100%%" fill="#555"/><text x="10" y="34" font-family="DejaVu Sans" '
             'font-size="26" fill="#fff">%s</text>' % (w, h, title)]
    for i, (label, png, scale) in enumerate(items):
        x, y = (i % COLUMNS) * cell, 50 + (i // COLUMNS) * (cell + LABEL)
        pw, ph = png_size(png)
        k = min((cell - 12) / pw, (cell - 12) / ph) if scale is None else scale
        dw, dh = pw * k, ph * k
        parts.append('<rect x="%d" y="%d" width="%d" height="%d" fill="url(#ck)"/>' % (x + 4, y + 4, cell - 8,
                                                                                    cell - 8))
        parts.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" xlink:href="%s"/>' % (
            x + (cell - dw) / 2, y + (cell - dh) / 2, dw, dh, data_uri(png)))
        parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="12" fill="#fff">%s</text>' % (
            x + 6, y + cell + 12, label))
        parts.append('<text x="%d" y="%d" font-family="DejaVu Sans" font-size="11" fill="#ccc">%dx%d</text>' % (
            x + 6, y + cell + 27, pw, ph))
    parts.append("</svg>")
    svg_file = out[:-4] + ".svg"
    with open(svg_file, "w") as f:
        f.write("".join(parts))
    subprocess.run(["rsvg-convert", "-o", out, svg_file], check=True)
    os.remove(svg_file)
    print(out)


def room_view(name, placements, content, out, scale=0.5):
    """The stage as placed, with what a 16:9 phone (red), a 20:9 phone (yellow) and a 4:3 tablet (blue) show."""
    w, h = 855, 1440
    parts = ['<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" width="%d" '
             'height="%d" viewBox="0 0 %d %d"><rect width="100%%" height="100%%" fill="#222"/>' % (
                 w * scale * 2, h * scale * 2, w, h)]
    for path, x, y in placements:
        png = os.path.join(content, path + ".png")
        if not os.path.exists(png):
            continue
        pw, ph = png_size(png)
        scale_of = {p: sc for p, _, _, _, _, sc in registry.SPRITES}
        dw, dh = pw / scale_of.get(path, 2.0), ph / scale_of.get(path, 2.0)
        cx, cy = 427.5 + x * 100, 720 - y * 100
        parts.append('<image x="%.1f" y="%.1f" width="%.1f" height="%.1f" xlink:href="%s"/>' % (
            cx - dw / 2, cy - dh / 2, dw, dh, data_uri(png)))
    # what a 16:9 phone (6.4 x 11.38 units), a 20:9 phone (6.4 x 14.2) and a 4:3 tablet (8.52 x 11.36) show
    for (width, height), color in (((640, 1138), "#ff4040"), ((640, 1422), "#ffd040"), ((852, 1136), "#40a0ff")):
        parts.append('<rect x="%.1f" y="%.1f" width="%d" height="%d" fill="none" stroke="%s" stroke-width="2" '
                     'stroke-dasharray="8 6"/>' % (427.5 - width / 2, 720 - height / 2, width, height, color))
    parts.append("</svg>")
    svg_file = out[:-4] + ".svg"
    with open(svg_file, "w") as f:
        f.write("".join(parts))
    subprocess.run(["rsvg-convert", "-o", out, svg_file], check=True)
    os.remove(svg_file)
    print(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", default=os.path.join(ROOT, "content"))
    parser.add_argument("--out", default=os.path.join(ROOT, "build", "art-preview"))
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    for name in build.MODULES:
        importlib.import_module(name)
    os.makedirs(args.out, exist_ok=True)
    groups = {}
    for path, _, _, _, _, _ in registry.SPRITES:
        if args.only and args.only not in path:
            continue
        png = os.path.join(args.content, path + ".png")
        if not os.path.exists(png):
            continue
        parts = path.split("/")
        group = "-".join(parts[1:3]) if parts[1] == "Rooms" else parts[1]
        groups.setdefault(group, []).append((path[len("Sprites/"):], png, None))
    for group, items in sorted(groups.items()):
        sheet(group, items, os.path.join(args.out, group + ".png"))
    for name, placements in sorted(registry.LAYOUTS.items()):
        if args.only and not any(args.only in p for p, _, _ in placements):
            continue
        room_view(name, placements, args.content, os.path.join(args.out, "room-" + name + ".png"))
    atlas = os.path.join(args.content, build.ATLAS + ".png")
    if os.path.exists(atlas) and (not args.only or args.only in build.ATLAS):
        sheet("item atlas", [(build.ATLAS, atlas, None)], os.path.join(args.out, "ItemAtlas.png"), cell=720)


if __name__ == "__main__":
    main()
