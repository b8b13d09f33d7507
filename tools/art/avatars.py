"""Round portraits of the players, 256 x 256: 23 ordinary people, six VIPs and the guest."""

from svgkit import document, n, polar, radial, star, write

C, R = 128, 124
SKIN = ["#F7D7C0", "#EFC19C", "#DCA47A", "#BF8056", "#955E3C", "#6E4429", "#4E2F1E"]
HAIR = {"black": "#1E1A1C", "dark": "#3A2418", "brown": "#6E4426", "auburn": "#8E3A1C",
        "blond": "#D9B264", "grey": "#A9A9AE", "white": "#ECEBE6", "red": "#B8461E",
        "blue": "#3A62D0", "pink": "#E0609E"}

# skin, hair style, hair colour, clothes, clothes colour, background, and extras:
# g glasses (round/square/shades), h hat, f facial hair, o old, e earrings, l lipstick, c cheeks
PEOPLE = [
    (2, "short", "dark", "tee", "#3E7BD6", "#2D8A8A", {"c": 1}),
    (0, "long", "blond", "scoop", "#D2425A", "#6A4AB0", {"l": 1, "e": "#F4CE73"}),
    (5, "crop", "black", "suit", "#2A2E48", "#C8863A", {"f": "beard"}),
    (1, "bob", "auburn", "turtle", "#2E9E6A", "#3A4A9A", {"g": "round", "l": 1}),
    (3, "bald", "grey", "collar", "#E8E2D0", "#9A3A4A", {"o": 1, "g": "square", "f": "moustache"}),
    (4, "afro", "black", "tee", "#F2A23A", "#3C6ABA", {"e": "#F4CE73", "l": 1}),
    (0, "sidepart", "brown", "hoodie", "#6A6E80", "#D0785A", {}),
    (6, "crop", "black", "tee", "#D8D8E0", "#7A3A9A", {"h": "cap", "hc": "#C8283C"}),
    (2, "bun", "dark", "scoop", "#3AA0A0", "#D49A3A", {"e": "#E8E8F0", "c": 1}),
    (1, "short", "red", "sweater", "#7A5AB8", "#3A8A5A", {"f": "stubble", "c": 1}),
    (3, "long", "black", "collar", "#F6F1E4", "#C84A6A", {"l": 1}),
    (0, "bald", "white", "suit", "#4A3A2A", "#5A7AA8", {"o": 1, "f": "beard", "g": "round"}),
    (5, "ponytail", "dark", "turtle", "#C8283C", "#3A9AA8", {"e": "#F4CE73"}),
    (4, "short", "black", "suit", "#233050", "#E0B040", {"h": "fedora", "hc": "#2A2030"}),
    (1, "curly", "blond", "tee", "#5AB868", "#8A5AC8", {"c": 1}),
    (2, "mohawk", "blue", "hoodie", "#1E1E28", "#E06A3A", {"e": "#C0C8D8"}),
    (6, "bob", "grey", "scoop", "#8A4AA8", "#4A8A6A", {"o": 1, "g": "square", "e": "#F4CE73"}),
    (3, "crop", "dark", "collar", "#3A6AD0", "#D8A03A", {"h": "beanie", "hc": "#2E9E6A"}),
    (0, "spiky", "pink", "tee", "#1E1E28", "#3AB0C8", {"g": "shades"}),
    (5, "long", "auburn", "sweater", "#E8C070", "#5A4AA0", {"l": 1, "c": 1}),
    (1, "bald", "grey", "collar", "#7A8A5A", "#B04A3A", {"h": "cowboy", "hc": "#8A5A2A", "o": 1,
                                                         "f": "moustache"}),
    (4, "bun", "grey", "turtle", "#5A3A7A", "#3A8AC0", {"o": 1, "g": "round", "e": "#E8E8F0"}),
    (2, "sidepart", "black", "suit", "#3A4A6A", "#2E9E8A", {"g": "square", "f": "goatee"}),
]
# The VIPs: same fields, with v: crown / fur / jewels.
VIPS = [
    (1, "short", "dark", "suit", "#1A1430", "#4A2A7A", {"v": ("crown", "fur"), "f": "beard"}),
    (0, "long", "blond", "scoop", "#6A1A3A", "#7A1A3A", {"v": ("jewels", "tiara"), "l": 1,
                                                        "e": "#5FD3F0"}),
    (5, "crop", "black", "suit", "#101018", "#1A3A5A", {"v": ("fur", "chain"), "g": "shades"}),
    (3, "bob", "black", "scoop", "#1A5A4A", "#0E4A3A", {"v": ("jewels", "crown"), "l": 1,
                                                        "e": "#E0405A"}),
    (2, "bald", "grey", "suit", "#3A1A1A", "#5A1A1A", {"v": ("crown", "chain"), "o": 1,
                                                       "f": "moustache"}),
    (6, "afro", "black", "scoop", "#F4CE73", "#3A2060", {"v": ("fur", "jewels"), "l": 1,
                                                         "e": "#F4CE73"}),
]

