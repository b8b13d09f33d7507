"""A loop of music and its harmony: notes laid on a circle of bars, so that the end runs on into the start."""

import numpy as np

from synth import convolve, random, room, samples

NOTES = {"C": 0, "Db": 1, "D": 2, "Eb": 3, "E": 4, "F": 5, "F#": 6, "G": 7, "Ab": 8, "A": 9, "Bb": 10, "B": 11}

# Each chord quality: the notes a pianist plays over the bass (no root, colours added), and the chord's
# own tones, for the bass, as semitones above the root.
QUALITIES = {
    "maj7": ([4, 7, 11, 14], [0, 4, 7, 11]),
    "6": ([4, 7, 9, 14], [0, 4, 7, 9]),
    "m7": ([3, 7, 10, 14], [0, 3, 7, 10]),
    "m6": ([3, 7, 9, 14], [0, 3, 7, 9]),
    "7": ([4, 9, 10, 14], [0, 4, 7, 10]),
    "7b9": ([4, 7, 10, 13], [0, 4, 7, 10]),
    "m7b5": ([3, 6, 10, 12], [0, 3, 6, 10]),
}

COMPING_RANGE = (50, 72)  # the piano's voicings stay between D3 and C5, under the tune
COMPING_CENTRE = 60
BASS_RANGE = (33, 52)  # A1 to E3


class Chord:
    """A chord symbol such as "Bbmaj7" or "F#m7b5", read into a root and its notes."""

    def __init__(self, symbol):
        name = symbol[:2] if symbol[1:2] in ("b", "#") else symbol[:1]
        self.symbol = symbol
        self.root = NOTES[name]
        self.colour, self.tones = QUALITIES[symbol[len(name) :]]


def voicings(chord):
    """Every inversion of the chord's colour notes, in every octave that fits the piano's range."""
    low, high = COMPING_RANGE
    base = [chord.root + i for i in chord.colour]
    found = []
    for turn in range(len(base)):
        shape = sorted(base[turn:] + [n + 12 for n in base[:turn]])
        for octave in range(-2, 8):
            notes = [n + 12 * octave for n in shape]
            if notes[0] >= low and notes[-1] <= high:
                found.append(notes)
    return found


def voice_lead(chords):
    """Voicings for a run of chords, each moving as little as it can from the one before."""
    previous = min(voicings(chords[-1]), key=lambda v: abs(np.mean(v) - COMPING_CENTRE))
    led = []
    for chord in chords:
        def cost(v, previous=previous):
            return sum(abs(a - b) for a, b in zip(v, previous)) + 0.5 * abs(np.mean(v) - COMPING_CENTRE)
        previous = min(voicings(chord), key=cost)
        led.append(previous)
    return led


def nearest(pitch_class, to, span=BASS_RANGE):
    """The note of a pitch class closest to `to` within a range."""
    low, high = span
    candidates = [n for n in range(low, high + 1) if n % 12 == pitch_class % 12]
    return min(candidates, key=lambda n: abs(n - to))


class Loop:
    """Stereo tracks of dry sound and reverb send; whatever runs past the end wraps round to the start."""

    def __init__(self, bpm, bars, beats_per_bar=4, seed=0):
        self.seconds_per_beat = 60.0 / bpm
        self.beats_per_bar = beats_per_bar
        self.bars = bars
        self.length = samples(bars * beats_per_bar * self.seconds_per_beat)
        self.dry = np.zeros((self.length, 2))
        self.send = np.zeros((self.length, 2))
        self.rng = random(seed)

    def beats(self, count):
        return count * self.seconds_per_beat

    def add(self, at_beat, sound, gain=1.0, pan=0.0, reverb=0.2, loose=0.004):
        """Adds a mono sound at a beat, panned from -1 (left) to 1 (right), a little off the grid."""
        offset = self.beats(at_beat) + loose * self.rng.standard_normal()
        start = samples(offset) % self.length
        angle = (pan + 1.0) * np.pi / 4.0
        stereo = np.outer(sound * gain, [np.cos(angle), np.sin(angle)]) * np.sqrt(2.0)
        self._wrap(self.dry, start, stereo)
        self._wrap(self.send, start, stereo * reverb)

    def _wrap(self, track, start, stereo):
        done = 0
        while done < len(stereo):
            at = (start + done) % self.length
            count = min(len(stereo) - done, self.length - at)
            track[at : at + count] += stereo[done : done + count]
            done += count

    def mix(self, room_seconds=1.8, room_seed=7):
        return self.dry + convolve(self.send, room(room_seconds, room_seed), circular=True)
