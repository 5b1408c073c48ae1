"""Payline markers, the free-spin panel, cards, banners, buttons, the game screen's background
and the application icon."""
import math
import random

from svg import SERIF, SANS, bat, cobweb, drip, f, flame, pts, star_points, suit, text
import symbols

# The colour of each payline's drawing, lines 1 to 25.
LINE_COLOURS = ["00FFFF", "00FF00", "FFC0C0", "C000C0", "0000FF", "C04000", "FF0000", "C0C0FF", "0000C0",
                "FFE0C0", "FF00FF", "008080", "C0C000", "FFC0FF", "804040", "800000", "00C0C0", "FF8000",
                "FFFF00", "C000C0", "C000C0", "C000C0", "C000C0", "C000C0", "C000C0"]

MARKER_W, MARKER_H = 52, 27
PANEL_W, PANEL_H = 500, 250
CARD_W, CARD_H = 95, 135
TILE = 40
BANNER_W, BANNER_H = 220, 80


def rgb(hexcolour):
    return tuple(int(hexcolour[i:i + 2], 16) for i in (0, 2, 4))


def mix(hexcolour, other, k):
    a, b = rgb(hexcolour), rgb(other)
    return "#" + "".join(f"{round(x + (y - x) * k):02x}" for x, y in zip(a, b))


def luminance(hexcolour):
    r, g, b = rgb(hexcolour)
    return 0.299 * r + 0.587 * g + 0.114 * b


def marker(sh, line):
    colour = LINE_COLOURS[line - 1]
    fill = sh.linear(f"marker-{colour}", [(0, mix(colour, "ffffff", 0.55)), (0.45, "#" + colour), (1, mix(colour, "000000", 0.55))])
    w, h = MARKER_W, MARKER_H
    coffin = [(1, h / 2), (9, 1), (w - 9, 1), (w - 1, h / 2), (w - 9, h - 1), (9, h - 1)]
    out = f'<polygon points="{pts(coffin)}" fill="{fill}" stroke="#0a0410" stroke-width="1.6" stroke-linejoin="round"/>'
    inner = [(5, h / 2), (11, 4), (w - 11, 4), (w - 5, h / 2), (w - 11, h - 4), (11, h - 4)]
    out += f'<polygon points="{pts(inner)}" fill="none" stroke="#ffffff" stroke-opacity="0.35" stroke-width="0.8"/>'
    light = luminance(colour) > 140
    out += text(w / 2, 19.5, str(line), 16, "#14060c" if light else "#ffffff", family=SANS,
                outline="#ffffff" if light else "#000000", outline_w=3)
    return out


LETTERS = "FREE SPINS"
# Advance widths of DejaVu Serif Bold capitals, in em, to space the announcement letter by letter.
ADVANCE = {"F": 0.73, "R": 0.79, "E": 0.74, "S": 0.71, "P": 0.74, "I": 0.42, "N": 0.87, " ": 0.35}
TITLE_SIZE = 62


def letter_positions():
    width = sum(ADVANCE[c] for c in LETTERS) * TITLE_SIZE
    x = (PANEL_W - width) / 2
    out = []
    for c in LETTERS:
        if c != " ":
            out.append((c, x + ADVANCE[c] * TITLE_SIZE / 2))
        x += ADVANCE[c] * TITLE_SIZE
    return out