BODY = "M45,221C52,182 86,172 128,170C170,172 204,182 211,221A124,124 0 0,1 45,221Z"


def back_hair(style, colour):
    shapes = {
        "long": "M78,118C72,56 184,56 178,118C182,150 190,180 196,208C160,224 96,224 60,208C66,180 74,150 78,118Z",
        "bob": "M76,118C70,58 186,58 180,118L184,166C160,176 96,176 72,166Z",
        "afro": "M128,26C190,26 206,76 200,118C196,150 182,160 170,160L86,160C74,160 60,150 56,118C50,76 66,26 128,26Z",
        "ponytail": "M170,96C196,100 204,140 196,176C190,160 182,140 170,128Z",
        "bun": "M106,48a22,22 0 1,1 44,0a22,22 0 1,1 -44,0Z",
    }
    return f'<path d="{shapes[style]}" fill="{colour}"/>' if style in shapes else ""


def front_hair(style, colour):
    fill = f'fill="{colour}"'
    shapes = {
        "short": "M82,116C76,68 102,56 128,56C156,56 182,68 174,116C170,98 162,88 152,84C132,92 108,90 96,86C88,94 84,104 82,116Z",
        "crop": "M84,104C84,70 104,62 128,62C152,62 172,70 172,104C166,90 150,80 128,80C106,80 90,90 84,104Z",
        "sidepart": "M82,118C74,66 104,54 132,56C160,58 182,72 174,118C170,96 164,84 156,80C136,84 110,78 98,92C90,98 86,106 82,118Z",
        "long": "M80,124C74,66 104,56 128,56C154,56 182,66 176,124C170,96 156,80 138,74C124,90 100,96 80,124Z",
        "bob": "M78,120C72,64 104,56 128,56C152,56 184,64 178,120C172,100 166,86 156,84L100,84C90,86 84,100 78,120Z",
        "bun": "M82,110C80,70 104,62 128,62C152,62 176,70 174,110C166,88 148,80 128,80C108,80 90,88 82,110Z",
        "ponytail": "M82,112C80,68 104,60 128,60C152,60 176,68 174,112C166,90 150,80 128,80C106,80 90,90 82,112Z",
        "afro": "M84,110C86,76 104,68 128,68C152,68 170,76 172,110C164,92 148,86 128,86C108,86 92,92 84,110Z",
        "mohawk": "M116,88L112,30L144,30L140,88Z",
        "spiky": "M82,112L80,76L94,82L96,56L110,70L120,48L132,66L146,50L152,70L166,60L164,84L176,80L174,112C166,94 150,86 128,86C106,86 90,94 82,112Z",
        "bald": "M80,126C80,110 84,102 88,98L90,126ZM176,126C176,110 172,102 168,98L166,126Z",
    }
    out = ""
    if style == "curly":
        for x, y, r in ((92, 86, 16), (108, 70, 17), (128, 64, 18), (148, 70, 17), (164, 86, 16),
                        (84, 104, 12), (172, 104, 12)):
            out += f'<circle cx="{x}" cy="{y}" r="{r}" {fill}/>'
        return out
    if style in shapes:
        out = f'<path d="{shapes[style]}" {fill}/>'
    return out


