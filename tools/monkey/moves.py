"""What the monkey does next, chosen by its seeded random source from what the screen shows: a tap, a drag,
text typed, a control set, the bare pointer, time passing, the app paused, the network lost, or a link."""

import os
import re

CANVAS = (1080, 1920)
TABLE_CENTRE = (540, 900)

# The deep-link router's keys, read from the router itself so that a new key is tried at once.
ROUTER = os.path.join(os.path.dirname(__file__), "..", "..", "src", "ui", "news", "DeepLinkHandler.cpp")
LEADERS = ["leaders", "leaders.weekly", "leaders.alltime", "leaders.", "leadersx"]

ODD_TEXTS = [
    "", " ", "Ann", "ann@example.com", "a" * 300, "W" * 2000, "123456", "000000", "-1", "99999999999999999999",
    "Ünïcödé ☃ 漢字 🂡🃏 عربى", "\u202eevil\u202c", "e\u0301\u0301\u0301", "👩‍👩‍👧‍👦" * 20, "<b>bold</b>",
    "<img src=x onerror=alert(1)>", "&amp;&lt;&#0;", "%s%n{}{0}{{", "'; DROP TABLE accounts; --", "\\", "\t",
    "Spades-pw-4711", "null", "[]", "{\"a\":1}", "<font color='red'>", "\u0000", "\ufeff",
]
SET_VALUES = ["on", "off", "0", "1", "-1", "0.5", "3", "37", "100", "1e9", "nan", "x", "Classic", "Easy"]


def router_keys():
    try:
        with open(ROUTER) as source:
            keys = re.findall(r'^\s*\{"([a-z.]+)", ', source.read(), re.M)
    except OSError:
        keys = []
    return keys or ["store", "settings"]


class Moves:
    """Picks one action at a time; an action is a list of driver commands sent in a row."""

    def __init__(self, rng, websites):
        self.rng = rng
        self.websites = websites
        self.keys = router_keys() + LEADERS
        self.network = True
        self.paused = False
        self.pointer_down = False
        self.kinds = [
            (30, self.tap), (8, self.drag), (7, self.type), (5, self.set), (6, self.pointer), (18, self.advance),
            (2, self.pause), (2, self.lose_network), (4, self.link),
        ]

    def next(self, objects):
        """The commands of the next action for the screen seen as `objects`."""
        roll = self.rng.uniform(0, sum(weight for weight, _ in self.kinds))
        for weight, kind in self.kinds:
            roll -= weight
            if roll <= 0:
                commands = kind(objects)
                if commands:
                    return commands
                break
        return self.advance(objects)

    def point(self):
        return self.rng.randrange(-20, CANVAS[0] + 20), self.rng.randrange(-20, CANVAS[1] + 20)

    def tap(self, objects):
        live = [o for o in objects if o.get("enabled") and o["rect"][2] > 0 and o["rect"][3] > 0]
        if not live:
            return None
        weights = [1 + 2 * bool(o.get("text")) + 3 * ("card:" in o["path"]) for o in live]
        chosen = self.rng.choices(live, weights)[0]
        return [tap_command(objects, chosen), "advance " + self.short()]

    def drag(self, objects):
        cards = [o for o in objects if "card:" in o["path"]]
        grabbed = self.rng.choice(cards or objects) if (cards or objects) else None
        if grabbed is None:
            return None
        x, y, w, h = grabbed["rect"]
        start = (x + w / 2, y + h / 2)
        end = TABLE_CENTRE if self.rng.random() < 0.5 else self.point()
        steps = self.rng.randint(1, 6)
        commands = [f"down {start[0]:.0f} {start[1]:.0f}"]
        for step in range(1, steps + 1):
            t = step / steps
            commands += [f"move {start[0] + (end[0] - start[0]) * t:.0f} {start[1] + (end[1] - start[1]) * t:.0f}",
                         "advance 0.03"]
        self.pointer_down = False
        return commands + ["up", "advance " + self.short()]

    def type(self, objects):
        fields = [o for o in objects if isinstance(o.get("value"), str) and o.get("enabled")]
        if not fields:
            return None
        field = self.rng.choice(fields)["path"]
        commands = [f"clear {field}"] if self.rng.random() < 0.3 else []
        return commands + [f"type {field} {self.rng.choice(ODD_TEXTS)}", "advance " + self.short()]

    def set(self, objects):
        controls = [o for o in objects if "value" in o and not isinstance(o.get("value"), str) or
                    isinstance(o.get("value"), str) and self.rng.random() < 0.3]
        if not controls:
            return None
        control = self.rng.choice(controls)
        value = self.rng.choice(SET_VALUES if self.rng.random() < 0.7 else [str(self.rng.randrange(12))])
        if isinstance(control.get("value"), bool):
            value = self.rng.choice(["on", "off"])
        return [f"set {control['path']} {value}", "advance " + self.short()]

    def pointer(self, objects):
        if self.pointer_down and self.rng.random() < 0.5:
            self.pointer_down = False
            return ["up", "advance " + self.short()]
        x, y = self.point()
        if self.pointer_down or self.rng.random() < 0.3:
            return [f"move {x} {y}", "advance 0.05"]
        self.pointer_down = True
        return [f"down {x} {y}", "advance 0.05"]

    def short(self):
        return f"{self.rng.choice([0, 0.02, 0.1, 0.3, 0.6, 1]):g}"

    def advance(self, objects):
        roll = self.rng.random()
        if roll < 0.8:
            seconds = self.rng.uniform(0.02, 0.6)
        elif roll < 0.98:
            seconds = self.rng.uniform(0.6, 4)
        else:
            seconds = self.rng.uniform(4, 25)
        return [f"advance {seconds:.2f}"]

    def pause(self, objects):
        self.paused = not self.paused
        return [f"pause {'on' if self.paused else 'off'}", "advance " + self.short()]

    def lose_network(self, objects):
        self.network = not self.network
        return [f"network {'on' if self.network else 'off'}", "advance " + self.short()]

    def link(self, objects):
        roll = self.rng.random()
        if roll < 0.5:
            key = self.rng.choice(self.keys)
            link = key.upper() if self.rng.random() < 0.1 else key
        elif roll < 0.75:
            slot = self.rng.choice(["0", "1", "2", "3", "-1", "9", "x", ""])
            host = self.rng.choice(["someone", "a" * 200, "", "../..", "ü", "host/extra"])
            link = f"{self.rng.choice(self.websites)}/invited/{slot}/{host}"
        else:
            link = self.rng.choice(ODD_TEXTS[2:] + ["://", "http://", "https://127.0.0.1:1/x", "mailto:a@b",
                                                    "javascript:alert(1)", "spades://store", "store/../settings"])
        return [f"link {link}" if link.strip() else "link ?", "advance " + self.short()]


def which_of(objects, chosen):
    """Which of the objects whose path ends in the chosen one's path it is, as `tap` counts them."""
    path = chosen["path"]
    same = [o for o in objects if o["path"] == path or o["path"].endswith("/" + path)]
    return next(i for i, o in enumerate(same) if o is chosen)


def tap_command(objects, chosen):
    """`tap` with the object's whole path, and which of the objects ending in that path it is."""
    index = which_of(objects, chosen)
    return f"tap {chosen['path']}" + (f" {index}" if index else "")
