"""The 52 suited faces and the two jokers, 196 x 276."""

import math

from svgkit import SLAB, document, linear, n, star, write
from suits import BLACK, COLOURS, PATHS, RED

W, H = 196, 276
RANKS = ["2", "3", "4", "5", "6", "7", "8", "9", "10", "J", "Q", "K", "A"]
GOLD = "#D9A53A"
GOLD_DARK = "#9C6E1C"

# Pip centres for the number cards, in the middle field between the two corner indexes.
COLS = (68, 98, 128)
PIPS = {
    2: [(98, 62), (98, 214)],
    3: [(98, 62), (98, 138), (98, 214)],
    4: [(68, 62), (128, 62), (68, 214), (128, 214)],
    5: [(68, 62), (128, 62), (98, 138), (68, 214), (128, 214)],
    6: [(68, 62), (128, 62), (68, 138), (128, 138), (68, 214), (128, 214)],
    7: [(68, 62), (128, 62), (98, 100), (68, 138), (128, 138), (68, 214), (128, 214)],
    8: [(68, 62), (128, 62), (98, 100), (68, 138), (128, 138), (98, 176), (68, 214), (128, 214)],
    9: [(68, 58), (128, 58), (68, 111), (128, 111), (98, 138), (68, 165), (128, 165), (68, 218),
        (128, 218)],
    10: [(68, 58), (128, 58), (98, 86), (68, 111), (128, 111), (68, 165), (128, 165), (98, 190),
         (68, 218), (128, 218)],
}
PIP_SCALE = 0.3


def card_base(defs_extra=""):
    defs = linear("iv", [(0, "#FFFCF3"), (1, "#F1E9D6")], 0, 0, 0.4, 1) + defs_extra
    body = (f'<rect x="1" y="1" width="194" height="274" rx="15" fill="url(#iv)" stroke="#CDBF9F" '
            f'stroke-width="2"/><rect x="6" y="6" width="184" height="264" rx="11" fill="none" '
            f'stroke="#E6DCC4" stroke-width="1.5"/>')
    return defs, body


def rank_text(rank, colour, x=25, y=49, size=44):
    squeeze = ' transform="translate({0},0) scale(0.74,1) translate(-{0},0)"'.format(x) \
        if len(rank) > 1 else ""
    return (f'<text x="{x}" y="{y}" {SLAB} font-size="{size}" text-anchor="middle" '
            f'fill="{colour}"{squeeze}>{rank}</text>')


def corners(index):
    """The index group drawn twice: top left and, turned half round, bottom right."""
    return (f'<g id="ix">{index}</g>'
            f'<use xlink:href="#ix" transform="rotate(180 98 138)"/>')


def suited_index(suit, rank, trump=False):
    colour = COLOURS[suit]
    out = rank_text(rank, colour)
    out += f'<use xlink:href="#p" transform="translate(25,72) scale(0.25)"/>'
    if trump:
        out += star(25, 101, 11, 4.6, attrs=f'fill="{GOLD}" stroke="{GOLD_DARK}" stroke-width="1"')
    return out


def pip_body(count):
    out = []
    for x, y in PIPS[count]:
        turn = " rotate(180)" if y > 138 else ""
        out.append(f'<use xlink:href="#p" transform="translate({x},{y}){turn} scale({PIP_SCALE})"/>')
    return "".join(out)


def trump_badge():
    """The crown badge of the two wild deuces."""
    crown = ("M-20,8L-24,-12L-11,-2L0,-18L11,-2L24,-12L20,8Z")
    return (f'<circle cx="98" cy="138" r="34" fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="2"/>'
            f'<circle cx="98" cy="138" r="28" fill="none" stroke="#FFF3C4" stroke-width="1.2" '
            f'stroke-opacity="0.8"/>'
            f'<path d="{crown}" transform="translate(98,134)" fill="#2B1C05"/>'
            f'<rect x="78" y="144" width="40" height="5" rx="2" fill="#2B1C05"/>'
            f'<text x="98" y="163" {SLAB} font-size="11" text-anchor="middle" fill="#2B1C05">TRUMP'
            f'</text>')