def panel_background(sh):
    plate = sh.linear("panel-plate", [(0, "#2a0614"), (0.5, "#4a0c24"), (1, "#070208")])
    frame = sh.linear("panel-frame", [(0, "#fff0a0"), (0.3, "#c88a20"), (0.6, "#6a3a08"), (1, "#e8b040")], x2=1, y2=1)
    w, h = PANEL_W, PANEL_H
    out = f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="22" fill="{plate}"/>'
    # Gothic arch behind the announcement.
    out += ('<path d="M70,214 L70,120 C70,60 170,36 250,28 C330,36 430,60 430,120 L430,214 Z" fill="#000000" '
            'fill-opacity="0.35" stroke="#8a2040" stroke-width="2" stroke-opacity="0.6"/>')
    # The moon over the arch.
    halo = sh.radial("panel-moon-halo", [(0, "#fff4c0", 0.8), (0.4, "#ffd070", 0.3), (1, "#ffd070", 0)])
    out += f'<circle cx="400" cy="62" r="70" fill="{halo}"/><circle cx="400" cy="62" r="26" fill="#fff4d0"/>'
    out += '<circle cx="392" cy="56" r="5" fill="#d8c080" opacity="0.6"/><circle cx="408" cy="70" r="7" fill="#d8c080" opacity="0.5"/>'
    # Graveyard along the bottom.
    out += ('<path d="M10,244 L10,214 C60,200 120,206 170,214 C230,222 280,200 340,206 C400,212 450,200 490,210 L490,244 Z" '
            'fill="#05020a"/>')
    for x, hgt in [(40, 22), (118, 18), (368, 24), (446, 18)]:
        out += f'<path d="M{x},{214 - 2} L{x},{214 - hgt} C{x},{214 - hgt - 10} {x + 16},{214 - hgt - 10} {x + 16},{214 - hgt} L{x + 16},{214 - 2} Z" fill="#1a1024"/>'
    out += ('<path d="M196,214 L196,186 L186,186 L186,180 L196,180 L196,170 L202,170 L202,180 L212,180 L212,186 L202,186 '
            'L202,214 Z M298,214 L298,190 L290,190 L290,185 L298,185 L298,177 L303,177 L303,185 L311,185 L311,190 L303,190 '
            'L303,214 Z" fill="#1a1024"/>')
    for i, (x, y, s) in enumerate([(90, 48, 26), (130, 30, 18), (330, 40, 20), (460, 110, 16), (50, 100, 14)]):
        out += bat(x, y, s, "#000000", flap=(-1) ** i * 0.6)
    out += cobweb(14, 14, 60, opacity=0.4) + cobweb(w - 14, 14, 60, flip_x=True, opacity=0.4)
    out += f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="22" fill="none" stroke="{frame}" stroke-width="6"/>'
    out += f'<rect x="9" y="9" width="{w - 18}" height="{h - 18}" rx="17" fill="none" stroke="#000000" stroke-width="2"/>'
    for x, length in [(60, 14), (150, 22), (300, 10), (420, 18)]:
        out += drip(x, 6, length, 5, "#a0000a")
    return out


def panel_layers(sh, frame):
    """Overlay frame 2 to 15 as layers: the announcement spells itself out letter by letter,
    the newest one flaring white, then the whole glows, bleeds and names the feature."""
    gold = sh.linear("title-gold", [(0, "#fffbe0"), (0.45, "#ffc83a"), (1, "#a03a00")], y1=0, y2=1)
    placed = letter_positions()
    shown = min(frame - 1, len(placed))
    layers = []
    if frame >= 11:
        pulse = [0.55, 0.8, 1.0, 0.8, 0.6][frame - 11]
        halo = sh.radial("title-halo-fill", [(0, "#ff6a10", 0.8), (0.6, "#ff2000", 0.3), (1, "#ff2000", 0)])
        layers.append((sh.layer("title-halo", f'<ellipse cx="250" cy="128" rx="228" ry="66" fill="{halo}"/>'), 0, 0, pulse))
    for i, (c, x) in enumerate(placed[:shown]):
        body = text(x + 3, 152, c, TITLE_SIZE, "#000000", opacity=0.6) + text(x, 149, c, TITLE_SIZE, gold, outline="#2a0000", outline_w=7)
        layers.append(sh.layer(f"title-letter{i + 1}", body))
    if frame <= 10:
        # The newest letter flares white-hot as it lands: one flash, moved onto it.
        spark = sh.radial("title-spark", [(0, "#ffffff", 0.95), (0.45, "#fff0b0", 0.6), (1, "#ffe080", 0)])
        flash = sh.layer("title-flash", f'<ellipse cx="250" cy="128" rx="40" ry="48" fill="{spark}"/>')
        layers.append((flash, placed[shown - 1][1] - 250, 0, 1))
    if frame >= 11:
        grow = (frame - 10) * 5
        blood = "".join(drip(x, base, length + grow, 5, "#c0000c")
                        for x, base, length in [(92, 150, 8), (140, 151, 14), (196, 150, 6), (262, 151, 12), (330, 150, 9), (398, 151, 13)])
        layers.append(sh.layer(f"title-blood{frame}", blood))
        layers.append(sh.layer("title-subtitle", text(250, 194, "THE MOON IS RISING", 18, "#ffe8c0", family=SERIF,
                                                      outline="#000000", outline_w=4)))
    return layers