def face(skin, params):
    ink = "#2A1E22"
    old = params.get("o")
    out = [f'<rect x="110" y="140" width="36" height="40" fill="{skin}"/>',
           f'<rect x="110" y="150" width="36" height="8" fill="#000000" fill-opacity="0.12"/>',
           f'<ellipse cx="84" cy="122" rx="10" ry="13" fill="{skin}"/><ellipse cx="172" cy="122" rx="10" '
           f'ry="13" fill="{skin}"/>',
           f'<ellipse cx="128" cy="116" rx="45" ry="52" fill="{skin}"/>']
    # Eyes with a catch-light; brows.
    for x in (110, 146):
        out.append(f'<ellipse cx="{x}" cy="118" rx="5" ry="6" fill="{ink}"/><circle cx="{x + 1.6}" '
                   f'cy="116" r="1.7" fill="#FFFFFF"/>')
    brow_lift = 2 if params.get("l") else 0
    out.append(f'<path d="M99,{104 - brow_lift}Q110,{97 - brow_lift} 120,{103 - brow_lift}M136,{103 - brow_lift}Q146,{97 - brow_lift} 157,{104 - brow_lift}" '
               f'fill="none" stroke="{ink}" stroke-width="3.5" stroke-linecap="round" stroke-opacity="0.85"/>')
    out.append(f'<path d="M128,122Q122,138 127,140Q131,141 134,138" fill="none" stroke="#000000" '
               f'stroke-opacity="0.22" stroke-width="3" stroke-linecap="round"/>')
    if params.get("c"):
        out.append('<circle cx="100" cy="138" r="8" fill="#F07A7A" fill-opacity="0.3"/><circle cx="156" '
                   'cy="138" r="8" fill="#F07A7A" fill-opacity="0.3"/>')
    lips = "#B8404A" if params.get("l") else "#9A3A36"
    out.append(f'<path d="M110,146Q128,164 146,146Q128,154 110,146Z" fill="{lips}"/>'
               f'<path d="M114,148Q128,154 142,148L140,151Q128,156 116,151Z" fill="#FFFFFF"/>')
    if old:
        out.append('<path d="M94,134Q98,142 104,146M162,134Q158,142 152,146M100,94Q110,90 120,92M136,92Q146,90 156,94" '
                   'fill="none" stroke="#000000" stroke-opacity="0.18" stroke-width="2" stroke-linecap="round"/>')
    return "".join(out)


def facial_hair(kind, colour):
    shapes = {
        "beard": f'<path d="M84,120C84,150 98,176 128,178C158,176 172,150 172,120C166,136 160,142 150,140'
                 f'C140,138 116,138 106,140C96,142 90,136 84,120ZM112,148Q128,158 144,148Q128,154 112,148Z" '
                 f'fill="{colour}" fill-rule="evenodd"/>',
        "moustache": f'<path d="M106,144C112,134 124,136 128,140C132,136 144,134 150,144C142,142 134,144 128,146'
                     f'C122,144 114,142 106,144Z" fill="{colour}"/>',
        "stubble": f'<path d="M86,128C88,156 104,172 128,174C152,172 168,156 170,128C162,150 146,160 128,160'
                   f'C110,160 94,150 86,128Z" fill="{colour}" fill-opacity="0.3"/>',
        "goatee": f'<path d="M116,158Q128,164 140,158L138,172Q128,180 118,172Z" fill="{colour}"/>'
                  f'<path d="M110,143Q128,134 146,143Q128,139 110,143Z" fill="{colour}"/>',
    }
    return shapes.get(kind, "")


