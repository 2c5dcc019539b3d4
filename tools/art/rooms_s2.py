"""Level s2, "the dark study": three stages side by side (centres at x = 0, 8.55, 17.1).
Stage 1: desk (lamp stands on it) and bookshelf (the owl sits on its top shelf). Stage 2: armchair
and a chest of drawers (the coin box stands on it). Stage 3: fireplace and a window whose panes are
a transparent hole in the background: put Effects/Clouds behind the background and the Window
frame over it. Positions below are within each stage (stage centre 0, 0)."""
import math

from items import battery, coin
from registry import layout, sprite
from rooms_common import CX, STAGE_H, STAGE_W, TOP, background, books, floor, moulding, picture, rug, skirting, vignette, wall
from style import INK, LINE, LINE_BG, P, darken, lighten

R = "Sprites/Rooms/s2/"
FLOOR_Y = 700
WALL, WALL2 = P["study_wall"], P["study_wall2"]
# The window hole of stage 3, in design units (the Window sprite covers it with its frame).
WIN_X, WIN_Y, WIN_W, WIN_H = 500, 250, 170, 230


def study_room(s):
    wall(s, WALL, stripe=WALL2, bottom=FLOOR_Y)
    moulding(s, TOP, 50, color="wood_light")
    s.rect(0, 430, STAGE_W, 16, s.vgrad(P["wood_light"], P["wood"]), stroke=INK, sw=LINE_BG)  # dado rail
    s.rect(0, 446, STAGE_W, FLOOR_Y - 446, darken(WALL, 0.18), stroke=None, shade=False, opacity=0.5)
    for x in range(20, STAGE_W, 120):
        s.rect(x, 470, 90, 200, "none", r=6, stroke=darken(WALL, 0.35), sw=2.5)
    floor(s, FLOOR_Y, P["study_floor"], P["study_floor2"])
    skirting(s, FLOOR_Y + 2, color="wood")
    s.rect(0, FLOOR_Y + 2, STAGE_W, 18, "#000000", stroke=None, shade=False, opacity=0.15)


def desk(s, x, top, w, h):
    s.shadow(x + w / 2, top + h + 6, w * 0.55, 12, 0.3)
    for lx in (x + 14, x + w - 40):
        s.rect(lx, top + 24, 26, h - 24, P["wood_dark"], r=3, sw=LINE_BG)
    s.rect(x + w * 0.45, top + 24, w * 0.55 - 14, h * 0.55, P["wood"], r=4, sw=LINE_BG)
    for i in range(2):
        dy = top + 34 + i * h * 0.26
        s.rect(x + w * 0.48, dy, w * 0.45, h * 0.2, lighten(P["wood"], 0.06), r=3, sw=2)
        s.rect(x + w * 0.48 + w * 0.2, dy + h * 0.08, w * 0.06, 6, P["brass"], r=3, sw=1.5)
    s.rect(x - 10, top, w + 20, 28, s.vgrad(P["wood_light"], P["wood"]), r=5, sw=LINE_BG)
    # things on the desk: a stack of papers, a pen pot, an open book
    s.rect(x + w * 0.55, top - 12, 80, 12, P["paper"], r=2, sw=2)
    s.rect(x + w * 0.57, top - 20, 70, 9, P["paper_dark"], r=2, sw=2)
    s.rect(x + w - 62, top - 40, 32, 40, P["teal"], r=4, sw=2)
    for i, c in enumerate((P["red"], P["yellow"], P["blue"])):
        s.line(x + w - 54 + i * 8, top - 40, x + w - 58 + i * 10, top - 62, c, sw=4)


