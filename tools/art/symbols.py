"""The twelve reel symbols, the Moon's and the Devil's animation frames, the cell highlight
and the multiplier badges."""
import math

from svg import SERIF, SANS, bat, cobweb, drip, f, flame, map_path, pts, text

S = 125  # a symbol cell, in pixels
C = S / 2


def cell_background(sh):
    bg = sh.radial("cell-bg", [(0, "#2e1c40"), (0.6, "#150b20"), (1, "#040206")], r=0.78)
    mist = sh.radial("cell-mist", [(0, "#9a88c0", 0.2), (1, "#9a88c0", 0)])
    sh.define("cellbg", f'<g id="cellbg"><rect width="{S}" height="{S}" fill="{bg}"/>'
                        f'<ellipse cx="{C}" cy="116" rx="72" ry="22" fill="{mist}"/>'
                        f'<rect x="0.5" y="0.5" width="{S - 1}" height="{S - 1}" fill="none" stroke="#000000" '
                        f'stroke-opacity="0.8"/></g>')
    return '<use xlink:href="#cellbg"/>'


def glow(sh, colour, cx, cy, r, strength=0.6):
    """A soft light of `colour` fading out from (cx, cy); its strength is its opacity."""
    g = sh.radial(f"glow-{colour[1:]}", [(0, colour), (0.55, colour, 0.35), (1, colour, 0)])
    return f'<circle cx="{f(cx)}" cy="{f(cy)}" r="{f(r)}" fill="{g}" opacity="{f(min(1.0, strength))}"/>'


def letter(sh, ch, name, light, mid, dark, glow_colour, baseline=101, size=100, dx=0):
    top = baseline - size * 0.73
    fill = sh.linear(f"letter-{name}", [(0, light), (0.4, mid), (1, dark)], x1=0, y1=top, x2=0, y2=baseline,
                     extra=' gradientUnits="userSpaceOnUse"')
    x = C + dx
    out = glow(sh, glow_colour, C, 62, 60, 0.6)
    out += cobweb(124, 1, 34, flip_x=True, opacity=0.3)
    out += text(x + 3, baseline + 4, ch, size, "#000000", opacity=0.7)
    out += text(x, baseline, ch, size, fill, outline="#080310", outline_w=8)
    # Claw marks across the letter.
    out += (f'<path d="M{f(x - 22)},{f(top + 30)} L{f(x + 6)},{f(top + 12)} M{f(x - 18)},{f(top + 40)} L{f(x + 12)},{f(top + 20)} '
            f'M{f(x - 14)},{f(top + 50)} L{f(x + 16)},{f(top + 30)}" stroke="#0a0410" stroke-width="2.2" stroke-linecap="round" '
            f'opacity="0.55"/>')
    return out


def nine(sh):
    blood = sh.linear("blood", [(0, "#ff2a2a"), (0.5, "#b0000a"), (1, "#5a0004")])
    out = letter(sh, "9", "nine", "#d8ff8a", "#52c41a", "#145c06", "#4cff30", baseline=100)
    # Blood poured over the top of the figure, running down its face and off its foot.
    out += (f'<path d="M36,34 C40,22 54,18 64,19 C76,20 88,26 90,38 C86,40 84,36 80,37 C78,42 76,44 74,40 '
            f'C70,37 66,42 62,39 C58,36 54,42 50,40 C46,38 44,44 40,41 C38,39 37,37 36,34 Z" fill="{blood}" '
            f'stroke="#3a0002" stroke-width="1"/>')
    for x, y, length, w in [(44, 40, 18, 4.5), (57, 39, 30, 5), (73, 40, 12, 4), (83, 37, 24, 4.5)]:
        out += drip(x, y, length, w, blood)
    for x, y, length, w in [(46, 100, 10, 4), (60, 101, 16, 5)]:
        out += drip(x, y, length, w, blood)
    out += '<ellipse cx="58" cy="121" rx="14" ry="2.5" fill="#7a0006" opacity="0.9"/>'
    return out


def jack(sh):
    return letter(sh, "J", "jack", "#c8ecff", "#3a8cff", "#0a2a8a", "#3070ff", dx=-4)


def queen(sh):
    return letter(sh, "Q", "queen", "#fffbc0", "#ffd21e", "#9a6400", "#ffc400", baseline=94, size=96)


def king(sh):
    return letter(sh, "K", "king", "#ffc0b0", "#ff3020", "#7a0006", "#ff2010")


