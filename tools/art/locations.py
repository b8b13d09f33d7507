"""The five venues' skylines, 1080 x 1920, each at dusk (A) and at night (B)."""

import random

from room import H, W, skyline_layer, stars
from svgkit import document, linear, n, polar, radial, write

BASE = 1480  # where the buildings stand; below it lies water or street


def water(top, bottom, colour_top, colour_bottom, glints, rng):
    defs = linear("wt", [(0, colour_top), (1, colour_bottom)], 0, 0, 0, 1)
    body = f'<rect y="{BASE}" width="{W}" height="{H - BASE}" fill="url(#wt)"/>'
    for _ in range(60):
        x, y = rng.uniform(0, W), rng.uniform(BASE + 10, H - 20)
        w = min(rng.uniform(20, 90), W - x)
        body += (f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="3" rx="1.5" fill="{rng.choice(glints)}" '
                 f'fill-opacity="{n(rng.uniform(0.2, 0.6))}"/>')
    return defs, body


def lighthouse(x, base):
    return (f'<path d="M{x - 26},{base}L{x - 16},{base - 260}H{x + 16}L{x + 26},{base}Z" fill="#E8E2D8"/>'
            f'<path d="M{x - 22},{base - 80}H{x + 22}L{x + 21},{base - 120}H{x - 21}ZM{x - 19},{base - 170}H{x + 19}'
            f'L{x + 18},{base - 210}H{x - 18}Z" fill="#C8283C"/>'
            f'<rect x="{x - 20}" y="{base - 290}" width="40" height="30" fill="#FBDD8A"/>'
            f'<path d="M{x - 24},{base - 290}H{x + 24}L{x},{base - 320}Z" fill="#2A1E2A"/>'
            f'<path d="M{x},{base - 275}L{W},{base - 300}L{W},{base - 250}Z" fill="#FBDD8A" fill-opacity="0.15"/>')


def boat(x, y):
    return (f'<path d="M{x - 50},{y}H{x + 50}L{x + 36},{y + 18}H{x - 36}Z" fill="#1A1420"/>'
            f'<path d="M{x},{y - 4}V{y - 110}L{x + 46},{y - 8}Z" fill="#F6F1E4" fill-opacity="0.85"/>')


def mesas(colour):
    return (f'<path d="M0,1120L100,1110L140,960L360,944L400,1110L560,1124L600,1010L760,1000L800,1110L1080,1100'
            f'V{BASE}H0Z" fill="{colour}"/>')


def palm(x, base, colour):
    out = f'<path d="M{x},{base}Q{x + 10},{base - 120} {x + 24},{base - 230}" stroke="{colour}" stroke-width="10" fill="none"/>'
    for a in (-160, -120, -70, -30, 10):
        ex, ey = polar(x + 24, base - 230, 80, a)
        out += f'<path d="M{x + 24},{base - 230}Q{n((x + 24 + ex) / 2)},{n(min(ey, base - 230) - 30)} {n(ex)},{n(ey)}" stroke="{colour}" stroke-width="8" fill="none"/>'
    return out


def bridge(colour, cable):
    out = []
    for tx in (300, 780):
        out.append(f'<path d="M{tx - 18},{BASE + 40}V1060H{tx + 18}V{BASE + 40}Z" fill="{colour}"/>'
                   f'<path d="M{tx - 18},1160H{tx + 18}M{tx - 18},1260H{tx + 18}" stroke="#000000" stroke-opacity="0.3" stroke-width="8"/>')
    out.append(f'<rect x="0" y="1380" width="{W}" height="22" fill="{colour}"/>')
    out.append(f'<path d="M0,1320Q150,1380 300,1070Q540,1390 780,1070Q930,1380 1080,1320" fill="none" stroke="{cable}" stroke-width="6"/>')
    for x in range(0, W, 30):
        y_cable = _cable_y(x)
        if y_cable < 1380:
            out.append(f'<path d="M{x},{n(y_cable)}V1380" stroke="{cable}" stroke-width="1.5" stroke-opacity="0.7"/>')
    return "".join(out)