def glasses(kind):
    if kind == "round":
        return ('<g fill="none" stroke="#2A2A34" stroke-width="3.5"><circle cx="110" cy="118" r="14"/>'
                '<circle cx="146" cy="118" r="14"/><path d="M124,118Q128,114 132,118M96,116L84,112M160,116L172,112"/></g>')
    if kind == "square":
        return ('<g fill="#FFFFFF" fill-opacity="0.15" stroke="#5A2A1A" stroke-width="4">'
                '<rect x="94" y="106" width="30" height="22" rx="5"/><rect x="132" y="106" width="30" height="22" rx="5"/>'
                '<path d="M124,114L132,114M94,112L84,110M162,112L172,110" fill="none"/></g>')
    if kind == "shades":
        return ('<path d="M90,108H166V118C166,132 150,134 142,126L136,116H120L114,126C106,134 90,132 90,118Z" '
                'fill="#15151C"/><path d="M98,112L108,112" stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="3"/>')
    return ""


def hat(kind, colour):
    if kind == "cap":
        return (f'<path d="M80,100C80,60 104,50 128,50C152,50 176,60 176,100Z" fill="{colour}"/>'
                f'<path d="M128,96C150,92 186,94 200,104C186,108 150,106 128,104Z" fill="{colour}"/>'
                f'<path d="M80,100H176" stroke="#000000" stroke-opacity="0.25" stroke-width="3"/>'
                f'<circle cx="128" cy="52" r="4" fill="#000000" fill-opacity="0.25"/>')
    if kind == "fedora":
        return (f'<ellipse cx="128" cy="82" rx="74" ry="14" fill="{colour}"/>'
                f'<path d="M88,84C88,40 100,30 128,36C156,30 168,40 168,84Z" fill="{colour}"/>'
                f'<rect x="88" y="68" width="80" height="12" fill="#C8283C"/>'
                f'<path d="M112,40Q128,50 144,40" fill="none" stroke="#000000" stroke-opacity="0.3" stroke-width="3"/>')
    if kind == "beanie":
        return (f'<path d="M80,100C78,54 104,42 128,42C152,42 178,54 176,100Z" fill="{colour}"/>'
                f'<rect x="78" y="88" width="100" height="18" rx="6" fill="{colour}"/>'
                f'<path d="M84,97H172" stroke="#000000" stroke-opacity="0.2" stroke-width="8" stroke-dasharray="4,6"/>'
                f'<circle cx="128" cy="40" r="10" fill="#F6F1E4"/>')
    if kind == "cowboy":
        return (f'<path d="M36,90C60,100 196,100 220,90C212,104 190,110 128,110C66,110 44,104 36,90Z" fill="{colour}"/>'
                f'<path d="M86,96C84,50 100,36 116,44Q128,50 140,44C156,36 172,50 170,96Z" fill="{colour}"/>'
                f'<path d="M86,86Q128,96 170,86L170,94Q128,104 86,94Z" fill="#3A2010"/>')
    return ""


def crown(y=74):
    gems = "".join(f'<circle cx="{x}" cy="{y - 8}" r="4" fill="{c}"/>'
                   for x, c in ((106, "#3AD0F0"), (128, "#E0405A"), (150, "#3AD07A")))
    return (f'<path d="M88,{y}L84,{y - 44}L104,{y - 24}L128,{y - 54}L152,{y - 24}L172,{y - 44}L168,{y}Z" '
            f'fill="url(#gold)" stroke="#8A5A14" stroke-width="2"/>'
            f'<rect x="86" y="{y - 14}" width="84" height="14" fill="url(#gold)" stroke="#8A5A14" stroke-width="2"/>'
            + gems + "".join(f'<circle cx="{x}" cy="{y2}" r="4" fill="#FFF3C4"/>'
                             for x, y2 in ((84, y - 46), (128, y - 56), (172, y - 46))))