def cauldron(sh, t=0.0):
    out = glow(sh, "#62ff2a", C, 52, 58, 0.5)
    out += glow(sh, "#ff7a10", C, 112, 40, 0.7)
    fire_out = sh.linear("fire-out", [(0, "#fff27a"), (0.4, "#ff9a10"), (1, "#c81e00")], y1=0, y2=1)
    fire_in = sh.linear("fire-in", [(0, "#ffffff"), (1, "#ffd23a")])
    # Logs under the pot.
    out += ('<path d="M28,116 L96,108 L98,114 L30,122 Z" fill="#4a2a14" stroke="#1a0c04" stroke-width="1"/>'
            '<path d="M30,108 L98,118 L96,123 L28,114 Z" fill="#5c3518" stroke="#1a0c04" stroke-width="1"/>')
    for i, (x, h, w) in enumerate([(38, 26, 14), (50, 32, 15), (62.5, 36, 16), (75, 30, 15), (87, 24, 13)]):
        sway = 0.12 * math.sin(2 * math.pi * (t + i * 0.3))
        out += f'<path d="{flame(x, 114, w, h, sway)}" fill="{fire_out}"/>'
        out += f'<path d="{flame(x, 114, w * 0.5, h * 0.55, sway)}" fill="{fire_in}"/>'
    iron = sh.radial("iron", [(0, "#6a6a78"), (0.5, "#2a2a32"), (1, "#08080c")], cx=0.35, cy=0.3, r=0.75)
    out += ('<path d="M30,98 L26,110 L34,110 L38,100 Z M95,98 L99,110 L91,110 L87,100 Z" fill="#16161c"/>')
    out += (f'<path d="M21,54 C16,84 36,104 62.5,104 C89,104 109,84 104,54 Z" fill="{iron}" stroke="#000000" '
            f'stroke-width="1.5"/>')
    out += '<path d="M30,64 C30,80 40,92 52,96" fill="none" stroke="#a0a0b8" stroke-width="2" stroke-opacity="0.35" stroke-linecap="round"/>'
    brew = sh.radial("brew", [(0, "#eaff8a"), (0.5, "#6ee01a"), (1, "#1e6a00")])
    out += '<ellipse cx="62.5" cy="54" rx="45" ry="10" fill="#1a1a20" stroke="#7a7a88" stroke-width="2"/>'
    out += f'<ellipse cx="62.5" cy="54" rx="38" ry="6.5" fill="{brew}"/>'
    # Brew spilling over the rim.
    for x, length in [(30, 10), (47, 16), (80, 8), (94, 12)]:
        out += drip(x, 60, length, 3.5, "#5ad014", highlight=False)
    # Bubbles rising.
    for i, (x, y, r) in enumerate([(48, 47, 5), (62, 44, 7), (76, 48, 4.5), (56, 34, 3), (70, 30, 2.5), (60, 22, 2)]):
        dy = -6 * ((t + i * 0.17) % 1.0)
        out += (f'<circle cx="{f(x)}" cy="{f(y + dy)}" r="{f(r)}" fill="#b8ff6a" fill-opacity="0.35" stroke="#d8ff9a" '
                f'stroke-width="1.2"/><circle cx="{f(x - r * 0.35)}" cy="{f(y + dy - r * 0.35)}" r="{f(r * 0.25)}" fill="#ffffff"/>')
    out += ('<path d="M40,30 C34,22 44,16 38,6 M84,28 C92,20 80,14 88,4" fill="none" stroke="#c8ffb0" stroke-width="2.5" '
            'stroke-opacity="0.3" stroke-linecap="round"/>')
    return out


# A skull seen from the front, in a box 100 wide: cranium, temples, cheekbones, narrower jaw.
SKULL = ("M50,0 C22,0 4,18 4,44 C4,56 8,64 13,70 C15,74 15,80 18,84 C20,88 24,90 28,90 L30,100 "
         "C31,106 38,110 50,110 C62,110 69,106 70,100 L72,90 C76,90 80,88 82,84 C85,80 85,74 87,70 "
         "C92,64 96,56 96,44 C96,18 78,0 50,0 Z")


def skull_shape(cx, top, w):
    """The skull outline, `w` wide, centred on cx, its crown at top."""
    return map_path(SKULL, w / 100, w / 100, cx - w / 2, top)


def eye_socket(cx, cy, w, h, tilt):
    return (f"M{f(cx - w)},{f(cy - h * 0.2 + tilt)} C{f(cx - w * 0.6)},{f(cy - h - tilt)} {f(cx + w * 0.8)},{f(cy - h * 0.9)} "
            f"{f(cx + w)},{f(cy - tilt * 0.5)} C{f(cx + w * 0.9)},{f(cy + h)} {f(cx - w * 0.7)},{f(cy + h * 1.1)} "
            f"{f(cx - w)},{f(cy - h * 0.2 + tilt)} Z")