def bookshelf(s, x, top, w, bottom):
    s.shadow(x + w / 2, bottom + 4, w * 0.55, 10, 0.3)
    s.rect(x, top, w, bottom - top, P["wood_dark"], r=4, sw=LINE_BG)
    s.rect(x + 12, top + 14, w - 24, bottom - top - 24, darken(P["wood_dark"], 0.3), sw=2, shade=False)
    shelves = 4
    step = (bottom - top - 24) / shelves
    palette = ["red", "teal", "yellow", "purple", "green", "orange", "blue", "pink"]
    for i in range(shelves):
        y = top + 14 + (i + 1) * step
        s.rect(x + 8, y - 10, w - 16, 12, P["wood"], r=2, sw=2)
        if i == 0:
            continue  # the owl's shelf stays clear
        heights = [step * k for k in (0.7, 0.8, 0.62, 0.75, 0.85, 0.66, 0.72)]
        rot = palette[i:] + palette[:i]
        end = books(s, x + 18 + (i % 2) * 30, y - 10, heights[: 5 + (i % 2)], rot, width=16)
        if i == 2:
            s.begin("rotate(-18 %s %s)" % (end + 4, y - 10))
            s.rect(end + 4, y - 10 - step * 0.7, 16, step * 0.7, P["brown"] if "brown" in P else P["wood_light"],
                   r=2, sw=2)
            s.end()
        if i == 3:
            s.circle(x + w - 44, y - 28, 18, P["steel"], sw=2)  # a globe
            s.rect(x + w - 52, y - 12, 16, 4, P["brass"], sw=1.5)


@background(R + "Stage1")
def stage1(s):
    """study, stage 1: a writing desk (left, top at world y -0.3) and a tall bookshelf (right); purple
    panelled walls, dark wooden floor"""
    study_room(s)
    picture(s, 250, 200, 120, 90, frame="brass")
    desk(s, 170, 530, 340, 175)
    bookshelf(s, 540, 170, 190, 705)
    rug(s, CX - 40, 880, 260, 56, color="purple", color2="yellow")
    vignette(s, 0.45)


def armchair(s, x, top, w, h, color="red"):
    c = P[color]
    s.shadow(x + w / 2, top + h + 4, w * 0.6, 12, 0.3)
    s.rect(x + 24, top, w - 48, h * 0.62, c, r=40, sw=LINE_BG)  # back
    s.path("M%s %s q0 -%s %s -%s" % (x + 60, top + 24, 0, 0, 0), "none")
    s.rect(x + 30, top + h * 0.5, w - 60, h * 0.26, lighten(c, 0.08), r=16, sw=LINE_BG)  # seat
    for ax in (x, x + w - 54):
        s.rect(ax, top + h * 0.32, 54, h * 0.52, c, r=24, sw=LINE_BG)  # arms
    s.rect(x + 6, top + h * 0.8, w - 12, h * 0.12, darken(c, 0.2), r=8, sw=LINE_BG)
    for lx in (x + 20, x + w - 34):
        s.rect(lx, top + h * 0.9, 14, h * 0.1, P["wood_dark"], r=3, sw=2)
    for bx in range(int(x + 60), int(x + w - 50), 40):
        s.circle(bx, top + h * 0.22, 4, darken(c, 0.25), stroke=None)


def drawers(s, x, top, w, h):
    s.shadow(x + w / 2, top + h + 4, w * 0.55, 10, 0.3)
    s.rect(x, top, w, h, P["wood"], r=4, sw=LINE_BG)
    s.rect(x - 8, top - 6, w + 16, 18, s.vgrad(P["wood_light"], P["wood"]), r=4, sw=LINE_BG)
    rows = 3
    for i in range(rows):
        dy = top + 22 + i * (h - 40) / rows
        s.rect(x + 12, dy, w - 24, (h - 40) / rows - 10, lighten(P["wood"], 0.06), r=4, sw=2)
        for kx in (x + w * 0.3, x + w * 0.7):
            s.circle(kx, dy + ((h - 40) / rows - 10) / 2, 6, P["brass"], sw=1.8)
    for lx in (x + 8, x + w - 22):
        s.rect(lx, top + h - 2, 14, 14, P["wood_dark"], r=3, sw=2)


