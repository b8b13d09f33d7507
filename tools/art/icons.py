"""Interface icons, 96 x 96, in the light text colour (the coin and the crown in gold)."""

from svgkit import document, linear, n, polar, pts, star_points, write
from suits import PATHS

INK = "#F6F1E4"
LINE = f'fill="none" stroke="{INK}" stroke-linecap="round" stroke-linejoin="round"'
FILL = f'fill="{INK}"'
GOLD = linear("gold", [(0, "#FBDD8A"), (1, "#DBA23A")], 0, 0, 0, 1)


def gear():
    """A cog with its hole punched through."""
    teeth = []
    for i in range(16):
        r = 40 if i % 2 == 0 else 30
        for k in (-1, 1):
            teeth.append(polar(48, 48, r, i * 22.5 + k * 6))
    outline = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in teeth) + "Z"
    return f'<path d="{outline}M36,48a12,12 0 1,0 24,0a12,12 0 1,0 -24,0Z" {FILL} fill-rule="evenodd"/>'


def hole(cx, cy, r):
    """A circle as a sub-path, to punch through a shape drawn with the even-odd rule."""
    return f"M{n(cx - r)},{n(cy)}a{n(r)},{n(r)} 0 1,0 {n(2 * r)},0a{n(r)},{n(r)} 0 1,0 {n(-2 * r)},0Z"