def monster_skull(sh):
    bone = sh.radial("brown-bone", [(0, "#e2b878"), (0.45, "#9a6a34"), (1, "#3a200c")], cx=0.42, cy=0.35, r=0.7)
    horn = sh.linear("brown-horn", [(0, "#f4e6c8"), (0.6, "#a08058"), (1, "#4a3420")], x2=1, y2=1)
    out = glow(sh, "#ff8a2a", C, 62, 58, 0.45)
    out += (f'<path d="M36,34 C24,30 14,20 10,4 C20,14 30,18 42,22 Z" fill="{horn}" stroke="#1a0c04" stroke-width="1.2"/>'
            f'<path d="M89,34 C101,30 111,20 115,4 C105,14 95,18 83,22 Z" fill="{horn}" stroke="#1a0c04" stroke-width="1.2"/>')
    out += f'<path d="{skull_shape(C, 12, 88)}" fill="{bone}" stroke="#1c0e04" stroke-width="2"/>'
    # Heavy brow ridges and cracks.
    out += ('<path d="M28,46 C40,38 52,40 60,48 M97,46 C85,38 73,40 65,48" fill="none" stroke="#3a1e08" stroke-width="3" '
            'stroke-linecap="round"/>')
    out += ('<path d="M62,15 L58,24 L64,30 L59,38 M84,22 L80,30 L86,34" fill="none" stroke="#2a1404" stroke-width="1.4"/>')
    out += f'<path d="{eye_socket(44, 58, 13, 10, 3)}" fill="#0c0402"/>'
    out += f'<path d="{eye_socket(44, 58, 13, 10, 3)}" fill="#0c0402" transform="translate(125,0) scale(-1,1)"/>'
    out += glow(sh, "#ff3a0a", 45, 59, 8, 0.9) + glow(sh, "#ff3a0a", 80, 59, 8, 0.9)
    out += '<circle cx="45" cy="59" r="2.2" fill="#ffd27a"/><circle cx="80" cy="59" r="2.2" fill="#ffd27a"/>'
    out += '<path d="M62.5,66 L56,80 C59,82 61,80 62.5,78 C64,80 66,82 69,80 Z" fill="#0c0402"/>'
    # Fangs over a dark mouth.
    out += '<path d="M41,88 L84,88 L82,98 L43,98 Z" fill="#140602"/>'
    teeth = []
    for i in range(7):
        x0 = 41.5 + i * 6
        long = i in (1, 5)
        teeth.append(f"M{f(x0)},88 L{f(x0 + 6)},88 L{f(x0 + 3)},{f(104 if long else 96)} Z")
    out += f'<path d="{" ".join(teeth)}" fill="#f0e0b8" stroke="#3a2008" stroke-width="0.8"/>'
    return out


def ghost(sh, t=0.0):
    robe = sh.linear("ghost-robe", [(0, "#ffffff"), (0.45, "#c4d4f4"), (0.85, "#6a80b8", 0.85), (1, "#4a5a90", 0.2)])
    hood = sh.radial("ghost-hood", [(0, "#000000"), (0.7, "#0a0c1c"), (1, "#283050")])
    out = glow(sh, "#9ac8ff", C, 62, 60, 0.5)
    out += (f'<path d="M62.5,10 C38,10 28,32 28,54 C28,64 24,70 14,76 C22,80 28,78 30,82 C28,92 22,104 14,116 '
            f'C24,112 30,120 40,112 C48,122 54,112 62.5,120 C71,112 77,122 85,112 C95,120 101,112 111,116 '
            f'C103,104 97,92 95,82 C97,78 103,80 111,76 C101,70 97,64 97,54 C97,32 87,10 62.5,10 Z" fill="{robe}" '
            f'stroke="#dde8ff" stroke-width="1" stroke-opacity="0.6"/>')
    # Bony hands reaching out of the sleeves.
    claw = "M16,76 Q10,72 8,64 M16,76 Q8,74 4,69 M16,76 Q8,79 3,77 M16,77 Q12,82 8,84"
    out += (f'<path d="{claw}" stroke="#c8d0e8" stroke-width="2.4" stroke-linecap="round" fill="none"/>'
            f'<path d="{map_path(claw, -1, 1, 125, 0)}" stroke="#c8d0e8" stroke-width="2.4" stroke-linecap="round" fill="none"/>')
    out += ('<path d="M40,60 C42,76 50,98 48,112 M85,60 C83,76 75,98 77,112 M62.5,80 L62.5,116" fill="none" '
            'stroke="#5a6a9a" stroke-width="1.5" stroke-opacity="0.5"/>')
    out += (f'<path d="M62.5,22 C46,22 39,38 40,54 C41,68 51,76 62.5,76 C74,76 84,68 85,54 C86,38 79,22 62.5,22 Z" '
            f'fill="{hood}"/>')
    eye = 0.75 + 0.25 * math.sin(2 * math.pi * t)
    out += glow(sh, "#6affd2", 53, 50, 10, eye) + glow(sh, "#6affd2", 72, 50, 10, eye)
    out += ('<path d="M47,49 C50,45 56,46 58,50 C55,53 50,53 47,49 Z M78,49 C75,45 69,46 67,50 C70,53 75,53 78,49 Z" '
            'fill="#d8fff0"/>')
    out += '<path d="M54,64 C58,68 67,68 71,64 C67,66 58,66 54,64 Z" fill="#6affd2" opacity="0.5"/>'
    return out