def globe(s, x, bottom):
    """A globe on a three-legged stand (no lamp here: only the real lamp should look like one)."""
    s.shadow(x, bottom, 44, 7, 0.3)
    for dx in (-34, 0, 34):
        s.line(x, bottom - 90, x + dx, bottom, P["wood_dark"], sw=7)
    s.rect(x - 8, bottom - 120, 16, 34, P["wood"], r=3, sw=2)
    s.path("M%s %s A62 62 0 0 1 %s %s" % (x - 54, bottom - 230, x + 20, bottom - 110), "none", stroke=INK, sw=9)
    s.path("M%s %s A62 62 0 0 1 %s %s" % (x - 54, bottom - 230, x + 20, bottom - 110), "none",
           stroke=P["brass"], sw=4)
    s.circle(x, bottom - 180, 54, P["blue"], sw=LINE_BG)
    s.path("M%s %s c20 -10 30 10 20 26 c-10 14 -30 6 -34 -6 Z" % (x - 30, bottom - 200), P["leaf"], sw=2)
    s.path("M%s %s c14 -6 28 4 24 20 c-6 12 -22 10 -26 -4 Z" % (x + 8, bottom - 170), P["leaf"], sw=2)
    s.shine(x - 22, bottom - 206, 10, 6, 0.35)


@background(R + "Stage2")
def stage2(s):
    """study, stage 2: a red armchair (left), a chest of drawers (right, top at world y -0.25) with a
    picture above, and a globe on a stand between them"""
    study_room(s)
    picture(s, 555, 190, 130, 100, frame="wood_light")
    globe(s, 432, 700)
    armchair(s, 150, 470, 240, 240)
    drawers(s, 500, 525, 220, 180)
    rug(s, CX, 870, 280, 60, color="teal", color2="cream")
    vignette(s, 0.45)


def fireplace(s, x, top, w, bottom):
    s.shadow(x + w / 2, bottom + 4, w * 0.6, 10, 0.3)
    s.rect(x, top + 30, w, bottom - top - 30, "#c9b8a6", r=4, sw=LINE_BG)
    for yy in range(int(top + 60), int(bottom), 36):  # bricks
        s.line(x + 6, yy, x + w - 6, yy, "#a8927d", sw=2)
    s.rect(x - 20, top, w + 40, 34, s.vgrad(P["wood_light"], P["wood"]), r=5, sw=LINE_BG)  # mantel
    ox, ow = x + w * 0.2, w * 0.6
    oy = top + 90
    s.path("M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (ox, bottom, oy + 50, ow / 2, 50, ox + ow, oy + 50, bottom),
           "#2a1c18", sw=LINE_BG, shade=False)
    # logs and a friendly fire
    cx = ox + ow / 2
    s.glow(cx, bottom - 50, ow * 0.55, "#ffb347", 0.7)
    s.rect(cx - 60, bottom - 26, 120, 20, P["wood_dark"], r=10, sw=2)
    s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        cx - 46, bottom - 24, cx - 56, bottom - 70, cx - 20, bottom - 80, cx - 12, bottom - 120, cx + 10,
        bottom - 90, cx + 52, bottom - 80, cx + 44, bottom - 24), P["orange"], sw=2.5)
    s.path("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % (
        cx - 24, bottom - 24, cx - 30, bottom - 50, cx - 8, bottom - 60, cx, bottom - 84, cx + 10,
        bottom - 60, cx + 28, bottom - 50, cx + 22, bottom - 24), P["yellow"], stroke=None)
    s.rect(x + w * 0.1, bottom - 8, w * 0.8, 10, "#8d7b6a", r=3, sw=2)
    # on the mantel: a clock face without numbers and two candles
    s.circle(x + w / 2, top - 34, 30, P["brass"], sw=2.5)
    s.circle(x + w / 2, top - 34, 22, P["cream"], sw=2, shade=False)
    s.line(x + w / 2, top - 34, x + w / 2, top - 50, INK, sw=3)
    s.line(x + w / 2, top - 34, x + w / 2 + 11, top - 30, INK, sw=3)
    s.rect(x + w / 2 - 38, top - 6, 76, 8, P["brass_dark"], r=3, sw=2)
    for cx2 in (x + 40, x + w - 40):
        s.rect(cx2 - 7, top - 44, 14, 44, P["cream"], r=3, sw=2)
        s.path("M%s %s q6 -10 0 -18 q-6 8 0 18 Z" % (cx2, top - 46), P["yellow"], sw=1.5)