def card_base(sh, dark=False):
    if dark:
        face = sh.linear("card-dark", [(0, "#3a1458"), (1, "#0c0418")])
        edge = "#e8b040"
    else:
        face = sh.linear("card-face", [(0, "#fbf4e2"), (0.6, "#eadcb8"), (1, "#cdb888")], x2=0.4, y2=1)
        edge = "#2a1408"
    stain = sh.radial("card-stain", [(0, "#7a4a14", 0), (0.75, "#7a4a14", 0.05), (1, "#5a2a08", 0.4)])
    out = f'<rect x="1" y="1" width="{CARD_W - 2}" height="{CARD_H - 2}" rx="8" fill="{face}" stroke="{edge}" stroke-width="2"/>'
    if not dark:
        out += f'<rect x="1" y="1" width="{CARD_W - 2}" height="{CARD_H - 2}" rx="8" fill="{stain}"/>'
    out += (f'<rect x="6" y="6" width="{CARD_W - 12}" height="{CARD_H - 12}" rx="5" fill="none" '
            f'stroke="{"#e8b040" if dark else "#8a1010"}" stroke-width="1" stroke-opacity="0.6"/>')
    return out


RED_SUITS = ("hearts", "diamonds")


def suit_fill(sh, name):
    if name in RED_SUITS:
        return sh.linear("suit-red", [(0, "#ff5a4a"), (0.5, "#d00a0a"), (1, "#6a0000")])
    return sh.linear("suit-black", [(0, "#5a5a6a"), (0.5, "#1a1a22"), (1, "#000000")])


def ace(sh, name):
    fill = suit_fill(sh, name)
    ink = "#b00808" if name in RED_SUITS else "#14141a"
    out = card_base(sh)
    out += cobweb(CARD_W - 3, 3, 26, flip_x=True, colour="#3a2a1a", opacity=0.5, width=0.6)
    corner = text(14, 25, "A", 19, ink, family=SERIF) + suit(name, 14, 36, 13, fill)
    out += corner + f'<g transform="rotate(180 {f(CARD_W / 2)} {f(CARD_H / 2)})">{corner}</g>'
    cx, cy = CARD_W / 2, CARD_H / 2 + 2
    out += suit(name, cx + 2, cy + 3, 58, "#000000", opacity=0.25)
    out += suit(name, cx, cy, 58, fill, "#000000", 1.2)
    if name == "hearts":
        for x, length in [(cx - 4, 12), (cx + 3, 20)]:
            out += drip(x, cy + 22, length, 3.5, "#a00000")
    elif name == "diamonds":
        out += f'<path d="M{f(cx - 6)},{f(cy - 20)} L{f(cx + 2)},{f(cy - 6)} L{f(cx - 4)},{f(cy + 4)} L{f(cx + 4)},{f(cy + 18)}" fill="none" stroke="#2a0000" stroke-width="1.2"/>'
    elif name == "spades":
        out += (f'<circle cx="{f(cx - 6)}" cy="{f(cy - 2)}" r="4.5" fill="#efe4c8"/><circle cx="{f(cx + 6)}" cy="{f(cy - 2)}" r="4.5" fill="#efe4c8"/>'
                f'<path d="M{f(cx)},{f(cy + 4)} L{f(cx - 2.5)},{f(cy + 9)} L{f(cx + 2.5)},{f(cy + 9)} Z" fill="#efe4c8"/>')
    else:
        out += f'<circle cx="{f(cx)}" cy="{f(cy - 2)}" r="3" fill="#ff2a2a"/>'
    return out