def werewolf(sh):
    fur = sh.radial("wolf-fur", [(0, "#b8a088"), (0.5, "#6a5440"), (1, "#241810")], cx=0.5, cy=0.4, r=0.65)
    muzzle = sh.radial("wolf-muzzle", [(0, "#e8d8c0"), (1, "#8a7458")], cy=0.3)
    out = glow(sh, "#ffb02a", C, 60, 60, 0.4)
    # Ears.
    out += ('<path d="M26,48 L20,6 L52,30 Z M99,48 L105,6 L73,30 Z" fill="#4a3828" stroke="#120a04" stroke-width="1.5"/>'
            '<path d="M29,40 L25,16 L45,31 Z M96,40 L100,16 L80,31 Z" fill="#8a5a4a"/>')
    # Head with shaggy cheeks.
    out += (f'<path d="M62.5,22 C44,22 30,32 26,48 L16,50 L24,58 L10,66 L24,70 L14,82 L30,82 L26,94 L40,92 '
            f'C46,106 54,114 62.5,116 C71,114 79,106 85,92 L99,94 L95,82 L111,82 L101,70 L115,66 L101,58 L109,50 L99,48 '
            f'C95,32 81,22 62.5,22 Z" fill="{fur}" stroke="#120a04" stroke-width="1.5" stroke-linejoin="round"/>')
    out += ('<path d="M62.5,26 L58,40 M62.5,26 L67,40 M50,30 L48,42 M75,30 L77,42" stroke="#2a1c10" stroke-width="1.5" '
            'fill="none" stroke-linecap="round"/>')
    out += f'<path d="M48,70 C48,60 56,56 62.5,56 C69,56 77,60 77,70 C80,84 74,104 62.5,106 C51,104 45,84 48,70 Z" fill="{muzzle}"/>'
    # Brows and eyes.
    out += '<path d="M34,52 L56,58 L54,62 L36,58 Z M91,52 L69,58 L71,62 L89,58 Z" fill="#1a1008"/>'
    eye = sh.radial("wolf-eye", [(0, "#ffffa0"), (0.6, "#ffc010"), (1, "#c05000")])
    out += glow(sh, "#ffd020", 45, 63, 9, 0.8) + glow(sh, "#ffd020", 80, 63, 9, 0.8)
    out += (f'<path d="M37,60 L55,63 C52,68 44,69 37,60 Z M88,60 L70,63 C73,68 81,69 88,60 Z" fill="{eye}" '
            f'stroke="#000000" stroke-width="0.8"/>')
    out += '<path d="M46,61.5 L47,66 M79,61.5 L78,66" stroke="#000000" stroke-width="1.8" stroke-linecap="round"/>'
    # Nose, snarling mouth and fangs.
    out += '<path d="M55,70 C55,66 70,66 70,70 C70,75 65,78 62.5,78 C60,78 55,75 55,70 Z" fill="#100806"/>'
    out += '<ellipse cx="59.5" cy="69" rx="2.5" ry="1.2" fill="#ffffff" opacity="0.5"/>'
    out += '<path d="M48,88 C54,84 58,86 62.5,84 C67,86 71,84 77,88 C74,100 68,106 62.5,106 C57,106 51,100 48,88 Z" fill="#5a0008"/>'
    out += ('<path d="M50,88 L53,100 L56,88 Z M69,88 L72,100 L75,88 Z M57,87 L59,93 L61,87 Z M64,87 L66,93 L68,87 Z" '
            'fill="#fff8e8" stroke="#3a2010" stroke-width="0.5"/>')
    out += '<path d="M54,104 L56,98 L58,104 Z M67,104 L69,98 L71,104 Z" fill="#f0e8d8"/>'
    return out


def black_skull(sh):
    bone = sh.radial("black-bone", [(0, "#7a7a90"), (0.35, "#2c2c38"), (1, "#060608")], cx=0.4, cy=0.3, r=0.75)
    out = glow(sh, "#c8a0ff", C, 58, 62, 0.75)
    out += f'<path d="{skull_shape(C, 10, 90)}" fill="{bone}" stroke="#d8d0ff" stroke-width="1.6"/>'
    out += '<path d="M40,26 C46,18 58,16 64,16" fill="none" stroke="#ffffff" stroke-width="2.5" stroke-opacity="0.35" stroke-linecap="round"/>'
    out += f'<path d="{eye_socket(46, 58, 12, 11, 1)}" fill="#000000"/>'
    out += f'<path d="{eye_socket(46, 58, 12, 11, 1)}" fill="#000000" transform="translate(125,0) scale(-1,1)"/>'
    out += glow(sh, "#d060ff", 46, 59, 9, 0.95) + glow(sh, "#d060ff", 79, 59, 9, 0.95)
    out += '<circle cx="46" cy="59" r="2" fill="#ffffff"/><circle cx="79" cy="59" r="2" fill="#ffffff"/>'
    out += '<path d="M62.5,68 L57,80 L68,80 Z" fill="#000000"/>'
    out += '<path d="M41,85 L84,85 L82,96 L43,96 Z" fill="#000000"/>'
    teeth = " ".join(f"M{f(42 + i * 5.1)},86 L{f(46.3 + i * 5.1)},86 L{f(45.9 + i * 5.1)},93 L{f(42.4 + i * 5.1)},93 Z" for i in range(8))
    out += f'<path d="{teeth}" fill="#c8c4d8" stroke="#000000" stroke-width="0.6"/>'
    out += ('<path d="M32,44 L38,50 L36,56 M92,36 L86,44 L90,48" fill="none" stroke="#a8a0c8" stroke-width="1" '
            'stroke-opacity="0.7"/>')
    return out