ICONS = {
    "Coin": ("gold", '<circle cx="48" cy="48" r="40" fill="url(#gold)" stroke="#9C6E1C" stroke-width="4"/>'
             '<circle cx="48" cy="48" r="30" fill="none" stroke="#FFF3C4" stroke-width="3" stroke-opacity="0.8"/>'
             f'<path d="{PATHS["S"]}" fill="#9C6E1C" transform="translate(48,48) scale(0.36)"/>'),
    "Star": ("", f'<polygon points="{pts(star_points(48, 50, 42, 18))}" {FILL} stroke="{INK}" '
                 f'stroke-width="4" stroke-linejoin="round"/>'),
    "Spade": ("", f'<path d="{PATHS["S"]}" {FILL} transform="translate(48,48) scale(0.82)"/>'),
    "Trophy": ("", f'<path d="M26,12H70V36C70,52 60,62 48,62C36,62 26,52 26,36Z" {FILL}/>'
                   f'<path d="M26,20H12V28C12,40 20,46 28,46M70,20H84V28C84,40 76,46 68,46" {LINE} stroke-width="6"/>'
                   f'<path d="M42,60H54V72H42Z" {FILL}/><rect x="26" y="72" width="44" height="12" rx="3" {FILL}/>'),
    "Store": ("", f'<path d="M14,36L20,14H76L82,36Z" {FILL}/><path d="M20,44V82H76V44" {LINE} stroke-width="8"/>'
                  f'<rect x="40" y="58" width="16" height="24" {FILL}/>'
                  f'<path d="M14,36Q23,48 32,36Q41,48 48,36Q55,48 64,36Q73,48 82,36" {LINE} stroke-width="6"/>'),
    "Gear": ("", gear()),
    "Credits": ("", f'<path d="M22,10H64L76,22V86H22Z" {LINE} stroke-width="7"/>'
                    f'<path d="M34,36H64M34,50H64M34,64H54" {LINE} stroke-width="6"/>'),
    "Close": ("", f'<path d="M24,24L72,72M72,24L24,72" {LINE} stroke-width="10"/>'),
    "Back": ("", f'<path d="M60,16L28,48L60,80" {LINE} stroke-width="10"/>'),
    "Forward": ("", f'<path d="M36,16L68,48L36,80" {LINE} stroke-width="10"/>'),
    "Pause": ("", f'<rect x="22" y="16" width="18" height="64" rx="4" {FILL}/><rect x="56" y="16" width="18" '
                  f'height="64" rx="4" {FILL}/>'),
    "Play": ("", f'<path d="M28,14L80,48L28,82Z" {FILL} stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'),
    "Music": ("", f'<path d="M36,70V20L78,12V62" {LINE} stroke-width="7"/><ellipse cx="26" cy="72" rx="12" ry="10" {FILL}/>'
                  f'<ellipse cx="68" cy="64" rx="12" ry="10" {FILL}/><path d="M36,32L78,24" {LINE} stroke-width="7"/>'),
    "Sound": ("", f'<path d="M12,36H28L48,18V78L28,60H12Z" {FILL} stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                  f'<path d="M60,34Q68,48 60,62M70,24Q84,48 70,72" {LINE} stroke-width="7"/>'),
    "SoundOff": ("", f'<path d="M12,36H28L48,18V78L28,60H12Z" {FILL} stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>'
                     f'<path d="M60,36L84,60M84,36L60,60" {LINE} stroke-width="7"/>'),
    "Chat": ("", f'<path d="M14,20H82V64H42L24,80V64H14Z{hole(32, 42, 5)}{hole(48, 42, 5)}{hole(64, 42, 5)}" {FILL} '
                 f'fill-rule="evenodd"/>'),
    "News": ("", f'<rect x="12" y="16" width="64" height="66" rx="6" {LINE} stroke-width="7"/>'
                 f'<path d="M76,32H86V74Q86,82 78,82" {LINE} stroke-width="6"/>'
                 f'<rect x="24" y="28" width="40" height="16" {FILL}/><path d="M24,56H64M24,68H52" {LINE} stroke-width="6"/>'),
    "Share": ("", f'<circle cx="70" cy="20" r="12" {FILL}/><circle cx="24" cy="48" r="12" {FILL}/>'
                  f'<circle cx="70" cy="76" r="12" {FILL}/><path d="M70,20L24,48L70,76" {LINE} stroke-width="6"/>'),
    "Camera": ("", f'<path d="M10,30H28L36,18H60L68,30H86V80H10Z{hole(48, 54, 18)}" {FILL} fill-rule="evenodd"/>'
                   f'<circle cx="48" cy="54" r="11" {FILL}/>'),
    "Lock": ("", f'<path d="M30,42V30C30,8 66,8 66,30V42" {LINE} stroke-width="8"/>'
                 f'<path d="M26,42H70Q78,42 78,50V78Q78,86 70,86H26Q18,86 18,78V50Q18,42 26,42Z'
                 f'M44,64A7,7 0 1,1 52,64L54,75H42Z" {FILL} fill-rule="evenodd"/>'),
    "Crown": ("gold", '<path d="M12,74L8,26L30,46L48,14L66,46L88,26L84,74Z" fill="url(#gold)" stroke="#9C6E1C" '
                      'stroke-width="4" stroke-linejoin="round"/><rect x="12" y="72" width="72" height="12" rx="3" '
                      'fill="url(#gold)" stroke="#9C6E1C" stroke-width="4"/>'
                      '<circle cx="48" cy="58" r="6" fill="#C8283C"/>'),
    "Info": ("", f'<circle cx="48" cy="48" r="38" {LINE} stroke-width="7"/><circle cx="48" cy="28" r="6" {FILL}/>'
                 f'<path d="M48,44V70" {LINE} stroke-width="9"/>'),
    "Check": ("", f'<path d="M16,50L38,72L80,26" {LINE} stroke-width="11"/>'),
    "Plus": ("", f'<path d="M48,16V80M16,48H80" {LINE} stroke-width="11"/>'),
    "Video": ("", f'<rect x="8" y="24" width="58" height="48" rx="8" {FILL}/><path d="M66,42L88,28V68L66,54Z" {FILL}/>'),
    "Gift": ("", f'<path d="M14,36H44V52H14ZM52,36H82V52H52ZM20,56H44V86H20ZM52,56H76V86H52Z" {FILL}/>'
                 f'<path d="M48,34C40,14 22,16 26,28C30,36 48,34 48,34C48,34 66,36 70,28C74,16 56,14 48,34Z" {LINE} stroke-width="6"/>'),
    "Mail": ("", f'<rect x="10" y="20" width="76" height="56" rx="6" {LINE} stroke-width="7"/>'
                 f'<path d="M14,26L48,52L82,26" {LINE} stroke-width="7"/>'),
    "User": ("", f'<circle cx="48" cy="30" r="18" {FILL}/><path d="M14,86C14,62 30,52 48,52C66,52 82,62 82,86Z" {FILL}/>'),
    "Users": ("", f'<circle cx="64" cy="28" r="14" {FILL} fill-opacity="0.7"/>'
                  f'<path d="M54,48C72,44 90,54 90,78H70Z" {FILL} fill-opacity="0.7"/>'
                  f'<circle cx="38" cy="34" r="17" {FILL}/><path d="M6,86C6,64 20,54 38,54C56,54 70,64 70,86Z" {FILL}/>'),
    "Link": ("", f'<path d="M42,56L56,42" {LINE} stroke-width="8"/>'
                 f'<path d="M38,38L48,28C56,20 68,20 74,26C80,32 80,44 72,52L62,62" {LINE} stroke-width="8"/>'
                 f'<path d="M58,58L48,68C40,76 28,76 22,70C16,64 16,52 24,44L34,34" {LINE} stroke-width="8"/>'),
    "Copy": ("", f'<rect x="30" y="10" width="52" height="60" rx="6" {LINE} stroke-width="7"/>'
                 f'<path d="M18,28V80Q18,86 24,86H64" {LINE} stroke-width="7"/>'),
}


def power_clock(minutes):
    """The target badge of a game against the clock: a stopwatch whose gold arc is the game's length on
    a twenty-minute dial, its face left plain for the time written over it."""
    sweep = 360 * minutes / 20
    start = polar(48, 52, 36, -90)
    if sweep >= 360:
        arc = f'<circle cx="48" cy="52" r="36" fill="none" stroke="url(#gold)" stroke-width="7"/>'
    else:
        end = polar(48, 52, 36, -90 + sweep)
        large = 1 if sweep > 180 else 0
        arc = (f'<path d="M{n(start[0])},{n(start[1])}A36,36 0 {large},1 {n(end[0])},{n(end[1])}" fill="none" '
               f'stroke="url(#gold)" stroke-width="7" stroke-linecap="round"/>')
    return (f'<rect x="41" y="4" width="14" height="9" rx="3" {FILL}/>'
            f'<circle cx="48" cy="52" r="40" {FILL}/>'
            f'<circle cx="48" cy="52" r="36" fill="none" stroke="#C9C2B0" stroke-width="7"/>' + arc)


# The power clock's three badges, for games to 250, 350 and 500 points: 10, 15 and 20 minutes.
for index, minutes in enumerate((10, 15, 20)):
    ICONS[f"PowerClock{index}"] = ("gold", power_clock(minutes))


def build(root):
    sizes = []
    for name, (kind, body) in ICONS.items():
        defs = GOLD if kind == "gold" else ""
        sizes.append(write(root, f"Icons/{name}.svg", document(96, 96, body, defs)))
    return sizes
