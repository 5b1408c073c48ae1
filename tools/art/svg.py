"""Small helpers for writing the picture sheets: a sheet lays out named pictures in a grid,
each a group with a box rect that marks its cell, so the game can render any one by id.
A picture made only of <use> references to layers is composed by the game from the layers,
each rendered once: that is how animation frames share their unchanging parts."""
import math
import re
from xml.sax.saxutils import escape

SERIF = "DejaVu Serif"
SANS = "DejaVu Sans"


def f(x):
    """A coordinate with at most two decimals and no trailing zeros."""
    s = f"{x:.2f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def map_path(d, sx, sy, dx, dy):
    """Scales and moves a path written with absolute commands and x,y pairs only."""
    def point(m):
        return f"{f(float(m.group(1)) * sx + dx)},{f(float(m.group(2)) * sy + dy)}"
    return re.sub(r"(-?[\d.]+),(-?[\d.]+)", point, d)


def pts(points):
    return " ".join(f"{f(x)},{f(y)}" for x, y in points)


class Sheet:
    def __init__(self, name, width, gap=12):
        self.name = name
        self.width = width
        self.gap = gap
        self.defs = []
        self.def_ids = {}
        self.items = []
        self.x = gap
        self.y = gap
        self.row_h = 0

    def define(self, ident, text):
        """Adds a definition once; returns a url() reference to it."""
        if ident not in self.def_ids:
            self.def_ids[ident] = text
            self.defs.append(text)
        elif self.def_ids[ident] != text:
            raise ValueError(f"{self.name}: two different definitions named {ident}")
        return f"url(#{ident})"

    def linear(self, ident, stops, x1=0, y1=0, x2=0, y2=1, extra=""):
        return self.define(ident, f'<linearGradient id="{ident}" x1="{f(x1)}" y1="{f(y1)}" x2="{f(x2)}" y2="{f(y2)}"{extra}>'
                           + stop_list(stops) + "</linearGradient>")

    def radial(self, ident, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, extra=""):
        focus = "" if fx is None else f' fx="{f(fx)}" fy="{f(fy)}"'
        return self.define(ident, f'<radialGradient id="{ident}" cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}"{focus}{extra}>'
                           + stop_list(stops) + "</radialGradient>")

    def layer(self, ident, body):
        """A part shared by several pictures; the game renders it once for all of them."""
        self.define(ident, f'<g id="{ident}">{body}</g>')
        return ident

    def add_stack(self, ident, w, h, layers):
        """A picture made only of layers, bottom first; a layer is an id, or (id, x, y, opacity)."""
        uses = []
        for layer in layers:
            name, x, y, opacity = (layer, 0, 0, 1) if isinstance(layer, str) else layer
            extra = (f' x="{f(x)}"' if x else "") + (f' y="{f(y)}"' if y else "")
            extra += f' opacity="{f(opacity)}"' if opacity != 1 else ""
            uses.append(f'<use xlink:href="#{name}"{extra}/>')
        self.add(ident, w, h, "".join(uses))

    def add(self, ident, w, h, body):
        if self.x + w + self.gap > self.width and self.x > self.gap:
            self.x = self.gap
            self.y += self.row_h + self.gap
            self.row_h = 0
        self.items.append(f'<g id="{ident}" transform="translate({self.x},{self.y})">'
                          f'<rect id="{ident}-box" width="{w}" height="{h}" fill="none"/>{body}</g>')
        self.x += w + self.gap
        self.row_h = max(self.row_h, h)

    def write(self, folder):
        height = self.y + self.row_h + self.gap
        text = ('<?xml version="1.0" encoding="UTF-8"?>\n'
                f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" version="1.2" '
                f'baseProfile="tiny" width="{self.width}" height="{height}" viewBox="0 0 {self.width} {height}">\n'
                f'<title>murko: {self.name}</title>\n<defs>\n' + "\n".join(self.defs) + "\n</defs>\n"
                + "\n".join(self.items) + "\n</svg>\n")
        (folder / f"{self.name}.svg").write_text(text)


