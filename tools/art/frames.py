"""Rings around a portrait (320 x 320, the centre left open), the discs behind them, and name plates."""

from svgkit import document, linear, n, polar, pts, radial, ring_path, sector, star, star_points, write
from suits import PATHS

C = 160
INNER = 126  # just inside the portrait's own edge, so no gap shows


def gold(gid="gd"):
    return linear(gid, [(0, "#FFE9A6"), (0.5, "#F0C050"), (1, "#A86E1A")], 0, 0, 0, 1)


def silver(gid="sv"):
    return linear(gid, [(0, "#FFFFFF"), (0.5, "#C8CCD8"), (1, "#6E7486")], 0, 0, 0, 1)


def band(outer, fill, stroke="#000000", width=2, opacity=0.35):
    return (f'<path d="{ring_path(C, C, outer, INNER)}" fill="{fill}" fill-rule="evenodd" '
            f'stroke="{stroke}" stroke-width="{width}" stroke-opacity="{n(opacity)}"/>')


def around(element, radius, count, start=0):
    out = []
    for i in range(count):
        a = start + i * 360 / count
        x, y = polar(C, C, radius, a)
        out.append(f'<use xlink:href="#{element}" transform="translate({n(x)},{n(y)}) rotate({n(a + 90)})"/>')
    return "".join(out)


def gem(x, y, r, colour):
    return (f'<polygon points="{pts([(x, y - r), (x + r * 0.8, y), (x, y + r), (x - r * 0.8, y)])}" '
            f'fill="{colour}" stroke="#FFFFFF" stroke-width="1.5" stroke-opacity="0.7"/>'
            f'<polygon points="{pts([(x, y - r * 0.6), (x + r * 0.3, y), (x, y + r * 0.2), (x - r * 0.3, y)])}" '
            f'fill="#FFFFFF" fill-opacity="0.45"/>')


def frame_beads():
    defs = silver() + '<circle id="bd" r="5" fill="#F6F1E4" stroke="#6E7486" stroke-width="1"/>'
    return defs, band(146, "url(#sv)") + around("bd", 152, 36)


def frame_gems():
    defs = gold()
    body = band(148, "url(#gd)") + f'<circle cx="{C}" cy="{C}" r="137" fill="none" stroke="#8A5A14" stroke-width="2"/>'
    for a, colour in ((270, "#E0405A"), (0, "#3AA0F0"), (90, "#E0405A"), (180, "#3AA0F0")):
        x, y = polar(C, C, 137, a)
        body += gem(x, y, 14, colour)
    return defs, body


def frame_laurel():
    defs = gold() + ('<path id="lf" d="M0,-14C8,-8 8,8 0,14C-8,8 -8,-8 0,-14Z" fill="#4AA85A" '
                     'stroke="#1E5A2A" stroke-width="1.5"/>')
    leaves = []
    for side in (-1, 1):
        for i in range(11):
            a = 90 + side * (18 + i * 14)
            x, y = polar(C, C, 146, a)
            leaves.append(f'<use xlink:href="#lf" transform="translate({n(x)},{n(y)}) rotate({n(a + 90 + side * 35)})"/>')
    body = band(136, "url(#gd)") + "".join(leaves) + star(C, 290, 12, 5, attrs='fill="#F4CE73" stroke="#8A5A14"')
    return defs, body


def frame_stars():
    defs = linear("bl", [(0, "#6AA8FF"), (1, "#1E3A9A")], 0, 0, 0, 1)
    defs += f'<polygon id="st" points="{pts(star_points(0, 0, 12, 5))}" fill="#FBDD8A" stroke="#8A5A14" stroke-width="1"/>'
    return defs, band(144, "url(#bl)") + f'<circle cx="{C}" cy="{C}" r="136" fill="none" stroke="#DCE8FF" stroke-width="2"/>' \
        + around("st", 152, 12)


def frame_crown():
    defs = gold()
    crown = ('<path d="M120,38L114,4L136,20L160,2L184,20L206,4L200,38Z" fill="url(#gd)" stroke="#8A5A14" '
             'stroke-width="2"/>')
    body = (band(150, "#6A1A3A") + f'<path d="{ring_path(C, C, 150, 140)}" fill="url(#gd)" fill-rule="evenodd"/>'
            + f'<path d="{ring_path(C, C, 132, INNER)}" fill="url(#gd)" fill-rule="evenodd"/>'
            + crown + gem(160, 28, 7, "#E0405A") + gem(C, 306, 10, "#E0405A"))
    for a in range(0, 360, 30):
        if a in (270,):
            continue
        x, y = polar(C, C, 145, a)
        body += f'<circle cx="{n(x)}" cy="{n(y)}" r="3.5" fill="#FFF3C4"/>'
    return defs, body


def frame_neon():
    body = ""
    for r, colour in ((150, "#FF3DA8"), (134, "#27E5FF")):
        for width, opacity in ((18, 0.15), (10, 0.3), (4, 1)):
            body += (f'<circle cx="{C}" cy="{C}" r="{r}" fill="none" stroke="{colour}" stroke-width="{width}" '
                     f'stroke-opacity="{n(opacity)}"/>')
    for a in (45, 135, 225, 315):
        x, y = polar(C, C, 150, a)
        body += star(x, y, 10, 3, 4, attrs='fill="#FFFFFF"')
    return "", body