def ace_body(suit):
    if suit != "S":
        return '<use xlink:href="#p" transform="translate(98,138) scale(0.8)"/>'
    # The ace of spades, the top plain trump, wears a gold ring.
    return (f'<circle cx="98" cy="138" r="56" fill="none" stroke="{GOLD}" stroke-width="3"/>'
            f'<circle cx="98" cy="138" r="62" fill="none" stroke="{GOLD}" stroke-width="1"/>'
            '<use xlink:href="#p" transform="translate(98,136) scale(0.86)"/>')


# Court figures: a half-length figure drawn in the top half of the panel, mirrored below.
SKIN = "#F0C9A0"
HAIR = {"J": "#7A4A22", "Q": "#C9922E", "K": "#E9E4D8"}


def court_half(rank, suit):
    colour = COLOURS[suit]
    trim = "#2E4C9A" if suit in "HD" else RED
    cx, top = 98, 34
    out = []
    # Shoulders and robe.
    out.append(f'<path d="M50,138C50,114 66,102 98,100C130,102 146,114 146,138Z" fill="{colour}"/>')
    if rank == "Q":
        out.append(f'<path d="M82,102Q98,124 114,102Z" fill="{SKIN}"/>')
        out.append("".join(f'<circle cx="{n(98 + 15 * math.cos(t))}" cy="{n(104 + 12 * math.sin(t))}" r="2.2" '
                           f'fill="{GOLD}"/>' for t in (k * math.pi / 8 for k in range(1, 8))))
        out.append(f'<path d="M60,138C64,124 74,116 86,112L84,138ZM136,138C132,124 122,116 110,112L112,138Z" '
                   f'fill="{trim}" fill-opacity="0.7"/>')
    elif rank == "K":
        out.append(f'<path d="M84,101L98,126L112,101Z" fill="#FFF6DD"/>')
        out.append('<path d="M50,138C50,114 66,102 98,100C130,102 146,114 146,138H133C133,123 120,114 98,114'
                   'C76,114 63,123 63,138Z" fill="#FBF8F0" stroke="#CFC4A8" stroke-width="1"/>')
        out.append("".join(f'<path d="M{x},{y}l1.5,4h-3Z" fill="#1B1B26"/>'
                           for x, y in ((56, 128), (64, 114), (80, 105), (116, 105), (132, 114), (140, 128))))
    else:
        out.append(f'<path d="M86,101L98,118L110,101Z" fill="#FFF6DD"/>')
        out.append(f'<path d="M56,122L66,112L140,136L138,138H122Z" fill="{trim}"/>')
        out.append("".join(f'<circle cx="98" cy="{y}" r="2.4" fill="{GOLD}"/>' for y in (124, 132)))
    out.append(f'<path d="M50,138C50,114 66,102 98,100C130,102 146,114 146,138" fill="none" '
               f'stroke="{GOLD}" stroke-width="2.5"/>')
    # Hair behind the head.
    if rank == "Q":
        out.append(f'<path d="M74,70C70,40 126,40 122,70L126,112L70,112Z" fill="{HAIR[rank]}"/>')
    # Neck and head.
    out.append(f'<rect x="92" y="84" width="12" height="18" fill="{SKIN}"/>')
    out.append(f'<ellipse cx="{cx}" cy="72" rx="17" ry="20" fill="{SKIN}"/>')
    out.append(f'<circle cx="91" cy="70" r="2.2" fill="#2A2030"/><circle cx="105" cy="70" r="2.2" '
               f'fill="#2A2030"/>')
    out.append(f'<path d="M92,82Q98,86 104,82" fill="none" stroke="#A0433A" stroke-width="2" '
               f'stroke-linecap="round"/>')
    if rank == "K":
        out.append(f'<path d="M80,74C80,98 90,104 98,104C106,104 116,98 116,74C112,86 104,84 98,84'
                   f'C92,84 84,86 80,74Z" fill="{HAIR[rank]}" stroke="#BDB6A6" stroke-width="1"/>')
        out.append(f'<path d="M91,82Q98,78 105,82" fill="none" stroke="#BDB6A6" stroke-width="3"/>')
        # Tall crown with five points.
        out.append(f'<path d="M76,56L74,26L84,40L91,22L98,38L105,22L112,40L122,26L120,56Z" '
                   f'fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="1.5"/>')
        out.append(f'<rect x="75" y="50" width="46" height="8" fill="{GOLD_DARK}"/>')
        out.append(f'<circle cx="98" cy="54" r="3" fill="{trim}"/>')
        out.append(f'<circle cx="84" cy="54" r="2" fill="#FFF6DD"/><circle cx="112" cy="54" r="2" '
                   f'fill="#FFF6DD"/>')
        # Sceptre.
        out.append(f'<rect x="134" y="60" width="4" height="78" fill="{GOLD_DARK}"/>')
        out.append(f'<circle cx="136" cy="58" r="6" fill="url(#gold)" stroke="{GOLD_DARK}"/>')
    elif rank == "Q":
        out.append(f'<path d="M80,64C82,50 92,46 98,46C104,46 114,50 116,64C108,56 88,56 80,64Z" '
                   f'fill="{HAIR[rank]}"/>')
        # Low tiara.
        out.append(f'<path d="M82,52L86,38L92,46L98,32L104,46L110,38L114,52Q98,46 82,52Z" '
                   f'fill="url(#gold)" stroke="{GOLD_DARK}" stroke-width="1.2"/>')
        out.append(f'<circle cx="98" cy="40" r="2.6" fill="{trim}"/>')
        out.append(f'<circle cx="88" cy="80" r="3" fill="#E89A9A" fill-opacity="0.6"/>'
                   f'<circle cx="108" cy="80" r="3" fill="#E89A9A" fill-opacity="0.6"/>')
        # A flower held up.
        out.append(f'<rect x="57" y="84" width="3" height="40" fill="#3C7A3A"/>')
        for dx, dy in ((0, -6), (6, 0), (0, 6), (-6, 0)):
            out.append(f'<circle cx="{58.5 + dx}" cy="{80 + dy}" r="5" fill="{colour}"/>')
        out.append(f'<circle cx="58.5" cy="80" r="3.5" fill="{GOLD}"/>')
    else:
        out.append(f'<path d="M81,70C80,56 88,50 98,50C108,50 116,56 115,70C110,62 86,62 81,70Z" '
                   f'fill="{HAIR[rank]}"/>')
        # Flat cap with a long feather.
        out.append(f'<path d="M74,56C76,42 120,40 124,54Q98,62 74,56Z" fill="{trim}" '
                   f'stroke="{GOLD}" stroke-width="1.5"/>')
        out.append(f'<path d="M112,46C122,30 134,22 143,22C136,28 126,36 116,50Z" fill="{colour}" '
                   f'stroke="{GOLD}" stroke-width="1"/>')
        # Halberd.
        out.append(f'<rect x="58" y="52" width="3.5" height="86" fill="#6B4A2A"/>')
        out.append(f'<path d="M60,40L66,56L54,56Z" fill="#B8BCC8" stroke="#6E7280"/>')
    # A small pip in a free corner of each half-figure.
    px, py = {"J": (136, 72), "Q": (136, 62), "K": (60, 34)}[rank]
    out.append(f'<use xlink:href="#p" transform="translate({px},{py}) scale(0.14)"/>')
    return "".join(out)


