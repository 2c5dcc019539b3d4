"""The one look of the game's art: palette, outlines, soft shading, and a small SVG canvas.

Coordinates are design units: 100 to a world unit (a 128-unit item cell, an 855 x 1000 stage).
The build rasterises at twice that, so the PNGs are 200 pixels to a world unit.
"""
import math

# Outlines: dark warm brown, never black, a little thinner in backgrounds than on things to tap.
INK = "#3b2a24"
LINE = 3.0  # objects, items, UI
LINE_BG = 2.0  # room backgrounds

# Warm, slightly muted room colours; interactive objects use the stronger ones.
P = {
    # rooms
    "wall": "#ecd3ac", "wall2": "#e2c292", "wallpaper": "#dcb888",
    "floor": "#b07a4f", "floor2": "#9c6a43", "floorline": "#7f5234",
    "skirting": "#f3e6cf", "ceiling": "#f5e3c2",
    "sky": "#9fd3ee", "sky2": "#d8f0fb", "night": "#2d3a5c", "night2": "#4a5a86",
    "study_wall": "#7d6a8c", "study_wall2": "#6a5878", "study_floor": "#6e4a35", "study_floor2": "#5c3d2c",
    "green_wall": "#bcd6b0", "green_wall2": "#a6c499",
    "bed_wall": "#f0c9b8", "bed_wall2": "#e4b3a0",
    "rug": "#c8574a", "rug2": "#e6a15a",
    # materials
    "wood": "#a8683e", "wood_dark": "#7a4527", "wood_light": "#cf9460",
    "door": "#b5643a", "door_dark": "#8a4527",
    "brass": "#f2c14e", "brass_dark": "#c08a22", "steel": "#b9c4cc", "steel_dark": "#7d8a94",
    "glass": "#bfe6f5", "paper": "#fbf4e2", "paper_dark": "#e8d9b8",
    "red": "#e2574c", "orange": "#f39a3b", "yellow": "#ffd34e", "green": "#6cc26a", "teal": "#46b5a8",
    "blue": "#4c9ee0", "purple": "#9c6ad0", "pink": "#f29bb2", "white": "#fffaf0", "cream": "#fff1d6",
    "grey": "#a59d96", "dark": "#4a3a34", "black": "#2e2422",
    "leaf": "#5fae54", "leaf_dark": "#3f8a3c", "pot": "#d0704a",
    "fur": "#f0a04b", "fur_dark": "#c9772e", "owl": "#b58a5a", "owl_dark": "#8a6238",
    "mouse": "#b8aca4", "mouse_dark": "#8e827a",
    # UI
    "ui_green": "#5cc15a", "ui_blue": "#4aa3e8", "ui_orange": "#f59a36", "ui_red": "#e8594e",
    "ui_panel": "#fff3dc", "ui_panel2": "#f6dfb8", "ui_frame": "#c98a4b", "ui_frame2": "#a86a33",
    "ui_dark": "#5a3f30",
}


def _rgb(c):
    c = c.lstrip("#")
    return [int(c[i:i + 2], 16) for i in (0, 2, 4)]


def _hex(rgb):
    return "#" + "".join("%02x" % max(0, min(255, int(round(v)))) for v in rgb)


def mix(a, b, t):
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def lighten(c, t=0.2):
    return mix(c, "#ffffff", t)


def darken(c, t=0.2):
    return mix(c, "#2a1a14", t)


def col(name):
    return P.get(name, name)


def fmt(v):
    return ("%.2f" % v).rstrip("0").rstrip(".") if isinstance(v, float) else str(v)


