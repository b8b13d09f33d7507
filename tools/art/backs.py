"""Twelve card backs, 196 x 276: each its own pattern, border and centre ornament."""

import math

from svgkit import (SLAB, document, grid, linear, n, polar, pts, radial, segments_path, star,
                    star_points, write)
from suits import PATHS

W, H = 196, 276
BOX = (14, 14, 182, 262)  # the patterned field inside the white margin
CX, CY = 98, 138


def frame(field_id, edge):
    return (f'<rect x="1" y="1" width="194" height="274" rx="15" fill="#FBF7EC" stroke="#CDBF9F" '
            f'stroke-width="2"/><rect x="10" y="10" width="176" height="256" rx="10" fill="{edge}"/>'
            f'<rect x="14" y="14" width="168" height="248" rx="7" fill="url(#{field_id})"/>')


def inner_border(colour, width=1.5, inset=20, rx=5, opacity=1):
    return (f'<rect x="{inset}" y="{inset}" width="{W - 2 * inset}" height="{H - 2 * inset}" rx="{rx}" '
            f'fill="none" stroke="{colour}" stroke-width="{width}" stroke-opacity="{n(opacity)}"/>')


def lattice(step, colour, width, opacity=1):
    segs = []
    for k in range(-20, 40):
        c = k * step
        segs.append((c, 0, c + H, H))
        segs.append((c, 0, c - H, H))
    return (f'<path d="{segments_path(segs, BOX)}" stroke="{colour}" stroke-width="{width}" '
            f'stroke-opacity="{n(opacity)}" fill="none"/>')


def medallion(kind, fill, ink, radius=30):
    out = [f'<circle cx="{CX}" cy="{CY}" r="{radius + 6}" fill="{ink}"/>',
           f'<circle cx="{CX}" cy="{CY}" r="{radius + 3}" fill="none" stroke="{fill}" stroke-width="1.5"/>',
           f'<circle cx="{CX}" cy="{CY}" r="{radius}" fill="{fill}"/>']
    if kind in PATHS:
        out.append(f'<path d="{PATHS[kind]}" fill="{ink}" transform="translate({CX},{CY}) '
                   f'scale({n(radius / 70)})"/>')
    elif kind == "crown":
        out.append(f'<path d="M-20,10L-24,-12L-10,-2L0,-18L10,-2L24,-12L20,10Z" fill="{ink}" '
                   f'transform="translate({CX},{CY})"/>')
    elif kind == "star":
        out.append(star(CX, CY, radius * 0.7, radius * 0.3, attrs=f'fill="{ink}"'))
    elif kind == "V":
        out.append(f'<text x="{CX}" y="{CY + 14}" {SLAB} font-size="40" text-anchor="middle" '
                   f'fill="{ink}">V</text>')
    elif kind == "moon":
        out.append(f'<circle cx="{CX - 3}" cy="{CY}" r="{radius * 0.62}" fill="{ink}"/>'
                   f'<circle cx="{CX + 6}" cy="{CY - 5}" r="{radius * 0.55}" fill="{fill}"/>')
    return "".join(out)


def corner_marks(shape, colour, scale=0.12):
    out = []
    for x, y, r in ((28, 28, 0), (168, 28, 0), (28, 248, 180), (168, 248, 180)):
        out.append(f'<path d="{PATHS[shape]}" fill="{colour}" transform="translate({x},{y}) '
                   f'rotate({r}) scale({n(scale)})"/>')
    return "".join(out)


def back_lattice():
    defs = linear("f", [(0, "#2E3679"), (1, "#171B45")])
    body = (frame("f", "#DBA23A") + lattice(18, "#F4CE73", 1, 0.45) + inner_border("#F4CE73")
            + corner_marks("S", "#F4CE73") + medallion("S", "#F4CE73", "#171B45"))
    return defs, body