def castle(sh, t=0.0):
    sky = sh.radial("castle-sky", [(0, "#ffd080"), (0.25, "#ff7a30"), (0.6, "#b02030", 0.8), (1, "#3a0a2a", 0)])
    stone = sh.linear("castle-stone", [(0, "#6a5088"), (0.5, "#2e2040"), (1, "#0e0816")], x2=1, y2=1)
    roof = sh.linear("castle-roof", [(0, "#5a2a6a"), (1, "#12061a")], x2=1, y2=0)
    out = f'<ellipse cx="62.5" cy="40" rx="72" ry="62" fill="{sky}"/>'
    out += '<path d="M0,125 L0,102 C22,94 42,90 62.5,90 C86,90 104,96 125,102 L125,125 Z" fill="#0a0610"/>'
    towers = [  # x, width, top, roof height
        (14, 20, 40, 24), (91, 20, 44, 22), (50, 25, 18, 30), (34, 15, 52, 14), (76, 14, 34, 18)]
    body = ('M24,96 L24,62 L29,62 L29,57 L36,57 L36,62 L43,62 L43,57 L50,57 L50,62 L75,62 L75,57 L82,57 L82,62 '
            'L89,62 L89,57 L96,57 L96,62 L101,62 L101,96 Z')
    out += f'<path d="{body}" fill="{stone}" stroke="#000000" stroke-width="1.2"/>'
    for x, w, top, rh in towers:
        out += f'<rect x="{f(x)}" y="{f(top)}" width="{f(w)}" height="{f(96 - top)}" fill="{stone}" stroke="#000000" stroke-width="1.2"/>'
        out += f'<path d="M{f(x + 1)},{f(top + 2)} L{f(x + 1)},{f(94)}" stroke="#b890d8" stroke-width="1.2" opacity="0.55"/>'
        out += f'<path d="M{f(x - 3)},{f(top)} L{f(x + w / 2)},{f(top - rh)} L{f(x + w + 3)},{f(top)} Z" fill="{roof}" stroke="#000000" stroke-width="1.2"/>'
        out += f'<path d="M{f(x + w / 2)},{f(top - rh)} L{f(x + w / 2)},{f(top - rh - 6)} L{f(x + w / 2 + 5)},{f(top - rh - 4)} L{f(x + w / 2)},{f(top - rh - 2)}" fill="#2a0a0a" stroke="#12061a" stroke-width="1"/>'
    lit = sh.radial("castle-window", [(0, "#fffbd0"), (0.5, "#ffc030"), (1, "#d05000")])
    windows = [(21, 52), (21, 68), (57, 28), (64, 28), (60, 44), (98, 56), (98, 72), (80, 44), (39, 66), (70, 70), (84, 72)]
    for i, (x, y) in enumerate(windows):
        on = (i + int(t * 10)) % 6 != 0
        out += (f'<path d="M{f(x)},{f(y + 8)} L{f(x)},{f(y + 2)} C{f(x)},{f(y - 1.5)} {f(x + 5)},{f(y - 1.5)} {f(x + 5)},{f(y + 2)} '
                f'L{f(x + 5)},{f(y + 8)} Z" fill="{lit if on else "#1a1020"}"/>')
    out += '<path d="M55,96 L55,82 C55,75 70,75 70,82 L70,96 Z" fill="#000000"/>'
    out += glow(sh, "#ffb020", 62.5, 88, 12, 0.6)
    for i, (x, y, span) in enumerate([(104, 14, 22), (84, 24, 14), (116, 32, 12), (40, 8, 14)]):
        out += bat(x, y, span, flap=math.sin(2 * math.pi * (t + i * 0.25)))
    return out


