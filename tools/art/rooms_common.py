"""Pieces every room is built from. Rooms are drawn in a core of 855 x 1000 design units (8.55 x 10
world units, the stage's centre at (427.5, 500)): the camera shows one world unit per 100 reference
pixels, so a 16:9 phone sees the middle 6.4 x 11.4 units, a 20:9 phone 6.4 x 14.2 and a 4:3 tablet
8.52 x 11.4. Everything that matters stays within x 107..747 and y 0..1000 (the bag bar and HUD
cover the screen's bottom and top); the background goes on 220 units above and below the core
(8.55 x 14.4 units in all) so no screen sees past it. World (x, y) of a core point:
((x - 427.5) / 100, (500 - y) / 100)."""
import math

from registry import sprite
from style import INK, LINE_BG, P, darken, lighten

STAGE_W, STAGE_H = 855, 1000
EXT = 220  # drawn beyond the core, above and below
TOP, BOTTOM = -EXT, STAGE_H + EXT
CX = STAGE_W / 2.0
BACKGROUND_SCALE = 1.6  # 160 pixels a unit: 1368 x 2304 pixels for a whole stage


def background(path, note=""):
    """Registers a stage background: draw(svg) works in core coordinates, the picture is 8.55 x 14.4."""
    def wrap(fn):
        def draw(s):
            s.begin("translate(0 %d)" % EXT)
            fn(s)
            s.end()
        sprite(path, STAGE_W, STAGE_H + 2 * EXT, note or (fn.__doc__ or "").strip(), BACKGROUND_SCALE)(draw)
        return fn
    return wrap


def world_to_design(x, y):
    return CX + x * 100, 500 - y * 100


def wall(s, color, stripe=None, top=TOP, bottom=700, band=60):
    s.rect(0, top, STAGE_W, bottom - top, s.vgrad(lighten(color, 0.08), darken(color, 0.06)), stroke=None)
    if stripe:
        for i in range(0, STAGE_W + band, band * 2):
            s.rect(i, top, band, bottom - top, stripe, stroke=None, shade=False, opacity=0.35)
        for y in range(int(top) + 60 + 120 * 2, int(bottom) - 40, 120):
            for i in range(0, STAGE_W + band, band * 2):
                s.path("M%d %d l6 -8 l6 8 l-6 8 Z" % (i + band * 1.5 - 6, y), lighten(color, 0.25), stroke=None,
                       shade=False, opacity=0.7)


def moulding(s, y=TOP, h=46, color="ceiling"):
    s.rect(-4, y - 4, STAGE_W + 8, h + 4, s.vgrad(lighten(P[color], 0.1), darken(P[color], 0.08)), sw=LINE_BG)
    s.line(0, y + h - 12, STAGE_W, y + h - 12, darken(P[color], 0.15), sw=2)


def floor(s, top, color, color2, line=None, plank=54):
    s.rect(0, top, STAGE_W, BOTTOM - top, s.vgrad(color, darken(color2, 0.12)), stroke=None)
    line = line or darken(color2, 0.25)
    y, row = top + plank, 0
    while y < BOTTOM + plank:
        s.line(0, y, STAGE_W, y, line, sw=2, opacity=0.7)
        off = (row % 3) * 97
        for x in range(off - 300, STAGE_W + 300, 300):
            s.line(x, y - plank, x, y, line, sw=2, opacity=0.55)
        s.rect(0, y - plank + 6, STAGE_W, 8, "#ffffff", stroke=None, shade=False, opacity=0.05)
        y += plank + row * 6
        row += 1


def skirting(s, y, color="skirting", h=30):
    s.rect(-4, y - h, STAGE_W + 8, h, s.vgrad(lighten(P[color], 0.08), darken(P[color], 0.1)), sw=LINE_BG)
    s.line(0, y - h + 8, STAGE_W, y - h + 8, darken(P[color], 0.12), sw=2)


def vignette(s, strength=0.35):
    s.rect(0, TOP, STAGE_W, BOTTOM - TOP, s.radial("#2a1a14", "#2a1a14", 0, strength), stroke=None, shade=False)


def window(s, x, y, w, h, sky_top="sky", sky_bottom="sky2", curtains="rug", night=False, panes=True, sill=True,
           outside=None):
    """A window: frame, glass showing the outside, optional curtains. (x, y) top-left of the frame."""
    s.rect(x - 12, y - 12, w + 24, h + 24, P["skirting"], r=6, sw=LINE_BG)
    s.rect(x, y, w, h, s.vgrad(sky_top, sky_bottom), sw=LINE_BG, shade=False)
    if outside:
        s.clip("M%s %s h%s v%s h-%s Z" % (x, y, w, h, w))
        outside(s, x, y, w, h)
        s.end()
    if panes:
        s.line(x + w / 2, y, x + w / 2, y + h, P["skirting"], sw=10)
        s.line(x, y + h * 0.45, x + w, y + h * 0.45, P["skirting"], sw=10)
        s.line(x + w / 2, y, x + w / 2, y + h, INK, sw=1.5, opacity=0.5)
    s.path("M%s %s l%s %s" % (x + w * 0.15, y + h * 0.35, w * 0.18, -h * 0.22), "none", stroke="#ffffff", sw=6,
           opacity=0.5)
    if sill:
        s.rect(x - 24, y + h + 8, w + 48, 20, s.vgrad(P["skirting"], darken(P["skirting"], 0.12)), r=4,
               sw=LINE_BG)
    if curtains:
        c = P[curtains] if curtains in P else curtains
        s.rect(x - 40, y - 40, w + 80, 14, P["wood_dark"], r=7, sw=LINE_BG)
        for side in (0, 1):
            x0 = x - 46 if side == 0 else x + w + 46
            sign = 1 if side == 0 else -1
            d = ("M%s %s L%s %s C%s %s %s %s %s %s L%s %s C%s %s %s %s %s %s Z" % (
                x0, y - 30, x0 + sign * 70, y - 30, x0 + sign * 40, y + h * 0.3, x0 + sign * 30, y + h * 0.6,
                x0 + sign * 56, y + h + 30, x0, y + h + 40, x0 + sign * 6, y + h * 0.6, x0 - sign * 4, y + h * 0.3,
                x0, y - 30))
            s.path(d, c, sw=LINE_BG)
            for k in (0.3, 0.55):
                s.path("M%s %s C%s %s %s %s %s %s" % (x0 + sign * 70 * k, y - 20, x0 + sign * 50 * k, y + h * 0.4,
                                                       x0 + sign * 34 * k, y + h * 0.7, x0 + sign * 50 * k,
                                                       y + h + 20), "none", stroke=darken(c, 0.2), sw=3)


