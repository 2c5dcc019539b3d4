"""Full-screen pictures: the title, the opening level's backdrop; and the user agreement's paper, the
store badge and the ad's play button. Canvas pixels of the 640 x 1136 reference canvas. The canvas
is 640 x 1422 on a 20:9 phone and 852 x 1136 on a 4:3 tablet, so a full-screen picture is 852 x 1422
with what matters in its middle 640 x 1136 (drawn in those coordinates; L, T, R, B are the edges of
the whole picture in them)."""
import math

from items import key_shape
from registry import sprite
from style import INK, P
from ui_common import SW, U, button, round_button
from ui_panels import play

W, H = 640, 1136
FW, FH = 852, 1422
L, T = -(FW - W) / 2, -(FH - H) / 2
R, B = W - L, H - T


def fullscreen(path, note=""):
    def wrap(fn):
        def draw(s):
            s.begin("translate(%s %s)" % (-L, -T))
            fn(s)
            s.end()
        sprite(path, FW, FH, note or (fn.__doc__ or "").strip(), scale=1.5)(draw)
        return fn
    return wrap


def rays(s, cx, cy, r, count, color, opacity):
    for i in range(count):
        a0 = math.radians(i * 360.0 / count)
        a1 = math.radians(i * 360.0 / count + 360.0 / count / 2)
        s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (cx, cy, cx + r * math.cos(a0), cy + r * math.sin(a0),
                                                       cx + r * math.cos(a1), cy + r * math.sin(a1)),
               color, stroke=None, shade=False, opacity=opacity)


def keyhole(s, cx, cy, k, fill=INK):
    s.circle(cx, cy, 22 * k, fill, stroke=None, shade=False)
    s.path("M%.1f %.1f L%.1f %.1f H%.1f Z" % (cx - 10 * k, cy + 8 * k, cx - 18 * k, cy + 60 * k, cx + 18 * k),
           fill, stroke=None, shade=False)


@fullscreen(U + "Title/Background")
def title_background(s):
    """title picture: a tall arched wooden door on a warm glowing wall, its keyhole shining with light
    rays, a key and sparkles floating; the top quarter is left calm for the game's name"""
    s.rect(L, T, FW, FH, s.vgrad("#3b2c4a", "#c9764a", "#f3b16a"), stroke=None)
    rays(s, W / 2, 640, 900, 24, "#fff1c4", 0.08)
    s.circle(W / 2, 640, 320, s.radial("#ffe9b0", "#ffe9b0", 0.55, 0), stroke=None, shade=False)
    s.rect(L, 940, FW, B - 940, s.vgrad("#8a5436", "#5e3523"), stroke=None)
    s.ellipse(W / 2, 950, 300, 40, "#2a1a14", stroke=None, shade=False, opacity=0.25)
    # the door: an arch in a stone frame
    dx, dw, dtop, dbottom = 180, 280, 420, 950
    arch = "M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (dx, dbottom, dtop + dw / 2, dw / 2, dw / 2, dx + dw,
                                                    dtop + dw / 2, dbottom)
    frame = "M%s %s V%s A%s %s 0 0 1 %s %s V%s Z" % (dx - 28, dbottom, dtop + dw / 2, dw / 2 + 28, dw / 2 + 28,
                                                     dx + dw + 28, dtop + dw / 2, dbottom)
    s.path(frame, "#d9c2a0", sw=SW)
    s.path(arch, P["door"], sw=SW)
    for x in range(int(dx + 56), int(dx + dw), 56):
        s.line(x, dtop + 30, x, dbottom - 6, P["door_dark"], sw=4)
    for y in (dtop + 230, dbottom - 110):
        s.rect(dx + 6, y, dw - 12, 26, P["steel_dark"], r=4, sw=3)
        for x in (dx + 30, dx + dw - 30):
            s.circle(x, y + 13, 5, P["steel"], sw=1.5)
    s.rect(dx + dw / 2 - 50, dtop + 330, 100, 160, P["brass"], r=40, sw=SW)
    s.glow(dx + dw / 2, dtop + 400, 120, "#fff6c8", 0.9)
    rays(s, dx + dw / 2, dtop + 400, 200, 16, "#fff8d8", 0.35)
    keyhole(s, dx + dw / 2, dtop + 388, 1.15, fill="#fffbe8")
    s.shine(dx + dw / 2 - 28, dtop + 350, 6, 14, 0.5)
    # a floating key and sparkles
    s.begin("translate(110 330) rotate(-20)")
    key_shape(s, 0, 0, 1.3, "brass", "clover")
    s.end()
    for x, y, r in ((520, 300, 16), (90, 620, 12), (560, 760, 14), (470, 420, 9), (130, 880, 10)):
        s.star(x, y, r, fill="#fff6c8", stroke=None, inner=0.35, points=4)


