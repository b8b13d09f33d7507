"""The round tables, seen from above (1000 x 1000): the default green one and every skin."""

import math

from svgkit import (SLAB, document, n, polar, pts, radial, ring_path, sector, star, star_points,
                    use, write)
from suits import PATHS

C = 500
RIM_OUT, RIM_IN, FELT = 488, 428, 418

# The court, drawn lengthwise across the felt: 30 units to the metre, centred on the table.
BALL, NAVY = "#F07A2E", "#16224E"
SIDELINE, BASELINE = 225, 380
PLANK = 26

# Each skin: file, title, flavour, felt (centre, edge), rim, rim colours, pattern, emblem, accent.
TABLES = [
    ("Default", "Classic Green", "The felt every game starts on.",
     ("#2FA56E", "#0E5436"), "wood", ("#7A4424", "#3A1E0E"), "suits", "S", "#A8E6BC"),
    ("Table01", "Lakefront", "Cool felt for a cool head.",
     ("#3A7BD5", "#12306E"), "wood", ("#A8713F", "#5A3418"), "waves", "S", "#CFE4FF"),
    ("Table02", "Red Velvet", "Dress code applies.",
     ("#D23A4A", "#6E0E1C"), "leather", ("#2A1414", "#0E0606"), "petals", "H", "#F4CE73"),
    ("Table03", "After Hours", "The last table still open.",
     ("#7A4AC8", "#2C1260"), "wood", ("#4A2A1A", "#1A0C06"), "stars", "moon", "#E8D6FF"),
    ("Table04", "Gold Rush", "Every book is a nugget.",
     ("#2A2A2A", "#0A0A0A"), "gold", ("#F7D77A", "#8A5A14"), "rays", "crown", "#F0C75E"),
    ("Table05", "Marble Hall", "Cold stone, warm hands.",
     ("#3E8C8A", "#15403F"), "marble", ("#F2F0EA", "#A9A6A0"), "compass", "D", "#E9F2F0"),
    ("Table06", "Neon Nights", "The city never sleeps, and neither do you.",
     ("#1A1850", "#06061A"), "neon", ("#FF3DA8", "#27E5FF"), "neon", "S", "#27E5FF"),
    ("Table07", "Emerald Club", "Members only, clubs first.",
     ("#1E8A5A", "#063A24"), "gold", ("#F0D58A", "#7A5616"), "clubs", "C", "#F4E2A8"),
    ("Table08", "Sunset Strip", "Play on while the sky burns down.",
     ("#F08A3A", "#A0205A"), "wood", ("#B07040", "#5A2A12"), "sunrays", "sun", "#FFE7B0"),
    ("Table09", "Midnight Blue", "Count the stars between tricks.",
     ("#243A8A", "#080F36"), "metal", ("#E4E8F0", "#6A7284"), "starfield", "star", "#DCE6FF"),
    ("Table10", "Royal Court", "Kings, queens and you.",
     ("#6A2A9A", "#2A0A4A"), "gold", ("#F7D77A", "#8A5A14"), "crowns", "crown", "#F4CE73"),
    ("Table11", "Whirlpool", "Watch it turn. Don't get dizzy.",
     ("#1AA3A3", "#064848"), "metal", ("#D8E2E6", "#5E6E76"), "spiral", "S", "#C8FFF6"),
    ("Table12", "Desert Rose", "Hot sand, cool play.",
     ("#D99A6A", "#8A4A2A"), "wood", ("#E0B080", "#7A4A22"), "rosette", "H", "#FFF0D8"),
    ("Table13", "Ice Palace", "Keep your cool, and your spades.",
     ("#BFE6F7", "#5A9CC8"), "marble", ("#FFFFFF", "#B8C8D8"), "snow", "flake", "#FFFFFF"),
    ("Table14", "Harbor Lights", "Ships in the night, books on the felt.",
     ("#1F6E78", "#082E36"), "rope", ("#D6B47A", "#7A5A2A"), "dots", "anchor", "#F2E3B8"),
    ("Table15", "Jazz Club", "Bid low, swing high.",
     ("#8A1E3A", "#3A0618"), "keys", ("#F6F1E4", "#141414"), "notes", "note", "#F4CE73"),
    ("Table16", "Diamond District", "Every hand a little brilliant.",
     ("#2C2C3A", "#0C0C14"), "metal", ("#F0F3F8", "#7A8090"), "gems", "D", "#BFE8FF"),
    ("Table17", "Lantern Row", "Red lanterns, lucky cards.",
     ("#C8202A", "#6A0A10"), "gold", ("#F7D77A", "#8A5A14"), "wedges", "knot", "#FFD27A"),
    ("Table18", "Northern Lights", "The sky shows off; so can you.",
     ("#2A9A7A", "#0A1A3A"), "metal", ("#C8D4E8", "#4A5878"), "aurora", "star", "#B8FFE0"),
    ("Table19", "Checkmate", "A different game, the same nerve.",
     ("#5A5A5A", "#1A1A1A"), "darkwood", ("#5A3A22", "#1E120A"), "checks", "S", "#F6F1E4"),
    ("Table20", "City Lights", "The skyline wraps around the table.",
     ("#23306A", "#0A0E2A"), "gold", ("#F7D77A", "#8A5A14"), "skyline", "S", "#FBDD8A"),
    ("chiBasketballTable", "Windy City Court", "Hardwood, bright lights, nothing but net.",
     ("#E6B877", "#B5773F"), "court", (BALL, NAVY), "court", "ball", "#F6F1E4"),
]


