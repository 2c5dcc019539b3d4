"""Item icons of the bag (the atlas "SpriteAtlas/ItemAtlas"), each in a 128 x 128 cell, and the
pieces of them that lie in rooms."""
from registry import icon
from style import INK, LINE, P, darken, lighten

W = 4.0  # icons are shown small: a bolder outline


def key_shape(s, x, y, scale=1.0, metal="steel", bow="round"):
    """A key lying diagonally, bow at the top-left; (x, y) is the bow's centre."""
    m, md = P[metal], P[metal + "_dark"]
    s.begin("translate(%s %s) rotate(40) scale(%s)" % (x, y, scale))
    # shaft and bit first, so the bow's outline sits on top
    s.rect(4 if bow != "round" else 14, -7, 80 if bow != "round" else 70, 14, m, r=5, sw=W)
    s.path("M62 7 v16 h8 v-8 h6 v12 h8 v-20 Z", m, sw=W)
    s.line(20, -1, 78, -1, lighten(m, 0.5), sw=3, opacity=0.8)
    if bow == "round":
        s.circle(0, 0, 22, m, sw=W)
        s.circle(0, 0, 9, "none", sw=W)
        s.shine(-9, -10, 6, 4)
    else:
        for dx, dy in ((0, -14), (-14, 0), (0, 14)):
            s.circle(dx - 4, dy, 12, m, sw=W)
        s.circle(-4, 0, 13, m, stroke=None)
        s.circle(-4, 0, 6, md, sw=W, shade=False)
        s.shine(-10, -18, 5, 3)
    s.end()


def cell_key(s, metal, bow):
    s.shadow(64, 108, 44, 8)
    key_shape(s, 38, 40, 0.92, metal, bow)


@icon("Key")
def key(s):
    """A silver door key with a round bow."""
    cell_key(s, "steel", "round")


@icon("BrassKey")
def brass_key(s):
    """An ornate brass key with a clover bow."""
    cell_key(s, "brass", "clover")


def battery(s, x, y, w, h, band, part="whole", sw=W):
    """A battery lying on its side, (x, y, w, h) its body; the + nub is on the left. part "left" or
    "right" keeps only that half, broken along a zigzag."""
    zig = []
    steps = 6
    for i in range(steps + 1):
        zig.append((x + w * 0.5 + (8 if i % 2 else -8) * w / 100.0, y + h * i / steps))
    if part == "whole":
        clip = "M%s %s h%s v%s h-%s Z" % (x - 30, y - 30, w + 60, h + 60, w + 60)
    elif part == "left":
        clip = "M%s %s L" % (x - 30, y - 30) + " L".join("%.1f %.1f" % p for p in [(zig[0][0], y - 30)] + zig +
                                                          [(zig[-1][0], y + h + 30)]) + " L%s %s Z" % (x - 30,
                                                                                                   y + h + 30)
    else:
        clip = "M%s %s L" % (x + w + 30, y - 30) + " L".join("%.1f %.1f" % p for p in [(zig[0][0], y - 30)] + zig +
                                                              [(zig[-1][0], y + h + 30)]) + " L%s %s Z" % (
            x + w + 30, y + h + 30)
    s.clip(clip)
    s.rect(x - h * 0.16, y + h * 0.3, h * 0.2, h * 0.4, P["steel"], r=3, sw=sw)  # + nub
    s.rect(x, y, w, h, P["dark"], r=h * 0.22, sw=sw)
    # The band follows the body's rounded left corners: square ones would show past the outline.
    r, bw = h * 0.22, w * 0.42
    s.path("M%.1f %.1f H%.1f V%.1f H%.1f A%.1f %.1f 0 0 1 %.1f %.1f V%.1f A%.1f %.1f 0 0 1 %.1f %.1f Z" % (
        x + r, y, x + bw, y + h, x + r, r, r, x, y + h - r, y + r, r, r, x + r, y), band, stroke=None)
    s.rect(x, y, w, h, "none", r=h * 0.22, sw=sw)
    s.line(x + w * 0.21, y + h * 0.34, x + w * 0.21, y + h * 0.66, "#ffffff", sw=h * 0.1)  # plus
    s.line(x + w * 0.21 - h * 0.16, y + h * 0.5, x + w * 0.21 + h * 0.16, y + h * 0.5, "#ffffff", sw=h * 0.1)
    s.line(x + w * 0.72, y + h * 0.5, x + w * 0.72 + h * 0.32, y + h * 0.5, "#ffffff", sw=h * 0.1)  # minus
    s.rect(x + w * 0.06, y + h * 0.14, w * 0.86, h * 0.12, "#ffffff", r=h * 0.06, stroke=None, shade=False,
           opacity=0.3)
    s.end()
    if part != "whole":
        s.path("M" + " L".join("%.1f %.1f" % p for p in zig), "none", stroke=INK, sw=sw)


