"""UI pieces shared by every panel, the HUD, the bag and the close-up. UI drawings are in canvas
pixels of the 640 x 1136 reference canvas (two texture pixels each). No words: the game draws
texts in five languages over these."""
from registry import sprite
from style import INK, P, darken, lighten, rounded_rect_path

U = "Sprites/UI/"
SW = 4.0


def button(s, x, y, w, h, color, r=None, sw=SW):
    """A raised, glossy rounded button filling (x, y, w, h): a darker lip under a lighter face."""
    r = min(h / 2.0, w / 2.0) if r is None else r
    lip = max(6.0, h * 0.09)
    s.rect(x, y + lip, w, h - lip, darken(color, 0.35), r=r, sw=sw, shade=False)
    s.rect(x, y, w, h - lip, s.vgrad(lighten(color, 0.25), darken(color, 0.05)), r=r, sw=sw)
    s.rect(x + r * 0.6, y + (h - lip) * 0.12, w - r * 1.2, (h - lip) * 0.28, "#ffffff", r=(h - lip) * 0.14,
           stroke=None, shade=False, opacity=0.35)


def round_button(s, cx, cy, r, color, sw=SW):
    lip = r * 0.12
    s.circle(cx, cy + lip, r - 1, darken(color, 0.35), sw=sw, shade=False)
    s.circle(cx, cy, r - 1, s.vgrad(lighten(color, 0.25), darken(color, 0.05)), sw=sw)
    s.ellipse(cx, cy - r * 0.5, r * 0.55, r * 0.22, "#ffffff", stroke=None, shade=False, opacity=0.35)


def panel(s, x, y, w, h, r=36, sw=SW):
    """The wooden-edged cream panel every pop-up uses."""
    s.rect(x + 4, y + 10, w - 8, h - 10, "#2a1a14", r=r, stroke=None, shade=False, opacity=0.18)
    s.rect(x, y, w, h - 8, s.vgrad(P["ui_frame"], P["ui_frame2"]), r=r, sw=sw)
    inset = 18
    s.rect(x + inset, y + inset, w - 2 * inset, h - 8 - 2 * inset, s.vgrad(P["ui_panel"], P["ui_panel2"]),
           r=r - 12, sw=sw * 0.75)
    for cx, cy in ((x + 16, y + 16), (x + w - 16, y + 16), (x + 16, y + h - 24), (x + w - 16, y + h - 24)):
        s.circle(cx, cy, 6, P["brass"], sw=2.5)


def check(s, cx, cy, k, color="#ffffff"):
    d = "M%.1f %.1f l%.1f %.1f l%.1f %.1f" % (cx - 22 * k, cy, 16 * k, 16 * k, 30 * k, -34 * k)
    s.path(d, "none", stroke=INK, sw=18 * k)
    s.path(d, "none", stroke=color, sw=9 * k)


def cross(s, cx, cy, k, color="#ffffff"):
    for dx in (-1, 1):
        d = "M%.1f %.1f L%.1f %.1f" % (cx - 16 * k * dx, cy - 16 * k, cx + 16 * k * dx, cy + 16 * k)
        s.path(d, "none", stroke=INK, sw=18 * k)
    for dx in (-1, 1):
        d = "M%.1f %.1f L%.1f %.1f" % (cx - 16 * k * dx, cy - 16 * k, cx + 16 * k * dx, cy + 16 * k)
        s.path(d, "none", stroke=color, sw=9 * k)


def arrow(s, cx, cy, k, direction, color="#ffffff"):
    """A chunky triangle arrow pointing left (-1) or right (1)."""
    d = "M%.1f %.1f L%.1f %.1f L%.1f %.1f Z" % (cx - 14 * k * direction, cy - 22 * k, cx + 18 * k * direction, cy,
                                                 cx - 14 * k * direction, cy + 22 * k)
    s.path(d, color, sw=SW, shade=False)


# --- Common -----------------------------------------------------------------------------------
for name, color in (("Button", "ui_green"), ("ButtonGreen", "ui_green"), ("ButtonBlue", "ui_blue"),
                    ("ButtonOrange", "ui_orange")):
    sprite(U + "Common/" + name, 240, 96, "rounded %s button, no label (text goes on top)" % color[3:])(
        lambda s, c=color: button(s, 3, 3, 234, 90, P[c]))


@sprite(U + "Common/ButtonRound", 112, 112)
def button_round(s):
    """round orange button, no symbol (an icon or text goes on top)"""
    round_button(s, 56, 54, 52, P["ui_orange"])


for name, w, h in (("PanelFrame", 600, 840), ("PanelFrameSmall", 560, 560), ("PanelFrameWide", 480, 360)):
    sprite(U + "Common/" + name, w, h, "cream panel with a wooden rim, %dx%d canvas px" % (w, h))(
        lambda s, w=w, h=h: panel(s, 3, 3, w - 6, h - 6))


@sprite(U + "Common/Close", 72, 72)
def close(s):
    """red round close button with a white cross"""
    round_button(s, 36, 34, 32, P["ui_red"], sw=3.5)
    cross(s, 36, 32, 0.8)


@sprite(U + "Common/Star", 96, 96)
def star(s):
    """gold rating star"""
    s.star(48, 50, 44, fill="yellow", sw=SW)
    s.shine(36, 34, 6, 3.5, 0.6)


@sprite(U + "Common/StarEmpty", 96, 96)
def star_empty(s):
    """empty rating star (not earned)"""
    s.star(48, 50, 44, fill="#d8ccbc", sw=SW)