def joker(sh):
    out = card_base(sh, dark=True)
    cx = CARD_W / 2
    out += symbols.glow(sh, "#b060ff", cx, 66, 44, 0.6)
    cap_a = sh.linear("jester-red", [(0, "#ff5a5a"), (1, "#6a0010")])
    cap_b = sh.linear("jester-violet", [(0, "#b080ff"), (1, "#2a0a5a")])
    # Jester's cap with three drooping points and bells.
    out += f'<path d="M26,58 C22,44 12,38 6,44 C14,40 20,46 24,56 Z" fill="{cap_a}"/>'
    out += f'<path d="M28,58 C30,36 40,24 47,18 C54,24 64,36 66,58 Z" fill="{cap_b}" stroke="#000000" stroke-width="1"/>'
    out += f'<path d="M26,58 C28,40 20,30 10,30 C24,36 28,46 30,58 Z" fill="{cap_a}" stroke="#000000" stroke-width="1"/>'
    out += f'<path d="M68,58 C66,40 74,30 85,30 C70,36 66,46 64,58 Z" fill="{cap_a}" stroke="#000000" stroke-width="1"/>'
    for x, y in [(10, 30), (47, 17), (85, 30)]:
        out += f'<circle cx="{x}" cy="{y}" r="4" fill="#ffd040" stroke="#6a4000" stroke-width="1"/>'
    bone = sh.radial("joker-bone", [(0, "#fff8e8"), (0.6, "#d8c8a8"), (1, "#8a7458")], cy=0.35)
    out += f'<path d="{symbols.skull_shape(cx, 50, 46)}" fill="{bone}" stroke="#1a0a04" stroke-width="1.2"/>'
    out += '<rect x="24" y="54" width="47" height="7" rx="2" fill="#ffd040" stroke="#6a4000" stroke-width="0.8"/>'
    out += f'<ellipse cx="{f(cx - 9)}" cy="74" rx="6" ry="6.5" fill="#100010"/><ellipse cx="{f(cx + 9)}" cy="74" rx="6" ry="6.5" fill="#100010"/>'
    out += f'<circle cx="{f(cx - 9)}" cy="75" r="1.8" fill="#ff40ff"/><circle cx="{f(cx + 9)}" cy="75" r="1.8" fill="#ff40ff"/>'
    out += f'<path d="M{f(cx)},80 L{f(cx - 3)},86 L{f(cx + 3)},86 Z" fill="#100010"/>'
    out += f'<path d="M{f(cx - 13)},90 C{f(cx - 6)},97 {f(cx + 6)},97 {f(cx + 13)},90" fill="none" stroke="#100010" stroke-width="2"/>'
    out += f'<path d="M{f(cx - 8)},91 L{f(cx - 8)},95 M{f(cx - 3)},93 L{f(cx - 3)},96 M{f(cx + 3)},93 L{f(cx + 3)},96 M{f(cx + 8)},91 L{f(cx + 8)},95" stroke="#100010" stroke-width="1"/>'
    gold = sh.linear("gold-text", [(0, "#fff6c0"), (0.5, "#ffc020"), (1, "#a05800")])
    out += text(cx, 124, "JOKER", 17, gold, family=SERIF, outline="#000000", outline_w=3.5)
    for x, y in [(14, 16), (CARD_W - 14, 16)]:
        out += f'<polygon points="{pts(star_points(x, y, 7, 3, 5))}" fill="#ffd040"/>'
    return out


def tile(sh, name):
    face = sh.linear("tile-face", [(0, "#fbf4e2"), (1, "#d4c090")])
    out = f'<rect x="1" y="1" width="{TILE - 2}" height="{TILE - 2}" rx="6" fill="{face}" stroke="#2a1408" stroke-width="2"/>'
    out += f'<rect x="4" y="4" width="{TILE - 8}" height="{TILE - 8}" rx="4" fill="none" stroke="#8a1010" stroke-width="0.8" stroke-opacity="0.6"/>'
    out += suit(name, TILE / 2, TILE / 2 + 1, 28, suit_fill(sh, name), "#000000", 0.8)
    return out


def banner(sh, word):
    win = word == "WIN"
    w, h = BANNER_W, BANNER_H
    plate = sh.linear(f"banner-{word}", [(0, "#1a3a10" if win else "#3a0408"), (1, "#050a02" if win else "#0a0002")])
    edge = sh.linear("banner-edge", [(0, "#fff0a0"), (0.5, "#c88a20"), (1, "#6a3a08")])
    out = f'<rect x="3" y="3" width="{w - 6}" height="{h - 6}" rx="14" fill="{plate}" stroke="{edge}" stroke-width="4"/>'
    if win:
        halo = sh.radial("banner-win-halo", [(0, "#c8ff60", 0.7), (1, "#c8ff60", 0)])
        out += f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="100" ry="34" fill="{halo}"/>'
        fill = sh.linear("banner-win-text", [(0, "#ffffe0"), (0.5, "#ffe040"), (1, "#b06000")])
        out += text(w / 2, 60, "WIN", 54, fill, outline="#1a0a00", outline_w=6)
        for x, y, r in [(34, 22, 8), (190, 26, 7), (178, 60, 5), (46, 58, 5)]:
            out += f'<polygon points="{pts(star_points(x, y, r, r * 0.3, 4))}" fill="#ffffd0"/>'
    else:
        fill = sh.linear("banner-lose-text", [(0, "#ff8a7a"), (0.5, "#d00010"), (1, "#5a0000")])
        out += text(w / 2, 56, "LOSE", 48, fill, outline="#000000", outline_w=6)
        for x, length in [(62, 12), (88, 18), (132, 9), (158, 15)]:
            out += drip(x, 54, length, 4.5, "#c0000c")
        out += cobweb(6, 6, 30, opacity=0.4) + cobweb(w - 6, 6, 30, flip_x=True, opacity=0.4)
    return out


