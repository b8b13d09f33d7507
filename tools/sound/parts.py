"""How the band plays: the piano's comping, the bass lines and the drum grooves of swing, bossa and blues."""

from instruments import brush_sweep, brush_tap, electric_piano, hihat_foot, kick, pitch, ride, rim_click, shaker
from instruments import upright_bass
from music import Chord, nearest, voice_lead

SWING = 2.0 / 3.0  # the "and" of a swung beat falls on the last triplet
TRIPLET = 1.0 / 3.0

# Where the piano strikes within a chord, in beats from its start, and how long it holds.
SWING_COMPING_BAR = [[(0.0, 0.9), (1 + SWING, 0.6)], [(0.0, 1.5), (2 + SWING, 0.9)], [(-TRIPLET, 1.2), (2.0, 0.6)]]
SWING_COMPING_HALF = [[(0.0, 0.9)], [(SWING, 0.7)], [(-TRIPLET, 1.0)]]
WALTZ_COMPING_BAR = [[(1.0, 0.7), (2.0, 0.7)], [(0.0, 1.5), (1 + SWING, 1.2)], [(-TRIPLET, 1.4), (2.0, 0.7)]]
BOSSA_COMPING_BAR = [[(0.0, 1.2), (1.5, 1.0), (3.0, 0.4)], [(0.5, 1.0), (2.0, 1.0), (3.5, 0.4)]]
BLUES_COMPING_BAR = [[(0.0, 1.9), (2 + TRIPLET, 0.3), (2 + SWING, 1.2)], [(0.0, 2.6), (3 + SWING, 0.3)]]
BLUES_COMPING_HALF = [[(0.0, 1.6)], [(0.0, 0.9), (1 + SWING, 0.3)]]

# The slow blues bass walks up and down the chord on the swung eighths: root, third, fifth, sixth, seventh.
SHUFFLE_STEPS = [0, "third", 7, 9, 10, 9, 7, "third"]


def changes(bars, beats_per_bar=4):
    """Bars of chord symbols ("Gm7 C7" splits the bar) as (start beat, length, chord) events."""
    events = []
    for number, text in enumerate(bars):
        symbols = text.split()
        each = beats_per_bar / len(symbols)
        events += [(number * beats_per_bar + i * each, each, Chord(s)) for i, s in enumerate(symbols)]
    return events


def comp(loop, events, bar_patterns, half_patterns, velocity=0.5, pan=-0.3, reverb=0.25):
    """The piano's chords, voice-led, on a rhythm picked per chord from the style's patterns."""
    voicings = voice_lead([chord for _, _, chord in events])
    for (start, length, _), notes in zip(events, voicings):
        options = bar_patterns if length >= loop.beats_per_bar else half_patterns
        pattern = options[int(loop.rng.integers(len(options)))]
        for offset, hold in pattern:
            accent = velocity * loop.rng.uniform(0.85, 1.1)
            roll = 0.0
            for note in notes:
                sound = electric_piano(pitch(note), loop.beats(hold), accent)
                loop.add(start + offset + roll, sound, 0.22, pan, reverb)
                roll += 0.012 / loop.seconds_per_beat


def walking_bass(loop, events, velocity=0.8):
    """Four to the bar: the root on each chord, chord tones between, a half step into the next chord."""
    beats = [(beat, chord) for start, length, chord in events for beat in range(int(start), int(start + length))]
    note = nearest(beats[0][1].root, 40)
    for i, (beat, chord) in enumerate(beats):
        following = beats[(i + 1) % len(beats)][1]
        starts_chord = i == 0 or beats[i - 1][1] is not chord
        if starts_chord:
            note = nearest(chord.root, note)
        elif following is not chord:
            target = nearest(following.root, note)
            note = target + (1 if note > target else -1)
        else:
            tones = [nearest(chord.root + t, note + step) for t in chord.tones[1:] for step in (-4, 4)]
            tones = [t for t in tones if t != note]
            note = tones[int(loop.rng.integers(len(tones)))]
        gain = velocity * (1.0 if beat % loop.beats_per_bar == 0 else 0.9) * loop.rng.uniform(0.9, 1.05)
        loop.add(beat, upright_bass(pitch(note), loop.beats(0.92), gain, seed=beat), 0.55, 0.0, 0.05)


def bossa_bass(loop, events, velocity=0.8):
    """Root and fifth, each a long note with a short one before the next."""
    for start, length, chord in events:
        root = nearest(chord.root, 38)
        fifth = nearest(chord.root + 7, root + 5)
        steps = [(0.0, 1.4, root), (1.5, 0.45, root), (2.0, 1.4, fifth), (3.5, 0.45, fifth)]
        for offset, hold, note in steps:
            if offset < length:
                sound = upright_bass(pitch(note), loop.beats(hold), velocity, seed=int(start * 4 + offset * 2))
                loop.add(start + offset, sound, 0.55, 0.0, 0.05)


def shuffle_bass(loop, events, velocity=0.8):
    """The slow blues line that climbs and falls through the chord on swung eighths."""
    for start, length, chord in events:
        root = nearest(chord.root, 36, (31, 45))
        third = 3 if 3 in chord.tones else 4
        for n in range(int(length * 2)):
            step = SHUFFLE_STEPS[n % len(SHUFFLE_STEPS)]
            note = root + (third if step == "third" else step)
            offset = n // 2 + (SWING if n % 2 else 0.0)
            hold = SWING if n % 2 == 0 else TRIPLET
            gain = velocity * (1.0 if n % 2 == 0 else 0.75)
            sound = upright_bass(pitch(note), loop.beats(hold * 0.95), gain, seed=int(start * 8 + n))
            loop.add(start + offset, sound, 0.55, 0.0, 0.05)