def devil_layers(sh, t=0.0, label=True):
    """The Devil as a stack of layers; only the fire is drawn anew for each moment t."""
    face = sh.radial("devil-face", [(0, "#ff7a4a"), (0.5, "#d01008"), (1, "#4a0000")], cx=0.45, cy=0.38, r=0.7)
    horn = sh.linear("devil-horn", [(0, "#fff4d8"), (0.5, "#b09070"), (1, "#2a1a10")], x1=0, y1=0, x2=0.3, y2=1)
    flame_outer = sh.linear("devil-flame", [(0, "#ffe060", 0.9), (0.45, "#ff6a00", 0.85), (1, "#a00000", 0.4)])
    flame_inner = sh.linear("devil-flame-core", [(0, "#ffffff", 0.9), (1, "#ffd040", 0.3)])
    frame = round(t * DEVIL_FRAMES) + 1
    # Flames rising behind the head, each tongue on its own beat.
    fire = ""
    for i, (x, h, w) in enumerate([(16, 46, 18), (31, 62, 20), (47, 72, 20), (62.5, 80, 22), (78, 72, 20), (94, 62, 20), (109, 46, 18)]):
        phase = 2 * math.pi * (2 * t + i * 0.37)
        hh = h * (0.75 + 0.25 * math.sin(phase))
        sway = 0.16 * math.sin(phase + 1.3)
        fire += f'<path d="{flame(x, 100, w, hh, sway)}" fill="{flame_outer}"/>'
        fire += f'<path d="{flame(x, 100, w * 0.45, hh * 0.55, sway)}" fill="{flame_inner}"/>'
    head = (f'<path d="M38,44 C28,36 20,22 26,4 C30,18 38,26 50,32 Z" fill="{horn}" stroke="#1a0804" stroke-width="1.2"/>'
            f'<path d="M87,44 C97,36 105,22 99,4 C95,18 87,26 75,32 Z" fill="{horn}" stroke="#1a0804" stroke-width="1.2"/>')
    head += '<path d="M32,60 L16,48 L30,74 Z M93,60 L109,48 L95,74 Z" fill="#a00806" stroke="#2a0000" stroke-width="1"/>'
    head += (f'<path d="M62.5,26 C42,26 30,40 30,60 C30,82 44,100 62.5,110 C81,100 95,82 95,60 C95,40 83,26 62.5,26 Z" '
             f'fill="{face}" stroke="#2a0000" stroke-width="1.8"/>')
    # Widow's peak and brows.
    head += '<path d="M44,30 C52,36 58,40 62.5,46 C67,40 73,36 81,30 C74,27 68,26 62.5,26 C57,26 51,27 44,30 Z" fill="#1a0000"/>'
    head += '<path d="M36,52 L58,58 L56,62 L38,58 Z M89,52 L67,58 L69,62 L87,58 Z" fill="#1a0000"/>'
    eye = sh.radial("devil-eye", [(0, "#ffffff"), (0.4, "#fff060"), (1, "#ff9000")])
    eyeglow = glow(sh, "#ffe040", 47, 64, 15, 1) + glow(sh, "#ffe040", 78, 64, 15, 1)
    eyes = f'<path d="M38,62 L56,64 C53,70 44,71 38,62 Z M87,62 L69,64 C72,70 81,71 87,62 Z" fill="{eye}" stroke="#2a0000" stroke-width="0.8"/>'
    eyes += '<path d="M47,63 L47.5,68 M78,63 L77.5,68" stroke="#3a0000" stroke-width="1.8" stroke-linecap="round"/>'
    mouth = '<path d="M58,72 C60,78 65,78 67,72 C65,76 60,76 58,72 Z" fill="#5a0000"/>'
    # Grin with fangs, and the goatee.
    mouth += '<path d="M40,82 C50,96 75,96 85,82 C76,88 49,88 40,82 Z" fill="#1a0000" stroke="#1a0000" stroke-width="1.5" stroke-linejoin="round"/>'
    mouth += '<path d="M47,87 L50,95 L53,88 Z M72,88 L75,95 L78,87 Z" fill="#fff8e0"/>'
    mouth += '<path d="M54,99 C58,102 67,102 71,99 L62.5,122 Z" fill="#1a0000"/>'
    if label:
        mouth += text(62.5, 121, "WILD", 15, sh.linear("gold", [(0, "#fff6b0"), (0.5, "#ffc020"), (1, "#a05800")]),
                      family=SANS, outline="#2a0000", outline_w=4, extra=' letter-spacing="1"')
    heat = 0.5 + 0.5 * math.sin(2 * math.pi * t)
    return [sh.layer("cell-back", cell_background(sh)),
            (sh.layer("devil-glow", glow(sh, "#ff3000", C, 58, 62, 1)), 0, 0, 0.55 + 0.35 * heat),
            sh.layer(f"devil-fire{frame}", fire), sh.layer("devil-head", head),
            (sh.layer("devil-eyeglow", eyeglow), 0, 0, 0.25 + 0.75 * heat),
            sh.layer("devil-eyes", eyes), sh.layer("devil-mouth", mouth)]


def devil_face(sh, t):
    """The Devil's head and fire alone, drawn in one piece (for the icon)."""
    layers = devil_layers(sh, t, label=False)
    names = [layer if isinstance(layer, str) else layer[0] for layer in layers[1:]]
    return "".join(f'<use xlink:href="#{name}"/>' for name in names)