# Button plates: face gradient top, middle, bottom; rim colour; caption fill top and bottom.
THEMES = {
    # name: face top, middle, bottom, rim; the bright faces give their bone captions a shadow
    "crimson": ("#a02030", "#5a0a14", "#1e0206", "#e8b040"),
    "violet": ("#6a3aa0", "#341458", "#10041e", "#c8a0ff"),
    "bronze": ("#a0702a", "#5a3a10", "#1e1204", "#ffd070"),
    "green": ("#3a8a3a", "#1a4a1a", "#061206", "#b0ff90"),
    "gold": ("#d89818", "#7a4806", "#2a1402", "#fff0a0"),
    "teal": ("#2a8a8a", "#0e4444", "#031414", "#9affff"),
    "red": ("#e02020", "#8a0000", "#2a0000", "#ffb0a0"),
    "black": ("#4a4a56", "#1a1a22", "#000000", "#d0d0e0"),
}

BUTTON_W, BUTTON_H = 66, 44
WIDE_W = 100
RETURN_W, RETURN_H = 680, 36
RETURN_CAPTION = "Move Mouse Curser Over Line Markers To View PayLines ( CLICK TO RETURN TO GAME )"


def button(sh, theme, w, h, lines):
    top, mid, bottom, rim = THEMES[theme]
    face = sh.linear(f"button-{theme}", [(0, top), (0.5, mid), (1, bottom)])
    shine = sh.linear("button-shine", [(0, "#ffffff", 0.45), (1, "#ffffff", 0)])
    out = f'<rect x="1" y="1" width="{w - 2}" height="{h - 2}" rx="8" fill="#000000"/>'
    out += f'<rect x="2" y="2" width="{w - 4}" height="{h - 4}" rx="7" fill="{face}" stroke="{rim}" stroke-width="1.5"/>'
    out += f'<rect x="5" y="4" width="{w - 10}" height="{f(h * 0.38)}" rx="5" fill="{shine}"/>'
    for x in (6, w - 6):
        for y in (6, h - 6):
            out += f'<circle cx="{x}" cy="{y}" r="1.4" fill="{rim}" opacity="0.8"/>'
    caption = sh.linear("caption-bone", [(0, "#ffffff"), (0.6, "#f4e4c0"), (1, "#c8a870")])
    bright = theme in ("gold", "bronze")
    for words, size, y in lines:
        if bright:
            out += text(w / 2 + 1, y + 1, words, size, "#2a1000", family=SANS)
        out += text(w / 2, y, words, size, caption, family=SANS)
    return out


def buttons():
    """Name, theme, width, height and caption lines of every picture button."""
    out = []
    for bet in (1, 2, 3, 5, 10, 20):
        out.append((f"bet{bet}", "crimson", BUTTON_W, BUTTON_H, [("BET", 11, 16), (str(bet), 20, 37)]))
    for lines in (1, 5, 10, 15, 25):
        out.append((f"lines{lines}", "violet", BUTTON_W, BUTTON_H,
                    [("LINE" if lines == 1 else "LINES", 11, 16), (str(lines), 20, 37)]))
    out += [
        ("coin", "bronze", BUTTON_W, BUTTON_H, [("COIN", 11, 16), ("20", 18, 37)]),
        ("note", "green", BUTTON_W, BUTTON_H, [("NOTE", 11, 16), ("5000", 16, 36)]),
        ("gamble", "gold", WIDE_W, BUTTON_H, [("GAMBLE", 16, 28)]),
        ("autoplayon", "teal", WIDE_W, BUTTON_H, [("AUTOPLAY", 12, 17), ("ON", 15, 37)]),
        ("autoplayoff", "teal", WIDE_W, BUTTON_H, [("AUTOPLAY", 12, 17), ("OFF", 15, 37)]),
        ("takewin", "gold", WIDE_W, BUTTON_H, [("TAKE WIN", 15, 28)]),
        ("red", "red", WIDE_W, BUTTON_H, [("RED", 18, 29)]),
        ("black", "black", WIDE_W, BUTTON_H, [("BLACK", 17, 29)]),
        ("collect", "gold", 120, BUTTON_H, [("COLLECT", 17, 29)]),
        ("return", "violet", RETURN_W, RETURN_H, [(RETURN_CAPTION, 12, 23)]),
    ]
    return out


SCREEN_W, SCREEN_H = 813, 556
REEL_LEFTS = [67, 203, 339, 475, 610]
REEL_TOP, REEL_W, REEL_H = 68, 125, 375
# The game's three meters (credit, win, last bet) stand in these windows of the head band: left, right.
METER_SPANS = [(67, 277), (287, 497), (507, 717)]
METER_TOP, METER_BOTTOM = 4, 62
WIN_METER = 1


