"""Whether a player can get back to the main menu from where the monkey left the game, by what a player
does: the device's network back and the app in front, then taps on the buttons that lead away (back,
close, no, yes, OK, exit ...), then on those that open a way out (the table's pause button) or confirm, and
only then on anything else, each the less the more it was tapped already on the same screen."""

import re
from collections import Counter

from moves import tap_command, which_of

# The main menu's button that shows it is the screen in front, when a finger would press it.
MAIN_MENU = "MainMenu/"
MAIN_MENU_BUTTON = "SinglePlayer"

# Words of a name or a label, by how soon the search tries an object that has one.
# A warning's yes stands with its no: the one that leaves the table is as likely a way out as the one that
# goes back to the menu it came from, and a no tried already gives way to its yes.
LEAD_AWAY = {"back", "close", "home", "exit", "leave", "quit", "cancel", "no", "yes", "ok", "okay", "continue",
             "skip", "done", "dismiss", "later", "return"}
OPEN_WAY = {"pause", "confirm", "accept", "got", "great", "collect", "claim"}
TIERS = (LEAD_AWAY, OPEN_WAY)
OTHER_TIER = len(TIERS) + 1
TIER_WEIGHT = 4
REPEAT_WEIGHT = 1.5
# Every so many steps the search lets time pass, for a screen that leaves by itself.
WAIT_EVERY = 6
WAIT = "advance 2"
SETTLE = "advance 0.8"


def words(text):
    """The lower-case words of a name in camel case or of a label: "RulesBack" gives rules, back."""
    return {w.lower() for w in re.findall(r"[A-Z]+(?![a-z])|[A-Z]?[a-z]+", text or "")}


def tier(seen):
    found = words(seen["path"].rsplit("/", 1)[-1]) | words(seen.get("text", ""))
    return next((i for i, kind in enumerate(TIERS) if found & kind), OTHER_TIER)


def screen_of(path):
    """The screen an object belongs to: the first part of its path under the scene's dynamic objects."""
    parts = path.split("/")
    return parts[2] if len(parts) > 2 and parts[1] == "DynamicObjects" else parts[0]


def id_of(objects, seen):
    """An object's path and which of the objects of that path it is, in drawing order."""
    return seen["path"], which_of(objects, seen)


def is_screen(path):
    """Whether the path is that of a screen's root, as `screen_of` finds screens."""
    parts = path.split("/")
    return len(parts) == 3 and parts[1] == "DynamicObjects" or len(parts) == 1


def at_main_menu(send, objects):
    """The main menu's play button is shown and a finger would press it: nothing covers it."""
    for seen in objects:
        if seen["path"].endswith("/" + MAIN_MENU_BUTTON) and MAIN_MENU in seen["path"] and seen.get("enabled"):
            return send("reach " + seen["path"]).get("ok")
    return False


def front_screens(objects):
    """The screens shown, front last, for a failure's report."""
    screens = []
    for seen in objects:
        screen = screen_of(seen["path"])
        if screen in screens:
            screens.remove(screen)
        screens.append(screen)
    return screens


def reach_main_menu(send, moves, rng, steps):
    """None once the main menu is in front; else what the search saw and tried, for the failure's report."""
    for command in ("network on", "pause off", "up", "advance 0.5"):
        send(command)
    moves.network, moves.paused, moves.pointer_down = True, False, False
    tapped = Counter()
    trail = []
    objects = []
    for step in range(steps):
        objects = send("look")["objects"]
        if at_main_menu(send, objects):
            return None
        live = [o for o in objects if o.get("enabled") and o["rect"][2] > 0 and o["rect"][3] > 0]
        if not live or step % WAIT_EVERY == WAIT_EVERY - 1:
            send(WAIT)
            trail.append("(waited)")
            continue
        # A tap counts against the object under the same screens only, so that the same Close on the next
        # screen of a stack is tried afresh while a loop between two screens is left.
        # Of two alike, the one drawn in front goes first.
        screen = tuple(o["path"] for o in objects if is_screen(o["path"]))
        front = {id(o): i / len(objects) for i, o in enumerate(objects)}
        chosen = min(live, key=lambda o: TIER_WEIGHT * tier(o) + REPEAT_WEIGHT * tapped[screen, id_of(objects, o)] +
                     (1 - front[id(o)]) + rng.random())
        tapped[screen, id_of(objects, chosen)] += 1
        answer = send(tap_command(objects, chosen))
        trail.append(chosen["path"] + ("" if answer.get("ok") else f" ({answer.get('error')})"))
        send(SETTLE)
    shown = [o["path"] + (" (disabled)" if not o.get("enabled") else "") for o in objects]
    return (f"the main menu was not reached in {steps} steps; screens in front: {front_screens(objects)}\n"
            "  tapped: " + "\n          ".join(trail[-30:]) + "\n  last screen:\n    " + "\n    ".join(shown))