@icon("BatteryA")
def battery_a(s):
    """the left half of a battery, the + end (two halves make the battery)"""
    s.shadow(62, 96, 40, 6)
    battery(s, 40, 38, 108, 52, P["green"], "left")


@icon("BatteryB")
def battery_b(s):
    """the right half of a battery, the flat - end"""
    s.shadow(66, 96, 40, 6)
    battery(s, -14, 38, 108, 52, P["green"], "right")


@icon("Battery")
def battery_whole(s):
    """the whole battery, the two halves joined, with a spark of charge"""
    s.shadow(64, 98, 56, 7)
    battery(s, 14, 42, 106, 50, P["green"])
    s.path("M88 6 L74 30 L86 30 L76 52 L100 24 L88 24 L96 6 Z", P["yellow"], sw=3)


def coin(s, cx, cy, r, sw=W):
    s.circle(cx, cy + r * 0.12, r, P["brass_dark"], sw=sw)
    s.circle(cx, cy, r, P["brass"], sw=sw)
    s.circle(cx, cy, r * 0.72, "none", stroke=P["brass_dark"], sw=sw * 0.8)
    s.star(cx, cy, r * 0.42, fill=lighten(P["brass"], 0.35), stroke=P["brass_dark"], sw=sw * 0.7)
    s.shine(cx - r * 0.45, cy - r * 0.5, r * 0.2, r * 0.12, 0.6)


@icon("Coin")
def coin_icon(s):
    """A gold coin with a star."""
    s.shadow(64, 112, 40, 7)
    coin(s, 64, 60, 44)


def note_paper(s, x, y, w, h, sw=W, lines=True):
    s.path("M%s %s h%s l%s %s v%s h-%s Z" % (x, y, w - 16, 16, 16, h - 16, w), P["paper"], sw=sw)
    s.path("M%s %s v16 h16" % (x + w - 16, y), P["paper_dark"], sw=sw)
    if lines:
        for i in range(4):
            yy = y + 30 + i * (h - 44) / 3.5
            s.path("M%s %s q%s -5 %s 0 t%s 0" % (x + 12, yy, w * 0.18, w * 0.36, w * 0.36), "none",
                   stroke=P["blue"], sw=sw * 0.9)


@icon("Note")
def note(s):
    """A handwritten note with a red pin."""
    s.shadow(64, 116, 40, 6)
    s.begin("rotate(-6 64 64)")
    note_paper(s, 24, 18, 80, 96)
    s.end()
    s.circle(60, 22, 9, P["red"], sw=W)
    s.shine(57, 19, 3, 2, 0.7)


def trophy(s, cx, top, size, sw=W):
    k = size / 100.0
    g, gd = P["brass"], P["brass_dark"]
    for side in (-1, 1):  # handles
        s.path("M%.1f %.1f c%.1f 0 %.1f %.1f %.1f %.1f" % (cx + side * 36 * k, top + 12 * k, side * 26 * k,
                                                        side * 26 * k, 36 * k, side * -4 * k, 40 * k),
               "none", stroke=INK, sw=13 * k)
        s.path("M%.1f %.1f c%.1f 0 %.1f %.1f %.1f %.1f" % (cx + side * 36 * k, top + 12 * k, side * 26 * k,
                                                        side * 26 * k, 36 * k, side * -4 * k, 40 * k),
               "none", stroke=gd, sw=6 * k)
    s.path("M%.1f %.1f h%.1f c0 %.1f %.1f %.1f %.1f %.1f c%.1f 0 %.1f %.1f %.1f %.1f Z" % (
        cx - 38 * k, top, 76 * k, 34 * k, -14 * k, 54 * k, -38 * k, 56 * k, -24 * k, -38 * k, -22 * k,
        -38 * k, -56 * k), g, sw=sw)
    s.rect(cx - 7 * k, top + 56 * k, 14 * k, 18 * k, gd, sw=sw)
    s.rect(cx - 26 * k, top + 72 * k, 52 * k, 12 * k, g, r=3 * k, sw=sw)
    s.rect(cx - 32 * k, top + 84 * k, 64 * k, 14 * k, P["wood_dark"], r=3 * k, sw=sw)
    s.star(cx, top + 24 * k, 11 * k, fill=lighten(g, 0.4), stroke=gd, sw=sw * 0.7)
    s.shine(cx - 22 * k, top + 20 * k, 5 * k, 12 * k, 0.55)