def _cable_y(x):
    """Height of the main cable over x, following the three spans of the bridge."""
    def quad(p0, p1, p2, t):
        return (1 - t) ** 2 * p0 + 2 * (1 - t) * t * p1 + t * t * p2
    spans = ((0, 1320, 150, 1380, 300, 1070), (300, 1070, 540, 1390, 780, 1070), (780, 1070, 930, 1380, 1080, 1320))
    for x0, y0, x1, y1, x2, y2 in spans:
        if x0 <= x <= x2:
            lo, hi = 0.0, 1.0
            for _ in range(30):
                mid = (lo + hi) / 2
                if quad(x0, x1, x2, mid) < x:
                    lo = mid
                else:
                    hi = mid
            return quad(y0, y1, y2, lo)
    return 2000


def spire_tower(x, w, top, colour, light):
    return (f'<path d="M{x},{BASE}V{top + 120}H{x + w * 0.1}V{top + 70}H{x + w * 0.22}V{top + 30}H{x + w * 0.36}'
            f'L{x + w / 2},{top - 120}L{x + w * 0.64},{top + 30}H{x + w * 0.78}V{top + 70}H{x + w * 0.9}V{top + 120}H{x + w}V{BASE}Z" fill="{colour}"/>'
            f'<path d="M{x + w * 0.42},{top}L{x + w / 2},{top - 80}L{x + w * 0.58},{top}Z" fill="{light}" fill-opacity="0.6"/>')


def chicago_towers(colour, light):
    """The lakefront's two tallest: a black tower of stepped bundles and a tapering one, both with twin masts."""
    out = [f'<path d="M160,{BASE}V760H200V700H250V640H300V700H330V{BASE}Z" fill="{colour}"/>',
           f'<rect x="218" y="520" width="8" height="120" fill="{colour}"/><rect x="268" y="540" width="8" height="100" fill="{colour}"/>',
           f'<path d="M760,{BASE}L790,820H900L930,{BASE}Z" fill="{colour}"/>',
           f'<rect x="812" y="690" width="7" height="130" fill="{colour}"/><rect x="870" y="700" width="7" height="120" fill="{colour}"/>']
    # The X-bracing of the tapering tower.
    for k in range(5):
        y0 = 840 + k * 120
        out.append(f'<path d="M{792 - k * 4},{y0}L{928 - k * 0},{y0 + 120}M{908 + k * 4},{y0}L{770 - k * 0},{y0 + 120}" '
                   f'stroke="{light}" stroke-opacity="0.25" stroke-width="4"/>')
    out.append(f'<circle cx="218" cy="520" r="5" fill="#FF5A5A"/><circle cx="876" cy="700" r="5" fill="#FF5A5A"/>')
    windows = []
    for y in range(780, BASE - 20, 34):
        for x in range(170, 322, 22):
            if (x * 3 + y) % 7 < 3 and (y > 720 or 200 <= x <= 250):
                windows.append(f"M{x},{y}h10v16h-10Z")
    for y in range(860, BASE - 20, 34):
        inset = (BASE - y) * 30 / (BASE - 820)
        for x in range(int(792 + inset), int(922 - inset), 22):
            if (x + y * 5) % 7 < 3:
                windows.append(f"M{x},{y}h10v16h-10Z")
    out.append(f'<path d="{"".join(windows)}" fill="{light}" fill-opacity="0.7"/>')
    return "".join(out)