def court_body(rank, suit):
    colour = COLOURS[suit]
    half = court_half(rank, suit)
    return (f'<rect x="48" y="14" width="100" height="248" rx="8" fill="#FFF8E6" stroke="{GOLD}" '
            f'stroke-width="2.5"/><g id="half">'
            f'{half}</g>'
            f'<use xlink:href="#half" transform="rotate(180 98 138)"/>'
            f'<path d="M48,138H148" stroke="{colour}" stroke-width="1.5"/>'
            f'<rect x="48" y="14" width="100" height="248" rx="8" fill="none" stroke="{GOLD}" '
            f'stroke-width="2.5"/>')


def gold_def():
    return linear("gold", [(0, "#FBE08C"), (0.55, "#E2AE45"), (1, "#B07A22")], 0, 0, 0, 1)


def face(suit, rank):
    trump = rank == "2" and suit in "DS"
    defs, base = card_base(gold_def() + f'<path id="p" d="{PATHS[suit]}" fill="{COLOURS[suit]}"/>')
    if rank in "JQK":
        middle = court_body(rank, suit)
    elif rank == "A":
        middle = ace_body(suit)
    else:
        middle = pip_body(int(rank))
        if trump:
            middle = pip_body(2) + trump_badge()
    return document(W, H, base + middle + corners(suited_index(suit, rank, trump)), defs)


