"""Level s3, "the keypad": one stage, a small green office. Layout (world units): floor line y = -2.0;
wall safe at (0.55, 0.6); cork board with the pinned note at (-1.5, 1.35) (Note at (-1.35, 1.3));
cabinet (background) left; plant on the floor at (2.1, -1.15); the trophy stands inside the open safe
at (0.55, 0.5)."""
from items import trophy
from registry import layout, sprite
from rooms_common import CX, STAGE_H, STAGE_W, TOP, background, floor, moulding, rug, skirting, vignette, wall
from style import INK, LINE, LINE_BG, P

R = "Sprites/Rooms/s3/"
FLOOR_Y = 700


def cork_board(s, x, y, w, h):
    s.rect(x, y, w, h, P["wood_light"], r=6, sw=LINE_BG)
    s.rect(x + 12, y + 12, w - 24, h - 24, "#c99a64", sw=2, shade=False)
    for i, (px, py, c) in enumerate(((x + 30, y + 26, "yellow"), (x + w - 74, y + h - 76, "pink"))):
        s.rect(px, py, 46, 46, P[c], r=2, sw=2, extra=' transform="rotate(%d %d %d)"' % (6 - i * 12, px, py))
        s.circle(px + 23, py + 6, 5, P["blue"], sw=1.5)


def cabinet(s, x, top, w, bottom):
    s.shadow(x + w / 2, bottom + 4, w * 0.55, 10, 0.3)
    s.rect(x, top, w, bottom - top, "#8fa3b0", r=4, sw=LINE_BG)
    rows = 3
    step = (bottom - top - 20) / rows
    for i in range(rows):
        y = top + 10 + i * step
        s.rect(x + 12, y + 6, w - 24, step - 12, "#a3b6c2", r=4, sw=2)
        s.rect(x + w / 2 - 22, y + 22, 44, 10, P["steel_dark"], r=4, sw=1.5)
    s.rect(x + 20, top - 40, 60, 40, P["teal"], r=4, sw=2)  # a box file
    s.rect(x + 90, top - 56, 16, 56, P["red"], r=2, sw=2)
    s.rect(x + 108, top - 50, 16, 50, P["yellow"], r=2, sw=2)


@background(R + "Background")
def background(s):
    """small green office: cork board (left, the note is a separate sprite), a filing cabinet, a wall
    clock without numbers, floor; the safe, plant and trophy are separate sprites"""
    wall(s, P["green_wall"], stripe=P["green_wall2"], bottom=FLOOR_Y)
    moulding(s, TOP, 50)
    floor(s, FLOOR_Y, "#a77a56", "#8e6544")
    skirting(s, FLOOR_Y + 2)
    s.rect(0, FLOOR_Y + 2, STAGE_W, 18, "#2a1a14", stroke=None, shade=False, opacity=0.12)
    cork_board(s, 190, 230, 200, 170)
    cabinet(s, 160, 520, 170, 705)
    s.circle(640, 150, 40, P["cream"], sw=LINE_BG)
    s.circle(640, 150, 32, "none", stroke=P["wood"], sw=2)
    s.line(640, 150, 640, 126, INK, sw=3.5)
    s.line(640, 150, 658, 158, INK, sw=3.5)
    rug(s, CX + 20, 870, 250, 56, color="teal", color2="yellow")
    vignette(s, 0.3)


def safe(s, open_):
    w, h = 240, 240
    s.rect(4, 4, w - 8, h - 8, "#7c8a94", r=14, sw=LINE)  # the body in the wall
    s.rect(22, 22, w - 44, h - 44, "#2a2a30", r=8, sw=LINE, shade=False)
    if open_:
        s.rect(34, 120, w - 68, 8, "#55555f", sw=2, shade=False)  # a shelf inside
        s.glow(w / 2, 104, 60, "#fff4c4", 0.25)
        # the door swung open to the left, seen almost edge-on
        s.path("M22 22 L-0 8 L0 %s L22 %s Z" % (h - 8, h - 22), "#9aa8b2", sw=LINE)
        return
    s.rect(22, 22, w - 44, h - 44, s.vgrad("#a7b4bd", "#7f8c96"), r=8, sw=LINE)
    s.rect(34, 34, w - 68, h - 68, "none", r=6, stroke="#6b7781", sw=2.5)
    # keypad on the door: a small display and 3 x 4 buttons (no digits at room size)
    s.rect(60, 52, 120, 28, "#1f2b22", r=4, sw=2.5, shade=False)
    s.rect(66, 58, 60, 16, "#4ee07a", r=2, stroke=None, shade=False, opacity=0.35)
    for r in range(4):
        for c in range(3):
            s.rect(68 + c * 36, 92 + r * 26, 28, 20, "#e6ebee", r=4, sw=2)
    s.rect(188, 100, 16, 70, P["steel_dark"], r=6, sw=2.5)  # the handle
    for y in (50, 190):
        s.rect(w - 30, y - 14, 12, 28, "#5c6870", r=3, sw=2)