def back_dots():
    defs = linear("f", [(0, "#B2223A"), (1, "#7A1226")]) + '<circle id="d" r="3.2" fill="#FFD6DC" fill-opacity="0.6"/>'
    dots = "".join(f'<use xlink:href="#d" x="{n(x)}" y="{n(y)}"/>' for x, y in grid(BOX, 14, 12, 5, True))
    rosette = "".join(f'<ellipse cx="{CX}" cy="{CY - 26}" rx="9" ry="24" fill="#FBEFF1" '
                      f'transform="rotate({a} {CX} {CY})"/>' for a in range(0, 360, 45))
    body = (frame("f", "#FBEFF1") + dots + inner_border("#FBEFF1", 2.5, 22, 4) + rosette
            + f'<circle cx="{CX}" cy="{CY}" r="16" fill="#B2223A"/>'
            + f'<path d="{PATHS["H"]}" fill="#FBEFF1" transform="translate({CX},{CY + 1}) scale(0.2)"/>')
    return defs, body


def back_frames():
    defs = linear("f", [(0, "#1F7A52"), (1, "#0F4A31")])
    rings = "".join(f'<rect x="{14 + k * 8}" y="{14 + k * 8}" width="{168 - k * 16}" '
                    f'height="{248 - k * 16}" rx="{max(2, 8 - k)}" fill="none" stroke="#E8D9A8" '
                    f'stroke-width="{1.6 if k % 2 else 0.8}" stroke-opacity="0.7"/>' for k in range(1, 9))
    body = frame("f", "#E8D9A8") + rings + medallion("C", "#E8D9A8", "#0F4A31", 28)
    return defs, body


def back_stars():
    defs = linear("f", [(0, "#5A2A8A"), (1, "#2A1150")])
    defs += f'<polygon id="st" points="{pts(star_points(0, 0, 7, 3))}" fill="#F4CE73"/>'
    items = []
    for i, (x, y) in enumerate(grid(BOX, 24, 24, 8, True)):
        if math.hypot(x - CX, y - CY) < 46:
            continue
        scale = (0.6, 1.0, 0.8)[i % 3]
        items.append(f'<use xlink:href="#st" transform="translate({n(x)},{n(y)}) scale({scale})"/>')
    body = (frame("f", "#F4CE73") + "".join(items) + inner_border("#F4CE73", 1, 18, 5, 0.8)
            + medallion("star", "#F4CE73", "#2A1150", 32))
    return defs, body


def back_chevrons():
    defs = linear("f", [(0, "#138A8A"), (1, "#0A4E5C")])
    paths = []
    for k in range(0, 24):
        y = 18 + k * 11
        points = [(14 + i * 12, y + (6 if i % 2 else 0)) for i in range(15)]
        if y + 6 > 262:
            break
        paths.append("M" + " L".join(f"{n(x)},{n(yy)}" for x, yy in points))
    body = (frame("f", "#F6F1E4")
            + f'<path d="{"".join(paths)}" fill="none" stroke="#9CE3DA" stroke-width="2" '
              f'stroke-opacity="0.55" stroke-linejoin="round"/>'
            + f'<rect x="52" y="96" width="92" height="84" rx="10" fill="#0A4E5C" stroke="#F6F1E4" '
              f'stroke-width="2"/>'
            + f'<path d="{PATHS["D"]}" fill="#F6F1E4" transform="translate({CX},{CY}) scale(0.7)"/>'
            + f'<path d="{PATHS["D"]}" fill="#138A8A" transform="translate({CX},{CY}) scale(0.42)"/>')
    return defs, body


