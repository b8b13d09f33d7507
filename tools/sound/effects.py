"""The 24 sound effects of the game, each a function that returns a mono clip before levelling."""

import numpy as np

from instruments import bell, electric_piano, muted_horn, pitch, vibraphone
from synth import band, burst, convolve, glide, lowpass, modes, noise, peak, place, random, room
from synth import shape, strike, sweep, swell, timeline

# Pieces the effects share ------------------------------------------------------------------------


def paper_snap(seed, brightness=1.0):
    """The edge of a stiff card meeting something: a dry crack with a papery ring."""
    crack = burst(0.05, band(1200 * brightness, 8000), 0.0035, seed)
    ring = modes(0.05, [(1900 * brightness, 0.25, 0.006), (3100 * brightness, 0.2, 0.004)], seed=seed)
    return crack + ring


def felt_thump(seed, weight=1.0):
    """A card or a hand coming down on the felt."""
    cushion = burst(0.15, lowpass(700), 0.016, seed)
    body = modes(0.15, [(150 / weight, 0.5, 0.03), (240 / weight, 0.25, 0.02)], seed=seed)
    return cushion * 0.6 + body


def swish(length, start_hz, end_hz, octaves, seed):
    """Air or paper moving fast: a band of noise whose centre slides from one pitch to another."""
    t = timeline(length)
    ratio = end_hz / start_hz

    def centre(at):
        return start_hz * ratio ** np.clip(at / length, 0, 1)

    return sweep(noise(length, seed), centre, octaves) * swell(t, length)


def scrape(length, low, high, seed, grain=0.012):
    """Friction of wood on felt: filtered noise roughened by many small catches."""
    t = timeline(length)
    rough = shape(random(seed).standard_normal(len(t)), lowpass(1.0 / grain))
    rough = 0.6 + 0.4 * np.abs(rough) / np.max(np.abs(rough))
    return shape(noise(length, seed + 1), band(low, high)) * rough


def clip(length):
    return np.zeros(timeline(length).shape)


def in_room(x, size=0.6, wet=0.25, seed=5):
    """A little of the card room around a sound."""
    tail = convolve(x, room(size, seed, stereo=False, brightness=6000.0))
    dry = np.concatenate([x, np.zeros(len(tail) - len(x))])
    return dry + wet * tail / np.max(np.abs(tail)) * np.max(np.abs(x))


# Cards -------------------------------------------------------------------------------------------


def card_select():
    out = clip(0.14)
    place(out, 0.0, swish(0.06, 3500, 6500, 1.4, 101), 0.25)
    place(out, 0.04, paper_snap(102, 1.2), 0.8)
    return out


def card_flick():
    out = clip(0.16)
    place(out, 0.0, swish(0.08, 7000, 2500, 1.2, 111), 0.5)
    place(out, 0.065, paper_snap(112, 1.1), 0.5)
    return out


def card_land():
    out = clip(0.2)
    place(out, 0.0, paper_snap(121, 0.9), 0.5)
    place(out, 0.002, felt_thump(122), 0.6)
    return out


def card_land_loud():
    out = clip(0.25)
    place(out, 0.0, burst(0.08, band(500, 9000), 0.008, 131), 0.8)
    place(out, 0.0, paper_snap(132, 0.8), 0.6)
    place(out, 0.003, felt_thump(133, 1.2), 1.0)
    return in_room(out, 0.4, 0.2)


def card_slide_off():
    out = clip(0.42)
    for n in range(4):
        place(out, 0.05 * n, swish(0.24, 5000 - 400 * n, 1800, 1.3, 141 + n), 0.5 - 0.08 * n)
    place(out, 0.0, paper_snap(149, 1.0), 0.25)
    return out


def card_deal():
    out = clip(0.2)
    place(out, 0.0, swish(0.05, 4000, 8000, 1.0, 151), 0.35)
    place(out, 0.045, paper_snap(152, 1.3), 0.35)
    place(out, 0.05, felt_thump(153, 0.8), 0.12)
    return out


def card_play():
    out = clip(0.24)
    place(out, 0.0, swish(0.035, 6000, 3000, 1.0, 161), 0.3)
    place(out, 0.03, paper_snap(162, 1.0), 1.0)
    place(out, 0.046, paper_snap(163, 1.2), 0.25)
    place(out, 0.032, felt_thump(164, 0.9), 0.5)
    return out


# Wins, losses and warnings -----------------------------------------------------------------------


def game_won():
    out = clip(2.8)
    for n, note in enumerate([60, 64, 67, 72, 76]):
        place(out, 0.09 * n, electric_piano(pitch(note), 0.35, 0.7), 0.5)
        place(out, 0.09 * n, vibraphone(pitch(note + 12), 0.3, 0.6), 0.35)
    for note in [60, 67, 72, 76, 79]:
        place(out, 0.5, electric_piano(pitch(note), 1.2, 0.6), 0.3)
        place(out, 0.5, bell(pitch(note + 12), 1.0, 0.4), 0.12)
    riser = swish(0.55, 1500, 9000, 1.0, 171) * 0.12
    place(out, 0.0, riser)
    return in_room(out, 1.2, 0.3)


