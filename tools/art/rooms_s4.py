"""Level s4, "the wardrobe": one stage, a bedroom. Layout (world units): floor line y = -1.4; door on
the left at (-1.85, 0.6); wardrobe on the right at (1.6, 0.8); the bed (background) in the middle,
foot end towards us, with a dark gap under it where the cat lies at (-0.05, -2.55)."""
from registry import layout, sprite
from rooms_common import CX, STAGE_H, STAGE_W, TOP, background, floor, moulding, rug, skirting, vignette, wall, window
from rooms_s1 import door as door_in_frame
from style import INK, LINE, LINE_BG, P, lighten

R = "Sprites/Rooms/s4/"
FLOOR_Y = 640


def bed(s, cx, top, w, bottom):
    """A bed seen from its foot end: headboard behind, pillow, blanket, a dark gap under the frame."""
    x = cx - w / 2
    s.rect(x + 20, top, w - 40, 150, s.vgrad(P["wood_light"], P["wood"]), r=40, sw=LINE_BG)  # headboard
    s.rect(x + 40, top + 60, w - 80, 60, P["white"], r=26, sw=LINE_BG)  # pillow
    gap_top = bottom - 90
    s.rect(x + 10, gap_top, w - 20, 80, "#1d1519", sw=LINE_BG, shade=False)  # the dark under the bed
    s.path("M%s %s C%s %s %s %s %s %s V%s H%s Z" % (x, top + 120, x + w * 0.3, top + 100, x + w * 0.7, top + 100,
                                                    x + w, top + 120, gap_top + 10, x), "#6b9ee0", sw=LINE_BG)
    s.path("M%s %s H%s V%s H%s Z" % (x, gap_top - 30, x + w, gap_top + 10, x), P["white"], sw=LINE_BG)  # sheet
    for i in range(3):  # a quilt pattern
        s.line(x + w * (i + 1) / 4, top + 112, x + w * (i + 1) / 4, gap_top - 30, lighten("#6b9ee0", 0.35), sw=3)
    s.rect(x - 6, gap_top + 6, 26, bottom - gap_top, P["wood_dark"], r=4, sw=LINE_BG)  # legs
    s.rect(x + w - 20, gap_top + 6, 26, bottom - gap_top, P["wood_dark"], r=4, sw=LINE_BG)


@background(R + "Background")
def background(s):
    """a bedroom: rose wallpaper, a window with the night sky, a lamp-lit bed in the middle (foot end
    towards us, dark gap beneath for the cat), floor and rug; door, wardrobe, cat are separate sprites"""
    wall(s, P["bed_wall"], stripe=P["bed_wall2"], bottom=FLOOR_Y)
    moulding(s, TOP, 50)
    floor(s, FLOOR_Y, P["floor"], P["floor2"])
    skirting(s, FLOOR_Y + 2)
    s.rect(0, FLOOR_Y + 2, STAGE_W, 18, "#2a1a14", stroke=None, shade=False, opacity=0.12)
    window(s, 370, 130, 120, 150, sky_top="night", sky_bottom="night2", curtains="purple",
           outside=lambda s, x, y, w, h: (s.circle(x + w * 0.7, y + h * 0.3, 16, "#fff6c8", stroke=None,
                                                   shade=False),
                                          [s.circle(x + w * fx, y + h * fy, 2.5, "#ffffff", stroke=None, shade=False)
                                           for fx, fy in ((0.2, 0.2), (0.35, 0.6), (0.55, 0.15), (0.85, 0.7))]))
    rug(s, CX, 880, 300, 60, color="pink", color2="cream")
    bed(s, 424, 420, 250, 790)
    vignette(s, 0.3)


@sprite(R + "Door", 200, 400)
def door_closed(s):
    """the bedroom door, closed, brass handle and keyhole; its bottom on the floor line"""
    door_in_frame(s, 200, 400, False)


@sprite(R + "DoorOpen", 200, 400)
def door_open(s):
    """the bedroom door open, warm light beyond (the win moment)"""
    door_in_frame(s, 200, 400, True)