def back_sunburst():
    defs = radial("f", [(0, "#3A2E14"), (1, "#0E0C08")], r=0.7)
    segs = []
    for k in range(48):
        x, y = polar(CX, CY, 400, k * 7.5)
        segs.append((CX, CY, x, y))
    body = (frame("f", "#DBA23A")
            + f'<path d="{segments_path(segs, BOX)}" stroke="#DBA23A" stroke-width="1.2" '
              f'stroke-opacity="0.6"/>'
            + inner_border("#DBA23A", 3, 20, 2) + inner_border("#DBA23A", 1, 25, 2)
            + "".join(f'<path d="M{x},{y}l8,0l-8,8Z" fill="#DBA23A" transform="rotate({r} {x} {y})"/>'
                      for x, y, r in ((25, 25, 0), (171, 25, 90), (171, 251, 180), (25, 251, 270)))
            + f'<polygon points="{pts([(CX, CY - 46), (CX + 32, CY), (CX, CY + 46), (CX - 32, CY)])}" '
              f'fill="#0E0C08" stroke="#DBA23A" stroke-width="3"/>'
            + f'<path d="{PATHS["S"]}" fill="#DBA23A" transform="translate({CX},{CY}) scale(0.36)"/>')
    return defs, body


def back_checks():
    defs = linear("f", [(0, "#D9682A"), (1, "#9A3D14")])
    defs += '<rect id="sq" x="-5" y="-5" width="10" height="10" fill="#FFE1C2" fill-opacity="0.35"/>'
    cells = []
    for j in range(24):
        for i in range(16):
            if (i + j) % 2 == 0:
                x, y = 19 + i * 10, 19 + j * 10
                if x + 5 <= 182 and y + 5 <= 262:
                    cells.append(f'<use xlink:href="#sq" x="{x}" y="{y}"/>')
    body = (frame("f", "#FFE1C2") + "".join(cells)
            + f'<circle cx="{CX}" cy="{CY}" r="42" fill="#9A3D14" stroke="#FFE1C2" stroke-width="3"/>'
            + "".join(f'<path d="{PATHS[s]}" fill="#FFE1C2" transform="translate({n(x)},{n(y)}) '
                      f'scale(0.2)"/>' for s, (x, y) in zip("SHCD", ((CX, CY - 18), (CX + 18, CY),
                                                                      (CX, CY + 18), (CX - 18, CY)))))
    return defs, body


def back_waves():
    defs = linear("f", [(0, "#2B6CC4"), (1, "#16306E")])
    paths = []
    for k in range(22):
        y0 = 22 + k * 11.5
        points = [(x, y0 + 3.5 * math.sin((x - 14) / 12 + k * 0.7)) for x in range(16, 181, 4)]
        if max(p[1] for p in points) > 259:
            break
        paths.append("M" + " L".join(f"{n(x)},{n(y)}" for x, y in points))
    body = (frame("f", "#CFE4FF")
            + f'<path d="{"".join(paths)}" fill="none" stroke="#CFE4FF" stroke-width="1.6" '
              f'stroke-opacity="0.5"/>'
            + f'<ellipse cx="{CX}" cy="{CY}" rx="44" ry="60" fill="#16306E" stroke="#CFE4FF" stroke-width="2.5"/>'
            + f'<ellipse cx="{CX}" cy="{CY}" rx="38" ry="54" fill="none" stroke="#CFE4FF" stroke-width="1"/>'
            + f'<path d="M{CX - 24},{CY + 8}q12,-10 24,0t24,0M{CX - 24},{CY + 18}q12,-10 24,0t24,0" '
              f'fill="none" stroke="#CFE4FF" stroke-width="3" stroke-linecap="round"/>'
            + star(CX, CY - 18, 12, 5, attrs='fill="#FBDD8A"'))
    return defs, body


def back_rings():
    defs = linear("f", [(0, "#8E1B1B"), (1, "#4A0A10")])
    defs += '<circle id="rg" r="12" fill="none" stroke="#F4CE73" stroke-width="1.2" stroke-opacity="0.55"/>'
    rings = "".join(f'<use xlink:href="#rg" x="{n(x)}" y="{n(y)}"/>' for x, y in grid(BOX, 16, 16, 12))
    body = (frame("f", "#F4CE73") + rings + inner_border("#F4CE73", 2, 20, 4)
            + f'<rect x="46" y="104" width="104" height="68" rx="34" fill="#4A0A10" stroke="#F4CE73" '
              f'stroke-width="2.5"/>' + medallion("crown", "#F4CE73", "#4A0A10", 26)
            + corner_marks("H", "#F4CE73", 0.1))
    return defs, body