def meter_window(sh, left, right, win):
    """A recessed window of dark smoky glass with a thin gold rim and a faint glow rising from below;
    the win meter's is brighter rimmed and glows red. The game writes caption and digits on it."""
    w, h = right - left, METER_BOTTOM - METER_TOP
    x, y = left, METER_TOP
    glass = sh.linear("meter-glass", [(0, "#05020a"), (0.55, "#120818"), (1, "#1c0c22")])
    rim = (sh.linear("meter-rim-win", [(0, "#fffbe0"), (0.3, "#ffd060"), (0.7, "#c87818"), (1, "#fff0a0")], x2=1, y2=1)
           if win else sh.linear("meter-rim", [(0, "#e8c878"), (0.35, "#a87420"), (0.7, "#5a3408"), (1, "#c89838")], x2=1, y2=1))
    tint = ("#ff2a1a", 0.34) if win else ("#ff9a30", 0.12)
    glow = sh.radial(f"meter-glow-{tint[0][1:]}", [(0, tint[0], tint[1]), (0.6, tint[0], tint[1] * 0.35), (1, tint[0], 0)],
                     cx=0.5, cy=1, r=0.75)
    recess = sh.linear("meter-recess", [(0, "#000000", 0.85), (1, "#000000", 0)])
    sheen = sh.linear("meter-sheen", [(0, "#ffffff", 0.07), (1, "#ffffff", 0)], x2=0.3, y2=1)
    out = ""
    if win:
        halo = sh.radial("meter-win-halo", [(0, "#ff1a0a", 0.55), (0.7, "#c00000", 0.2), (1, "#c00000", 0)])
        out += f'<ellipse cx="{f(x + w / 2)}" cy="{f(y + h / 2)}" rx="{f(w * 0.62)}" ry="{f(h * 0.95)}" fill="{halo}"/>'
    # The bevel: dark where the bezel turns down into the glass.
    out += f'<rect x="{f(x - 1.5)}" y="{f(y - 1.5)}" width="{f(w + 3)}" height="{f(h + 3)}" rx="7" fill="#000000" opacity="0.7"/>'
    out += f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="{glass}"/>'
    out += f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="{glow}"/>'
    out += f'<rect x="{x}" y="{y}" width="{w}" height="9" rx="6" fill="{recess}"/>'
    out += f'<path d="M{x + 6},{y + 1} L{f(x + w * 0.55)},{y + 1} L{f(x + w * 0.4)},{f(y + h * 0.45)} L{x + 2},{f(y + h * 0.45)} Z" fill="{sheen}"/>'
    # An etched line under the caption, and the rim.
    out += (f'<path d="M{x + 14},{y + 16.5} L{x + w - 14},{y + 16.5}" stroke="{"#ff8a60" if win else "#c9a45c"}" '
            f'stroke-width="0.6" opacity="0.3"/>')
    out += (f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="6" fill="none" stroke="{rim}" '
            f'stroke-width="{2 if win else 1.2}"/>')
    return out


def head_band(sh, rim):
    """The cabinet's head: a bezel rising from the cabinet's top that holds the three meter windows."""
    bezel = sh.linear("head-bezel", [(0, "#140a1a"), (0.6, "#2e1e36"), (1, "#3a2a40")])
    left, right = METER_SPANS[0][0] - 6, METER_SPANS[-1][1] + 6
    out = (f'<rect x="{left}" y="-8" width="{right - left}" height="{METER_BOTTOM + 12}" rx="9" fill="{bezel}" '
           f'stroke="{rim}" stroke-width="3"/>')
    for i, (l, r) in enumerate(METER_SPANS):
        out += meter_window(sh, l, r, i == WIN_METER)
    # Rivets in the narrow strips between the windows.
    for (_, r), (l, _) in zip(METER_SPANS, METER_SPANS[1:]):
        for y in (14, 33, 52):
            out += f'<circle cx="{f((r + l) / 2)}" cy="{y}" r="2" fill="#c88a20" stroke="#3a2008" stroke-width="0.8"/>'
    return out


