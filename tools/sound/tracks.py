"""The music of the card room after dark: four loops, each a tune with its changes, its band and its groove."""

from dataclasses import dataclass
from typing import Callable

import numpy as np

from instruments import flute, muted_horn, vibraphone
from music import Loop
from parts import BLUES_COMPING_BAR, BLUES_COMPING_HALF, BOSSA_COMPING_BAR, SWING_COMPING_BAR, SWING_COMPING_HALF
from parts import WALTZ_COMPING_BAR
from parts import Kit, bossa_bass, bossa_drums, changes, comp, melody, shuffle_bass, shuffle_drums, swing_drums
from parts import waltz_drums, walking_bass

S = 2.0 / 3.0  # the swung "and"


@dataclass
class Track:
    file: str
    title: str
    artist: str
    render: Callable


# Midnight Felt: medium swing in F, vibraphone over piano, walking bass and brushes. ------------------

MIDNIGHT_CHANGES = [
    "Fmaj7", "D7", "Gm7", "C7", "Am7", "D7b9", "Gm7 C7", "Fmaj7",
    "Cm7 F7", "Bbmaj7", "Bbm7 Eb7", "Am7 D7", "Gm7", "C7", "Fmaj7 D7b9", "Gm7 C7",
]  # fmt: skip

MIDNIGHT_TUNE = [
    [(0, 2, 76), (2 + S, 1.33, 72)],
    [(0, 1, 74), (1, S, 72), (1 + S, 2.33, 69)],
    [(S, 1, 70), (1 + S, 1, 74), (2 + S, 1.33, 77)],
    [(0, 2, 76), (2, S, 74), (2 + S, 1.33, 70)],
    [(0, 3, 72)],
    [(S, 1, 75), (1 + S, 1, 74), (2 + S, 1.33, 72)],
    [(0, 2, 70), (2, S, 64), (2 + S, 1.33, 67)],
    [(0, 3.5, 69)],
    [(0, 1 + S, 75), (1 + S, 0.33, 74), (2, S, 72), (2 + S, 1.33, 69)],
    [(0, 2 + S, 74), (2 + S, 1.33, 77)],
    [(0, 2, 73), (2, S, 70), (2 + S, 1.33, 67)],
    [(0, 1 + S, 72), (1 + S, 0.33, 71), (2, 1 + S, 69)],
    [(S, 1, 70), (1 + S, 1, 74), (2 + S, 1.33, 77)],
    [(0, 1 + S, 76), (1 + S, 0.33, 74), (2, S, 72), (2 + S, 1.33, 70)],
    [(0, 2, 69), (2, S, 75), (2 + S, 1.33, 74)],
    [(0, 1 + S, 70), (1 + S, 0.33, 69), (2, 1, 67), (3, 1, 64)],
]


def midnight_felt():
    loop = Loop(bpm=126, bars=16, seed=1)
    events = changes(MIDNIGHT_CHANGES)
    comp(loop, events, SWING_COMPING_BAR, SWING_COMPING_HALF)
    walking_bass(loop, events)
    swing_drums(loop, Kit(), fill_bar=15)
    melody(loop, vibraphone, MIDNIGHT_TUNE, gain=0.24, pan=0.3)
    return loop.mix()


# Smoke and Velvet: a minor bossa in A, flute over piano, rim clicks and shaker. ---------------------

VELVET_CHANGES = [
    "Am7", "Am7", "Dm7", "Dm7", "Bm7b5", "E7b9", "Am7", "Am7",
    "Fmaj7", "Fmaj7", "Bm7b5", "E7", "Am7", "D7", "Bm7b5", "E7b9",
]  # fmt: skip

VELVET_TUNE = [
    [(0, 1.5, 88), (1.5, 0.5, 86), (2, 2, 84)],
    [(0, 3, 79), (3.5, 0.5, 81)],
    [(0, 1.5, 84), (1.5, 0.5, 81), (2, 2, 88)],
    [(0, 3, 86), (3.5, 0.5, 84)],
    [(0, 1.5, 86), (1.5, 0.5, 81), (2, 2, 77)],
    [(0, 1.5, 80), (1.5, 0.5, 83), (2, 2, 86)],
    [(0, 4, 84)],
    [(2.5, 0.5, 81), (3, 0.5, 83), (3.5, 0.5, 84)],
    [(0, 1.5, 88), (1.5, 0.5, 84), (2, 2, 81)],
    [(0, 3, 79), (3.5, 0.5, 81)],
    [(0, 1.5, 86), (1.5, 0.5, 89), (2, 2, 88)],
    [(0, 3, 83), (3, 1, 80)],
    [(0, 1.5, 84), (1.5, 0.5, 83), (2, 2, 81)],
    [(0, 1.5, 78), (1.5, 0.5, 81), (2, 2, 84)],
    [(0, 2, 86), (2, 2, 81)],
    [(0, 1.5, 80), (1.5, 0.5, 83), (2, 1, 86), (3, 1, 89)],
]


