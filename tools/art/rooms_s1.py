"""Level s1, "the locked door": one stage. Layout (world units, stage centre 0,0): floor line at
y = -2.0; door at (0.55, -0.25); table at (-1.55, -1.45); key on the table at (-1.55, -0.72);
mouse hole in the skirting at (2.25, -1.78)."""
from items import key_shape
from registry import layout, sprite
from rooms_common import (CX, STAGE_H, STAGE_W, TOP, background, floor, moulding, picture, rug, skirting, tree_outside, vignette,
                          wall, window)
from style import INK, LINE, P, darken, lighten

R = "Sprites/Rooms/s1/"
FLOOR_Y = 700  # design y of the floor line (world y -2.0)


@background(R + "Background")
def background(s):
    """cosy room: striped cream wallpaper, wooden floor, skirting, a curtained window (left), a
    framed picture (right); the door, table, key and mouse hole are separate sprites"""
    wall(s, P["wall"], stripe=P["wall2"], bottom=FLOOR_Y)
    moulding(s, TOP, 50)
    floor(s, FLOOR_Y, P["floor"], P["floor2"])
    skirting(s, FLOOR_Y + 2)
    window(s, 175, 255, 150, 200, outside=tree_outside)
    # Inside the 640 units a narrow phone shows (107.5 to 747.5), string and frame line included.
    picture(s, 596, 300, 106, 84)
    s.rect(0, FLOOR_Y + 2, STAGE_W, 18, "#2a1a14", stroke=None, shade=False, opacity=0.12)
    rug(s, CX + 30, 880, 270, 62)
    s.rect(620, 560, 60, 8, "none", stroke=None)
    vignette(s, 0.3)


def door(s, w, h, open_):
    """Door in its frame; (0, 0) top-left of the sprite, the frame fills it."""
    fw = 18  # frame width
    s.rect(2, 2, w - 4, h - 2, s.vgrad(lighten(P["skirting"], 0.05), darken(P["skirting"], 0.1)), r=6, sw=LINE)
    x0, y0, x1, y1 = fw, fw, w - fw, h - 2
    if open_:
        s.rect(x0, y0, x1 - x0, y1 - y0, s.vgrad("#fff7d6", "#ffd98a"), sw=LINE, shade=False)
        s.glow((x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) * 0.7, "#fffbe8", 0.9)
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (x0 + 4, y1, x1 - 10, y1, x1 + 30, y1 + 1, x0 - 10, y1 + 1),
               "#fff2c0", stroke=None, shade=False, opacity=0.6)
        # the door leaf swung towards us, seen edge-on at the left
        s.path("M%s %s L%s %s L%s %s L%s %s Z" % (x0, y0, x0 + 44, y0 - 14, x0 + 44, y1 + 14, x0, y1),
               P["door"], sw=LINE)
        s.path("M%s %s L%s %s" % (x0 + 22, y0 + 30, x0 + 22, y1 - 30), "none", stroke=P["door_dark"], sw=3)
        s.circle(x0 + 36, (y0 + y1) / 2 + 10, 7, P["brass"], sw=2.5)
        return
    s.rect(x0, y0, x1 - x0, y1 - y0, P["door"], sw=LINE)
    pw = (x1 - x0) - 36
    for py, ph in ((y0 + 20, (y1 - y0) * 0.36), (y0 + 40 + (y1 - y0) * 0.36, (y1 - y0) * 0.5)):
        s.rect(x0 + 18, py, pw, ph, darken(P["door"], 0.08), r=6, sw=2.5)
        s.rect(x0 + 28, py + 10, pw - 20, ph - 20, lighten(P["door"], 0.08), r=4, stroke=P["door_dark"], sw=2)
    kx, ky = x1 - 30, y0 + (y1 - y0) * 0.52
    s.rect(kx - 12, ky - 14, 24, 64, P["brass"], r=10, sw=2.5)
    s.circle(kx, ky, 10, P["brass"], sw=2.5)
    s.shine(kx - 3, ky - 4, 3, 2, 0.8)
    s.circle(kx, ky + 28, 5, INK, stroke=None)
    s.path("M%s %s l-4 14 h8 Z" % (kx, ky + 28), INK, stroke=None)


@sprite(R + "Door", 190, 360)
def door_closed(s):
    """the locked wooden door in its frame, brass handle and keyhole; stands on the floor line"""
    door(s, 190, 360, False)


@sprite(R + "DoorOpen", 190, 360)
def door_open(s):
    """the same door open: warm light through the doorway, the leaf swung in at the left"""
    door(s, 190, 360, True)


@sprite(R + "Table", 140, 130)
def table(s):
    """a small round side table with one drawer, on three legs; its top is at 20 of 130"""
    s.shadow(70, 124, 60, 8)
    for x0, x1 in ((30, 22), (110, 118), (70, 70)):
        s.path("M%s 50 L%s 124" % (x0, x1), "none", stroke=INK, sw=14)
        s.path("M%s 50 L%s 124" % (x0, x1), "none", stroke=P["wood_dark"], sw=8)
    s.rect(26, 34, 88, 30, P["wood"], r=4, sw=LINE)
    s.rect(56, 42, 28, 12, darken(P["wood"], 0.1), r=3, sw=2)
    s.circle(70, 48, 3.5, P["brass"], sw=1.5)
    s.ellipse(70, 28, 66, 14, P["wood_dark"], sw=LINE)
    s.ellipse(70, 22, 66, 14, P["wood_light"], sw=LINE)
    s.ellipse(52, 18, 22, 4, "#ffffff", stroke=None, shade=False, opacity=0.3)


@sprite(R + "Key", 70, 40)
def key_in_room(s):
    """the silver key lying flat, with a little sparkle so it is noticed"""
    s.shadow(36, 34, 30, 5)
    s.begin("translate(14 20) rotate(-40) scale(0.48)")
    key_shape(s, 0, 0, 1.0, "steel", "round")
    s.end()
    s.star(56, 9, 7, fill="#fffbe0", stroke=None, inner=0.3, points=4)


@sprite(R + "MouseHole", 80, 60)
def mouse_hole(s):
    """a mouse peeking out of an arched hole in the skirting (hidden achievement object)"""
    s.path("M6 58 V34 A34 30 0 0 1 74 34 V58 Z", "#2e2422", sw=LINE)
    m, md = P["mouse"], P["mouse_dark"]
    s.circle(24, 30, 11, m, sw=2.5)
    s.circle(24, 30, 6, P["pink"], stroke=None, shade=False)
    s.circle(52, 30, 11, m, sw=2.5)
    s.circle(52, 30, 6, P["pink"], stroke=None, shade=False)
    s.ellipse(38, 46, 20, 16, m, sw=2.5)
    s.circle(31, 43, 3.2, INK, stroke=None)
    s.circle(45, 43, 3.2, INK, stroke=None)
    s.circle(32, 42, 1.1, "#ffffff", stroke=None, shade=False)
    s.circle(46, 42, 1.1, "#ffffff", stroke=None, shade=False)
    s.circle(38, 52, 3.5, P["pink"], sw=1.5)
    for dy in (-2, 3):
        s.line(30, 52 + dy, 14, 50 + dy * 2, md, sw=1.2)
        s.line(46, 52 + dy, 62, 50 + dy * 2, md, sw=1.2)
    s.path("M6 58 V34 A34 30 0 0 1 74 34 V58", "none", sw=LINE)


layout("s1", [(R + "Background", 0, 0), (R + "Door", 0.55, -0.25), (R + "Table", -1.55, -1.45),
              (R + "Key", -1.55, -0.95), (R + "MouseHole", 2.25, -1.72)])