class Svg:
    """An SVG document built from a few shaded, outlined primitives."""

    def __init__(self, w, h, ids=""):
        self.w, self.h = w, h
        self.defs = []
        self.body = []
        self._n = 0
        self._grads = {}
        self._ids = ids  # keeps ids apart when several drawings share one document (the atlas)

    def _id(self, prefix):
        self._n += 1
        return "%s%s%d" % (self._ids, prefix, self._n)

    # --- paints ---------------------------------------------------------------------------
    def shade(self, base, light=0.22, dark=0.18, angle=70):
        """A soft gradient of `base`: lighter towards the top-left, darker towards the bottom-right."""
        base = col(base)
        key = (base, light, dark, angle)
        if key in self._grads:
            return self._grads[key]
        gid = self._id("g")
        a = math.radians(angle)
        x1, y1 = 0.5 - 0.5 * math.cos(a), 0.5 - 0.5 * math.sin(a)
        x2, y2 = 1 - x1, 1 - y1
        self.defs.append(
            '<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">'
            '<stop offset="0" stop-color="%s"/><stop offset="0.55" stop-color="%s"/>'
            '<stop offset="1" stop-color="%s"/></linearGradient>'
            % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), lighten(base, light), base, darken(base, dark)))
        self._grads[key] = "url(#%s)" % gid
        return self._grads[key]

    def vgrad(self, top, bottom, mid=None):
        gid = self._id("v")
        stops = '<stop offset="0" stop-color="%s"/>' % col(top)
        if mid:
            stops += '<stop offset="0.5" stop-color="%s"/>' % col(mid)
        stops += '<stop offset="1" stop-color="%s"/>' % col(bottom)
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="0" y2="1">%s</linearGradient>' % (gid, stops))
        return "url(#%s)" % gid

    def hgrad(self, left, right, mid=None):
        gid = self._id("h")
        stops = '<stop offset="0" stop-color="%s"/>' % col(left)
        if mid:
            stops += '<stop offset="0.5" stop-color="%s"/>' % col(mid)
        stops += '<stop offset="1" stop-color="%s"/>' % col(right)
        self.defs.append('<linearGradient id="%s" x1="0" y1="0" x2="1" y2="0">%s</linearGradient>' % (gid, stops))
        return "url(#%s)" % gid

    def radial(self, inner, outer, inner_opacity=1.0, outer_opacity=1.0):
        gid = self._id("r")
        self.defs.append(
            '<radialGradient id="%s"><stop offset="0" stop-color="%s" stop-opacity="%s"/>'
            '<stop offset="1" stop-color="%s" stop-opacity="%s"/></radialGradient>'
            % (gid, col(inner), fmt(inner_opacity), col(outer), fmt(outer_opacity)))
        return "url(#%s)" % gid

    def _paint(self, fill, shade):
        if fill is None or fill == "none":
            return "none"
        if fill.startswith("url("):
            return fill
        return self.shade(fill) if shade else col(fill)

    def _style(self, fill, stroke, sw, shade, opacity, extra=""):
        s = 'fill="%s"' % self._paint(fill, shade)
        if stroke:
            s += ' stroke="%s" stroke-width="%s" stroke-linejoin="round" stroke-linecap="round"' % (
                col(stroke), fmt(float(sw)))
        if opacity != 1:
            s += ' opacity="%s"' % fmt(float(opacity))
        return s + extra

    # --- shapes ---------------------------------------------------------------------------
    def path(self, d, fill="none", stroke=INK, sw=LINE, shade=True, opacity=1, extra=""):
        self.body.append('<path d="%s" %s/>' % (d, self._style(fill, stroke, sw, shade, opacity, extra)))

    def rect(self, x, y, w, h, fill, r=0, stroke=INK, sw=LINE, shade=True, opacity=1, extra=""):
        self.body.append('<rect x="%s" y="%s" width="%s" height="%s" rx="%s" %s/>' % (
            fmt(float(x)), fmt(float(y)), fmt(float(w)), fmt(float(h)), fmt(float(r)),
            self._style(fill, stroke, sw, shade, opacity, extra)))

    def circle(self, cx, cy, r, fill, stroke=INK, sw=LINE, shade=True, opacity=1, extra=""):
        self.body.append('<circle cx="%s" cy="%s" r="%s" %s/>' % (
            fmt(float(cx)), fmt(float(cy)), fmt(float(r)), self._style(fill, stroke, sw, shade, opacity, extra)))

    def ellipse(self, cx, cy, rx, ry, fill, stroke=INK, sw=LINE, shade=True, opacity=1, extra=""):
        self.body.append('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" %s/>' % (
            fmt(float(cx)), fmt(float(cy)), fmt(float(rx)), fmt(float(ry)),
            self._style(fill, stroke, sw, shade, opacity, extra)))

    def poly(self, pts, fill, stroke=INK, sw=LINE, shade=True, opacity=1, closed=True):
        d = "M" + " L".join("%s %s" % (fmt(float(x)), fmt(float(y))) for x, y in pts) + (" Z" if closed else "")
        self.path(d, fill if closed else "none", stroke, sw, shade, opacity)

    def line(self, x1, y1, x2, y2, color=INK, sw=LINE, opacity=1):
        self.body.append('<line x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" '
                         'stroke-linecap="round"%s/>' % (
                             fmt(float(x1)), fmt(float(y1)), fmt(float(x2)), fmt(float(y2)), col(color),
                             fmt(float(sw)), ' opacity="%s"' % fmt(float(opacity)) if opacity != 1 else ""))

    def shadow(self, cx, cy, rx, ry, opacity=0.22):
        """A soft contact shadow under an object."""
        self.ellipse(cx, cy, rx, ry, self.radial("#2a1a14", "#2a1a14", opacity, 0), stroke=None, shade=False)

    def glow(self, cx, cy, r, color="#fff2b0", opacity=0.8):
        self.circle(cx, cy, r, self.radial(color, color, opacity, 0), stroke=None, shade=False)

    def shine(self, x, y, w, h, opacity=0.45):
        """A white highlight streak, the cartoon gloss on rounded things."""
        self.ellipse(x, y, w, h, "#ffffff", stroke=None, shade=False, opacity=opacity)

    def star(self, cx, cy, r, fill="yellow", stroke=INK, sw=LINE, inner=0.48, points=5, rot=-90):
        pts = []
        for i in range(points * 2):
            rr = r if i % 2 == 0 else r * inner
            a = math.radians(rot + i * 180 / points)
            pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
        d = "M" + " L".join("%.2f %.2f" % p for p in pts) + " Z"
        self.path(d, fill, stroke, sw)

    def raw(self, text):
        self.body.append(text)

    def begin(self, transform="", opacity=1):
        self.body.append('<g%s%s>' % (' transform="%s"' % transform if transform else "",
                                       ' opacity="%s"' % fmt(float(opacity)) if opacity != 1 else ""))

    def end(self):
        self.body.append("</g>")

    def clip(self, d):
        """Starts a group clipped to the path d (end it with end())."""
        cid = self._id("c")
        self.defs.append('<clipPath id="%s"><path d="%s"/></clipPath>' % (cid, d))
        self.body.append('<g clip-path="url(#%s)">' % cid)

    def text(self, x, y, s, size, fill=INK, weight="bold", anchor="middle", stroke=None, sw=0):
        """Only for pictures that are numbers (code note, keypad digits); never words."""
        extra = ' stroke="%s" stroke-width="%s" paint-order="stroke"' % (col(stroke), fmt(float(sw))) if stroke else ""
        self.body.append('<text x="%s" y="%s" font-family="DejaVu Sans" font-size="%s" font-weight="%s" '
                         'text-anchor="%s" fill="%s"%s>%s</text>' % (fmt(float(x)), fmt(float(y)), fmt(float(size)),
                                                                   weight, anchor, col(fill), extra, s))

    def tostring(self):
        return ('<svg xmlns="http://www.w3.org/2000/svg" width="%s" height="%s" viewBox="0 0 %s %s">'
                '<defs>%s</defs>%s</svg>\n' % (fmt(self.w), fmt(self.h), fmt(self.w), fmt(self.h),
                                               "".join(self.defs), "".join(self.body)))


def rounded_rect_path(x, y, w, h, r):
    return ("M%s %s h%s a%s %s 0 0 1 %s %s v%s a%s %s 0 0 1 %s %s h%s a%s %s 0 0 1 %s %s v%s a%s %s 0 0 1 %s %s Z"
            % tuple(fmt(float(v)) for v in (x + r, y, w - 2 * r, r, r, r, r, h - 2 * r, r, r, -r, r, -(w - 2 * r),
                                             r, r, -r, -r, -(h - 2 * r), r, r, r, -r)))