def rim(kind, colours):
    light, dark = colours
    defs = radial("rim", [(0, dark), (RIM_IN / RIM_OUT, dark), (0.93, light), (1, dark)],
                  C, C, RIM_OUT, units="userSpaceOnUse")
    body = [f'<circle cx="{C}" cy="{C}" r="{RIM_OUT + 8}" fill="#000000" fill-opacity="0.35"/>',
            f'<circle cx="{C}" cy="{C}" r="{RIM_OUT}" fill="url(#rim)"/>']
    if kind in ("wood", "darkwood"):
        for i, r in enumerate(range(RIM_IN + 6, RIM_OUT - 2, 5)):
            body.append(f'<circle cx="{C}" cy="{C}" r="{r}" fill="none" stroke="{dark}" '
                        f'stroke-width="{1 + i % 3}" stroke-opacity="{n(0.12 + 0.06 * (i % 4))}"/>')
    elif kind == "gold":
        beads = "".join(f'<circle cx="{n(x)}" cy="{n(y)}" r="5" fill="{light}" stroke="{dark}" stroke-width="1.5"/>'
                        for x, y in (polar(C, C, 458, a) for a in range(0, 360, 6)))
        body.append(beads)
    elif kind == "metal":
        for a in range(0, 360, 30):
            x, y = polar(C, C, 458, a)
            body.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="7" fill="{dark}"/><circle cx="{n(x - 1.5)}" '
                        f'cy="{n(y - 1.5)}" r="5" fill="{light}"/>')
    elif kind == "marble":
        for i in range(14):
            a0 = i * 26 + (i * 7) % 11
            r0 = RIM_IN + 10 + (i * 13) % 44
            points = [polar(C, C, r0 + 10 * math.sin(t / 3 + i), a0 + t * 2.2) for t in range(12)]
            body.append(f'<polyline points="{pts(points)}" fill="none" stroke="{dark}" '
                        f'stroke-width="{1 + i % 3}" stroke-opacity="0.5"/>')
    elif kind == "neon":
        defs = ""
        body[1] = f'<circle cx="{C}" cy="{C}" r="{RIM_OUT}" fill="#100C22"/>'
        for r, colour in ((470, light), (440, dark)):
            for width, opacity in ((22, 0.12), (12, 0.25), (4, 1)):
                body.append(f'<circle cx="{C}" cy="{C}" r="{r}" fill="none" stroke="{colour}" '
                            f'stroke-width="{width}" stroke-opacity="{n(opacity)}"/>')
    elif kind == "leather":
        for r in (438, 478):
            body.append(f'<circle cx="{C}" cy="{C}" r="{r}" fill="none" stroke="#D8B070" '
                        f'stroke-width="2" stroke-dasharray="10,7"/>')
    elif kind == "rope":
        body.append(f'<circle cx="{C}" cy="{C}" r="458" fill="none" stroke="{dark}" stroke-width="26"/>')
        body.append(f'<circle cx="{C}" cy="{C}" r="458" fill="none" stroke="{light}" stroke-width="20" '
                    f'stroke-dasharray="14,6"/>')
    elif kind == "keys":
        body[1] = f'<circle cx="{C}" cy="{C}" r="{RIM_OUT}" fill="#141414"/>'
        for i in range(72):
            a = i * 5
            body.append(f'<path d="{sector(C, C, RIM_IN + 4, RIM_OUT - 6, a + 0.4, a + 4.6)}" fill="{light}"/>')
        for i in range(72):
            if i % 7 in (0, 1, 3, 4, 5):
                a = i * 5 + 3.2
                body.append(f'<path d="{sector(C, C, RIM_IN + 26, RIM_OUT - 6, a, a + 3.6)}" fill="#141414"/>')
    elif kind == "court":
        defs = radial("rim", [(0, "#B8501C"), (RIM_IN / RIM_OUT, "#B8501C"), (0.94, light), (1, "#B8501C")],
                      C, C, RIM_OUT, units="userSpaceOnUse")
        # A band of ball leather between navy stripes, its seams crossing like a ball's channels.
        seams = "".join(f'M{n(x1)},{n(y1)}L{n(x2)},{n(y2)}' for x1, y1, x2, y2 in
                        (polar(C, C, 440, a) + polar(C, C, 469, a) for a in range(0, 360, 15)))
        body += [f'<path d="{seams}" stroke="#2A1408" stroke-width="2.5" stroke-opacity="0.7"/>',
                 f'<circle cx="{C}" cy="{C}" r="454" fill="none" stroke="#2A1408" stroke-width="2" stroke-opacity="0.5"/>',
                 f'<circle cx="{C}" cy="{C}" r="479" fill="none" stroke="{dark}" stroke-width="18"/>',
                 f'<circle cx="{C}" cy="{C}" r="479" fill="none" stroke="{light}" stroke-width="2" stroke-opacity="0.7"/>',
                 f'<circle cx="{C}" cy="{C}" r="434" fill="none" stroke="{dark}" stroke-width="12"/>']
    body.append(f'<circle cx="{C}" cy="{C}" r="{RIM_OUT - 2}" fill="none" stroke="#FFFFFF" '
                f'stroke-width="2" stroke-opacity="0.18"/>')
    body.append(f'<circle cx="{C}" cy="{C}" r="{RIM_IN - 2}" fill="none" stroke="#E7C46A" stroke-width="6"/>')
    return defs, "".join(body)