def moon_layers(sh, t=0.0):
    """The Moon as a stack of layers: back, stars and halo that twinkle and pulse, the disc,
    clouds that drift across it, and the land."""
    sky = sh.linear("moon-sky", [(0, "#0a1030", 0.9), (1, "#2a1440", 0.3)])
    disc_fill = sh.radial("moon-disc-fill", [(0, "#fffdf0"), (0.55, "#f4e6b0"), (1, "#c8a868")], cx=0.42, cy=0.4, r=0.62)
    back = f'<rect width="125" height="100" fill="{sky}"/>'
    star_sets = [[(12, 14), (104, 16), (20, 60), (70, 6)], [(28, 34), (114, 40), (96, 8), (8, 40)]]
    stars = ["".join(f'<circle cx="{x}" cy="{y}" r="1.2" fill="#ffffff"/>' for x, y in group) for group in star_sets]
    halo = sh.radial("moon-halo", [(0, "#fff4c0", 0.9), (0.45, "#ffe08a", 0.45), (1, "#ffd060", 0)])
    disc = f'<circle cx="62.5" cy="50" r="62" fill="{halo}"/><circle cx="62.5" cy="50" r="31" fill="{disc_fill}"/>'
    for x, y, r in [(52, 40, 6), (72, 55, 8), (60, 64, 4), (76, 36, 3.5), (48, 58, 3)]:
        disc += f'<circle cx="{f(x)}" cy="{f(y)}" r="{f(r)}" fill="#b89a58" opacity="0.45"/><circle cx="{f(x + 0.8)}" cy="{f(y + 0.8)}" r="{f(r * 0.7)}" fill="#d8c080" opacity="0.5"/>'
    flare = f'<circle cx="62.5" cy="50" r="46" fill="{sh.radial("moon-flare-fill", [(0, "#ffffff", 0.7), (0.6, "#fff4c0", 0.35), (1, "#fff4c0", 0)])}"/>'
    # Clouds that wrap around the cell, so two copies side by side drift seamlessly.
    cloud = sh.linear("moon-cloud", [(0, "#c8b8e8", 0.8), (1, "#3a2a5a", 0.7)])
    clouds = ""
    for base_x, cy, s in [(24, 44, 1.35), (90, 68, 1.0)]:
        for x in (base_x, base_x + 125, base_x - 125):
            clouds += (f'<path d="M{f(x - 22 * s)},{f(cy)} C{f(x - 22 * s)},{f(cy - 8 * s)} {f(x - 10 * s)},{f(cy - 10 * s)} {f(x - 6 * s)},{f(cy - 6 * s)} '
                       f'C{f(x - 2 * s)},{f(cy - 14 * s)} {f(x + 12 * s)},{f(cy - 12 * s)} {f(x + 12 * s)},{f(cy - 5 * s)} '
                       f'C{f(x + 20 * s)},{f(cy - 7 * s)} {f(x + 26 * s)},{f(cy - 2 * s)} {f(x + 24 * s)},{f(cy)} Z" fill="{cloud}"/>')
    # The dark land: hills, a dead tree, gravestones.
    land = ('<path d="M0,125 L0,92 C16,84 30,86 44,92 C60,98 74,84 92,86 C104,87 114,92 125,90 L125,125 Z" fill="#05030a"/>'
            '<path d="M96,88 L97,64 M97,74 L88,62 M97,70 L106,58 M97,66 L93,56 M106,58 L110,54 M88,62 L84,60" '
            'stroke="#05030a" stroke-width="2.4" stroke-linecap="round" fill="none"/>'
            '<path d="M20,96 L20,86 C20,80 30,80 30,86 L30,96 Z M40,98 L40,90 L36,90 L36,87 L40,87 L40,83 L43,83 L43,87 '
            'L47,87 L47,90 L43,90 L43,98 Z M70,96 L71,88 C71,84 77,84 78,88 L78,96 Z" fill="#120a1c"/>')
    land += text(62.5, 120, "SCATTER", 13, sh.linear("silver", [(0, "#ffffff"), (0.5, "#fff0b0"), (1, "#c8a050")]),
                 family=SANS, outline="#100820", outline_w=3.5)
    pulse = 0.5 + 0.5 * math.sin(2 * math.pi * t)
    shift = 125 * t
    return [sh.layer("cell-back", cell_background(sh)), sh.layer("moon-back", back),
            (sh.layer("moon-stars1", stars[0]), 0, 0, 0.3 + 0.7 * pulse),
            (sh.layer("moon-stars2", stars[1]), 0, 0, 1 - 0.7 * pulse),
            sh.layer("moon-disc", disc), (sh.layer("moon-flare", flare), 0, 0, pulse),
            (sh.layer("moon-clouds", clouds), shift, 0, 1), (sh.layer("moon-clouds", clouds), shift - 125, 0, 1),
            sh.layer("moon-land", land)]