def tree_outside(s, x, y, w, h):
    s.ellipse(x + w * 0.2, y + h * 0.9, w * 0.6, h * 0.3, P["leaf"], stroke=None)
    s.circle(x + w * 0.85, y + h * 0.25, w * 0.35, lighten(P["leaf"], 0.1), stroke=None)
    s.circle(x + w * 0.2, y + h * 0.12, w * 0.08, "#fff6c8", stroke=None, shade=False, opacity=0.9)


def picture(s, x, y, w, h, frame="wood_light"):
    """A framed landscape picture on the wall: hills and a sun, no words."""
    s.line(x + w / 2, y - 30, x + 8, y + 4, INK, sw=2)
    s.line(x + w / 2, y - 30, x + w - 8, y + 4, INK, sw=2)
    s.circle(x + w / 2, y - 30, 4, P["brass"], sw=2)
    s.rect(x, y, w, h, P[frame], r=4, sw=LINE_BG)
    ix, iy, iw, ih = x + 12, y + 12, w - 24, h - 24
    s.rect(ix, iy, iw, ih, s.vgrad("#bfe3f0", "#f6ecd0"), sw=1.5, shade=False)
    s.clip("M%s %s h%s v%s h-%s Z" % (ix, iy, iw, ih, iw))
    s.circle(ix + iw * 0.72, iy + ih * 0.35, ih * 0.16, "#ffd25e", stroke=None, shade=False)
    s.ellipse(ix + iw * 0.25, iy + ih, iw * 0.6, ih * 0.45, "#8cc67a", stroke=None, shade=False)
    s.ellipse(ix + iw * 0.85, iy + ih * 1.05, iw * 0.55, ih * 0.4, "#6cae62", stroke=None, shade=False)
    s.end()


def rug(s, cx, cy, rx, ry, color="rug", color2="rug2"):
    s.ellipse(cx, cy + 6, rx, ry, "#2a1a14", stroke=None, shade=False, opacity=0.15)
    s.ellipse(cx, cy, rx, ry, P[color], sw=LINE_BG)
    s.ellipse(cx, cy, rx * 0.78, ry * 0.72, "none", stroke=P[color2], sw=6)
    s.ellipse(cx, cy, rx * 0.5, ry * 0.45, P[color2], stroke=None, shade=False, opacity=0.6)


def plant_pot(s, cx, bottom, size=1.0, pot="pot", sw=LINE_BG + 1):
    k = size
    for a, l in ((-50, 70), (-20, 90), (10, 95), (40, 75), (-75, 50), (70, 55)):
        r = math.radians(a - 90)
        tx, ty = cx + l * k * math.cos(r), bottom - 60 * k + l * k * math.sin(r)
        d = "M%.1f %.1f Q%.1f %.1f %.1f %.1f Q%.1f %.1f %.1f %.1f Z" % (
            cx, bottom - 60 * k, (cx + tx) / 2 + 18 * k, (bottom - 60 * k + ty) / 2, tx, ty,
            (cx + tx) / 2 - 18 * k, (bottom - 60 * k + ty) / 2, cx, bottom - 60 * k)
        s.path(d, P["leaf"], sw=sw)
    s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (cx - 34 * k, bottom - 64 * k, cx + 34 * k,
                                                              bottom - 64 * k, cx + 26 * k, bottom, cx - 26 * k,
                                                              bottom), P[pot], sw=sw)
    s.rect(cx - 38 * k, bottom - 72 * k, 76 * k, 14 * k, darken(P[pot], 0.1), r=4 * k, sw=sw)


def books(s, x, bottom, heights, colors, width=16, lean_last=True):
    """A row of book spines standing on a shelf; returns the x after the row."""
    for i, hgt in enumerate(heights):
        c = colors[i % len(colors)]
        c = P.get(c, c)
        s.rect(x, bottom - hgt, width, hgt, c, r=2, sw=2)
        s.line(x + 3, bottom - hgt + 10, x + width - 3, bottom - hgt + 10, lighten(c, 0.4), sw=2)
        s.line(x + 3, bottom - 12, x + width - 3, bottom - 12, lighten(c, 0.4), sw=2)
        x += width + 1
    return x
