"""The level book (level selection), the achievements and their pictures. Canvas pixels; no words."""
from items import trophy
from registry import sprite
from style import INK, P, darken, lighten
from ui_common import SW, U, arrow, round_button


@sprite(U + "Book/Page", 600, 820)
def page(s):
    """an open book's page spread seen flat: cream paper on a leather cover, a soft fold in the middle"""
    s.rect(4, 12, 592, 804, "#2a1a14", r=26, stroke=None, shade=False, opacity=0.2)
    s.rect(4, 4, 592, 800, s.vgrad("#9c4a3a", "#7a3428"), r=26, sw=SW)
    s.rect(26, 24, 548, 760, s.hgrad("#f4e6c8", "#fff8e8", "#f4e6c8"), r=12, sw=3)
    s.rect(290, 24, 20, 760, s.hgrad("#f4e6c8", "#dcc9a4", "#f4e6c8"), stroke=None, shade=False)
    for cx, cy in ((26, 24), (574, 24), (26, 784), (574, 784)):
        s.circle(cx, cy, 10, P["brass"], sw=2.5)


def bookmark(s, color, symbol=None):
    c = P.get(color, color)
    s.path("M10 4 H110 V150 L60 122 L10 150 Z", s.vgrad(lighten(c, 0.15), darken(c, 0.1)), sw=SW)
    s.path("M22 4 V132 M98 4 V132", "none", stroke=lighten(c, 0.35), sw=2.5, opacity=0.7)
    if symbol:
        symbol(s)


def padlock(s, cx, cy, k, body="grey"):
    s.path("M%.1f %.1f V%.1f a%.1f %.1f 0 0 1 %.1f 0 V%.1f" % (cx - 14 * k, cy, cy - 12 * k, 14 * k, 14 * k, 28 * k,
                                                              cy), "none", stroke=INK, sw=11 * k)
    s.path("M%.1f %.1f V%.1f a%.1f %.1f 0 0 1 %.1f 0 V%.1f" % (cx - 14 * k, cy, cy - 12 * k, 14 * k, 14 * k, 28 * k,
                                                              cy), "none", stroke=P["steel"], sw=5 * k)
    s.rect(cx - 22 * k, cy - 2 * k, 44 * k, 34 * k, P.get(body, body), r=6 * k, sw=SW * 0.8)
    s.circle(cx, cy + 12 * k, 4.5 * k, INK, stroke=None)


@sprite(U + "Book/Bookmark", 120, 156)
def bookmark_open(s):
    """a red ribbon bookmark: an open level (its number drawn on top)"""
    bookmark(s, "ui_red")


@sprite(U + "Book/BookmarkLocked", 120, 156)
def bookmark_locked(s):
    """a grey bookmark with a padlock: a level not open yet"""
    bookmark(s, "#9b948d", lambda s: padlock(s, 60, 84, 1.1, body="brass"))


@sprite(U + "Book/BookmarkPassed", 120, 156)
def bookmark_passed(s):
    """a green bookmark with a gold star: a level already solved (its number drawn on top)"""
    bookmark(s, "ui_green", lambda s: s.star(60, 104, 18, fill="yellow", sw=3))


@sprite(U + "Book/Prev", 96, 96)
def book_prev(s):
    """round button: previous page of the book"""
    round_button(s, 48, 46, 44, P["ui_orange"])
    arrow(s, 46, 44, 1.05, -1)


@sprite(U + "Book/Next", 96, 96)
def book_next(s):
    """round button: next page of the book"""
    round_button(s, 48, 46, 44, P["ui_orange"])
    arrow(s, 50, 44, 1.05, 1)


@sprite(U + "Book/AchievementsButton", 120, 120)
def achievements_button(s):
    """round purple button with a golden cup: open the achievements"""
    round_button(s, 60, 58, 56, P["purple"])
    trophy(s, 60, 28, 58, sw=3)


# --- achievements -------------------------------------------------------------------------------
@sprite(U + "Achievements/Card", 520, 160)
def card(s):
    """the achievement pop-up card: a cream card with a golden round slot on the left for the picture
    (centre 86, 80, diameter 120) and room for the title and text on the right"""
    s.rect(4, 12, 512, 144, "#2a1a14", r=30, stroke=None, shade=False, opacity=0.2)
    s.rect(4, 4, 512, 144, s.vgrad(P["ui_panel"], P["ui_panel2"]), r=30, sw=SW)
    s.circle(86, 76, 64, s.vgrad(P["brass"], P["brass_dark"]), sw=SW)
    s.circle(86, 76, 52, "#fffaf0", sw=3, shade=False)
    for i in range(3):
        s.star(470 - i * 26, 28, 9, fill="yellow", sw=2)


def medallion(s, draw, gold=True):
    s.circle(80, 82, 74, "#2a1a14", stroke=None, shade=False, opacity=0.2)
    s.circle(80, 78, 74, s.vgrad(P["brass"], P["brass_dark"]) if gold else "#a59d96", sw=SW)
    s.circle(80, 78, 60, s.radial("#fffdf4", "#f1dfbb") if gold else "#d6d0ca", sw=3, shade=False)
    s.clip("M80 18 a60 60 0 1 1 -0.1 0 Z")
    draw(s)
    s.end()


@sprite(U + "Achievements/Locked", 160, 160)
def locked(s):
    """a grey medallion with a padlock: an achievement not found yet"""
    medallion(s, lambda s: padlock(s, 80, 84, 1.6, body="#b5aea7"), gold=False)


@sprite(U + "Achievements/Mouse", 160, 160)
def ach_mouse(s):
    """achievement picture: the mouse peeking from its hole"""
    def draw(s):
        s.rect(0, 110, 160, 60, P["skirting"], sw=3)
        s.path("M40 140 V100 A40 36 0 0 1 120 100 V140 Z", "#2e2422", sw=3)
        m = P["mouse"]
        for ex in (62, 98):
            s.circle(ex, 84, 15, m, sw=2.5)
            s.circle(ex, 84, 8, P["pink"], stroke=None, shade=False)
        s.ellipse(80, 106, 26, 22, m, sw=2.5)
        for ex in (71, 89):
            s.circle(ex, 102, 4, INK, stroke=None)
        s.circle(80, 116, 5, P["pink"], sw=1.5)
    medallion(s, draw)


@sprite(U + "Achievements/Owl", 160, 160)
def ach_owl(s):
    """achievement picture: the owl figurine"""
    def draw(s):
        from rooms_s2 import owl
        s.begin("translate(28 20) scale(1.15)")
        owl(s)
        s.end()
    medallion(s, draw)


@sprite(U + "Achievements/Plant", 160, 160)
def ach_plant(s):
    """achievement picture: the potted plant"""
    def draw(s):
        from rooms_common import plant_pot
        plant_pot(s, 80, 134, 0.9, sw=3)
    medallion(s, draw)


@sprite(U + "Achievements/Cat", 160, 160)
def ach_cat(s):
    """achievement picture: the sleeping cat"""
    def draw(s):
        from rooms_s4 import cat
        s.begin("translate(8 44) scale(0.85)")
        cat(s)
        s.end()
    medallion(s, draw)