def tiara():
    return ('<path d="M92,70Q128,52 164,70L160,76Q128,62 96,76Z" fill="url(#gold)" stroke="#8A5A14" '
            'stroke-width="1.5"/>' + star(128, 58, 9, 4, attrs='fill="#BFF0FF" stroke="#8A5A14"')
            + '<circle cx="108" cy="64" r="3" fill="#E0405A"/><circle cx="148" cy="64" r="3" fill="#E0405A"/>')


def clothes(kind, colour, skin):
    dark = "#000000"
    out = [f'<path d="{BODY}" fill="{colour}"/>']
    if kind == "tee":
        out.append(f'<path d="M108,172Q128,190 148,172Q128,182 108,172Z" fill="{skin}"/>'
                   f'<path d="M106,171Q128,194 150,171" fill="none" stroke="{dark}" stroke-opacity="0.25" stroke-width="4"/>')
    elif kind == "scoop":
        out.append(f'<path d="M96,176Q128,214 160,176Q128,180 96,176Z" fill="{skin}"/>')
    elif kind == "collar":
        out.append(f'<path d="M128,190L104,166L98,184ZM128,190L152,166L158,184Z" fill="#FFFFFF" stroke="{dark}" '
                   f'stroke-opacity="0.2" stroke-width="2"/><path d="M128,192V250" stroke="{dark}" stroke-opacity="0.2" stroke-width="2"/>'
                   f'<circle cx="128" cy="206" r="2.5" fill="{dark}" fill-opacity="0.3"/><circle cx="128" cy="226" r="2.5" fill="{dark}" fill-opacity="0.3"/>')
    elif kind == "suit":
        out.append(f'<path d="M108,170L128,230L148,170Z" fill="#F6F1E4"/>'
                   f'<path d="M122,180L134,180L138,236L128,246L118,236Z" fill="#C8283C"/>'
                   f'<path d="M122,180L128,172L134,180Z" fill="#8A1A2A"/>'
                   f'<path d="M104,168L128,232L96,196L104,186ZM152,168L128,232L160,196L152,186Z" fill="{dark}" fill-opacity="0.25"/>')
    elif kind == "hoodie":
        out.append(f'<path d="M92,178C96,160 110,168 128,168C146,168 160,160 164,178C150,196 106,196 92,178Z" '
                   f'fill="{dark}" fill-opacity="0.25"/><path d="M118,190L116,222M138,190L140,222" stroke="#F6F1E4" stroke-width="3"/>')
    elif kind == "turtle":
        out.append(f'<rect x="106" y="156" width="44" height="26" rx="10" fill="{colour}"/>'
                   f'<path d="M108,166H148M108,174H148" stroke="{dark}" stroke-opacity="0.2" stroke-width="2"/>')
    elif kind == "sweater":
        out.append(f'<path d="M108,170L128,200L148,170Z" fill="#F6F1E4"/>'
                   f'<path d="M104,170L128,206L152,170" fill="none" stroke="{dark}" stroke-opacity="0.3" stroke-width="5"/>')
    return "".join(out)


def vip_extras(marks):
    out = []
    if "fur" in marks:
        for i in range(13):
            x, y = polar(128, 268, 92, 200 + i * 11.7)
            if ((x - C) ** 2 + (y - C) ** 2) ** 0.5 + 15 > R - 3:
                continue
            out.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="15" fill="#F4EEE4"/>')
        for i in range(12):
            x, y = polar(128, 268, 94, 206 + i * 11.7)
            if ((x - C) ** 2 + (y - C) ** 2) ** 0.5 + 4 > R - 3:
                continue
            out.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="4" fill="#1E1A1C" fill-opacity="0.8"/>')
    if "chain" in marks:
        out.append('<path d="M100,176Q128,222 156,176" fill="none" stroke="url(#gold)" stroke-width="6" '
                   'stroke-dasharray="7,3"/>' + '<circle cx="128" cy="206" r="11" fill="url(#gold)" stroke="#8A5A14" stroke-width="2"/>'
                   '<text x="128" y="211" font-family="Roboto Slab" font-weight="bold" font-size="14" text-anchor="middle" fill="#5A3A08">V</text>')
    if "jewels" in marks:
        for i in range(9):
            x, y = polar(128, 150, 46, 30 + i * 15)
            out.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="4.5" fill="#FFFFFF" stroke="#C8C8D8" stroke-width="1"/>')
        out.append('<path d="M128,196L138,208L128,222L118,208Z" fill="#E0405A" stroke="url(#gold)" stroke-width="3"/>')
    return "".join(out)


