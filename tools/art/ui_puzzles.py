"""The code keypad and the wardrobe panel. Keypad pieces may be UI images or world sprites: at 200
pixels a unit a 110 x 110 key is 1.1 world units, or 110 canvas pixels natively."""
from registry import sprite
from style import INK, P, darken, lighten
from ui_common import SW, U, check


def key_cap(s, w, h, face="#e9eef1", sw=SW):
    s.rect(4, 10, w - 8, h - 14, darken(face, 0.35), r=18, sw=sw, shade=False)
    s.rect(4, 4, w - 8, h - 16, s.vgrad(lighten(face, 0.3), face), r=18, sw=sw)
    s.rect(16, 12, w - 32, 14, "#ffffff", r=7, stroke=None, shade=False, opacity=0.45)


@sprite(U + "Keypad/Key", 110, 110)
def key(s):
    """one blank metal key cap (the game draws the digit on it)"""
    key_cap(s, 110, 110)


for digit in range(10):
    def draw_digit(s, d=digit):
        key_cap(s, 110, 110)
        s.text(55, 74, str(d), 54, fill=P["ui_dark"])
    sprite(U + "Keypad/Key%d" % digit, 110, 110, "key cap with the digit %d" % digit)(draw_digit)


@sprite(U + "Keypad/KeyBack", 110, 110)
def key_back(s):
    """key cap with a backspace arrow (rub out the last digit)"""
    key_cap(s, 110, 110, face="#f2c98a")
    s.path("M30 50 L46 34 H80 V66 H46 Z", "#ffffff", sw=SW, shade=False)
    s.path("M54 42 L70 58 M70 42 L54 58", "none", stroke=INK, sw=5)


@sprite(U + "Keypad/KeyOk", 110, 110)
def key_ok(s):
    """green key cap with a check mark (try the code)"""
    key_cap(s, 110, 110, face=P["ui_green"])
    check(s, 57, 52, 0.9)


@sprite(U + "Keypad/Display", 380, 110)
def display(s):
    """the keypad's small dark display (the game draws the typed digits on it in green)"""
    s.rect(4, 4, 372, 102, P["steel_dark"], r=16, sw=SW)
    s.rect(20, 18, 340, 74, s.vgrad("#16221a", "#223628"), r=8, sw=3, shade=False)
    s.rect(30, 26, 320, 10, "#4ee07a", r=5, stroke=None, shade=False, opacity=0.12)


@sprite(U + "Keypad/Panel", 420, 560)
def keypad_panel(s):
    """the keypad's brushed steel face plate, screws in the corners (display on top, 3 x 4 keys below)"""
    s.rect(6, 14, 408, 540, "#2a1a14", r=30, stroke=None, shade=False, opacity=0.2)
    s.rect(6, 6, 408, 540, s.vgrad("#c8d1d7", "#8d9aa3"), r=30, sw=SW)
    for y in range(30, 530, 12):
        s.line(24, y, 396, y, "#ffffff", sw=1, opacity=0.12)
    for cx, cy in ((30, 30), (390, 30), (30, 522), (390, 522)):
        s.circle(cx, cy, 9, P["steel"], sw=2.5)
        s.line(cx - 5, cy - 5, cx + 5, cy + 5, P["steel_dark"], sw=2)


# --- wardrobe panel -----------------------------------------------------------------------------
def inside(s, w, h):
    s.rect(4, 4, w - 8, h - 8, P["wood"], r=20, sw=SW)
    s.rect(26, 26, w - 52, h - 52, s.vgrad("#5b3f30", "#3e2a20"), r=10, sw=3, shade=False)
    for x in range(50, w - 40, 60):
        s.line(x, 30, x, h - 30, "#6b4b3a", sw=2, opacity=0.6)
    s.line(40, 70, w - 40, 70, P["steel"], sw=10)
    s.line(40, 70, w - 40, 70, INK, sw=1.5, opacity=0.4)


@sprite(U + "Wardrobe/Panel", 560, 600)
def wardrobe_panel(s):
    """the wardrobe puzzle panel: inside of an open wardrobe, back boards and a rail"""
    inside(s, 560, 600)


@sprite(U + "Wardrobe/Inside", 560, 600)
def wardrobe_inside(s):
    """the same inside of the wardrobe (the name end asked for)"""
    inside(s, 560, 600)


def tab(s, w, h, face):
    s.path("M4 %s V24 Q4 4 24 4 H%s Q%s 4 %s 24 V%s Z" % (h - 2, w - 24, w - 4, w - 4, h - 2), face, sw=SW)
    s.rect(16, 12, w - 32, 10, "#ffffff", r=5, stroke=None, shade=False, opacity=0.35)


@sprite(U + "Wardrobe/Tab", 140, 64)
def wardrobe_tab(s):
    """a category tab of the wardrobe panel, not chosen (label drawn on top)"""
    tab(s, 140, 64, "#c9a27a")


@sprite(U + "Wardrobe/TabSelected", 140, 64)
def wardrobe_tab_selected(s):
    """the chosen category tab: brighter, warm orange"""
    tab(s, 140, 64, P["ui_orange"])


def dropdown_box(s, w, h, with_arrow):
    s.rect(3, 3, w - 6, h - 6, s.vgrad("#fffaf0", "#f1e2c8"), r=14, sw=SW)
    if with_arrow:
        s.rect(w - h, 8, h - 10, h - 16, P["ui_blue"], r=10, sw=3)
        s.path("M%s %s L%s %s L%s %s Z" % (w - h * 0.72, h * 0.4, w - h * 0.28, h * 0.4, w - h / 2, h * 0.64),
               "#ffffff", sw=3, shade=False)


@sprite(U + "Wardrobe/DropdownBox", 360, 72)
def wardrobe_dropdown_box(s):
    """a drop-down list's closed box (its chosen text drawn on top; the arrow is DropdownArrow)"""
    dropdown_box(s, 360, 72, False)


@sprite(U + "Wardrobe/Dropdown", 360, 72)
def wardrobe_dropdown(s):
    """the drop-down box with its down arrow at the right end"""
    dropdown_box(s, 360, 72, True)


@sprite(U + "Wardrobe/DropdownArrow", 48, 48)
def wardrobe_dropdown_arrow(s):
    """the drop-down's arrow: a small blue tile with a white down triangle"""
    s.rect(3, 3, 42, 42, P["ui_blue"], r=10, sw=3)
    s.path("M14 19 H34 L24 32 Z", "#ffffff", sw=3, shade=False)


@sprite(U + "Wardrobe/Shelf", 520, 150)
def wardrobe_shelf(s):
    """one shelf row of the wardrobe panel that holds a tab's items"""
    s.rect(4, 104, 512, 24, s.vgrad(P["wood_light"], P["wood"]), r=6, sw=SW)
    s.rect(14, 128, 492, 12, "#2a1a14", r=6, stroke=None, shade=False, opacity=0.2)
    for x in (40, 480):
        s.path("M%s 128 l-10 16 h20 Z" % x, P["wood_dark"], sw=2.5)