@background(R + "Stage3")
def stage3(s):
    """study, stage 3: a brick fireplace with a warm fire (left of centre, mantel clock without
    numbers) and a window on the right whose panes are transparent: clouds go behind"""
    study_room(s)
    fireplace(s, 150, 400, 300, 705)
    rug(s, CX - 100, 870, 240, 56, color="rug", color2="rug2")
    vignette(s, 0.4)
    # cut the window panes out of everything drawn so far
    s.body.insert(1, '<mask id="hole" maskUnits="userSpaceOnUse" x="0" y="%d" width="%d" height="%d">'
                     '<rect y="%d" width="%d" height="%d" fill="#fff"/><rect x="%d" y="%d" width="%d" '
                     'height="%d" fill="#000"/></mask><g mask="url(#hole)">' % (
                         TOP, STAGE_W, STAGE_H - 2 * TOP, TOP, STAGE_W, STAGE_H - 2 * TOP, WIN_X, WIN_Y, WIN_W, WIN_H))
    s.body.append("</g>")


@sprite(R + "Window", WIN_W + 60, WIN_H + 70)
def window_frame(s):
    """the stage-3 window frame and sill with see-through panes; place it over the hole at world
    (1.575, 1.3) with the clouds behind the background"""
    x, y, w, h = 30, 30, WIN_W, WIN_H
    s.path("M%s %s h%s v%s h-%s Z M%s %s v%s h%s v-%s Z" % (x - 16, y - 16, w + 32, h + 32, w + 32, x, y, h, w, h),
           P["skirting"], sw=LINE, extra=' fill-rule="evenodd"')
    s.line(x + w / 2, y, x + w / 2, y + h, INK, sw=14)
    s.line(x + w / 2, y, x + w / 2, y + h, P["skirting"], sw=9)
    s.line(x, y + h * 0.45, x + w, y + h * 0.45, INK, sw=14)
    s.line(x, y + h * 0.45, x + w, y + h * 0.45, P["skirting"], sw=9)
    s.rect(x - 28, y + h + 14, w + 56, 22, s.vgrad(P["skirting"], darken(P["skirting"], 0.15)), r=4, sw=LINE)
    s.path("M%s %s l%s %s" % (x + 14, y + h * 0.3, 30, -40), "none", stroke="#ffffff", sw=5, opacity=0.45)
    s.path("M%s %s l%s %s" % (x + w / 2 + 14, y + h * 0.85, 30, -40), "none", stroke="#ffffff", sw=5,
           opacity=0.35)


@sprite("Sprites/Effects/Clouds", 400, 240)
def clouds(s):
    """sky blue with soft white clouds; tiles seamlessly both ways (a scrolling sky behind windows)"""
    W, H = 400, 240
    s.rect(0, 0, W, H, "#9fd3ee", stroke=None, shade=False)
    puffs = [(60, 60, 1.0), (230, 40, 0.8), (330, 150, 1.1), (120, 180, 0.7), (390, 70, 0.6)]
    for cx, cy, k in puffs:
        for dx in (-W, 0, W):
            for dy in (-H, 0, H):
                x, y = cx + dx, cy + dy
                if x < -120 or x > W + 120 or y < -80 or y > H + 80:
                    continue
                s.ellipse(x, y + 14 * k, 70 * k, 20 * k, "#e8f5fc", stroke=None, shade=False)
                for ox, oy, r in ((-38, 4, 24), (-10, -10, 32), (24, -2, 26), (46, 8, 18)):
                    s.circle(x + ox * k, y + oy * k, r * k, "#ffffff", stroke=None, shade=False)
                s.ellipse(x, y + 18 * k, 64 * k, 10 * k, "#d6ebf7", stroke=None, shade=False, opacity=0.8)