def nameplate(sh, rim):
    """A small engraved brass plate with the game's name, in the free corner of the control panel."""
    x, y, w, h = 747, 505, 56, 24
    brass = sh.linear("nameplate", [(0, "#c89a4a"), (0.5, "#8a6224"), (1, "#4a300c")])
    out = f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="4" fill="{brass}" stroke="{rim}" stroke-width="1.2"/>'
    out += f'<rect x="{x + 2.5}" y="{y + 2.5}" width="{w - 5}" height="{h - 5}" rx="2.5" fill="none" stroke="#2a1806" stroke-width="0.6" opacity="0.6"/>'
    # Engraved: the letters cut dark, their lower edge catching the light.
    out += text(x + w / 2, y + 17.2, "MURKO", 11, "#fff0c0", family=SERIF, opacity=0.45, extra=' letter-spacing="0.6"')
    out += text(x + w / 2, y + 16.5, "MURKO", 11, "#1a0c02", family=SERIF, extra=' letter-spacing="0.6"')
    return out


def background(sh):
    rnd = random.Random(1313)
    w, h = SCREEN_W, SCREEN_H
    base = sh.linear("wall", [(0, "#1c0e26"), (0.6, "#0e0614"), (1, "#050208")])
    out = f'<rect width="{w}" height="{h}" fill="{base}"/>'
    # Stone blocks of the wall.
    shades = ["#2a1838", "#24142f", "#301c40", "#1c0f26", "#281634"]
    bricks = {shade: [] for shade in shades}
    # Only where the wall shows: above the cabinet and down the narrow sides.
    for row in range(0, h // 20 + 1):
        offset = 0 if row % 2 == 0 else -22
        for col in range(-1, w // 44 + 2):
            x = col * 44 + offset
            if row * 20 > 60 and 0 < x < w - 44:
                continue
            bricks[rnd.choice(shades)].append(f"M{x + 1},{row * 20 + 1} h42 v18 h-42 Z")
    for shade in shades:
        out += f'<path d="{" ".join(bricks[shade])}" fill="{shade}" fill-opacity="0.55"/>'
    # Shadows creeping in from the edges.
    edge_v = sh.linear("edge-v", [(0, "#000000", 0.75), (1, "#000000", 0)], x2=1, y2=0)
    edge_h = sh.linear("edge-h", [(0, "#000000", 0.75), (1, "#000000", 0)])
    out += (f'<rect width="70" height="{h}" fill="{edge_v}"/>'
            f'<rect width="70" height="{h}" fill="{edge_v}" transform="translate({w},0) scale(-1,1)"/>'
            f'<rect width="{w}" height="50" fill="{edge_h}"/>'
            f'<rect width="{w}" height="50" fill="{edge_h}" transform="translate(0,{h}) scale(1,-1)"/>')
    # Columns of the payline markers.
    column = sh.linear("marker-column", [(0, "#0a0410", 0.9), (1, "#120818", 0.9)], x2=1, y2=0)
    for x in (4, 738):
        out += f'<rect x="{x}" y="42" width="71" height="424" rx="8" fill="{column}" stroke="#6a4a20" stroke-width="1.5"/>'
    # The reel cabinet: an iron frame, gold rim, and a deep opening per reel.
    frame = sh.linear("cabinet", [(0, "#3a2a40"), (0.5, "#1a1020"), (1, "#0a060c")])
    rim = sh.linear("cabinet-rim", [(0, "#fff0a0"), (0.3, "#c88a20"), (0.7, "#6a3a08"), (1, "#e8b040")], x2=1, y2=1)
    out += f'<rect x="58" y="58" width="697" height="395" rx="10" fill="{frame}" stroke="{rim}" stroke-width="4"/>'
    for x in REEL_LEFTS:
        out += f'<rect x="{x - 3}" y="{REEL_TOP - 3}" width="{REEL_W + 6}" height="{REEL_H + 6}" rx="3" fill="#000000" stroke="#5a3a10" stroke-width="2"/>'
        out += f'<rect x="{x}" y="{REEL_TOP}" width="{REEL_W}" height="{REEL_H}" fill="#0a0410"/>'
    for x in REEL_LEFTS[1:]:
        for y in (80, 255, 430):
            out += f'<circle cx="{x - 6}" cy="{y}" r="2.2" fill="#c88a20" stroke="#3a2008" stroke-width="0.8"/>'
    # Candles above the marker columns.
    wax = sh.linear("wax", [(0, "#f4ecd8"), (1, "#a89870")], x2=1, y2=0)
    candle_glow = sh.radial("candle-glow", [(0, "#ffd070", 0.7), (0.4, "#ff9a20", 0.25), (1, "#ff9a20", 0)])
    flame_fill = sh.linear("candle-flame", [(0, "#ffffff"), (0.4, "#ffe060"), (1, "#ff6a00")])
    for cx in (40, 773):
        out += f'<circle cx="{cx}" cy="14" r="40" fill="{candle_glow}"/>'
        out += f'<rect x="{cx - 7}" y="20" width="14" height="20" rx="2" fill="{wax}"/>'
        out += f'<path d="{flame(cx, 20, 8, 16)}" fill="{flame_fill}"/>'
        out += drip(cx - 4, 22, 6, 3, "#e8dcc0", highlight=False)
    out += cobweb(0, 0, 70, opacity=0.35) + cobweb(w, 0, 70, flip_x=True, opacity=0.35)
    out += head_band(sh, rim)
    # Blood running from under the meters down towards the reels.
    for x, length in [(120, 8), (262, 12), (420, 6), (560, 11), (700, 9)]:
        out += drip(x, METER_BOTTOM, length, 4, "#9a0008")
    # The control panel below the reels, its lower rim just inside the window.
    panel = sh.linear("control-panel", [(0, "#24102c"), (1, "#08030c")])
    out += f'<rect x="4" y="470" width="{w - 8}" height="{h - 475}" rx="12" fill="{panel}" stroke="{rim}" stroke-width="3"/>'
    out += f'<rect x="12" y="478" width="{w - 24}" height="{h - 490}" rx="8" fill="none" stroke="#000000" stroke-width="2" stroke-opacity="0.6"/>'
    bone = sh.radial("panel-skull", [(0, "#f4ead0"), (1, "#8a7a5a")], cy=0.35)
    for cx in (30, w - 30):
        out += f'<path d="{symbols.skull_shape(cx, 455, 26)}" fill="{bone}" stroke="#000000" stroke-width="1"/>'
        out += f'<circle cx="{cx - 5}" cy="469" r="3.5" fill="#000000"/><circle cx="{cx + 5}" cy="469" r="3.5" fill="#000000"/>'
        out += f'<path d="M{cx},473 L{cx - 2},477 L{cx + 2},477 Z" fill="#000000"/>'
    out += nameplate(sh, rim)
    return out


def icon(sh):
    bg = sh.radial("icon-bg", [(0, "#4a1a5a"), (0.7, "#1a0824"), (1, "#07020a")], r=0.75)
    halo = sh.radial("icon-halo", [(0, "#fff4c0", 0.9), (0.35, "#ffd070", 0.4), (1, "#ffd070", 0)])
    out = f'<rect x="6" y="6" width="244" height="244" rx="44" fill="{bg}" stroke="#e8b040" stroke-width="6"/>'
    out += f'<circle cx="128" cy="112" r="116" fill="{halo}"/>'
    out += f'<g transform="translate(12,8) scale(1.856)">{symbols.devil_face(sh, 0.25)}</g>'
    return out


def build(sheet_class, folder):
    sh = sheet_class("markers", 5 * (MARKER_W + 8) + 8, gap=8)
    for line in range(1, 26):
        sh.add(f"marker{line}", MARKER_W, MARKER_H, marker(sh, line))
    sh.write(folder)

    sh = sheet_class("freespins", 2 * (PANEL_W + 12) + 12)
    sh.add("panel", PANEL_W, PANEL_H, panel_background(sh))
    for frame in range(2, 16):
        sh.add_stack(f"panel{frame}", PANEL_W, PANEL_H, panel_layers(sh, frame))
    sh.write(folder)

    sh = sheet_class("cards", 5 * (CARD_W + 12) + 12)
    for name in ("hearts", "clubs", "diamonds", "spades"):
        sh.add(f"ace-{name}", CARD_W, CARD_H, ace(sh, name))
    sh.add("joker", CARD_W, CARD_H, joker(sh))
    for name in ("hearts", "clubs", "diamonds", "spades"):
        sh.add(f"tile-{name}", TILE, TILE, tile(sh, name))
    sh.write(folder)

    sh = sheet_class("buttons", RETURN_W + 24)
    sh.add("banner-win", BANNER_W, BANNER_H, banner(sh, "WIN"))
    sh.add("banner-lose", BANNER_W, BANNER_H, banner(sh, "LOSE"))
    for name, theme, w, h, lines in buttons():
        sh.add(name, w, h, button(sh, theme, w, h, lines))
    sh.write(folder)

    sh = sheet_class("background", SCREEN_W, gap=0)
    sh.add("background", SCREEN_W, SCREEN_H, background(sh))
    sh.write(folder)

    sh = sheet_class("murko", 256, gap=0)
    sh.add("icon", 256, 256, icon(sh))
    sh.write(folder)