def ring_of(element, radius, count, turn=0, outward=True):
    """Copies of a shape drawn at the origin, spaced evenly round a circle."""
    out = []
    for i in range(count):
        a = turn + i * 360 / count
        x, y = polar(C, C, radius, a)
        rot = a + 90 if outward else 0
        out.append(f'<use xlink:href="#{element}" transform="translate({n(x)},{n(y)}) rotate({n(rot)})"/>')
    return "".join(out)


def lines(radii, accent, opacity=0.35, width=3):
    return "".join(f'<circle cx="{C}" cy="{C}" r="{r}" fill="none" stroke="{accent}" '
                   f'stroke-width="{width}" stroke-opacity="{n(opacity)}"/>' for r in radii)


def pattern(kind, accent):
    """The felt's ornament, returned as (defs, body)."""
    a = accent
    if kind == "suits":
        defs = "".join(f'<path id="q{s}" d="{PATHS[s]}" fill="{a}" fill-opacity="0.4" '
                       f'transform="scale(0.22)"/>' for s in "SHCD")
        body = lines((392, 250), a, 0.3) + "".join(ring_of(f"q{s}", 370, 8, i * 11.25) for i, s in enumerate("SHCD"))
        return defs, body
    if kind == "waves":
        body = []
        for k, r0 in enumerate(range(130, 400, 36)):
            points = [polar(C, C, r0 + 7 * math.sin(math.radians(t * 12)), t) for t in range(0, 361, 3)]
            body.append(f'<polyline points="{pts(points)}" fill="none" stroke="{a}" stroke-width="3" '
                        f'stroke-opacity="{n(0.14 + 0.03 * (k % 3))}"/>')
        return "", "".join(body)
    if kind == "petals":
        defs = f'<ellipse id="pt" cx="0" cy="-1" rx="34" ry="120" fill="{a}" fill-opacity="0.09"/>'
        body = ring_of("pt", 250, 16) + lines((390, 395), a, 0.4, 2)
        return defs, body
    if kind == "stars":
        defs = f'<polygon id="st" points="{pts(star_points(0, 0, 14, 6))}" fill="{a}" fill-opacity="0.45"/>'
        defs += f'<polygon id="sm" points="{pts(star_points(0, 0, 8, 3.4))}" fill="{a}" fill-opacity="0.3"/>'
        body = ring_of("st", 372, 18) + ring_of("sm", 320, 18, 10) + ring_of("sm", 270, 12, 5)
        return defs, body + lines((395,), a, 0.3)
    if kind == "rays":
        body = "".join(f'<path d="{sector(C, C, 140, 410, i * 10, i * 10 + 5)}" fill="{a}" fill-opacity="0.12"/>'
                       for i in range(36))
        return "", body + lines((140, 395), a, 0.5, 3)
    if kind == "compass":
        star16 = star_points(C, C, 400, 90, 16)
        body = (f'<polygon points="{pts(star16)}" fill="{a}" fill-opacity="0.07"/>'
                f'<polygon points="{pts(star_points(C, C, 300, 60, 8, -90 + 22.5))}" fill="{a}" fill-opacity="0.1"/>'
                f'<polygon points="{pts(star_points(C, C, 380, 70, 4))}" fill="{a}" fill-opacity="0.12"/>')
        return "", body + lines((395, 240), a, 0.35, 2)
    if kind == "neon":
        body = []
        for r, colour in ((380, "#FF3DA8"), (300, "#27E5FF"), (220, "#FF3DA8")):
            for width, opacity in ((14, 0.08), (6, 0.2), (2, 0.8)):
                body.append(f'<circle cx="{C}" cy="{C}" r="{r}" fill="none" stroke="{colour}" '
                            f'stroke-width="{width}" stroke-opacity="{n(opacity)}"/>')
        return "", "".join(body)
    if kind == "clubs":
        defs = f'<path id="qc" d="{PATHS["C"]}" fill="{a}" fill-opacity="0.3" transform="scale(0.22)"/>'
        defs += f'<path id="qs" d="{PATHS["C"]}" fill="{a}" fill-opacity="0.18" transform="scale(0.14)"/>'
        return defs, ring_of("qc", 365, 16) + ring_of("qs", 300, 16, 11.25) + lines((395, 250), a, 0.3, 2)
    if kind == "sunrays":
        body = "".join(f'<path d="{sector(C, C, 120, 415, i * 15 - 3, i * 15 + 3)}" fill="{a}" '
                       f'fill-opacity="0.16"/>' for i in range(24))
        return "", body + lines((120,), a, 0.4, 4)
    if kind == "starfield":
        body = []
        for i in range(140):
            r = 60 + ((i * 97) % 340)
            ang = (i * 137.508) % 360
            x, y = polar(C, C, r, ang)
            size = 1.5 + (i % 4)
            body.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="{size}" fill="{a}" fill-opacity="{n(0.25 + 0.1 * (i % 5))}"/>')
        return "", "".join(body) + lines((395,), a, 0.3, 2)
    if kind == "crowns":
        defs = (f'<path id="cr" d="M-22,10L-26,-12L-11,-2L0,-18L11,-2L26,-12L22,10Z" fill="{a}" '
                f'fill-opacity="0.35"/>')
        defs += f'<circle id="dm" r="6" fill="{a}" fill-opacity="0.4"/>'
        return defs, ring_of("cr", 368, 12) + ring_of("dm", 368, 12, 15) + lines((395, 335), a, 0.35, 2)
    if kind == "spiral":
        arms = []
        for k in range(8):
            points = [polar(C, C, 40 + t * 9.3, k * 45 + t * 3.2) for t in range(40)]
            arms.append(f'<polyline points="{pts(points)}" fill="none" stroke="{a}" stroke-width="18" '
                        f'stroke-opacity="0.1" stroke-linecap="round"/>')
        return "", "".join(arms) + lines((400,), a, 0.3, 2)
    if kind == "rosette":
        body = "".join(f'<circle cx="{n(polar(C, C, 150, i * 30)[0])}" cy="{n(polar(C, C, 150, i * 30)[1])}" '
                       f'r="150" fill="none" stroke="{a}" stroke-width="3" stroke-opacity="0.22"/>' for i in range(12))
        return "", body + lines((395, 300), a, 0.3, 2)
    if kind == "snow":
        arm = ("M0,0L0,-380M0,-120L-40,-170M0,-120L40,-170M0,-220L-50,-280M0,-220L50,-280"
               "M0,-310L-30,-350M0,-310L30,-350")
        defs = f'<path id="ar" d="{arm}" stroke="{a}" stroke-width="8" stroke-opacity="0.35" stroke-linecap="round" fill="none"/>'
        body = "".join(f'<use xlink:href="#ar" transform="translate({C},{C}) rotate({i * 60})"/>' for i in range(6))
        return defs, body + lines((398,), a, 0.5, 3)
    if kind == "dots":
        defs = f'<circle id="dt" r="4" fill="{a}" fill-opacity="0.28"/>'
        body = []
        for k, r in enumerate(range(140, 400, 40)):
            body.append(ring_of("dt", r, int(2 * math.pi * r / 34), k * 5, False))
        return defs, "".join(body)
    if kind == "notes":
        defs = (f'<g id="nt" fill="{a}" fill-opacity="0.35"><ellipse cx="-8" cy="16" rx="11" ry="8" '
                f'transform="rotate(-20 -8 16)"/><rect x="1" y="-24" width="4" height="40"/>'
                f'<path d="M1,-24Q16,-18 18,-4Q12,-12 5,-12Z"/></g>')
        return defs, ring_of("nt", 365, 14, 0, False) + lines((330, 336, 342, 348, 354), a, 0.18, 2)
    if kind == "gems":
        defs = f'<path id="gm" d="{PATHS["D"]}" fill="none" stroke="{a}" stroke-width="10" stroke-opacity="0.35" transform="scale(0.32)"/>'
        return defs, ring_of("gm", 360, 20) + ring_of("gm", 290, 14, 12) + lines((398,), a, 0.4, 2)
    if kind == "wedges":
        body = "".join(f'<path d="{sector(C, C, 0.1, 415, i * 22.5, i * 22.5 + 11.25)}" fill="{a}" '
                       f'fill-opacity="0.08"/>' for i in range(16))
        return "", body + lines((395, 385), a, 0.5, 2)
    if kind == "aurora":
        body = []
        colours = ("#6CFFB8", "#9A7AFF", "#4AD8FF")
        for k in range(9):
            r0 = 120 + k * 32
            points = [polar(C, C, r0 + 18 * math.sin(math.radians(t * 5 + k * 40)), t) for t in range(0, 361, 4)]
            body.append(f'<polyline points="{pts(points)}" fill="none" stroke="{colours[k % 3]}" '
                        f'stroke-width="16" stroke-opacity="0.12"/>')
        return "", "".join(body)
    if kind == "checks":
        body = []
        for ring in range(5):
            r1, r2 = 150 + ring * 50, 200 + ring * 50
            for i in range(24):
                if (i + ring) % 2 == 0:
                    body.append(f'<path d="{sector(C, C, r1, r2, i * 15, i * 15 + 15)}" fill="{a}" fill-opacity="0.12"/>')
        return "", "".join(body) + lines((150, 400), a, 0.4, 3)
    if kind == "skyline":
        body = []
        for i in range(48):
            h = 30 + (i * 37) % 60
            w = 5.5 + (i * 3) % 3
            ang = i * 7.5
            body.append(f'<path d="{sector(C, C, 405 - h, 405, ang, ang + w)}" fill="#04061A" fill-opacity="0.55"/>')
            for k in range(1, h // 14):
                x, y = polar(C, C, 405 - k * 14, ang + w / 2)
                if (i + k) % 3:
                    body.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="3" fill="{a}" fill-opacity="0.85"/>')
        return "", "".join(body) + lines((300,), a, 0.25, 2)
    if kind == "court":
        return court(a)
    raise ValueError(kind)


def half_width(offset):
    """Half the felt's width at a distance from its centre line."""
    return math.sqrt(max(FELT * FELT - offset * offset, 0))


def planks():
    """Maple boards running the length of the court, a little uneven in tone, with staggered joints."""
    tones, seams, joints = {}, [], []
    for i, x0 in enumerate(range(C - FELT, C + FELT, PLANK)):
        x1 = min(x0 + PLANK, C + FELT)
        h0, h1 = half_width(x0 - C), half_width(x1 - C)
        tone = (i * 7) % 5
        if tone:
            tones.setdefault(tone, []).append(f"M{x0},{n(C - h0)}L{x1},{n(C - h1)}L{x1},{n(C + h1)}L{x0},{n(C + h0)}Z")
        if i:
            seams.append(f"M{x0},{n(C - h0)}V{n(C + h0)}")
        reach = min(h0, h1) - 6
        for y in range(C - FELT + (i * 137) % 230, C + FELT, 230):
            if abs(y - C) < reach:
                joints.append(f"M{x0},{y}H{x1}")
    body = "".join(f'<path d="{"".join(d)}" fill="#6A3A14" fill-opacity="{n(0.025 * t)}"/>'
                   for t, d in sorted(tones.items()))
    body += (f'<path d="{"".join(seams)}" stroke="#7A4A20" stroke-width="1.5" stroke-opacity="0.3"/>'
             f'<path d="{"".join(joints)}" stroke="#7A4A20" stroke-width="1.5" stroke-opacity="0.35"/>')
    return body


def court(line):
    """The court's paint and lines over the boards; one end is drawn and turned for the other."""
    ends = half_width(SIDELINE)
    base = half_width(BASELINE)
    top = C - BASELINE
    corner = C - half_width(180)
    stroke = f'fill="none" stroke="{line}" stroke-width="5"'
    thin, thick = stroke.replace('"5"', '"4"'), stroke.replace('"5"', '"7"')
    defs = (radial("gleam", [(0, "#FFFFFF", 0.22), (1, "#FFFFFF", 0)], 390, 330, 380, units="userSpaceOnUse")
            + radial("ballg", [(0, "#FF9A4E"), (0.7, BALL), (1, "#B8501C")], C - 20, C - 20, 80,
                     units="userSpaceOnUse")
            + f'<g id="end">'
            f'<path d="M{n(C - base)},{top}A{FELT},{FELT} 0 0,1 {n(C + base)},{top}Z" fill="{NAVY}"/>'
            f'<rect x="426" y="{top}" width="148" height="174" fill="{NAVY}" fill-opacity="0.85" '
            f'stroke="{line}" stroke-width="5"/>'
            f'<path d="M446,294A54,54 0 0,0 554,294" {stroke}/>'
            f'<path d="M446,294A54,54 0 0,1 554,294" {stroke} stroke-dasharray="12,10"/>'
            f'<path d="M320,{n(corner)}V254A200,200 0 0,0 680,254V{n(corner)}" {stroke}/>'
            f'<path d="M462,170A38,38 0 0,0 538,170" {thin}/>'
            f'<path d="M426,200H412M426,232H412M426,264H412M574,200H588M574,232H588M574,264H588" {stroke}/>'
            f'<path d="M{n(C - base)},{top}H{n(C + base)}" {stroke}/>'
            f'<path d="M470,154H530" {thick}/>'
            f'<circle cx="500" cy="170" r="14" fill="none" stroke="{BALL}" stroke-width="5"/></g>'
            + star_defs())
    aprons = (f'<path d="M{C - SIDELINE},{n(C - ends)}A{FELT},{FELT} 0 0,0 {C - SIDELINE},{n(C + ends)}Z" fill="{NAVY}"/>'
              f'<path d="M{C + SIDELINE},{n(C - ends)}A{FELT},{FELT} 0 0,1 {C + SIDELINE},{n(C + ends)}Z" fill="{NAVY}"/>')
    words = "".join(f'<text {SLAB} font-size="54" text-anchor="middle" fill="{BALL}" letter-spacing="4" '
                    f'transform="translate({x},{C}) rotate({turn})" y="19">WINDY CITY</text>'
                    + use("cs", x, C - 205) + use("cs", x, C + 205)
                    for x, turn in ((C - 305, -90), (C + 305, 90)))
    lines_ = (f'<path d="M{C - SIDELINE},{n(C - ends)}V{n(C + ends)}M{C + SIDELINE},{n(C - ends)}V{n(C + ends)}'
              f'M{C - SIDELINE},{C}H{C + SIDELINE}" {stroke}/>'
              f'<circle cx="{C}" cy="{C}" r="96" fill="{NAVY}" stroke="{line}" stroke-width="5"/>')
    body = (planks() + f'<circle cx="{C}" cy="{C}" r="{FELT}" fill="url(#gleam)"/>' + aprons + words
            + use("end") + f'<use xlink:href="#end" transform="rotate(180 {C} {C})"/>' + lines_)
    return defs, body


def star_defs():
    """The six-pointed star of the city's flag, as painted on the sidelines."""
    return f'<polygon id="cs" points="{pts(star_points(0, 0, 20, 9, 6))}" fill="#D8283A" stroke="#F6F1E4" stroke-width="2"/>'


def emblem(kind, accent):
    """The faint centre mark."""
    s = f'fill="{accent}" fill-opacity="0.16"'
    if kind in PATHS:
        return f'<path d="{PATHS[kind]}" {s} transform="translate({C},{C}) scale(1.5)"/>'
    if kind == "moon":
        return (f'<path d="M{C + 20},{C - 80}A80,80 0 1,0 {C + 20},{C + 80}A62,62 0 1,1 {C + 20},{C - 80}Z" {s}/>')
    if kind == "crown":
        return f'<path d="M-60,30L-72,-36L-30,-6L0,-54L30,-6L72,-36L60,30Z" {s} transform="translate({C},{C})"/>'
    if kind == "sun":
        return (f'<circle cx="{C}" cy="{C}" r="70" {s}/>'
                + star(C, C, 110, 80, 12, attrs=s))
    if kind == "star":
        return star(C, C, 90, 38, attrs=s)
    if kind == "flake":
        return star(C, C, 80, 24, 6, attrs=s)
    if kind == "anchor":
        return (f'<path d="M-8,-70h16v24h24v14h-24v84q34,-6 46,-40l16,8q-18,58 -70,60q-52,-2 -70,-60'
                f'l16,-8q12,34 46,40v-84h-24v-14h24Z" {s} transform="translate({C},{C})"/>'
                f'<circle cx="{C}" cy="{C - 82}" r="16" fill="none" stroke="{accent}" stroke-opacity="0.16" stroke-width="10"/>')
    if kind == "note":
        return (f'<g transform="translate({C},{C}) scale(3.2)" {s}><ellipse cx="-8" cy="16" rx="11" ry="8" '
                f'transform="rotate(-20 -8 16)"/><rect x="1" y="-24" width="4" height="40"/>'
                f'<path d="M1,-24Q16,-18 18,-4Q12,-12 5,-12Z"/></g>')
    if kind == "knot":
        return (f'<g transform="translate({C},{C}) rotate(45)" {s}>'
                f'<path d="{ring_path(0, 0, 80, 56)}" fill-rule="evenodd"/>'
                f'<rect x="-14" y="-110" width="28" height="220" rx="10"/>'
                f'<rect x="-110" y="-14" width="220" height="28" rx="10"/></g>')
    if kind == "ball":
        # The game ball waits at centre court, the one thing on this table drawn at full strength.
        r, k = 62, 40
        return (f'<circle cx="{C}" cy="{C}" r="{r}" fill="url(#ballg)" stroke="#2A1408" stroke-width="3"/>'
                f'<path d="M{C},{C - r}V{C + r}M{C - r},{C}H{C + r}M{C - k},{C - 47}Q{C - 14},{C} {C - k},{C + 47}'
                f'M{C + k},{C - 47}Q{C + 14},{C} {C + k},{C + 47}" fill="none" stroke="#2A1408" stroke-width="3"/>')
    raise ValueError(kind)


def table(skin):
    _, _, _, felt, rim_kind, rim_colours, pattern_kind, emblem_kind, accent = skin
    rim_defs, rim_body = rim(rim_kind, rim_colours)
    felt_defs = radial("felt", [(0, felt[0]), (0.7, felt[0]), (1, felt[1])], C, C, FELT, units="userSpaceOnUse")
    pat_defs, pat_body = pattern(pattern_kind, accent)
    body = (rim_body + f'<circle cx="{C}" cy="{C}" r="{FELT}" fill="url(#felt)"/>' + pat_body
            + emblem(emblem_kind, accent)
            + f'<circle cx="{C}" cy="{C}" r="{FELT}" fill="none" stroke="#000000" stroke-width="10" '
              f'stroke-opacity="0.18"/>')
    return document(1000, 1000, body, rim_defs + felt_defs + pat_defs)


def build(root):
    sizes = []
    for skin in TABLES:
        sizes.append(write(root, f"Tables/{skin[0]}.svg", table(skin)))
    here = __file__.rsplit("/", 1)[0]
    with open(f"{here}/tables.txt", "w", encoding="utf-8", newline="\n") as out:
        out.write("# file | title | flavour text\n")
        for skin in TABLES:
            out.write(f"{skin[0]} | {skin[1]} | {skin[2]}\n")
    return sizes
