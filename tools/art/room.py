"""The card room after dark: the background, the wordmark, the splash and the app's icon."""

import random

from svgkit import SLAB, document, linear, n, radial, star, write
from suits import PATHS

W, H = 1080, 1920


def sky(gid, top, bottom, middle=None):
    stops = [(0, top)] + ([(0.55, middle)] if middle else []) + [(1, bottom)]
    return linear(gid, stops, 0, 0, 0, 1)


def stars(rng, count, y_max, colour="#F6F1E4", width=W):
    out = []
    for _ in range(count):
        x, y = rng.uniform(0, width), rng.uniform(0, y_max)
        out.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rng.uniform(1, 2.6))}" fill="{colour}" '
                   f'fill-opacity="{n(rng.uniform(0.25, 0.8))}"/>')
    return "".join(out)


def skyline_layer(rng, base, low, high, fill, window_colours, lit, widths=(60, 150), roofs=True):
    """One row of buildings standing on y = base, with their lit windows as one path per colour."""
    buildings, windows = [], {c: [] for c in window_colours}
    x = -rng.uniform(0, 40)
    while x < W:
        w = rng.uniform(*widths)
        top = rng.uniform(low, high)
        if x < 0:  # keep every building inside the picture
            w, x = w + x, 0
        w = min(w, W - x)
        shape = f"M{n(x)},{n(base)}V{n(top)}"
        kind = rng.random() if roofs else 1
        if kind < 0.15:  # spire
            shape += f"H{n(x + w * 0.4)}L{n(x + w / 2)},{n(top - 70)}L{n(x + w * 0.6)},{n(top)}"
        elif kind < 0.3:  # stepped crown
            shape += (f"H{n(x + w * 0.15)}V{n(top - 24)}H{n(x + w * 0.85)}V{n(top)}")
        elif kind < 0.4:  # slanted roof
            shape += f"L{n(x + w)},{n(top - 40)}"
        shape += f"H{n(x + w)}V{n(base)}Z"
        buildings.append(shape)
        columns = max(0, int((w - 16) // 18))
        for row_y in range(int(top + 22), int(base) - 10, 30):
            for c in range(columns):
                if rng.random() < lit:
                    colour = rng.choice(window_colours)
                    wx = x + 10 + c * 18
                    windows[colour].append(f"M{n(wx)},{row_y}h9v14h-9Z")
        x += w + rng.uniform(-6, 10)
    out = f'<path d="{"".join(buildings)}" fill="{fill}"/>'
    for colour, parts in windows.items():
        if parts:
            out += f'<path d="{"".join(parts)}" fill="{colour}"/>'
    return out


def room_body(prefix="r"):
    rng = random.Random(1024)
    defs = (sky(f"{prefix}sky", "#0D1024", "#33285A", "#1E1A44")
            + linear(f"{prefix}haze", [(0, "#5A3E8A", 0), (1, "#5A3E8A", 0.45)], 0, 0, 0, 1))
    body = (f'<rect width="{W}" height="{H}" fill="url(#{prefix}sky)"/>' + stars(rng, 70, 900)
            + f'<rect y="900" width="{W}" height="700" fill="url(#{prefix}haze)"/>'
            + skyline_layer(rng, H, 900, 1200, "#2A2250", ["#6A5A9A", "#8A6AB0"], 0.18, (70, 170))
            + skyline_layer(rng, H, 1080, 1420, "#191634", ["#FBDD8A", "#F4B860", "#FFE9B0"], 0.32)
            + skyline_layer(rng, H, 1400, 1650, "#0E0C22", ["#FBDD8A", "#F09A50"], 0.22, (90, 200), False))
    return defs, body


CLOUDS_H = 520


def clouds_body():
    """Long wisps of lit haze over the city, to drift slowly across the room: the band repeats every
    picture width, so each wisp that crosses an edge is drawn again a width over."""
    rng = random.Random(77)
    defs = radial("cl", [(0, "#B9A6E8", 0.5), (0.6, "#8E7BC8", 0.18), (1, "#8E7BC8", 0)])
    wisps = []
    for _ in range(16):
        w, h = rng.uniform(260, 520), rng.uniform(38, 90)
        x, y = rng.uniform(0, W), rng.uniform(h, CLOUDS_H - h)
        opacity = rng.uniform(0.3, 0.65)
        for shift in (-W, 0, W):
            if x + shift + w / 2 > 0 and x + shift - w / 2 < W:
                wisps.append(f'<ellipse cx="{n(x + shift)}" cy="{n(y)}" rx="{n(w / 2)}" ry="{n(h / 2)}" '
                             f'fill="url(#cl)" fill-opacity="{n(opacity)}"/>')
    return defs, "".join(wisps)


def mini_card(x, y, turn, rank, suit, ink, joker=False):
    """A card of the wordmark's fan, 196 x 276 around its own centre."""
    index = (f'<text x="26" y="54" {SLAB} font-size="46" text-anchor="middle" fill="{ink}">{rank}</text>')
    if joker:
        index += star(26, 82, 14, 6, attrs='fill="#D9A53A" stroke="#9C6E1C" stroke-width="1"')
        centre = star(98, 140, 52, 22, attrs='fill="#D9A53A" stroke="#9C6E1C" stroke-width="2"')
    else:
        index += f'<path d="{PATHS[suit]}" fill="{ink}" transform="translate(26,82) scale(0.26)"/>'
        centre = f'<path d="{PATHS[suit]}" fill="{ink}" transform="translate(98,140) scale(0.8)"/>'
    return (f'<g transform="translate({x},{y}) rotate({turn}) translate(-98,-138)">'
            f'<rect x="4" y="8" width="196" height="276" rx="15" fill="#000000" fill-opacity="0.3"/>'
            f'<rect x="0" y="0" width="196" height="276" rx="15" fill="url(#lgiv)" stroke="#CDBF9F" stroke-width="2"/>'
            f'{centre}{index}<g transform="rotate(180 98 138)">{index}</g></g>')


def logo_body(prefix="lg"):
    """The wordmark in a 900 x 700 box: three fanned cards over VALKRIN and a spaced SPADES."""
    defs = (linear(f"{prefix}iv", [(0, "#FFFCF3"), (1, "#EFE6D0")], 0, 0, 0.4, 1)
            + linear(f"{prefix}gold", [(0, "#FFE9A6"), (0.45, "#FBDD8A"), (1, "#DBA23A")], 0, 0, 0, 1))
    ink = "#1B1B26"
    cards = (mini_card(290, 230, -18, "A", "S", ink) + mini_card(450, 190, 0, "2", "S", ink)
             + mini_card(610, 230, 18, "HI", "S", ink, joker=True))
    word = "VALKRIN"
    title = (f'<text x="453" y="531" {SLAB} font-size="190" text-anchor="middle" fill="#2B1C05" '
             f'fill-opacity="0.7">{word}</text>'
             f'<text x="450" y="524" {SLAB} font-size="190" text-anchor="middle" '
             f'fill="url(#{prefix}gold)" stroke="#8A5A14" stroke-width="2">{word}</text>')
    letters = "".join(f'<text x="{n(220 + i * 92)}" y="620" {SLAB} font-size="58" text-anchor="middle" '
                      f'fill="#F6F1E4">{ch}</text>' for i, ch in enumerate("SPADES"))
    return defs, cards + title + letters


ICON, ICON_CORNER = 512, 112


def icon_skyline():
    """A low row of towers with a few lit windows, its foot following the icon's rounded corners."""
    tops = [(0, 404), (46, 380), (84, 420), (124, 366), (170, 398), (214, 350), (262, 388), (300, 360),
            (346, 410), (384, 372), (430, 396), (474, 384), (512, 384)]
    outline = "".join(f"H{x}V{y}" for x, y in tops[1:-1])
    last = ICON - ICON_CORNER
    shape = (f"M0,{tops[0][1]}{outline}H{ICON}V{last}A{ICON_CORNER},{ICON_CORNER} 0 0,1 {last},{ICON}"
             f"H{ICON_CORNER}A{ICON_CORNER},{ICON_CORNER} 0 0,1 0,{last}Z")
    lit = [(60, 396), (136, 384), (136, 410), (228, 368), (244, 396), (312, 378), (396, 390), (444, 412)]
    windows = "".join(f"M{x},{y}h9v12h-9Z" for x, y in lit)
    return f'<path d="{shape}" fill="#191634"/><path d="{windows}" fill="#FBDD8A" fill-opacity="0.8"/>'


def icon_card(x, y, turn, rank, suit, ink):
    """A card standing behind the spade, showing its corner."""
    return (f'<g transform="translate({x},{y}) rotate({turn}) translate(-98,-138)">'
            f'<rect x="6" y="10" width="196" height="276" rx="18" fill="#000000" fill-opacity="0.35"/>'
            f'<rect width="196" height="276" rx="18" fill="url(#aiv)" stroke="#CDBF9F" stroke-width="3"/>'
            f'<text x="32" y="62" {SLAB} font-size="52" text-anchor="middle" fill="{ink}">{rank}</text>'
            f'<path d="{PATHS[suit]}" fill="{ink}" transform="translate(32,96) scale(0.3)"/></g>')


def app_icon():
    """The game's icon: a gold spade over two fanned cards, in the room's night colours."""
    defs = (sky("asky", "#0D1024", "#33285A", "#1E1A44")
            + linear("aiv", [(0, "#FFFCF3"), (1, "#EFE6D0")], 0, 0, 0.4, 1)
            + linear("agold", [(0, "#FBDD8A"), (0.5, "#F0C25A"), (1, "#C98A26")], 0, 0, 0, 1))
    spade = f'd="{PATHS["S"]}" transform="translate(256,300) scale(3.05)"'
    body = (f'<rect width="{ICON}" height="{ICON}" rx="{ICON_CORNER}" fill="url(#asky)"/>'
            + f'<g transform="translate(70,40)">{stars(random.Random(512), 12, 130, width=ICON - 140)}</g>'
            + icon_skyline()
            + icon_card(170, 200, -16, "A", "S", "#1B1B26") + icon_card(342, 200, 16, "K", "H", "#C8283C")
            + f'<path d="{PATHS["S"]}" transform="translate(262,312) scale(3.05)" fill="#000000" fill-opacity="0.4"/>'
            + f'<path {spade} fill="#0D1024" stroke="#0D1024" stroke-width="7" stroke-linejoin="round"/>'
            + f'<path {spade} fill="url(#agold)" stroke="#7A4E10" stroke-width="2"/>'
            + f'<rect x="3" y="3" width="{ICON - 6}" height="{ICON - 6}" rx="{ICON_CORNER - 3}" fill="none" '
              f'stroke="#343B70" stroke-width="6"/>')
    return document(ICON, ICON, body, defs)


def build(root):
    sizes = []
    defs, body = room_body()
    sizes.append(write(root, "Backgrounds/Room.svg", document(W, H, body, defs)))
    ldefs, lbody = logo_body()
    sizes.append(write(root, "Backgrounds/Logo.svg",
                       f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
                       f'version="1.2" baseProfile="tiny" width="900" height="700" viewBox="0 0 900 700">'
                       f'<defs>{ldefs}</defs>{lbody}</svg>\n'))
    splash = body + f'<g transform="translate(45,420) scale(1.1)">{lbody}</g>'
    sizes.append(write(root, "Backgrounds/Splash.svg", document(W, H, splash, defs + ldefs)))
    sizes.append(write(root, "AppIcon.svg", app_icon()))
    cdefs, cbody = clouds_body()
    sizes.append(write(root, "Backgrounds/Clouds.svg", document(W, CLOUDS_H, cbody, cdefs)))
    return sizes