def smoke_and_velvet():
    loop = Loop(bpm=120, bars=16, seed=2)
    events = changes(VELVET_CHANGES)
    comp(loop, events, BOSSA_COMPING_BAR, BOSSA_COMPING_BAR, velocity=0.45)
    bossa_bass(loop, events)
    bossa_drums(loop, Kit())
    melody(loop, flute, VELVET_TUNE, gain=0.16, pan=0.25, reverb=0.4)
    return loop.mix(room_seconds=2.2)


# Last Hand Blues: a slow twelve-eight blues in B flat, a muted horn over piano. ---------------------

BLUES_CHANGES = ["Bb7", "Eb7", "Bb7", "Bb7", "Eb7", "Eb7", "Bb7", "G7", "Cm7", "F7", "Bb7 G7", "Cm7 F7"]

BLUES_TUNE = [
    [(S, 0.33, 65), (1, 1, 70), (2, S, 73), (2 + S, 1.33, 74)],
    [(0, 2, 73), (2.33, 0.33, 70), (2 + S, 1.33, 67)],
    [(0, 3, 65)],
    [(1 + S, 0.33, 68), (2, S, 70), (2 + S, 0.33, 73), (3, 1, 74)],
    [(0, 2, 75), (2, S, 73), (2 + S, 1.33, 70)],
    [(0, 2 + S, 67), (2 + S, 0.33, 68), (3, 1, 70)],
    [(0, 2, 74), (2, 1, 70), (3, S, 68)],
    [(0, 3, 71), (3.33, S, 74)],
    [(0, 2, 75), (2, S, 74), (2 + S, 1.33, 70)],
    [(0, 2, 69), (2, S, 72), (2 + S, 1.33, 75)],
    [(0, 2, 74), (2, 2, 71)],
    [(0, 1 + S, 70), (1 + S, 0.33, 72), (2, S, 69), (2 + S, 1.33, 65)],
]


def horn(freq, length, velocity):
    return muted_horn(freq, length, velocity, opening=lambda t: 900.0 + 700.0 * np.exp(-t / 0.06))


def last_hand_blues():
    loop = Loop(bpm=72, bars=12, seed=3)
    events = changes(BLUES_CHANGES)
    comp(loop, events, BLUES_COMPING_BAR, BLUES_COMPING_HALF, velocity=0.45)
    shuffle_bass(loop, events)
    shuffle_drums(loop, Kit(), fill_bar=11)
    melody(loop, horn, BLUES_TUNE, gain=0.18, pan=0.25, reverb=0.4)
    return loop.mix(room_seconds=2.0)


# Nightcap Waltz: a jazz waltz in D minor, vibraphone over piano, the bass walking in three. -----------

NIGHTCAP_CHANGES = [
    "Dm7", "Dm7", "Gm7", "Gm7", "C7", "C7", "Fmaj7", "Fmaj7",
    "Bbmaj7", "Bbmaj7", "Em7b5", "A7b9", "Dm7", "Dm7", "Em7b5", "A7b9",
    "Gm7", "C7", "Fmaj7", "Bbmaj7", "Em7b5", "A7b9", "Dm7", "A7b9",
]  # fmt: skip

NIGHTCAP_TUNE = [
    [(0, 2, 77), (2, 1, 76)], [(0, 3, 72)], [(0, 2, 74), (2, 1, 72)], [(0, 3, 70)],
    [(0, 2, 70), (2, 1, 69)], [(0, 2, 67), (2, 1, 69)], [(0, 3, 69)], [(1, 1, 72), (2, 1, 74)],
    [(0, 2, 74), (2, 1, 72)], [(0, 3, 69)], [(0, 2, 70), (2, 1, 74)], [(0, 2, 73), (2, 1, 70)],
    [(0, 3, 74)], [(0, 1, 77), (1, 1, 76), (2, 1, 74)], [(0, 2, 74), (2, 1, 70)], [(0, 3, 73)],
    [(0, 2, 70), (2, 1, 74)], [(0, 2, 76), (2, 1, 74)], [(0, 3, 72)], [(0, 2, 74), (2, 1, 77)],
    [(0, 2, 79), (2, 1, 77)], [(0, 2, 76), (2, 1, 73)], [(0, 3, 74)], [(0, 1, 69), (1, 1, 73), (2, 1, 76)],
]


def nightcap_waltz():
    loop = Loop(bpm=138, bars=24, beats_per_bar=3, seed=4)
    events = changes(NIGHTCAP_CHANGES, beats_per_bar=3)
    comp(loop, events, WALTZ_COMPING_BAR, WALTZ_COMPING_BAR)
    walking_bass(loop, events)
    waltz_drums(loop, Kit(), fill_bar=23)
    melody(loop, vibraphone, NIGHTCAP_TUNE, gain=0.24, pan=0.3)
    return loop.mix()


TRACKS = [
    Track("MidnightFelt", "Midnight Felt", "The Blind Nil Trio", midnight_felt),
    Track("SmokeAndVelvet", "Smoke and Velvet", "Marla Voss & the Overtricks", smoke_and_velvet),
    Track("LastHandBlues", "Last Hand Blues", "The Blind Nil Trio", last_hand_blues),
    Track("NightcapWaltz", "Nightcap Waltz", "Marla Voss & the Overtricks", nightcap_waltz),
]