def melody(loop, instrument, bars, gain, pan=0.3, reverb=0.35, velocity=0.7):
    """A tune written bar by bar as (beat, length, note) triples."""
    for number, notes in enumerate(bars):
        for beat, length, note in notes:
            sound = instrument(pitch(note), loop.beats(length) * 0.95, velocity * loop.rng.uniform(0.9, 1.05))
            loop.add(number * loop.beats_per_bar + beat, sound, gain, pan, reverb)


# Drums -------------------------------------------------------------------------------------------


KIT_LEVEL = 1.8  # the drums against the piano and bass, as the ear weighs them


class Kit:
    """One strike of each drum, made once per tune and played at many velocities."""

    def __init__(self):
        self.ride, self.hihat, self.tap = ride(KIT_LEVEL), hihat_foot(KIT_LEVEL), brush_tap(KIT_LEVEL)
        self.kick, self.rim, self.shaker = kick(KIT_LEVEL), rim_click(KIT_LEVEL), shaker(KIT_LEVEL)


def swing_drums(loop, kit, fill_bar):
    """Ride on "ding, ding-a ding", hi-hat foot on two and four, brushes swirling, a feathered kick."""
    for bar in range(loop.bars):
        first = bar * 4
        for beat, strength in [(0, 0.7), (1, 0.9), (1 + SWING, 0.5), (2, 0.7), (3, 0.9), (3 + SWING, 0.5)]:
            loop.add(first + beat, kit.ride, 0.1 * strength * loop.rng.uniform(0.85, 1.1), 0.45, 0.15)
        for beat in (1, 3):
            loop.add(first + beat, kit.hihat, 0.12, -0.35, 0.1)
            loop.add(first + beat, kit.tap, 0.07 * loop.rng.uniform(0.8, 1.1), -0.1, 0.15)
        for beat in (0, 2):
            loop.add(first + beat, brush_sweep(loop.beats(2.0), KIT_LEVEL, seed=bar * 4 + beat), 0.1, -0.15, 0.15)
            loop.add(first + beat, kit.kick, 0.18, 0.0, 0.05)
        if bar == fill_bar:
            for n, beat in enumerate([2 + TRIPLET, 2 + SWING, 3, 3 + TRIPLET, 3 + SWING]):
                loop.add(first + beat, kit.tap, 0.08 + 0.025 * n, -0.1, 0.2)


def waltz_drums(loop, kit, fill_bar):
    """Jazz waltz: ride on "ding, ding-a ding", hi-hat foot on two and three, one brush circle a bar."""
    for bar in range(loop.bars):
        first = bar * 3
        for beat, strength in [(0, 0.8), (1, 0.6), (1 + SWING, 0.45), (2, 0.7)]:
            loop.add(first + beat, kit.ride, 0.1 * strength * loop.rng.uniform(0.85, 1.1), 0.45, 0.15)
        for beat in (1, 2):
            loop.add(first + beat, kit.hihat, 0.1, -0.35, 0.1)
        loop.add(first, brush_sweep(loop.beats(3.0), KIT_LEVEL, seed=bar), 0.1, -0.15, 0.15)
        loop.add(first, kit.kick, 0.18, 0.0, 0.05)
        loop.add(first + 2, kit.tap, 0.06 * loop.rng.uniform(0.8, 1.1), -0.1, 0.15)
        if bar == fill_bar:
            for n, beat in enumerate([1 + TRIPLET, 1 + SWING, 2, 2 + TRIPLET, 2 + SWING]):
                loop.add(first + beat, kit.tap, 0.07 + 0.025 * n, -0.1, 0.2)


def bossa_drums(loop, kit):
    """Rim clicks on the bossa figure over two bars, shaker on the eighths, kick on one and three."""
    figure = [0.0, 1.5, 3.0, 5.0, 6.5]
    for bar in range(loop.bars):
        first = bar * 4
        for eighth in range(8):
            accent = 0.9 if eighth % 2 else 0.55
            loop.add(first + eighth * 0.5, kit.shaker, 0.12 * accent * loop.rng.uniform(0.85, 1.1), 0.4, 0.1)
        for beat, strength in [(0.0, 1.0), (1.5, 0.6), (2.0, 1.0), (3.5, 0.6)]:
            loop.add(first + beat, kit.kick, 0.22 * strength, 0.0, 0.05)
        for beat in figure:
            if bar % 2 == int(beat // 4):
                loop.add(first + beat % 4, kit.rim, 0.09, -0.3, 0.15)
        for beat in (0, 2):
            loop.add(first + beat, kit.ride, 0.05, 0.5, 0.15)


def shuffle_drums(loop, kit, fill_bar):
    """Slow twelve-eight: ride on every triplet, backbeat on the snare, kick on one and three."""
    for bar in range(loop.bars):
        first = bar * 4
        for n in range(12):
            strength = 0.8 if n % 3 == 0 else 0.45
            loop.add(first + n * TRIPLET, kit.ride, 0.08 * strength * loop.rng.uniform(0.85, 1.1), 0.45, 0.15)
        for beat in (1, 3):
            loop.add(first + beat, kit.tap, 0.16, -0.1, 0.2)
            loop.add(first + beat, kit.rim, 0.05, -0.25, 0.2)
            loop.add(first + beat, kit.hihat, 0.1, -0.35, 0.1)
        for beat in (0, 2, 2 + SWING):
            loop.add(first + beat, kit.kick, 0.22 if beat in (0, 2) else 0.12, 0.0, 0.05)
        if bar == fill_bar:
            for n in range(6):
                loop.add(first + 2 + n * TRIPLET, kit.tap, 0.06 + 0.02 * n, -0.1, 0.2)