def game_lost():
    out = clip(2.8)
    steps = [(67, 0.0, 0.32), (66, 0.36, 0.32), (65, 0.72, 0.32), (64, 1.08, 1.0)]
    for note, start, length in steps:
        def opening(t, length=length):
            return 400.0 + 1600.0 * np.exp(-t / 0.15) + 300.0 * np.sin(np.pi * np.clip(t / length, 0, 1))
        place(out, start, muted_horn(pitch(note - 12), length, 0.8, opening), 0.5)
    for note in [40, 47, 52, 55]:
        place(out, 1.08, electric_piano(pitch(note), 1.0, 0.5), 0.25)
    return in_room(out, 1.0, 0.25)


def reneg():
    out = clip(0.6)
    t = timeline(0.2)
    buzz = np.zeros_like(t)
    for freq in (140.0, 147.0):
        phase = glide(t, freq)
        buzz += sum(np.sin(n * phase) / n for n in range(1, 40, 2))
    buzz = shape(buzz, lowpass(2500)) * np.clip(t / 0.01, 0, 1) * np.clip((0.2 - t) / 0.03, 0, 1)
    place(out, 0.0, buzz)
    place(out, 0.28, buzz)
    return out


def timed_out():
    out = clip(2.6)
    for n, start in enumerate([0.0, 0.22, 0.44]):
        tick = modes(0.06, [(2400.0, 1.0, 0.006), (3900.0, 0.5, 0.004), (1200.0, 0.3, 0.01)], seed=231 + n)
        place(out, start, tick, 0.35)
    place(out, 0.66, bell(pitch(76), 0.35, 0.7), 0.5)
    place(out, 0.9, bell(pitch(72), 0.6, 0.7), 0.5)
    return in_room(out, 0.8, 0.2)


def spades_broken():
    out = clip(1.3)
    place(out, 0.0, burst(0.1, band(800, 12000), 0.012, 241), 0.8)
    rng = random(242)
    for n in range(28):
        start = 0.01 + 0.45 * rng.random() ** 2
        freq = rng.uniform(2500, 7500)
        shard = modes(0.3, [(freq, 1.0, 0.05), (freq * 1.47, 0.6, 0.03), (freq * 2.13, 0.3, 0.02)], seed=243 + n)
        place(out, start, shard, 0.25 * (1.0 - start))
    t = timeline(1.0)
    boom = np.sin(glide(t, 45.0 + 60.0 * np.exp(-t / 0.05))) * strike(t, 0.35, 0.004)
    place(out, 0.0, boom, 0.9)
    for note in [36, 43, 48, 51]:
        place(out, 0.02, muted_horn(pitch(note), 0.6, 0.6), 0.1)
    return in_room(out, 1.0, 0.3)


# Rewards and the crowd ---------------------------------------------------------------------------


def coin(freq, seed):
    """A small metal disc struck on its edge: the modes of a plate, high and long."""
    ratios = [(1.0, 1.0, 0.35), (1.59, 0.6, 0.25), (2.14, 0.45, 0.2), (2.65, 0.3, 0.15), (3.16, 0.2, 0.1)]
    ring = modes(1.2, [(freq * r, a, tau) for r, a, tau in ratios], seed=seed)
    tick = burst(0.02, band(4000, 12000), 0.002, seed + 1) * 0.2
    ring[: len(tick)] += tick
    return ring


def coin_reward():
    out = clip(1.8)
    rng = random(151)
    for n, start in enumerate([0.0, 0.05, 0.11, 0.16, 0.24, 0.33, 0.45]):
        place(out, start, coin(rng.uniform(1900, 3200), 152 + n), 0.35 * (1.0 - 0.08 * n))
    for n, note in enumerate([84, 88, 91, 96]):
        place(out, 0.18 + 0.06 * n, bell(pitch(note), 0.2, 0.5), 0.08)
    return in_room(out, 0.7, 0.25)


def applause():
    out = clip(2.8)
    rng = random(141)
    for person in range(26):
        rate = rng.uniform(3.2, 5.0)
        centre = rng.uniform(700, 2400)
        start = rng.uniform(0.0, 0.25)
        stop = rng.uniform(1.7, 2.5)
        at = start
        while at < stop:
            hands = burst(0.06, peak(centre, 1.4), rng.uniform(0.006, 0.012), int(rng.integers(1 << 30)))
            fading = 1.0 if at < 1.6 else max(0.0, 1.0 - (at - 1.6) / (stop - 1.6))
            place(out, at, hands, rng.uniform(0.5, 1.0) * fading)
            at += (1.0 / rate) * rng.uniform(0.85, 1.15)
    return in_room(out, 0.9, 0.35)


