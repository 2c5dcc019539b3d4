"""Pop-up panels: win, lose, hints and answers, settings, the guide; and the round icon buttons they
share. Canvas pixels of the 640 x 1136 reference canvas; no words (texts are drawn on top)."""
import math

from items import key_shape
from registry import sprite
from style import INK, P, darken, lighten
from ui_common import SW, U, arrow, bulb, button, cross, round_button


# --- symbols drawn on buttons (white with the ink outline) ------------------------------------
def house(s, cx, cy, k):
    s.path("M%.1f %.1f V%.1f H%.1f V%.1f H%.1f V%.1f H%.1f V%.1f L%.1f %.1f L%.1f %.1f Z" % (
        cx - 22 * k, cy - 4 * k, cy + 28 * k, cx - 8 * k, cy + 10 * k, cx + 8 * k, cy + 10 * k, cx + 8 * k,
        cy + 28 * k, cx + 22 * k, cy + 28 * k, cx + 22 * k, cy - 4 * k), "#ffffff", sw=SW, shade=False)
    s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f" % (cx - 34 * k, cy, cx, cy - 32 * k, cx + 34 * k, cy), "none",
           stroke=INK, sw=16 * k)
    s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f" % (cx - 34 * k, cy, cx, cy - 32 * k, cx + 34 * k, cy), "none",
           stroke="#ffffff", sw=8 * k)


def circle_arrow(s, cx, cy, k):
    r = 22 * k
    a0, a1 = math.radians(-60), math.radians(220)
    d = "M%.1f %.1f A%.1f %.1f 0 1 1 %.1f %.1f" % (cx + r * math.cos(a0), cy + r * math.sin(a0), r, r,
                                                 cx + r * math.cos(a1), cy + r * math.sin(a1))
    s.path(d, "none", stroke=INK, sw=17 * k)
    s.path(d, "none", stroke="#ffffff", sw=8 * k)
    hx, hy = cx + r * math.cos(a0), cy + r * math.sin(a0)
    s.path("M%.1f %.1f l%.1f %.1f l%.1f %.1f Z" % (hx - 14 * k, hy - 10 * k, 26 * k, -4 * k, -8 * k, 24 * k),
           "#ffffff", sw=SW * 0.8, shade=False)


def play(s, cx, cy, k, color="#ffffff"):
    s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (cx - 14 * k, cy - 20 * k, cx + 20 * k, cy, cx - 14 * k,
                                                   cy + 20 * k), color, sw=SW, shade=False)


def speaker(s, cx, cy, k, on):
    s.path("M%.1f %.1f h%.1f l%.1f %.1f v%.1f l%.1f %.1f h%.1f Z" % (
        cx - 26 * k, cy - 10 * k, 12 * k, 16 * k, -14 * k, 48 * k, -16 * k, -14 * k, -12 * k), "#ffffff", sw=SW,
        shade=False)
    if on:
        for i, r in enumerate((14, 26)):
            d = "M%.1f %.1f A%.1f %.1f 0 0 1 %.1f %.1f" % (cx + 8 * k, cy - r * k * 0.7, r * k, r * k, cx + 8 * k,
                                                          cy + r * k * 0.7)
            s.path(d, "none", stroke=INK, sw=12 * k)
            s.path(d, "none", stroke="#ffffff", sw=5 * k)
    else:
        cross(s, cx + 18 * k, cy, 0.55 * k)


def question(s, cx, cy, k):
    s.text(cx, cy + 20 * k, "?", 58 * k, fill="#ffffff", stroke=INK, sw=6 * k)


def icon_button(name, color, symbol, size=120, note=""):
    def draw(s):
        r = size / 2.0
        round_button(s, r, r - 2, r - 4, P[color])
        symbol(s, r, r - 4, size / 120.0)
    sprite(U + name, size, size, note)(draw)


icon_button("Common/Home", "ui_blue", house, note="round blue button with a house (back to the level list)")
icon_button("Common/Replay", "ui_orange", circle_arrow, note="round orange button with a circular arrow (replay)")
icon_button("Common/Next", "ui_green", lambda s, x, y, k: play(s, x + 4 * k, y, k * 1.2),
            note="round green button with a right-pointing triangle (next level)")
icon_button("Common/PagePrev", "ui_blue", lambda s, x, y, k: arrow(s, x - 2 * k, y, k * 1.1, -1), 80,
            "small round arrow left")
icon_button("Common/PageNext", "ui_blue", lambda s, x, y, k: arrow(s, x + 2 * k, y, k * 1.1, 1), 80,
            "small round arrow right")
icon_button("Win/Next", "ui_green", lambda s, x, y, k: play(s, x + 4 * k, y, k * 1.2), 140,
            "win panel: next level (green, triangle)")