def back_skyline():
    defs = linear("f", [(0, "#0D1024"), (0.7, "#33285A"), (1, "#4A3470")])
    blocks = []
    x = 14
    heights = [46, 70, 38, 92, 58, 80, 44, 66, 52, 84, 40]
    for i, h in enumerate(heights):
        w = 14 + (i * 7) % 10
        w = min(w, 182 - x)
        if w <= 0:
            break
        blocks.append(f'<rect x="{x}" y="{262 - h}" width="{w}" height="{h}" fill="#0A0C1C"/>')
        for wy in range(262 - h + 6, 258, 9):
            for wx in range(x + 3, x + w - 3, 6):
                if (wx * 7 + wy * 3) % 5 < 2:
                    blocks.append(f'<rect x="{wx}" y="{wy}" width="3" height="4" fill="#FBDD8A"/>')
        x += w
    stars = "".join(f'<circle cx="{n(x)}" cy="{n(y)}" r="0.9" fill="#F6F1E4"/>'
                    for i, (x, y) in enumerate(grid(BOX, 19, 17, 4, True)) if (i * 5) % 7 < 3 and y < 170)
    body = (frame("f", "#F4CE73") + stars + "".join(blocks)
            + medallion("moon", "#F4CE73", "#0D1024", 24))
    return defs, body


def back_suits():
    defs = linear("f", [(0, "#E24A8A"), (1, "#8A1850")])
    items = []
    for i, (x, y) in enumerate(grid(BOX, 22, 22, 9, True)):
        if abs(x - CX) < 40 and abs(y - CY) < 50:
            continue
        s = "HSDC"[i % 4]
        turn = 180 if y > CY else 0
        items.append(f'<path d="{PATHS[s]}" fill="#FFE3F0" fill-opacity="0.5" '
                     f'transform="translate({n(x)},{n(y)}) rotate({turn}) scale(0.12)"/>')
    body = (frame("f", "#FFE3F0") + "".join(items)
            + f'<rect x="58" y="88" width="80" height="100" rx="40" fill="#8A1850" stroke="#FFE3F0" '
              f'stroke-width="2.5"/>' + medallion("V", "#FFE3F0", "#8A1850", 28))
    return defs, body


def back_hexes():
    defs = linear("f", [(0, "#0E8A5E"), (1, "#064A36")])
    hexagon = [polar(0, 0, 8, a) for a in range(30, 390, 60)]
    defs += f'<polygon id="hx" points="{pts(hexagon)}" fill="none" stroke="#A6F0C8" stroke-width="1.1" stroke-opacity="0.6"/>'
    cells = "".join(f'<use xlink:href="#hx" x="{n(x)}" y="{n(y)}"/>'
                    for x, y in grid(BOX, 13.86, 12, 8, True))
    body = (frame("f", "#F6F1E4") + cells + inner_border("#F6F1E4", 2, 19, 4)
            + f'<polygon points="{pts([polar(CX, CY, 44, a) for a in range(30, 390, 60)])}" '
              f'fill="#064A36" stroke="#F6F1E4" stroke-width="3"/>'
            + f'<polygon points="{pts([polar(CX, CY, 37, a) for a in range(30, 390, 60)])}" '
              f'fill="none" stroke="#F4CE73" stroke-width="1.5"/>'
            + f'<path d="{PATHS["S"]}" fill="#F4CE73" transform="translate({CX},{CY}) scale(0.4)"/>')
    return defs, body


BACKS = [back_lattice, back_dots, back_frames, back_stars, back_chevrons, back_sunburst, back_checks,
         back_waves, back_rings, back_skyline, back_suits, back_hexes]


def build(root):
    sizes = []
    for i, make in enumerate(BACKS):
        defs, body = make()
        sizes.append(write(root, f"Cards/Backs/Back{i:02d}.svg", document(W, H, body, defs)))
    return sizes
