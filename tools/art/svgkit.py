"""Small helpers shared by the picture makers: number formatting, the document frame, shapes."""

import math
import os
import xml.etree.ElementTree as ElementTree

HEADER = ('<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
          'version="1.2" baseProfile="tiny" width="{w}" height="{h}" viewBox="0 0 {w} {h}">')

SLAB = 'font-family="Roboto Slab" font-weight="bold"'
CABIN = 'font-family="Cabin" font-weight="bold"'


def n(value):
    """A number as short, stable text (two decimals at most)."""
    text = f"{value:.2f}".rstrip("0").rstrip(".")
    return "0" if text in ("-0", "") else text


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def document(width, height, body, defs=""):
    parts = [HEADER.format(w=width, h=height)]
    if defs:
        parts.append(f"<defs>{defs}</defs>")
    parts.append(body)
    parts.append("</svg>\n")
    return "".join(parts)


def linear(gid, stops, x1=0, y1=0, x2=0, y2=1, units="objectBoundingBox"):
    """A linear gradient; stops are (offset, colour) or (offset, colour, opacity)."""
    return (f'<linearGradient id="{gid}" gradientUnits="{units}" x1="{n(x1)}" y1="{n(y1)}" '
            f'x2="{n(x2)}" y2="{n(y2)}">{_stops(stops)}</linearGradient>')


def radial(gid, stops, cx=0.5, cy=0.5, r=0.5, fx=None, fy=None, units="objectBoundingBox"):
    fx = cx if fx is None else fx
    fy = cy if fy is None else fy
    return (f'<radialGradient id="{gid}" gradientUnits="{units}" cx="{n(cx)}" cy="{n(cy)}" '
            f'r="{n(r)}" fx="{n(fx)}" fy="{n(fy)}">{_stops(stops)}</radialGradient>')


def _stops(stops):
    out = []
    for stop in stops:
        offset, colour = stop[0], stop[1]
        opacity = f' stop-opacity="{n(stop[2])}"' if len(stop) > 2 else ""
        out.append(f'<stop offset="{n(offset)}" stop-color="{colour}"{opacity}/>')
    return "".join(out)


def use(ref, x=None, y=None, scale=None, rotate=None, extra=""):
    """A <use> of a shape drawn around the origin, moved, scaled and turned."""
    transform = []
    if x is not None:
        transform.append(f"translate({n(x)},{n(y)})")
    if rotate:
        transform.append(f"rotate({n(rotate)})")
    if scale is not None:
        transform.append(f"scale({n(scale)})")
    t = f' transform="{" ".join(transform)}"' if transform else ""
    return f'<use xlink:href="#{ref}"{t}{extra}/>'


def star_points(cx, cy, outer, inner, count=5, turn=-90):
    points = []
    for i in range(count * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + i * 180 / count)
        points.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return points


def star(cx, cy, outer, inner=None, count=5, attrs=""):
    inner = outer * 0.42 if inner is None else inner
    return f'<polygon points="{pts(star_points(cx, cy, outer, inner, count))}" {attrs}/>'


def polar(cx, cy, radius, degrees):
    a = math.radians(degrees)
    return cx + radius * math.cos(a), cy + radius * math.sin(a)


def ring_path(cx, cy, outer, inner):
    """An annulus as one path, drawn with the even-odd rule."""
    return (f"M{n(cx - outer)},{n(cy)}a{n(outer)},{n(outer)} 0 1,0 {n(2 * outer)},0"
            f"a{n(outer)},{n(outer)} 0 1,0 {n(-2 * outer)},0Z"
            f"M{n(cx - inner)},{n(cy)}a{n(inner)},{n(inner)} 0 1,0 {n(2 * inner)},0"
            f"a{n(inner)},{n(inner)} 0 1,0 {n(-2 * inner)},0Z")


def write(root, relative, text):
    # A picture that is not well-formed XML would show as nothing in the game: stop here instead.
    ElementTree.fromstring(text)
    path = os.path.join(root, relative)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as out:
        out.write(text)
    return len(text)


def clip_segment(x1, y1, x2, y2, box):
    """The part of a segment inside box (left, top, right, bottom), or None."""
    left, top, right, bottom = box
    dx, dy = x2 - x1, y2 - y1
    t0, t1 = 0.0, 1.0
    for p, q in ((-dx, x1 - left), (dx, right - x1), (-dy, y1 - top), (dy, bottom - y1)):
        if p == 0:
            if q < 0:
                return None
            continue
        t = q / p
        if p < 0:
            t0 = max(t0, t)
        else:
            t1 = min(t1, t)
        if t0 > t1:
            return None
    return x1 + t0 * dx, y1 + t0 * dy, x1 + t1 * dx, y1 + t1 * dy


def segments_path(segments, box):
    out = []
    for seg in segments:
        c = clip_segment(*seg, box)
        if c and (abs(c[0] - c[2]) + abs(c[1] - c[3])) > 0.5:
            out.append(f"M{n(c[0])},{n(c[1])}L{n(c[2])},{n(c[3])}")
    return "".join(out)


def grid(box, step_x, step_y, margin=0, offset_rows=False):
    """Centres of a tiling whose items (of half-size margin) lie wholly inside box."""
    left, top, right, bottom = box
    cx, cy = (left + right) / 2, (top + bottom) / 2
    out = []
    rows = int((bottom - top) / step_y) + 2
    cols = int((right - left) / step_x) + 2
    for j in range(-rows, rows + 1):
        shift = step_x / 2 if offset_rows and j % 2 else 0
        for i in range(-cols, cols + 1):
            x, y = cx + i * step_x + shift, cy + j * step_y
            if left + margin <= x <= right - margin and top + margin <= y <= bottom - margin:
                out.append((x, y))
    return out


def sector(cx, cy, r1, r2, a1, a2):
    """A ring sector between radii r1 < r2 and angles a1 < a2 (degrees)."""
    large = 1 if a2 - a1 > 180 else 0
    p1, p2 = polar(cx, cy, r1, a1), polar(cx, cy, r2, a1)
    p3, p4 = polar(cx, cy, r2, a2), polar(cx, cy, r1, a2)
    return (f"M{n(p1[0])},{n(p1[1])}L{n(p2[0])},{n(p2[1])}A{n(r2)},{n(r2)} 0 {large},1 "
            f"{n(p3[0])},{n(p3[1])}L{n(p4[0])},{n(p4[1])}A{n(r1)},{n(r1)} 0 {large},0 "
            f"{n(p1[0])},{n(p1[1])}Z")