@icon("Trophy")
def trophy_icon(s):
    """A golden cup on a wooden foot."""
    s.shadow(64, 118, 38, 6)
    trophy(s, 64, 14, 104)


@icon("Hat")
def hat(s):
    """A brown hat with a red band."""
    s.shadow(64, 104, 54, 8)
    s.ellipse(64, 90, 56, 14, P["wood"], sw=W)
    s.path("M30 90 C30 40 36 26 64 26 C92 26 98 40 98 90 Z", P["wood"], sw=W)
    s.path("M31 72 C50 78 78 78 97 72 L98 86 C78 92 50 92 30 86 Z", P["red"], sw=W)
    s.path("M50 30 C56 40 72 40 78 30", "none", stroke=P["wood_dark"], sw=W * 0.8)
    s.shine(44, 50, 5, 12, 0.35)


@icon("Scarf")
def scarf(s):
    """A striped woollen scarf, looped."""
    s.shadow(64, 116, 40, 6)
    s.path("M34 30 C34 14 94 14 94 30 C94 46 34 46 34 30 Z", P["teal"], sw=W)
    s.path("M76 40 L92 110 L72 114 L60 44 Z", P["teal"], sw=W)
    s.path("M48 42 L36 106 L56 110 L66 44 Z", P["teal"], sw=W)
    for yy in (64, 86):
        s.path("M%s %s L%s %s" % (39, yy, 58, yy + 3), "none", stroke=P["cream"], sw=7)
        s.path("M%s %s L%s %s" % (67, yy - 4, 86, yy - 7), "none", stroke=P["cream"], sw=7)
    for x in (40, 46, 52):
        s.line(x, 108, x - 2, 120, P["teal"], sw=4)
    for x in (76, 82, 88):
        s.line(x, 112, x + 2, 122, P["teal"], sw=4)
    s.path("M34 30 C34 14 94 14 94 30", "none", sw=W)


@icon("Shoe")
def shoe(s):
    """A red sneaker with white laces and sole."""
    s.shadow(64, 104, 54, 7)
    s.path("M12 92 L12 56 C12 44 28 40 34 48 C46 60 62 62 76 62 C100 62 116 72 116 92 Z", P["red"], sw=W)
    s.path("M10 88 H118 C118 98 112 102 104 102 H18 C12 102 10 96 10 88 Z", P["white"], sw=W)
    s.path("M36 52 L46 62 M46 48 L56 60 M56 46 L64 60", "none", stroke=P["white"], sw=6)
    s.path("M36 52 L46 62 M46 48 L56 60 M56 46 L64 60", "none", sw=2)
    s.shine(28, 62, 6, 4, 0.4)


@icon("Umbrella")
def umbrella(s):
    """An open umbrella with a hooked handle."""
    s.shadow(64, 118, 36, 5)
    s.path("M64 60 V104 C64 116 48 116 48 106", "none", stroke=INK, sw=W + 3)
    s.path("M64 60 V104 C64 116 48 116 48 106", "none", stroke=P["wood"], sw=W - 1)
    s.path("M8 62 C12 26 40 12 64 12 C88 12 116 26 120 62 C110 54 98 54 90 62 C82 54 72 54 64 62 "
           "C56 54 46 54 38 62 C30 54 18 54 8 62 Z", P["purple"], sw=W)
    s.path("M64 14 C52 26 40 44 38 62 M64 14 C76 26 88 44 90 62", "none", stroke=darken(P["purple"], 0.3), sw=3)
    s.line(64, 8, 64, 14, INK, sw=W + 1)
    s.shine(34, 34, 10, 5, 0.35)


@icon("Star")
def star(s):
    """A shining gold star."""
    s.glow(64, 64, 62, opacity=0.6)
    s.star(64, 66, 54, fill="yellow", sw=W)
    s.shine(50, 46, 7, 4, 0.6)