def highlight(sh):
    """The cell highlight: a glowing frame, empty inside so the symbol below shows."""
    out = ""
    for width, colour, opacity in [(9, "#ff6a00", 0.25), (6, "#ff9a10", 0.45), (3.5, "#ffd040", 0.95), (1, "#fffbe0", 1)]:
        out += (f'<rect x="4" y="4" width="117" height="117" rx="9" fill="none" stroke="{colour}" '
                f'stroke-width="{width}" stroke-opacity="{opacity}"/>')
    # Little fangs in the corners.
    for x, y, sx, sy in [(4, 4, 1, 1), (121, 4, -1, 1), (4, 121, 1, -1), (121, 121, -1, -1)]:
        out += (f'<path d="M{f(x)},{f(y)} L{f(x + sx * 18)},{f(y)} L{f(x + sx * 5)},{f(y + sy * 5)} L{f(x)},{f(y + sy * 18)} Z" '
                f'fill="#ffe070" stroke="#8a3000" stroke-width="0.8"/>')
    return out


BADGE_COLOURS = {
    2: ("#d8ffb0", "#4cc81a", "#145a06"),
    3: ("#d8f0ff", "#3aa0ff", "#0a3080"),
    5: ("#fff6b0", "#ffc020", "#8a4a00"),
    10: ("#ffe0d0", "#ff3a10", "#6a0000"),
}


def badge_layers(sh, multiplier, frame):
    """A multiplier medallion in the upper right of a cell, clear everywhere else; over its four
    frames the halo swells and the medallion bobs."""
    light, mid, dark = BADGE_COLOURS[multiplier]
    cx, cy, r = 95, 30, 26
    halo = sh.radial(f"badge-halo-{multiplier}", [(0, light, 0.9), (0.5, mid, 0.5), (1, mid, 0)])
    disc = sh.radial(f"badge-disc-{multiplier}", [(0, light), (0.55, mid), (1, dark)], cx=0.4, cy=0.35, r=0.7)
    glow_layer = sh.layer(f"badge-glow{multiplier}", f'<circle cx="{cx}" cy="{cy}" r="{f(r * 1.4)}" fill="{halo}"/>')
    medal = f'<polygon points="{pts(star_points_badge(cx, cy, r))}" fill="#1a0808" stroke="{light}" stroke-width="1"/>'
    medal += f'<circle cx="{cx}" cy="{cy}" r="{f(r * 0.8)}" fill="{disc}" stroke="#1a0404" stroke-width="1.5"/>'
    size = 22 if multiplier < 10 else 17
    medal += text(cx, cy + size * 0.36, f"x{multiplier}", size, "#ffffff", family=SANS, outline="#1a0000", outline_w=3.5)
    medal_layer = sh.layer(f"badge-medal{multiplier}", medal)
    return [(glow_layer, 0, 0, [0.45, 0.7, 1.0, 0.7][frame]), (medal_layer, 0, [0, -1, -2, -1][frame], 1)]


def star_points_badge(cx, cy, r):
    out = []
    for i in range(24):
        rr = r if i % 2 == 0 else r * 0.86
        a = math.radians(i * 15)
        out.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return out


SYMBOLS = [("Nine", nine), ("Jack", jack), ("Queen", queen), ("King", king), ("Cauldron", cauldron),
           ("Skull", monster_skull), ("Ghost", ghost), ("Werewolf", werewolf), ("BlackSkull", black_skull),
           ("Castle", castle), ("Devil", None), ("Moon", None)]

MOON_FRAMES = 19
DEVIL_FRAMES = 17


def build(sheet_class, folder):
    sh = sheet_class("symbols", 4 * (S + 12) + 12)
    for name, draw in SYMBOLS:
        if name == "Devil":
            sh.add_stack(name, S, S, devil_layers(sh))
        elif name == "Moon":
            sh.add_stack(name, S, S, moon_layers(sh))
        else:
            sh.add_stack(name, S, S, [sh.layer("cell-back", cell_background(sh)), sh.layer(f"{name}-art", draw(sh))])
    sh.write(folder)

    sh = sheet_class("scatter", 5 * (S + 12) + 12)
    for i in range(MOON_FRAMES):
        sh.add_stack(f"moon{i + 1}", S, S, moon_layers(sh, i / MOON_FRAMES))
    sh.add("highlight", S, S, highlight(sh))
    sh.write(folder)

    sh = sheet_class("wild", 5 * (S + 12) + 12)
    for i in range(DEVIL_FRAMES):
        sh.add_stack(f"devil{i + 1}", S, S, devil_layers(sh, i / DEVIL_FRAMES))
    for m in (2, 3, 5, 10):
        for k in range(4):
            sh.add_stack(f"badge{m}-{k + 1}", S, S, badge_layers(sh, m, k))
    sh.write(folder)