@sprite(U + "Title/StartButton", 320, 120)
def start_button(s):
    """the big green start button with a play triangle (a label may go beside it)"""
    button(s, 4, 4, 312, 112, P["ui_green"])
    play(s, 164, 54, 1.3)


@fullscreen(U + "Level0/Background")
def level0_background(s):
    """the opening: a long warm corridor of doors in perspective, light at its far end"""
    s.rect(L, T, FW, FH, s.vgrad("#e9c9a0", "#c99a6c"), stroke=None)
    vx, vy = W / 2, 470
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (L, T, vx - 70, vy - 90, vx + 70, vy - 90, R, T), "#f5e3c2", stroke=INK, sw=2)
    s.path("M%s %s L%s %s L%s %s L%s %s Z" % (L, B, vx - 70, vy + 90, vx + 70, vy + 90, R, B),
           s.vgrad(P["floor"], P["floor2"]), stroke=INK, sw=2)
    s.path("M%s %s L%s %s V%s L%s %s Z" % (L, T, vx - 70, vy - 90, vy + 90, L, B), s.hgrad("#d8b386", "#ecd3ac"), stroke=INK,
           sw=2)
    s.path("M%s %s L%s %s V%s L%s %s Z" % (R, T, vx + 70, vy - 90, vy + 90, R, B), s.hgrad("#ecd3ac", "#d8b386"),
           stroke=INK, sw=2)
    s.rect(vx - 70, vy - 90, 140, 180, "#fff3cc", stroke=INK, sw=2, shade=False)
    s.glow(vx, vy, 200, "#fffbe8", 0.9)
    # doors on both walls, smaller with distance
    for i, t in enumerate((0.0, 0.45, 0.7)):
        for side in (-1, 1):
            x_near = L if side < 0 else R
            x = x_near + (vx + side * 70 - x_near) * t
            x2 = x_near + (vx + side * 70 - x_near) * (t + 0.18)
            top = (vy - 90) * t + (T + 180) * (1 - t)
            top2 = (vy - 90) * (t + 0.18) + (T + 180) * (1 - t - 0.18)
            bot = B + (vy + 90 - B) * t - 160 * (1 - t)
            bot2 = B + (vy + 90 - B) * (t + 0.18) - 160 * (1 - t - 0.18)
            c = (P["door"], P["teal"], P["purple"])[i]
            s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (x, top + 220, x2, top2 + 160, x2, bot2,
                                                                      x, bot), c, sw=3)
            s.circle(x2 - side * 12 * (1 - t), (top2 + bot2) / 2 + 40, 6 * (1 - t) + 3, P["brass"], sw=2)
    s.rect(vx - 120, 900, 240, 80, P["rug"], r=10, stroke=INK, sw=2, opacity=0.7)


@sprite(U + "Agreement/Paper", 560, 760)
def agreement_paper(s):
    """a parchment scroll for the user agreement's text, rolled at top and bottom"""
    s.rect(30, 40, 500, 680, s.vgrad("#fbf1d8", "#efdcb4"), sw=SW)
    for y in (40, 720):
        s.rect(10, y - 26, 540, 52, s.vgrad("#f1dfb8", "#cfb07c"), r=26, sw=SW)
        s.circle(22, y, 16, P["wood_dark"], sw=3)
        s.circle(538, y, 16, P["wood_dark"], sw=3)
    s.rect(30, 66, 500, 14, "#2a1a14", stroke=None, shade=False, opacity=0.08)


@sprite(U + "Channel/StoreBadge", 240, 80)
def store_badge(s):
    """a generic app-store badge: a dark rounded plate with a shopping-bag mark (no store's logo)"""
    s.rect(3, 3, 234, 74, "#2b2b33", r=16, sw=3)
    s.rect(26, 26, 34, 34, "#ffffff", r=5, stroke=None, shade=False)
    s.path("M34 28 V22 a9 9 0 0 1 18 0 V28", "none", stroke="#ffffff", sw=4)
    play(s, 44, 44, 0.42, color=P["ui_green"])
    for i, w in enumerate((120, 90)):
        s.rect(78, 24 + i * 20, w, 10, "#ffffff", r=5, stroke=None, shade=False, opacity=0.85 - i * 0.3)


@sprite(U + "Ads/Play", 120, 120)
def ads_play(s):
    """round red button with a white play triangle: watch the video"""
    round_button(s, 60, 58, 56, P["ui_red"])
    play(s, 64, 56, 1.25)