# --- HUD --------------------------------------------------------------------------------------
def bulb(s, cx, cy, lit):
    s.begin("translate(%s %s) scale(0.78) translate(%s %s)" % (cx, cy - 2, -cx, -cy))
    if lit:
        s.glow(cx, cy - 4, 40, "#fff3a0", 0.9)
        for i in range(8):
            import math
            a = math.radians(i * 45)
            s.line(cx + 26 * math.cos(a), cy - 6 + 26 * math.sin(a), cx + 34 * math.cos(a),
                   cy - 6 + 34 * math.sin(a), "#fff6c0", sw=4)
    glass = "#fff176" if lit else "#fdf6e0"
    s.path("M%.1f %.1f c-12 -8 -18 -18 -18 -28 a18 18 0 0 1 36 0 c0 10 -6 20 -18 28 Z" % (cx, cy + 14 - 14),
           glass, sw=3.5)
    s.rect(cx - 9, cy + 2, 18, 12, P["steel"], r=3, sw=3)
    s.line(cx - 8, cy + 8, cx + 8, cy + 8, P["steel_dark"], sw=2)
    s.shine(cx - 7, cy - 26, 4, 6, 0.7)
    s.end()


@sprite(U + "HUD/HintButton", 104, 104)
def hint_button(s):
    """round HUD button with a light bulb (hints)"""
    round_button(s, 52, 50, 48, P["ui_blue"])
    bulb(s, 52, 54, False)


@sprite(U + "HUD/HintButtonLit", 104, 104)
def hint_button_lit(s):
    """the hint button with its bulb glowing (a hint is waiting)"""
    round_button(s, 52, 50, 48, P["ui_orange"])
    bulb(s, 52, 54, True)


@sprite(U + "HUD/MenuButton", 104, 104)
def menu_button(s):
    """round HUD button with three bars (settings menu)"""
    round_button(s, 52, 50, 48, P["ui_blue"])
    for i in range(3):
        s.rect(30, 30 + i * 15, 44, 10, "#ffffff", r=5, sw=3, shade=False)


for name, direction in (("ArrowLeft", -1), ("ArrowRight", 1)):
    sprite(U + "HUD/" + name, 88, 120, "stage arrow pointing %s" % ("left" if direction < 0 else "right"))(
        lambda s, d=direction: (s.rect(4, 4, 80, 110, P["ui_dark"], r=26, stroke=None, shade=False, opacity=0.35),
                                arrow(s, 44, 58, 1.3, d)))


@sprite(U + "HUD/LevelPlate", 220, 72)
def level_plate(s):
    """wooden plate at the top of the HUD for the level number (drawn by the game)"""
    s.line(30, 0, 40, 20, INK, sw=3)
    s.line(190, 0, 180, 20, INK, sw=3)
    s.rect(4, 12, 212, 56, s.vgrad(P["wood_light"], P["wood"]), r=16, sw=SW)
    s.rect(14, 20, 192, 40, "none", r=10, stroke=P["wood_dark"], sw=2.5)
    for x in (24, 196):
        s.circle(x, 40, 4.5, P["brass"], sw=2)


# --- Bag --------------------------------------------------------------------------------------
@sprite(U + "Bag/BagBar", 640, 150)
def bag_bar(s):
    """the inventory bar along the bottom of the screen: a leather strip with stitching"""
    s.rect(2, 14, 636, 134, "#2a1a14", r=28, stroke=None, shade=False, opacity=0.2)
    s.rect(2, 6, 636, 136, s.vgrad("#b8774a", "#8c5530"), r=28, sw=SW)
    s.rect(14, 18, 612, 112, "none", r=20, stroke="#f1d8b0", sw=2.5, extra=' stroke-dasharray="10 8"')


@sprite(U + "Bag/Slot", 116, 116)
def bag_slot(s):
    """one bag slot: a sunken cream square an item icon sits in"""
    s.rect(4, 4, 108, 108, s.vgrad("#e6cfa8", "#fff4dc"), r=20, sw=3.5)
    s.rect(10, 10, 96, 14, "#2a1a14", r=7, stroke=None, shade=False, opacity=0.08)


@sprite(U + "Bag/CountBadge", 40, 40)
def count_badge(s):
    """small red badge for a pile's count (the number is drawn by the game)"""
    s.circle(20, 20, 17, P["ui_red"], sw=3)
    s.shine(14, 12, 5, 3, 0.5)


# --- Close-up ---------------------------------------------------------------------------------
@sprite(U + "CloseUp/Frame", 440, 480)
def closeup_frame(s):
    """the close-up card of a new item: golden frame, a light stage in the upper part for the item
    (240x240 centred at 220, 190), room for the confirm button below"""
    s.rect(6, 14, 428, 462, "#2a1a14", r=50, stroke=None, shade=False, opacity=0.2)
    s.rect(6, 6, 428, 462, s.vgrad(P["brass"], P["brass_dark"]), r=50, sw=SW)
    s.rect(26, 26, 388, 422, s.vgrad(P["ui_panel"], P["ui_panel2"]), r=36, sw=3.5, shade=False)
    s.circle(220, 190, 150, s.radial("#ffffff", "#fff3d0", 1, 0), stroke=None, shade=False)
    s.circle(220, 190, 128, "none", stroke=P["ui_frame"], sw=3, extra=' stroke-dasharray="4 10"')
    for cx, cy in ((30, 30), (410, 30), (30, 444), (410, 444)):
        s.star(cx + (12 if cx < 220 else -12), cy + (12 if cy < 220 else -12), 13, fill="cream", sw=2.5)


@sprite(U + "CloseUp/Confirm", 220, 84)
def closeup_confirm(s):
    """green confirm button with a white check mark"""
    button(s, 3, 3, 214, 78, P["ui_green"])
    check(s, 112, 42, 1.0)