def lamp(s, lit):
    w = 220
    cx = 110
    if lit:
        s.path("M%s 80 L%s 80 L%s 250 L%s 250 Z" % (cx - 26, cx + 26, cx + 100, cx - 100),
               s.vgrad("#fff2b0", "#fff2b0"), stroke=None, shade=False, opacity=0.0)
        s.raw('<path d="M%s 84 L%s 84 L%s 246 L%s 246 Z" fill="url(#beam)"/>' % (cx - 30, cx + 30, cx + 104,
                                                                               cx - 104))
        s.defs.append('<linearGradient id="beam" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#fff4b8" '
                      'stop-opacity="0.85"/><stop offset="1" stop-color="#fff4b8" stop-opacity="0"/>'
                      '</linearGradient>')
        s.glow(cx, 74, 80, "#fff6c4", 0.9)
    s.shadow(cx, 246, 56, 7, 0.3)
    s.rect(cx - 48, 226, 96, 18, P["green"] if False else P["teal"], r=8, sw=LINE)  # base
    s.path("M%s 230 C%s 180 %s 150 %s 110" % (cx, cx - 30, cx - 40, cx - 8), "none", stroke=INK, sw=12)
    s.path("M%s 230 C%s 180 %s 150 %s 110" % (cx, cx - 30, cx - 40, cx - 8), "none", stroke=P["brass"], sw=6)
    s.circle(cx - 26, 170, 8, P["brass_dark"], sw=2.5)
    # the shade: a green banker's lamp shade
    s.path("M%s 40 C%s 30 %s 30 %s 40 L%s 84 L%s 84 Z" % (cx - 34, cx - 20, cx + 20, cx + 34, cx + 66, cx - 66),
           P["green"] if lit else darken(P["green"], 0.25), sw=LINE)
    s.ellipse(cx, 84, 66, 10, "#fff6c8" if lit else "#6c6a5a", sw=LINE, shade=not lit)
    s.circle(cx, 92, 12, "#fffbe0" if lit else "#cfc8b4", sw=2.5, shade=not lit)
    s.shine(cx - 30, 52, 12, 5, 0.35)
    s.line(cx + 36, 90, cx + 36, 130, INK, sw=3)
    s.circle(cx + 36, 132, 5, P["brass"], sw=2)


@sprite(R + "Lamp", 220, 250)
def lamp_off(s):
    """green desk lamp, switched off; stands on the desk (bottom of the sprite on the desk top)"""
    lamp(s, False)


@sprite(R + "LampOn", 220, 250)
def lamp_on(s):
    """the same lamp switched on: glowing bulb and a soft beam of light"""
    lamp(s, True)


@sprite(R + "BatteryA", 70, 44)
def battery_a(s):
    """the battery's left half (+ end) lying in the room"""
    s.shadow(32, 40, 26, 4)
    battery(s, 12, 10, 84, 26, P["green"], "left", sw=2.5)


@sprite(R + "BatteryB", 70, 44)
def battery_b(s):
    """the battery's right half (- end) lying in the room"""
    s.shadow(38, 40, 26, 4)
    battery(s, -26, 10, 84, 26, P["green"], "right", sw=2.5)


@sprite(R + "Coin", 60, 60)
def room_coin(s):
    """a gold coin lying in the room, with a glint"""
    s.shadow(30, 52, 24, 4)
    coin(s, 30, 28, 22, sw=3)
    s.star(48, 10, 6, fill="#fffbe0", stroke=None, inner=0.3, points=4)