@sprite(R + "Safe", 240, 240)
def safe_closed(s):
    """a steel wall safe, closed, with a small keypad (display and 12 keys) on its door"""
    safe(s, False)


@sprite(R + "SafeOpen", 240, 240)
def safe_open(s):
    """the safe open: the door swung to the left, dark inside with a shelf (place Trophy inside)"""
    safe(s, True)


@sprite(R + "Note", 110, 90)
def note(s):
    """the note pinned to the cork board: folded paper with a few scribbled lines and a red pin"""
    s.begin("rotate(4 55 45)")
    s.rect(12, 12, 86, 68, P["paper"], r=3, sw=LINE)
    s.line(55, 12, 55, 80, P["paper_dark"], sw=2)
    for i in range(3):
        s.path("M22 %d q8 -5 14 0 t14 0" % (32 + i * 14), "none", stroke=P["blue"], sw=2.5)
        s.path("M62 %d q6 -4 12 0 t12 0" % (32 + i * 14), "none", stroke=P["blue"], sw=2.5)
    s.end()
    s.circle(55, 16, 7, P["red"], sw=2.5)
    s.shine(53, 14, 2.5, 1.5, 0.7)


@sprite(R + "NoteCloseUp", 440, 330)
def note_closeup(s):
    """the note in close-up: a lined sheet with the code 4071 handwritten large"""
    s.rect(14, 22, 418, 300, "#2a1a14", r=8, stroke=None, shade=False, opacity=0.18)
    s.rect(10, 12, 418, 300, P["paper"], r=8, sw=LINE)
    for y in range(70, 300, 44):
        s.line(30, y, 410, y, "#b9d3ea", sw=2.5)
    s.line(64, 20, 64, 306, "#f0a5a0", sw=2.5)
    s.circle(220, 30, 12, P["red"], sw=LINE)
    s.raw('<g transform="rotate(-4 230 190)">')
    s.text(232, 222, "4071", 140, fill="#2d4f9e", weight="bold", stroke="#2d4f9e", sw=2)
    s.raw("</g>")
    s.path("M110 262 q60 16 150 0", "none", stroke="#2d4f9e", sw=5)


@sprite(R + "Plant", 160, 260)
def plant(s):
    """a big leafy potted plant standing on the floor (hidden achievement object)"""
    from rooms_common import plant_pot
    s.shadow(80, 252, 52, 8)
    plant_pot(s, 80, 250, 1.5, sw=LINE)
    s.path("M80 160 C70 100 60 70 40 40", "none", stroke=P["leaf_dark"], sw=4)
    for cx, cy, r in ((40, 44, 20), (110, 60, 24), (70, 30, 18)):
        s.ellipse(cx, cy, r, r * 0.6, P["leaf"], sw=2.5)


@sprite(R + "Trophy", 140, 180)
def room_trophy(s):
    """the golden trophy as it stands in the open safe, glinting"""
    s.glow(70, 80, 70, "#fff3b0", 0.6)
    trophy(s, 70, 30, 140)
    s.star(112, 30, 10, fill="#fffbe0", stroke=None, inner=0.3, points=4)


layout("s3", [(R + "Background", 0, 0), (R + "Safe", 0.55, 0.6), (R + "Note", -1.35, 1.3),
              (R + "Plant", 2.1, -1.15)])
layout("s3-open", [(R + "Background", 0, 0), (R + "SafeOpen", 0.55, 0.6), (R + "Trophy", 0.55, 0.5),
                   (R + "NoteCloseUp", 0, -2.6)])