def portrait(person, vip=False):
    skin_i, style, hair_name, kind, colour, bg, p = person
    skin, hair = SKIN[skin_i], HAIR[hair_name]
    defs = radial("bg", [(0, _lift(bg)), (1, bg)], 0.5, 0.35, 0.7)
    if vip:
        defs += ('<linearGradient id="gold" gradientUnits="objectBoundingBox" x1="0" y1="0" x2="0" y2="1">'
                 '<stop offset="0" stop-color="#FFE9A6"/><stop offset="0.5" stop-color="#F0C050"/>'
                 '<stop offset="1" stop-color="#A86E1A"/></linearGradient>')
    marks = p.get("v", ())
    out = [f'<circle cx="{C}" cy="{C}" r="{R}" fill="url(#bg)"/>']
    if vip:
        out.append("".join(f'<path d="M0,-8L2.4,-2.4L8,0L2.4,2.4L0,8L-2.4,2.4L-8,0L-2.4,-2.4Z" fill="#FFF3C4" '
                           f'fill-opacity="0.7" transform="translate({x},{y})"/>'
                           for x, y in ((52, 70), (204, 64), (40, 132), (218, 140))))
    out.append(back_hair(style, hair))
    out.append(clothes(kind, colour, skin))
    out.append(face(skin, p))
    if "e" in p:
        out.append(f'<circle cx="82" cy="140" r="4.5" fill="{p["e"]}"/><circle cx="174" cy="140" r="4.5" fill="{p["e"]}"/>')
    out.append(facial_hair(p.get("f", ""), hair))
    out.append(front_hair(style, hair))
    out.append(glasses(p.get("g", "")))
    out.append(hat(p.get("h", ""), p.get("hc", "#333333")))
    if "crown" in marks:
        out.append(crown(74))
    if "tiara" in marks:
        out.append(tiara())
    out.append(vip_extras(marks))
    ring = "url(#gold)" if vip else "#F6F1E4"
    out.append(f'<circle cx="{C}" cy="{C}" r="{R}" fill="none" stroke="{ring}" stroke-width="{6 if vip else 3}" '
               f'stroke-opacity="{1 if vip else 0.35}"/>')
    return document(256, 256, "".join(out), defs)


def _lift(colour):
    """The colour, a third of the way to white."""
    v = [int(colour[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{c + (255 - c) // 3:02X}" for c in v)


def guest():
    defs = radial("bg", [(0, "#4A5080"), (1, "#2A2E58")], 0.5, 0.35, 0.7)
    body = (f'<circle cx="{C}" cy="{C}" r="{R}" fill="url(#bg)"/>'
            f'<path d="{BODY}" fill="#A9AED6"/><circle cx="128" cy="108" r="46" fill="#A9AED6"/>'
            f'<circle cx="{C}" cy="{C}" r="{R}" fill="none" stroke="#F6F1E4" stroke-width="3" stroke-opacity="0.35"/>')
    return document(256, 256, body, defs)


def build(root):
    sizes = []
    for i, person in enumerate(PEOPLE):
        sizes.append(write(root, f"Avatars/Avatar{i:02d}.svg", portrait(person)))
    for i, person in enumerate(VIPS):
        sizes.append(write(root, f"Avatars/Avatar{len(PEOPLE) + i:02d}.svg", portrait(person, vip=True)))
    sizes.append(write(root, "Avatars/Guest.svg", guest()))
    return sizes