def coin_box(s, open_):
    body = P["blue"]
    s.shadow(80, 152, 70, 8)
    s.rect(14, 60, 132, 88, body, r=10, sw=LINE)
    s.rect(14, 118, 132, 10, darken(body, 0.2), stroke=None, shade=False)
    s.rect(66, 96, 28, 22, P["brass"], r=4, sw=2.5)  # lock plate
    s.circle(80, 104, 4, INK, stroke=None)
    if open_:
        s.glow(80, 40, 70, "#fff2a8", 0.9)
        s.path("M14 60 L146 60 L150 50 L10 50 Z", "#ffe48a", sw=LINE, shade=False)
        s.path("M18 50 L142 50 L130 0 L30 0 Z", lighten(body, 0.1), sw=LINE)
        s.rect(46, 16, 68, 10, "#1f1a22", r=5, stroke=None, shade=False)
        return
    s.rect(8, 36, 144, 30, lighten(body, 0.1), r=8, sw=LINE)  # lid
    s.rect(52, 44, 56, 10, "#1f1a22", r=5, sw=2, shade=False)  # the coin slot
    s.shine(36, 44, 16, 4, 0.35)
    for x in (30, 130):
        s.circle(x, 78, 4, P["steel"], sw=1.5)


@sprite(R + "Box", 160, 160)
def box_closed(s):
    """a blue metal coin box with a coin slot in its lid, locked"""
    coin_box(s, False)


@sprite(R + "BoxOpen", 160, 160)
def box_open(s):
    """the coin box open, lid up, light glowing from inside (the win moment)"""
    coin_box(s, True)


@sprite(R + "LampGlow", 600, 700)
def lamp_glow(s):
    """soft warm light, see-through, to lay over the room when the lamp is lit (centre it on the bulb)"""
    s.ellipse(300, 350, 300, 350, s.radial("#ffe9a0", "#ffe9a0", 0.55, 0), stroke=None, shade=False)


@sprite(R + "Dark", 16, 16)
def dark(s):
    """a see-through night-blue veil, 0.16 units square: scale it (x54, y90) over a whole stage
    for the study before the lamp is lit"""
    s.rect(0, 0, 16, 16, "#0e1028", stroke=None, shade=False, opacity=0.62)


@sprite(R + "Owl", 90, 110)
def owl(s):
    """a small owl figurine (hidden achievement object); sits on the bookshelf's top shelf"""
    o, od = P["owl"], P["owl_dark"]
    s.shadow(45, 104, 32, 5)
    s.ellipse(45, 66, 34, 38, o, sw=LINE)
    s.ellipse(45, 76, 20, 24, lighten(o, 0.35), stroke=None)
    for i in range(3):
        s.path("M%s %s q5 5 10 0" % (36, 68 + i * 10), "none", stroke=od, sw=2)
        s.path("M%s %s q5 5 10 0" % (46, 72 + i * 10), "none", stroke=od, sw=2)
    s.path("M13 30 L24 12 L34 28 Z", o, sw=2.5)
    s.path("M77 30 L66 12 L56 28 Z", o, sw=2.5)
    s.ellipse(45, 38, 34, 24, o, sw=LINE)
    for ex in (31, 59):
        s.circle(ex, 38, 12, P["cream"], sw=2.5, shade=False)
        s.circle(ex, 39, 6.5, INK, stroke=None)
        s.circle(ex - 2, 36, 2, "#ffffff", stroke=None, shade=False)
    s.path("M41 46 L49 46 L45 56 Z", P["orange"], sw=2)
    s.rect(22, 98, 46, 8, P["wood_dark"], r=3, sw=2)


layout("s2-stage1", [(R + "Stage1", 0, 0), (R + "Lamp", -1.85, 0.95), (R + "Owl", 2.1, 1.9),
                     (R + "BatteryA", 0.05, -0.25)])
layout("s2-stage2", [(R + "Stage2", 0, 0), (R + "Box", 1.9, 0.55), (R + "Coin", -1.6, -0.3),
                     (R + "BatteryB", 0.4, -2.45)])
layout("s2-stage3", [("Sprites/Effects/Clouds", 1.6, 1.4), (R + "Stage3", 0, 0), (R + "Window", 1.575, 1.3)])
