#!/usr/bin/env python3
"""Draws every sprite of the game and packs the item atlas.

usage: build.py [--content DIR] [--only TEXT] [--catalog FILE]

Each drawing is Python (modules listed in MODULES) that writes SVG in design units (100 to a world
unit); rsvg-convert rasterises it at twice that, so every PNG is 200 pixels to a world unit. The
SVG files are kept under build/art/svg for a look; the PNGs and atlas JSON go into content/.
"""
import argparse
import concurrent.futures
import importlib
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.normpath(os.path.join(HERE, "..", ".."))
sys.path.insert(0, HERE)

import registry  # noqa: E402
from style import Svg  # noqa: E402

MODULES = ["items", "ui_common", "ui_panels", "ui_puzzles", "ui_book", "rooms_s1", "rooms_s2", "rooms_s3", "rooms_s4",
           "title"]
SCALE = registry.SCALE  # pixels per design unit
PIXELS_PER_UNIT = 100 * SCALE
ATLAS = "SpriteAtlas/ItemAtlas"
ATLAS_COLUMNS = 4
# Folders whose PNGs are all drawn here: they get the density and filter of this art.
IMPORT_FOLDERS = ["Sprites/Rooms", "Sprites/UI", "Sprites/Effects"]


def rasterise(svg_text, svg_file, png_file, scale=SCALE):
    os.makedirs(os.path.dirname(svg_file), exist_ok=True)
    os.makedirs(os.path.dirname(png_file), exist_ok=True)
    with open(svg_file, "w") as f:
        f.write(svg_text)
    subprocess.run(["rsvg-convert", "-z", str(scale), "-o", png_file, svg_file], check=True)
    settings = png_file[:-4] + ".sprite.json"
    if scale != SCALE:
        write_json(settings, {"pixelsPerUnit": round(100 * scale, 3)})
    elif os.path.exists(settings):
        os.remove(settings)


def atlas_document():
    cell = registry.ICON_CELL
    rows = (len(registry.ICONS) + ATLAS_COLUMNS - 1) // ATLAS_COLUMNS
    defs, body, entries = [], [], []
    for i, (name, fn, _) in enumerate(registry.ICONS):
        x, y = (i % ATLAS_COLUMNS) * cell, (i // ATLAS_COLUMNS) * cell
        svg = Svg(cell, cell, ids="i%d" % i)
        fn(svg)
        defs.extend(svg.defs)
        body.append('<g transform="translate(%d %d)">%s</g>' % (x, y, "".join(svg.body)))
        entries.append({"name": name, "rect": [x * SCALE, y * SCALE, cell * SCALE, cell * SCALE]})
    w, h = ATLAS_COLUMNS * cell, rows * cell
    text = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"><defs>%s</defs>%s'
            '</svg>\n' % (w, h, w, h, "".join(defs), "".join(body)))
    atlas = {"type": "SpriteAtlas", "texture": ATLAS, "pixelsPerUnit": PIXELS_PER_UNIT, "filter": "linear",
             "sprites": entries}
    return text, atlas


def write_json(path, value, compact_entries=False):
    with open(path, "w") as f:
        if compact_entries:
            head = {k: v for k, v in value.items() if k != "sprites"}
            text = json.dumps(head, indent=2)[:-2] + ',\n  "sprites": [\n'
            text += ",\n".join("    " + json.dumps(e) for e in value["sprites"]) + "\n  ]\n}\n"
            f.write(text)
        else:
            f.write(json.dumps(value, indent=2) + "\n")


def catalog_lines():
    lines = ["Every pivot is the centre. World size is at 200 px a unit (room backgrounds 160, full-screen UI",
             "pictures 150: their .sprite.json says so); UI sprites are given as their native size in canvas",
             "pixels (640x1136 reference canvas).", "",
             "| resource path | pixels | world size / UI size | what it shows |", "| --- | --- | --- | --- |"]
    for path, w, h, _, note, scale in registry.SPRITES:
        size = ("UI %dx%d" % (w, h)) if path.startswith("Sprites/UI/") else "%.2f x %.2f" % (w / 100, h / 100)
        lines.append("| `%s` | %dx%d | %s | %s |" % (path, round(w * scale), round(h * scale), size, note))
    cell = registry.ICON_CELL
    for name, _, note in registry.ICONS:
        lines.append("| `%s/%s` | %dx%d | %.2f x %.2f, UI %dx%d | %s |" % (
            ATLAS, name, cell * SCALE, cell * SCALE, cell / 100, cell / 100, cell, cell, note))
    return lines


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", default=os.path.join(ROOT, "content"))
    parser.add_argument("--only", default="", help="draw only the sprites whose path contains this")
    parser.add_argument("--catalog", help="write the table of every sprite (markdown) to this file")
    args = parser.parse_args()
    for name in MODULES:
        importlib.import_module(name)
    work = os.path.join(ROOT, "build", "art", "svg")

    jobs = []
    with concurrent.futures.ThreadPoolExecutor(max_workers=4) as pool:
        for path, w, h, fn, _, scale in registry.SPRITES:
            if args.only and args.only not in path:
                continue
            text = registry.render(fn, w, h)
            jobs.append(pool.submit(rasterise, text, os.path.join(work, path + ".svg"),
                                    os.path.join(args.content, path + ".png"), scale))
        if not args.only or args.only in ATLAS:
            text, atlas = atlas_document()
            jobs.append(pool.submit(rasterise, text, os.path.join(work, ATLAS + ".svg"),
                                    os.path.join(args.content, ATLAS + ".png")))
            write_json(os.path.join(args.content, ATLAS + ".json"), atlas, compact_entries=True)
        for job in jobs:
            job.result()
    for folder in IMPORT_FOLDERS:
        os.makedirs(os.path.join(args.content, folder), exist_ok=True)
        write_json(os.path.join(args.content, folder, "sprites.json"),
                   {"pixelsPerUnit": PIXELS_PER_UNIT, "filter": "linear"})
    if args.catalog:
        with open(args.catalog, "w") as f:
            f.write("\n".join(catalog_lines()) + "\n")
    print("drew %d pictures into %s" % (len(jobs), args.content))


if __name__ == "__main__":
    main()