def ferris_wheel(cx, cy, r, colour, lights):
    out = [f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="none" stroke="{colour}" stroke-width="6"/>']
    for a in range(0, 360, 20):
        x, y = polar(cx, cy, r, a)
        out.append(f'<path d="M{cx},{cy}L{n(x)},{n(y)}" stroke="{colour}" stroke-width="2"/>'
                   f'<circle cx="{n(x)}" cy="{n(y)}" r="6" fill="{lights}"/>')
    out.append(f'<path d="M{cx - 50},{BASE + 30}L{cx},{cy}L{cx + 50},{BASE + 30}" stroke="{colour}" stroke-width="8" fill="none"/>')
    out.append(f'<rect x="{cx - 240}" y="{BASE + 20}" width="400" height="24" fill="{colour}"/>')
    return "".join(out)


# Sky (top, middle, bottom) at dusk and night, the far and near building colours, windows, water.
CITIES = [
    {"dusk": ("#2A3A6A", "#E0806A", "#F8C07A"), "night": ("#06121E", "#0E2A3A", "#1E4A5A"),
     "far": "#3A4A6A", "near": "#1A2030", "win": ["#FBDD8A", "#FFE9B0"], "water": ("#1E4A5A", "#0A1A24"),
     "low": (1250, 1380), "feature": "harbour"},
    {"dusk": ("#3A1A4A", "#C8504A", "#F8A04A"), "night": ("#12081E", "#2A0E2E", "#5A1E3A"),
     "far": "#6A2A3A", "near": "#2A1020", "win": ["#FF6AB8", "#FBDD8A", "#6AE0FF"], "water": None,
     "low": (1100, 1350), "feature": "desert"},
    {"dusk": ("#2A2A5A", "#B0608A", "#F0A0A0"), "night": ("#0A0A24", "#1E1640", "#3A2A5A"),
     "far": "#5A4A7A", "near": "#221A3A", "win": ["#FBDD8A", "#FFD0A0"], "water": ("#3A2A5A", "#0E0A20"),
     "low": (1150, 1380), "feature": "bridge"},
    {"dusk": ("#1A2450", "#6A5AA0", "#E0A0C0"), "night": ("#050818", "#101838", "#28305A"),
     "far": "#3A4270", "near": "#141A34", "win": ["#FBDD8A", "#F6F1E4", "#F4B860"], "water": ("#1A2040", "#06081A"),
     "low": (900, 1300), "feature": "spires"},
    {"dusk": ("#101A40", "#4A4A8A", "#E07A5A"), "night": ("#040818", "#0A1430", "#1A2A50"),
     "far": "#2A3460", "near": "#0C1226", "win": ["#FBDD8A", "#F6F1E4", "#8AD0FF"], "water": ("#14284A", "#040A18"),
     "low": (950, 1320), "feature": "lakefront"},
]


def city(index, night):
    look = CITIES[index]
    rng = random.Random(4000 + index * 10 + night)
    top, middle, bottom = look["night" if night else "dusk"]
    defs = linear("sk", [(0, top), (0.6, middle), (1, bottom)], 0, 0, 0, 1)
    body = f'<rect width="{W}" height="{H}" fill="url(#sk)"/>'
    if night:
        body += stars(rng, 90, 1000)
        body += f'<circle cx="820" cy="300" r="70" fill="#F6F1E4" fill-opacity="0.9"/>'
    else:
        defs += radial("sun", [(0, "#FFF0C0", 0.9), (1, "#FFC07A", 0)], 0.5, 0.5, 0.5)
        body += f'<circle cx="540" cy="{BASE - 200}" r="420" fill="url(#sun)"/><circle cx="540" cy="{BASE - 160}" r="110" fill="#FFE0A0" fill-opacity="0.9"/>'
    lit = 0.3 if night else 0.08
    low, high = look["low"]
    feature = look["feature"]
    if feature == "desert":
        body += mesas("#8A3A4A" if not night else "#3A1430")
    body += skyline_layer(rng, BASE, low - 100, high - 80, look["far"], look["win"], lit * 0.6, (70, 170))
    if feature == "spires":
        body += spire_tower(180, 130, 640, look["near"], look["win"][0]) + spire_tower(700, 110, 720, look["near"], look["win"][1])
    if feature == "lakefront":
        body += chicago_towers(look["near"], look["win"][2])
    body += skyline_layer(rng, BASE, low, high, look["near"], look["win"], lit, (60, 150))
    if feature == "bridge":
        body += bridge("#C8402A" if not night else "#8A2A22", "#E0704A" if not night else "#F4B860")
    if look["water"]:
        wdefs, wbody = water(BASE, H, look["water"][0], look["water"][1], look["win"], rng)
        defs += wdefs
        body += wbody
    else:
        body += f'<rect y="{BASE}" width="{W}" height="{H - BASE}" fill="{look["near"]}"/>'
        body += "".join(f'<rect x="{x}" y="1660" width="60" height="8" fill="#FBDD8A" fill-opacity="0.5"/>' for x in range(20, W, 120))
    if feature == "harbour":
        body += lighthouse(930, BASE + 10) + boat(300, 1640)
    if feature == "desert":
        body += palm(80, BASE + 40, "#1A0A14") + palm(960, BASE + 40, "#1A0A14")
    if feature == "lakefront":
        body += ferris_wheel(620, BASE - 120, 130, "#0C1226", "#FF8AB0" if night else "#F6F1E4")
    return document(W, H, body, defs)


def build(root):
    sizes = []
    for i in range(len(CITIES)):
        sizes.append(write(root, f"Locations/Location{i}BackgroundA.svg", city(i, night=False)))
        sizes.append(write(root, f"Locations/Location{i}BackgroundB.svg", city(i, night=True)))
    return sizes