icon_button("Win/Replay", "ui_orange", circle_arrow, 140, "win panel: replay (orange, circular arrow)")
icon_button("Win/Home", "ui_blue", house, 140, "win panel: home (blue, house)")
icon_button("Lose/Hint", "ui_orange", lambda s, x, y, k: bulb(s, x, y + 6 * k, True), 140,
            "lose panel: ask for a hint (orange, glowing bulb)")
icon_button("Tip/PrevPage", "ui_blue", lambda s, x, y, k: arrow(s, x - 2 * k, y, k * 1.1, -1), 80,
            "answer pages: previous")
icon_button("Tip/NextPage", "ui_blue", lambda s, x, y, k: arrow(s, x + 2 * k, y, k * 1.1, 1), 80,
            "answer pages: next")
icon_button("SetUp/SoundOn", "ui_green", lambda s, x, y, k: speaker(s, x - 4 * k, y, k * 0.9, True), 80,
            "settings: sound on (speaker with waves)")
icon_button("SetUp/SoundOff", "grey", lambda s, x, y, k: speaker(s, x - 4 * k, y, k * 0.9, False), 80,
            "settings: sound off (speaker crossed out)")
icon_button("SetUp/Replay", "ui_orange", circle_arrow, 120, "settings: restart the level (circular arrow)")
icon_button("SetUp/Help", "ui_blue", question, 120, "settings: help (a question mark)")


@sprite(U + "Common/ButtonAlt", 300, 96)
def button_alt(s):
    """wide orange button, no label (watch-a-video buttons)"""
    button(s, 3, 3, 294, 90, P["ui_orange"])


@sprite(U + "Common/ButtonWide", 300, 96)
def button_wide(s):
    """wide green button, no label"""
    button(s, 3, 3, 294, 90, P["ui_green"])


def film_play(s, cx, cy, k):
    s.rect(cx - 22 * k, cy - 16 * k, 44 * k, 32 * k, P["ui_red"], r=7 * k, sw=3 * k)
    play(s, cx + 2 * k, cy, 0.55 * k)


@sprite(U + "Common/Video", 48, 48)
def video(s):
    """small play-video mark (a red screen with a white triangle), drawn on video buttons"""
    film_play(s, 24, 24, 1.0)


@sprite(U + "Tip/VideoBadge", 64, 64)
def video_badge(s):
    """round badge with the play-video mark: this needs a video"""
    s.circle(32, 32, 28, P["yellow"], sw=3)
    film_play(s, 32, 32, 0.9)


# --- win and lose -----------------------------------------------------------------------------
def ribbon(s, w, h, color):
    """A banner ribbon: a gently curved band with folded tails at both ends; text goes on the band."""
    c = P.get(color, color)
    tail, drop = w * 0.13, h * 0.22
    band_top, band_h = h * 0.08, h * 0.62
    for side in (-1, 1):  # the tails, behind the band, lower and notched
        x_out = 2 if side < 0 else w - 2
        x_in = x_out - side * tail * 1.6
        y0, y1 = band_top + drop, band_top + drop + band_h
        s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (
            x_in, y0, x_out, y0, x_out - side * tail * 0.45, (y0 + y1) / 2, x_out, y1, x_in, y1),
            darken(c, 0.22), sw=SW)
        s.path("M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (x_in, y1, x_in + side * tail * 0.6, band_top + band_h,
                                                      x_in + side * tail * 0.6, y1), darken(c, 0.45), sw=SW * 0.8)
    x0, x1 = tail * 0.9, w - tail * 0.9
    body = "M%.1f %.1f Q%.1f %.1f %.1f %.1f V%.1f Q%.1f %.1f %.1f %.1f Z" % (
        x0, band_top + drop, w / 2, band_top - drop, x1, band_top + drop, band_top + drop + band_h, w / 2,
        band_top - drop + band_h, x0, band_top + drop + band_h)
    s.path(body, s.vgrad(lighten(c, 0.2), darken(c, 0.08)), sw=SW)
    s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x0 + 12, band_top + drop + 10, w / 2, band_top - drop + 10, x1 - 12,
                                              band_top + drop + 10), "none", stroke="#ffffff", sw=3, opacity=0.45)
    s.path("M%.1f %.1f Q%.1f %.1f %.1f %.1f" % (x0 + 12, band_top + drop + band_h - 10, w / 2,
                                              band_top - drop + band_h - 10, x1 - 12, band_top + drop + band_h - 10),
           "none", stroke=darken(c, 0.3), sw=2.5, opacity=0.6, extra=' stroke-dasharray="8 6"')