def wardrobe(s, open_):
    w, h = 260, 440
    s.shadow(w / 2, h - 4, w * 0.5, 10, 0.3)
    s.rect(10, 30, w - 20, h - 50, P["wood"], r=6, sw=LINE)
    s.rect(0, 10, w, 30, s.vgrad(P["wood_light"], P["wood"]), r=6, sw=LINE)  # cornice
    for x in (22, w - 46):
        s.rect(x, h - 24, 24, 22, P["wood_dark"], r=4, sw=2.5)
    ix, iy, iw, ih = 24, 46, w - 48, h - 96
    if open_:
        s.rect(ix, iy, iw, ih, "#3b2a24", sw=LINE, shade=False)
        s.line(ix + 6, iy + 30, ix + iw - 6, iy + 30, P["steel"], sw=6)  # the rail
        for i, (c, top) in enumerate(((P["red"], 0), (P["teal"], 10), (P["yellow"], 4), (P["purple"], 12))):
            x = ix + 20 + i * 48
            s.path("M%s %s l-8 8 h16 Z" % (x + 16, iy + 30), "none", stroke=P["steel"], sw=3)
            s.rect(x, iy + 40 + top, 34, 150 - top, c, r=8, sw=2.5)
        s.rect(ix + 10, iy + ih - 70, iw - 20, 8, P["wood_light"], sw=2)  # the shelf
        s.rect(ix + 24, iy + ih - 110, 50, 40, P["wood_light"], r=6, sw=2)
        # the doors swung open to both sides, seen edge-on
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (ix, iy, ix - 22, iy - 10, ix - 22, iy + ih + 10, ix, iy + ih),
               lighten(P["wood"], 0.08), sw=LINE)
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (ix + iw, iy, ix + iw + 22, iy - 10, ix + iw + 22, iy + ih + 10,
                                                  ix + iw, iy + ih), lighten(P["wood"], 0.08), sw=LINE)
        return
    for dx in (0, iw / 2):
        s.rect(ix + dx, iy, iw / 2, ih, lighten(P["wood"], 0.06), r=4, sw=LINE)
        s.rect(ix + dx + 16, iy + 20, iw / 2 - 32, ih * 0.4, "none", r=6, stroke=P["wood_dark"], sw=2.5)
        s.rect(ix + dx + 16, iy + 40 + ih * 0.4, iw / 2 - 32, ih * 0.5 - 40, "none", r=6, stroke=P["wood_dark"],
               sw=2.5)
    for kx in (ix + iw / 2 - 16, ix + iw / 2 + 16):
        s.circle(kx, iy + ih * 0.5, 8, P["brass"], sw=2.5)
    s.rect(ix + iw / 2 - 6, iy + ih * 0.5 + 14, 12, 16, INK, r=3, stroke=None)  # the keyhole


@sprite(R + "Wardrobe", 260, 440)
def wardrobe_closed(s):
    """a tall wooden wardrobe, both doors shut, brass knobs and a keyhole"""
    wardrobe(s, False)


@sprite(R + "WardrobeOpen", 260, 440)
def wardrobe_open(s):
    """the wardrobe open: clothes on the rail, a shelf with a box, the doors swung out"""
    wardrobe(s, True)


@sprite(R + "Cat", 170, 90)
def cat(s):
    """a ginger cat curled up asleep (fits under the bed; hidden achievement object)"""
    f, fd = P["fur"], P["fur_dark"]
    s.shadow(85, 84, 72, 7, 0.3)
    s.path("M30 78 C10 78 10 50 34 44 C58 30 112 30 136 46 C160 60 156 82 130 82 Z", f, sw=LINE)  # body
    for x in (70, 92, 114):
        s.path("M%d 38 q-6 14 0 28" % x, "none", stroke=fd, sw=4)
    s.path("M128 80 C160 86 168 60 150 54", "none", stroke=INK, sw=13)
    s.path("M128 80 C160 86 168 60 150 54", "none", stroke=f, sw=7)  # tail round the front
    s.ellipse(44, 54, 30, 24, f, sw=LINE)  # head resting on the paws
    s.path("M22 42 L22 22 L38 34 Z", f, sw=2.5)
    s.path("M52 32 L64 16 L68 38 Z", f, sw=2.5)
    s.path("M25 38 L25 28 L33 34 Z", P["pink"], stroke=None)
    for ex in (34, 54):
        s.path("M%d 54 q5 5 10 0" % (ex - 5), "none", sw=2.5)  # closed eyes
    s.path("M42 62 l4 3 l4 -3 Z", P["pink"], sw=1.5)
    s.ellipse(40, 76, 16, 7, lighten(f, 0.35), sw=2.5)  # paws
    for dy in (-2, 3):
        s.line(30, 64 + dy, 12, 62 + dy * 2, fd, sw=1.2)
        s.line(58, 64 + dy, 76, 62 + dy * 2, fd, sw=1.2)
    s.path("M76 20 h10 l-10 10 h10", "none", stroke=P["blue"], sw=2.5)  # a "z" of sleep drawn as a line
    s.path("M92 8 h7 l-7 7 h7", "none", stroke=P["blue"], sw=2)


layout("s4", [(R + "Background", 0, 0), (R + "Door", -1.85, 0.6), (R + "Wardrobe", 1.6, 0.8),
              (R + "Cat", -0.05, -2.55)])
layout("s4-open", [(R + "Background", 0, 0), (R + "DoorOpen", -1.85, 0.6), (R + "WardrobeOpen", 1.6, 0.8),
                   (R + "Cat", -0.05, -2.55)])
