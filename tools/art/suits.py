"""The four suit shapes, drawn around the origin inside a box of about 100 units."""

HEART = ("M0,40C-10,28 -48,6 -48,-17C-48,-35 -35,-45 -23,-45C-11,-45 -3,-37 0,-29"
         "C3,-37 11,-45 23,-45C35,-45 48,-35 48,-17C48,6 10,28 0,40Z")
DIAMOND = "M0,-48C9,-31 22,-14 35,0C22,14 9,31 0,48C-9,31 -22,14 -35,0C-22,-14 -9,-31 0,-48Z"
SPADE = ("M0,-48C9,-34 46,-14 46,9C46,25 35,33 23,33C13,33 6,28 3,22C4,33 9,42 17,48L-17,48"
         "C-9,42 -4,33 -3,22C-6,28 -13,33 -23,33C-35,33 -46,25 -46,9C-46,-14 -9,-34 0,-48Z")
CLUB = ("M0,-45a20,20 0 0,1 13,35a20,20 0 1,1 6,35c-9,0 -15,-4 -18,-9C2,28 8,40 17,48L-17,48"
        "C-8,40 -2,28 -1,16c-3,5 -9,9 -18,9a20,20 0 1,1 6,-35A20,20 0 0,1 0,-45Z")

PATHS = {"H": HEART, "C": CLUB, "D": DIAMOND, "S": SPADE}
RED = "#C8283C"
BLACK = "#1B1B26"
COLOURS = {"H": RED, "D": RED, "C": BLACK, "S": BLACK}


def suit_def(suit, gid=None, fill=None):
    """A <path> with an id, for <defs>."""
    gid = gid or f"s{suit}"
    fill = fill or COLOURS[suit]
    return f'<path id="{gid}" d="{PATHS[suit]}" fill="{fill}"/>'


def suit_path(suit, x, y, scale, fill, rotate=0, extra=""):
    from svgkit import n
    r = f" rotate({n(rotate)})" if rotate else ""
    return (f'<path d="{PATHS[suit]}" fill="{fill}" '
            f'transform="translate({n(x)},{n(y)}){r} scale({n(scale)})"{extra}/>')