for path, w, h, color, note in (("Win/Banner", 520, 120, "ui_red", "win title ribbon (red and gold), no text"),
                                ("Win/Ribbon", 520, 110, "ui_red", "the win ribbon, as end asked"),
                                ("Lose/Banner", 520, 120, "#7d92a8", "lose title ribbon (cool grey-blue), no text"),
                                ("Lose/Ribbon", 520, 110, "#7d92a8", "the lose ribbon, as end asked"),
                                ("SetUp/Title", 440, 100, "ui_blue", "settings panel title ribbon (blue), no text")):
    sprite(U + path, w, h, note)(lambda s, w=w, h=h, c=color: ribbon(s, w, h, c))


@sprite(U + "Win/Burst", 300, 300)
def burst(s):
    """soft golden light rays behind the win picture"""
    s.circle(150, 150, 148, s.radial("#fff3b0", "#ffd75e", 0.9, 0), stroke=None, shade=False)
    for i in range(12):
        a0, a1 = math.radians(i * 30), math.radians(i * 30 + 12)
        s.path("M150 150 L%.1f %.1f L%.1f %.1f Z" % (150 + 148 * math.cos(a0), 150 + 148 * math.sin(a0),
                                                   150 + 148 * math.cos(a1), 150 + 148 * math.sin(a1)),
               s.radial("#ffffff", "#ffe680", 0.95, 0.0), stroke=None, shade=False)


@sprite(U + "Lose/Broken", 200, 200)
def broken_lock(s):
    """a cracked padlock: the picture of a lost level"""
    s.shadow(100, 184, 60, 8)
    s.path("M62 96 V62 a38 38 0 0 1 76 0 V96", "none", stroke=INK, sw=26)
    s.path("M62 96 V62 a38 38 0 0 1 76 0 V96", "none", stroke=P["steel"], sw=16)
    s.rect(40, 90, 120, 90, P["brass"], r=16, sw=SW)
    s.path("M100 90 L92 118 L108 136 L96 180", "none", stroke=INK, sw=5)
    s.circle(78, 128, 10, INK, stroke=None)
    s.rect(74, 130, 8, 22, INK, r=3, stroke=None)
    s.shine(62, 108, 8, 14, 0.35)


# --- hints, answers -----------------------------------------------------------------------------
@sprite(U + "Tip/Paper", 480, 560)
def tip_paper(s):
    """a sheet of lined paper held by tape, behind hint and answer texts"""
    s.rect(14, 22, 456, 530, "#2a1a14", r=10, stroke=None, shade=False, opacity=0.18)
    s.rect(10, 12, 456, 530, s.vgrad(P["paper"], P["paper_dark"]), r=10, sw=SW)
    for y in range(110, 520, 52):
        s.line(40, y, 436, y, "#b9d3ea", sw=2.5)
    s.line(76, 30, 76, 530, "#f0a5a0", sw=2.5)
    s.rect(190, 0, 100, 34, "#f5e7a8", r=4, stroke=None, shade=False, opacity=0.85)


@sprite(U + "Tip/Bulb", 120, 120)
def tip_bulb(s):
    """a lit light bulb, the hint panel's picture"""
    s.begin("translate(60 64) scale(1.45) translate(-60 -64)")
    bulb(s, 60, 72, True)
    s.end()


@sprite(U + "Tip/TextPlate", 480, 220)
def tip_text_plate(s):
    """a lighter rounded plate behind a hint's text"""
    s.rect(4, 4, 472, 212, "#fffbef", r=26, stroke=P["ui_frame"], sw=3, shade=False)


@sprite(U + "Tip/PictureFrame", 440, 330)
def tip_picture_frame(s):
    """an instant-photo frame around an answer picture (picture area 400x250 at 20,20)"""
    # Inset so the tilted outline's corners stay inside the picture instead of being cut off.
    s.path("M8 8 H432 V322 H8 Z M20 20 V270 H420 V20 Z", "#fffdf6", stroke=INK, sw=SW,
           extra=' fill-rule="evenodd" transform="rotate(-1.5 220 165)"')
    s.rect(180, -6, 80, 28, "#f5e7a8", r=3, stroke=None, shade=False, opacity=0.85)


# --- settings -----------------------------------------------------------------------------------
for name, note in (("SetUp/SliderTrack", "slider track, empty (a sunken bar)"),
                   ("SetUp/SliderBack", "slider track, empty (same as SliderTrack)")):
    sprite(U + name, 360, 28, note)(lambda s: s.rect(2, 2, 356, 24, s.vgrad("#c9b49a", "#e8d8c0"), r=12, sw=3,
                                                     shade=False))