def stop_list(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = stop[2] if len(stop) > 2 else 1
        extra = "" if opacity == 1 else f' stop-opacity="{f(opacity)}"'
        out.append(f'<stop offset="{f(offset)}" stop-color="{colour}"{extra}/>')
    return "".join(out)


def text(x, y, content, size, fill, family=SERIF, weight="bold", anchor="middle", outline=None, outline_w=0,
         opacity=1, extra=""):
    """Text with an optional outline drawn beneath the fill, so the outline never eats the letter."""
    base = (f'x="{f(x)}" y="{f(y)}" font-family="{family}" font-size="{f(size)}" font-weight="{weight}" '
            f'text-anchor="{anchor}"{extra}')
    op = "" if opacity == 1 else f' opacity="{f(opacity)}"'
    s = escape(content)
    out = ""
    if outline:
        out += (f'<text {base} fill="none" stroke="{outline}" stroke-width="{f(outline_w)}" '
                f'stroke-linejoin="round"{op}>{s}</text>')
    out += f'<text {base} fill="{fill}"{op}>{s}</text>'
    return out


def drip(x, y, length, width, colour, highlight=True):
    """A hanging drop of liquid: a narrowing run ending in a round bead."""
    w = width / 2
    b = y + length
    d = (f"M{f(x - w)},{f(y)} C{f(x - w)},{f(y + length * 0.5)} {f(x - w * 0.45)},{f(b - w * 1.6)} {f(x - w * 0.9)},{f(b)} "
         f"C{f(x - w * 1.2)},{f(b + w * 1.9)} {f(x + w * 1.2)},{f(b + w * 1.9)} {f(x + w * 0.9)},{f(b)} "
         f"C{f(x + w * 0.45)},{f(b - w * 1.6)} {f(x + w)},{f(y + length * 0.5)} {f(x + w)},{f(y)} Z")
    out = f'<path d="{d}" fill="{colour}"/>'
    if highlight:
        out += (f'<ellipse cx="{f(x - w * 0.35)}" cy="{f(b + w * 0.2)}" rx="{f(w * 0.28)}" ry="{f(w * 0.5)}" '
                f'fill="#ffffff" opacity="0.45"/>')
    return out


def bat(x, y, span, colour="#050208", flap=0.0):
    """A bat seen from the front; flap in -1..1 lifts or lowers the wing tips."""
    s = span / 2
    lift = -s * 0.35 * flap
    d = (f"M{f(x)},{f(y - s * 0.12)} "
         f"C{f(x - s * 0.3)},{f(y - s * 0.35 + lift * 0.3)} {f(x - s * 0.7)},{f(y - s * 0.4 + lift)} {f(x - s)},{f(y - s * 0.2 + lift)} "
         f"C{f(x - s * 0.85)},{f(y + s * 0.05 + lift * 0.5)} {f(x - s * 0.8)},{f(y + s * 0.1)} {f(x - s * 0.62)},{f(y + s * 0.2)} "
         f"C{f(x - s * 0.55)},{f(y + s * 0.08)} {f(x - s * 0.45)},{f(y + s * 0.08)} {f(x - s * 0.38)},{f(y + s * 0.2)} "
         f"C{f(x - s * 0.3)},{f(y + s * 0.08)} {f(x - s * 0.2)},{f(y + s * 0.08)} {f(x - s * 0.12)},{f(y + s * 0.22)} "
         f"L{f(x)},{f(y + s * 0.1)} "
         f"L{f(x + s * 0.12)},{f(y + s * 0.22)} "
         f"C{f(x + s * 0.2)},{f(y + s * 0.08)} {f(x + s * 0.3)},{f(y + s * 0.08)} {f(x + s * 0.38)},{f(y + s * 0.2)} "
         f"C{f(x + s * 0.45)},{f(y + s * 0.08)} {f(x + s * 0.55)},{f(y + s * 0.08)} {f(x + s * 0.62)},{f(y + s * 0.2)} "
         f"C{f(x + s * 0.8)},{f(y + s * 0.1)} {f(x + s * 0.85)},{f(y + s * 0.05 + lift * 0.5)} {f(x + s)},{f(y - s * 0.2 + lift)} "
         f"C{f(x + s * 0.7)},{f(y - s * 0.4 + lift)} {f(x + s * 0.3)},{f(y - s * 0.35 + lift * 0.3)} {f(x)},{f(y - s * 0.12)} Z")
    ears = (f'<path d="M{f(x - s * 0.1)},{f(y - s * 0.1)} L{f(x - s * 0.08)},{f(y - s * 0.3)} L{f(x)},{f(y - s * 0.16)} '
            f'L{f(x + s * 0.08)},{f(y - s * 0.3)} L{f(x + s * 0.1)},{f(y - s * 0.1)} Z" fill="{colour}"/>')
    return f'<path d="{d}" fill="{colour}"/>' + ears


def flame(x, base, width, height, sway=0.0):
    """The outline of one flame tongue standing on base, leaning by sway (fraction of its height)."""
    w = width / 2
    tip_x = x + sway * height
    return (f"M{f(x - w)},{f(base)} C{f(x - w * 1.1)},{f(base - height * 0.45)} {f(tip_x - w * 0.2)},{f(base - height * 0.6)} "
            f"{f(tip_x)},{f(base - height)} C{f(tip_x + w * 0.3)},{f(base - height * 0.55)} {f(x + w * 1.1)},{f(base - height * 0.45)} "
            f"{f(x + w)},{f(base)} Z")


def star_points(cx, cy, r_out, r_in, n, rot=-90):
    out = []
    for i in range(2 * n):
        r = r_out if i % 2 == 0 else r_in
        a = math.radians(rot + i * 180 / n)
        out.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return out


# Card suits in a 100 x 100 box.
SUIT_PATHS = {
    "hearts": "M50,90 C22,68 6,50 10,30 C14,12 40,6 50,28 C60,6 86,12 90,30 C94,50 78,68 50,90 Z",
    "diamonds": "M50,4 Q66,30 88,50 Q66,70 50,96 Q34,70 12,50 Q34,30 50,4 Z",
    "spades": ("M50,6 C42,24 10,38 10,62 C10,78 32,84 45,70 C44,80 38,88 30,95 L70,95 C62,88 56,80 55,70 "
               "C68,84 90,78 90,62 C90,38 58,24 50,6 Z"),
    "clubs": ("M50,8 C38,8 30,18 31,29 C32,36 35,40 39,44 C30,38 14,40 11,55 C8,70 24,80 36,74 C41,72 44,68 46,64 "
              "C45,76 40,87 30,95 L70,95 C60,87 55,76 54,64 C56,68 59,72 64,74 C76,80 92,70 89,55 C86,40 70,38 61,44 "
              "C65,40 68,36 69,29 C70,18 62,8 50,8 Z"),
}


def suit(name, x, y, size, fill, stroke=None, stroke_w=0, opacity=1):
    s = size / 100
    st = "" if not stroke else f' stroke="{stroke}" stroke-width="{f(stroke_w / s)}" stroke-linejoin="round"'
    if opacity != 1:
        st += f' opacity="{f(opacity)}"'
    return (f'<path transform="translate({f(x - size / 2)},{f(y - size / 2)}) scale({f(s)})" '
            f'd="{SUIT_PATHS[name]}" fill="{fill}"{st}/>')


def cobweb(x, y, size, flip_x=False, flip_y=False, colour="#d8d0e8", opacity=0.35, width=0.7):
    """A corner cobweb anchored at (x, y), spreading towards the inside of the picture."""
    sx = -1 if flip_x else 1
    sy = -1 if flip_y else 1
    lines = []
    angles = [0, 22, 45, 68, 90]
    for a in angles:
        r = math.radians(a)
        lines.append(f"M{f(x)},{f(y)} L{f(x + sx * size * math.cos(r))},{f(y + sy * size * math.sin(r))}")
    for k in (0.3, 0.55, 0.8):
        seg = []
        for i, a in enumerate(angles):
            r = math.radians(a)
            px, py = x + sx * size * k * math.cos(r), y + sy * size * k * math.sin(r)
            if i == 0:
                seg.append(f"M{f(px)},{f(py)}")
            else:
                ra = math.radians((a + angles[i - 1]) / 2)
                qx = x + sx * size * k * 0.82 * math.cos(ra)
                qy = y + sy * size * k * 0.82 * math.sin(ra)
                seg.append(f"Q{f(qx)},{f(qy)} {f(px)},{f(py)}")
        lines.append(" ".join(seg))
    return (f'<path d="{" ".join(lines)}" fill="none" stroke="{colour}" stroke-width="{f(width)}" '
            f'opacity="{f(opacity)}"/>')
