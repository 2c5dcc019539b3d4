"""Where every drawing says what it is: a whole PNG at a resource path, or an item atlas icon."""
from style import Svg

SPRITES = []  # (resource path, width, height, draw function, note, pixels per design unit)
SCALE = 2  # pixels per design unit: 200 pixels a world unit
ICONS = []  # (atlas entry name, draw function)
ICON_CELL = 128  # design units; 256 pixels in the atlas


def sprite(path, w, h, note="", scale=SCALE):
    """Registers draw(svg) for the PNG content/<path>.png of w x h design units (`scale` px each; big
    full-screen pictures use less than 2 to keep their textures small)."""
    def wrap(fn):
        SPRITES.append((path, w, h, fn, note or (fn.__doc__ or "").strip(), scale))
        return fn
    return wrap


def icon(name):
    """Registers draw(svg) for the item atlas entry `name`, drawn in a 128 x 128 cell."""
    def wrap(fn):
        ICONS.append((name, fn, (fn.__doc__ or "").strip()))
        return fn
    return wrap


def render(fn, w, h):
    svg = Svg(w, h)
    fn(svg)
    return svg.tostring()


LAYOUTS = {}  # room name -> [(resource path, world x, world y)], drawn by the preview as a person sees it


def layout(name, placements):
    """Where a room's sprites are meant to stand (stage centre 0, 0; y up), for the preview and notes."""
    LAYOUTS[name] = placements