@sprite(U + "SetUp/SliderFill", 360, 28)
def slider_fill(s):
    """slider fill: a plain green bar (stretched to the value)"""
    s.rect(2, 2, 356, 24, s.vgrad(lighten(P["ui_green"], 0.2), darken(P["ui_green"], 0.1)), r=12, sw=3)


@sprite(U + "SetUp/SliderHandle", 56, 56)
def slider_handle(s):
    """round slider knob"""
    round_button(s, 28, 27, 25, P["ui_orange"], sw=3)


@sprite(U + "SetUp/RevealBox", 44, 44)
def reveal_box(s):
    """settings: the empty tick box of an on/off row (cream, sunken); RevealOn is drawn over it"""
    s.rect(3, 3, 38, 38, s.vgrad("#e8d8c0", "#fffaf0"), r=8, sw=3, shade=False)


@sprite(U + "SetUp/RevealOn", 44, 44)
def reveal_on(s):
    """settings: a bold green tick, drawn over RevealBox while the row is on"""
    d = "M10 23 L19 32 L36 9"
    s.path(d, "none", stroke=INK, sw=11)
    s.path(d, "none", stroke=darken(P["ui_green"], 0.1), sw=5.5)


# --- guide --------------------------------------------------------------------------------------
def hand(s, x, y, k=1.0, rot=-30):
    """A cartoon hand pointing with the index finger; (x, y) is the fingertip."""
    skin, cuff = "#ffd9b8", P["ui_blue"]
    s.begin("translate(%s %s) rotate(%s) scale(%s)" % (x, y, rot, k))
    s.rect(-12, 0, 24, 62, skin, r=12, sw=SW)  # index finger
    s.path("M-30 48 C-34 40 -22 36 -14 44 L-14 56 M14 44 C18 36 34 36 34 48 L34 100 C34 120 -30 120 -34 100 "
           "L-40 64 C-42 52 -30 48 -26 58 Z", skin, sw=SW)
    for fx in (8, 22):
        s.rect(fx - 8, 40, 16, 36, skin, r=8, sw=3)
    s.path("M-36 70 C-50 62 -56 78 -44 88 L-30 98", skin, sw=SW)
    s.rect(-34, 104, 70, 30, cuff, r=8, sw=SW)
    s.ellipse(-4, 10, 5, 8, "#ffffff", stroke=None, shade=False, opacity=0.5)
    s.end()


@sprite(U + "Guide/Hand", 110, 130)
def guide_hand(s):
    """a cartoon pointing hand, the fingertip at the top-left (12, 8)"""
    hand(s, 26, 10, 0.82, -28)


def mini_room(s, x, y, w, h):
    s.rect(x, y, w, h, P["wall"], r=14, sw=3)
    s.rect(x, y + h * 0.72, w, h * 0.28, P["floor"], stroke=None)
    s.rect(x, y, w, h, "none", r=14, sw=3)


@sprite(U + "Guide/TapDemo", 440, 260)
def tap_demo(s):
    """guide picture: a finger taps a key on a table in a small room (tap rings around it)"""
    mini_room(s, 10, 10, 420, 240)
    s.rect(150, 150, 120, 14, P["wood_light"], r=4, sw=3)
    s.rect(160, 164, 12, 50, P["wood_dark"], sw=2)
    s.rect(248, 164, 12, 50, P["wood_dark"], sw=2)
    s.begin("translate(186 132) rotate(-30) scale(0.4)")
    key_shape(s, 0, 0, 1.0, "steel", "round")
    s.end()
    for r, o in ((22, 0.9), (36, 0.5)):
        s.circle(212, 130, r, "none", stroke="#ffffff", sw=4, opacity=o)
    hand(s, 214, 134, 0.8, -20)


@sprite(U + "Guide/DragDemo", 440, 260)
def drag_demo(s):
    """guide picture: a key dragged from the bag bar up onto a door (dotted arrow)"""
    mini_room(s, 10, 10, 420, 240)
    s.rect(290, 36, 90, 150, P["door"], r=4, sw=3)
    s.circle(366, 116, 6, P["brass"], sw=2)
    s.rect(10, 196, 420, 54, "#a06a40", r=14, sw=3)
    for i in range(4):
        s.rect(30 + i * 70, 204, 56, 40, P["cream"], r=8, sw=2.5)
    s.path("M86 196 C120 110 220 70 300 100", "none", stroke="#ffffff", sw=6,
           extra=' stroke-dasharray="12 10"')
    s.path("M300 100 l-22 -10 l6 22 Z", "#ffffff", sw=2.5, shade=False)
    s.begin("translate(212 82) rotate(-30) scale(0.42)")
    key_shape(s, 0, 0, 1.0, "steel", "round")
    s.end()
    hand(s, 236, 96, 0.8, -20)