def joker(high):
    ink = BLACK if high else RED
    accent = GOLD if high else "#2E4C9A"
    label, word = ("HI", "HIGH") if high else ("LO", "LOW")
    defs, base = card_base(gold_def())
    index = (f'<text x="25" y="42" {SLAB} font-size="30" text-anchor="middle" fill="{ink}">{label}'
             f'</text>' + star(25, 64, 13, 5.5, attrs=f'fill="{accent}" stroke="{ink}" stroke-width="1"'))
    # Arrow that says which way the joker ranks.
    arrow = "M0,-14L12,2H5V14H-5V2H-12Z" if high else "M0,14L12,-2H5V-14H-5V-2H-12Z"
    index += f'<path d="{arrow}" transform="translate(25,96)" fill="{accent}" stroke="{ink}" stroke-width="1"/>'
    # A jester's head: three-tailed cap with bells, a ruff and a mask.
    hat_a, hat_b = ink, accent
    middle = (f'<circle cx="98" cy="138" r="62" fill="{accent}" fill-opacity="0.12"/>'
              + star(98, 138, 66, 30, count=8, attrs=f'fill="{accent}" fill-opacity="0.25"')
              + f'<path d="M62,162Q98,182 134,162L128,150Q98,166 68,150Z" fill="#FFF6DD" '
                f'stroke="{ink}" stroke-width="1.5"/>'
              f'<ellipse cx="98" cy="134" rx="22" ry="24" fill="{SKIN}"/>'
              f'<path d="M80,128Q89,120 97,128Q89,134 80,128ZM99,128Q107,120 116,128Q107,134 99,128Z" '
              f'fill="{ink}"/>'
              f'<path d="M86,146Q98,158 110,146" fill="none" stroke="#A0433A" stroke-width="3" '
              f'stroke-linecap="round"/>'
              f'<path d="M74,118C60,100 52,86 46,82C64,84 76,96 84,110Z" fill="{hat_a}"/>'
              f'<path d="M122,118C136,100 144,86 150,82C132,84 120,96 112,110Z" fill="{hat_a}"/>'
              f'<path d="M76,116C80,90 90,76 98,66C106,76 116,90 120,116Q98,106 76,116Z" fill="{hat_b}" '
              f'stroke="{ink}" stroke-width="1.5"/>'
              f'<circle cx="46" cy="82" r="6" fill="{hat_b}" stroke="{ink}"/>'
              f'<circle cx="150" cy="82" r="6" fill="{hat_b}" stroke="{ink}"/>'
              f'<circle cx="98" cy="64" r="6" fill="{hat_a}" stroke="{ink}"/>'
              f'<text x="98" y="214" {SLAB} font-size="22" text-anchor="middle" fill="{ink}">{word}</text>'
              f'<text x="98" y="236" {SLAB} font-size="14" text-anchor="middle" fill="{ink}">JOKER</text>')
    return document(W, H, base + middle + corners(index), defs)


def build(root):
    sizes = []
    for suit in "HCDS":
        for rank in RANKS:
            sizes.append(write(root, f"Cards/Faces/{suit}{rank}.svg", face(suit, rank)))
    sizes.append(write(root, "Cards/Faces/JokerHigh.svg", joker(True)))
    sizes.append(write(root, "Cards/Faces/JokerLow.svg", joker(False)))
    return sizes