def frame_suits():
    defs = silver()
    body = band(144, "#1B1B26") + f'<circle cx="{C}" cy="{C}" r="142" fill="none" stroke="url(#sv)" stroke-width="4"/>'
    for suit, a in zip("SHCD", (270, 0, 90, 180)):
        x, y = polar(C, C, 140, a)
        colour = "#C8283C" if suit in "HD" else "#F6F1E4"
        body += (f'<circle cx="{n(x)}" cy="{n(y)}" r="18" fill="#1B1B26" stroke="url(#sv)" stroke-width="3"/>'
                 f'<path d="{PATHS[suit]}" fill="{colour}" transform="translate({n(x)},{n(y)}) scale(0.22)"/>')
    return defs, body


def frame_facets():
    body = ""
    for i in range(24):
        colour = "#BFE8FF" if i % 2 else "#7AB8E8"
        body += f'<path d="{sector(C, C, INNER, 148, i * 15, i * 15 + 15)}" fill="{colour}" stroke="#FFFFFF" stroke-width="1"/>'
    body += gem(C, 296, 20, "#BFE8FF") + gem(C, 24, 12, "#E8F6FF")
    return "", body


FRAMES = [frame_beads, frame_gems, frame_laurel, frame_stars, frame_crown, frame_neon, frame_suits, frame_facets]
DISCS = [("#5A6280", "#2A2E48"), ("#C8863A", "#5A3410"), ("#4A9A5A", "#1A4A22"), ("#3A62D0", "#101E5A"),
         ("#9A2A5A", "#3A0A20"), ("#2A1A5A", "#0A0620"), ("#3A3A4A", "#101018"), ("#8ACDF0", "#2A5A8A")]


def disc(i):
    centre, edge = DISCS[i]
    defs = radial("dc", [(0, centre), (1, edge)], 0.5, 0.4, 0.6)
    body = f'<circle cx="{C}" cy="{C}" r="134" fill="url(#dc)"/>'
    # A faint ornament of its own behind each portrait.
    body += "".join(f'<path d="{sector(C, C, 40, 132, a, a + 7.5)}" fill="#FFFFFF" fill-opacity="0.05"/>'
                    for a in range(i * 5, 360 + i * 5, 15))
    return document(320, 320, body, defs)


def plate_shape(kind):
    if kind == "ribbon":
        return ("M40,20H360L392,45L360,70H40L8,45Z")
    if kind == "tag":
        return "M30,10H370L392,45L370,80H30L8,45Z"
    return "M30,8H370Q392,8 392,30V60Q392,82 370,82H30Q8,82 8,60V30Q8,8 30,8Z"


PLATES = [
    # fill stops, border, kind
    (("#333A70", "#232850"), "#4A5290", "round"),
    (("#FBDD8A", "#DBA23A"), "#8A5A14", "round"),
    (("#D2425A", "#8A1A2A"), "#F4CE73", "ribbon"),
    (("#8A5A32", "#4A2A14"), "#C89A60", "round"),
    (("#10102A", "#06061A"), "#27E5FF", "tag"),
    (("#5A2A8A", "#2A1150"), "#F4CE73", "tag"),
]


def nameplate(i):
    (top, bottom), border, kind = PLATES[i]
    defs = linear("pl", [(0, top), (1, bottom)], 0, 0, 0, 1)
    shape = plate_shape(kind)
    body = f'<path d="{shape}" fill="#000000" fill-opacity="0.3" transform="translate(0,4)"/>'
    body += f'<path d="{shape}" fill="url(#pl)" stroke="{border}" stroke-width="4" stroke-linejoin="round"/>'
    if i == 3:
        body += "".join(f'<circle cx="{x}" cy="45" r="6" fill="#C89A60" stroke="#4A2A14" stroke-width="1.5"/>'
                        f'<path d="M{x - 4},45H{x + 4}" stroke="#4A2A14" stroke-width="2"/>' for x in (28, 372))
    elif i == 2:
        body += ('<path d="M40,20L14,14L26,45L14,76L40,70ZM360,20L386,14L374,45L386,76L360,70Z" fill="#8A1A2A" '
                 'fill-opacity="0.6"/>')
        body += '<path d="M48,26H352M48,64H352" stroke="#F4CE73" stroke-width="2" stroke-dasharray="6,5"/>'
    elif i == 4:
        body += f'<path d="{shape}" fill="none" stroke="#FF3DA8" stroke-width="12" stroke-opacity="0.15" transform="translate(200,45) scale(0.94) translate(-200,-45)"/>'
        body += f'<path d="{shape}" fill="none" stroke="#FF3DA8" stroke-width="2.5" transform="translate(200,45) scale(0.94) translate(-200,-45)"/>'
    elif i == 5:
        for x in (40, 360):
            body += star(x, 45, 12, 5, attrs='fill="#F4CE73"')
        body += '<path d="M60,16H340M60,74H340" stroke="#F4CE73" stroke-width="2"/>'
    elif i == 1:
        body += '<path d="M30,14H370" stroke="#FFF6D0" stroke-width="3" stroke-opacity="0.7" stroke-linecap="round"/>'
        for x in (26, 374):
            body += f'<path d="{PATHS["S"]}" fill="#8A5A14" transform="translate({x},45) scale(0.16)"/>'
    return document(400, 90, body, defs)


def build(root):
    sizes = []
    for i, make in enumerate(FRAMES):
        defs, body = make()
        sizes.append(write(root, f"Frames/Frame{i:02d}.svg", document(320, 320, body, defs)))
        sizes.append(write(root, f"Frames/FrameBackground{i:02d}.svg", disc(i)))
    for i in range(len(PLATES)):
        sizes.append(write(root, f"Nameplates/Nameplate{i:02d}.svg", nameplate(i)))
    return sizes