# Camera, messages, panels and buttons ------------------------------------------------------------


def camera_whir():
    out = clip(1.0)
    for start, length, low, high in [(0.0, 0.35, 300.0, 850.0), (0.55, 0.35, 850.0, 350.0)]:
        t = timeline(length)
        freq = low * (high / low) ** (t / length)
        motor = sum(np.sin(n * glide(t, freq)) / n for n in range(1, 12))
        motor = shape(motor, band(200, 5000)) * swell(t, length) * (0.8 + 0.2 * np.sin(2 * np.pi * 37 * t))
        place(out, start, motor, 0.25)
    for n, start in enumerate([0.38, 0.45]):
        shutter = modes(0.06, [(2900.0, 1.0, 0.005), (4700.0, 0.6, 0.003), (1500.0, 0.4, 0.008)], seed=201 + n)
        place(out, start, shutter + burst(0.06, band(2000, 10000), 0.003, 203 + n), 0.8 - 0.3 * n)
    return out


def slide(low, high, rising, length, seed, gain=1.0):
    start, end = (low, high) if rising else (high, low)
    out = clip(length + 0.05)
    place(out, 0.0, swish(length, start, end, 1.6, seed), gain)
    return out


def msg_slide_in():
    out = slide(700, 3500, True, 0.32, 211)
    place(out, 0.3, modes(0.05, [(1800.0, 1.0, 0.008)], seed=212), 0.06)
    return out


def msg_slide_out():
    return slide(700, 3500, False, 0.3, 213)


def panel_slide_in():
    return slide(350, 1600, True, 0.3, 221)


def panel_slide_out():
    return slide(350, 1600, False, 0.28, 222)


def table_slide_in():
    out = clip(0.75)
    t = timeline(0.55)
    friction = scrape(0.55, 150, 1300, 251) * swell(t, 0.55) ** 0.5 * np.clip((0.55 - t) / 0.12, 0, 1)
    place(out, 0.0, friction, 0.5)
    place(out, 0.5, felt_thump(253, 1.6), 0.9)
    place(out, 0.5, modes(0.2, [(110.0, 0.6, 0.06), (260.0, 0.3, 0.04)], seed=254), 0.6)
    return out


def table_slide_out():
    out = clip(0.7)
    place(out, 0.0, felt_thump(261, 1.6), 0.7)
    t = timeline(0.6)
    friction = scrape(0.6, 150, 1300, 262) * np.clip(t / 0.04, 0, 1) * np.exp(-t / 0.22)
    place(out, 0.02, shape(friction, lowpass(900)), 0.7)
    return out


def tick(freq, seed, length=0.06, tau=0.012):
    partials = [(freq, 1.0, tau), (freq * 2.01, 0.3, tau / 2), (freq * 0.5, 0.2, tau * 1.5)]
    return modes(length, partials, attack=0.0015, seed=seed) + burst(length, band(2000, 8000), 0.002, seed) * 0.1


def button_press():
    out = clip(0.08)
    place(out, 0.0, tick(1400.0, 301))
    return out


def close_press():
    out = clip(0.12)
    place(out, 0.0, tick(1150.0, 311), 0.8)
    place(out, 0.045, tick(820.0, 312), 0.7)
    return out


def toggle_press():
    out = clip(0.1)
    place(out, 0.0, tick(950.0, 321, tau=0.006), 0.7)
    place(out, 0.028, tick(1600.0, 322, tau=0.008), 0.8)
    return out


# Each effect by its file name, with its trim against the common loudness in dB.
EFFECTS = [
    ("cardSelect", card_select, -2.0),
    ("cardFlick", card_flick, -2.0),
    ("cardLand", card_land, -1.0),
    ("cardLandLoud", card_land_loud, 1.0),
    ("cardSlideOff", card_slide_off, -2.0),
    ("cardDeal", card_deal, -3.0),
    ("cardPlay", card_play, 0.0),
    ("gameWon", game_won, 0.0),
    ("gameLost", game_lost, 0.0),
    ("cameraWhir", camera_whir, -2.0),
    ("msgSlideIn", msg_slide_in, -3.0),
    ("msgSlideOut", msg_slide_out, -3.0),
    ("reneg", reneg, -1.0),
    ("applause", applause, 0.0),
    ("coinReward", coin_reward, 0.0),
    ("buttonPress", button_press, -4.0),
    ("closePress", close_press, -4.0),
    ("togglePress", toggle_press, -4.0),
    ("panelSlideIn", panel_slide_in, -4.0),
    ("panelSlideOut", panel_slide_out, -4.0),
    ("tableSlideIn", table_slide_in, -1.0),
    ("tableSliderOut", table_slide_out, -1.0),
    ("timedOut", timed_out, 0.0),
    ("spadesBroken", spades_broken, 0.0),
]
