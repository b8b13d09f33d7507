"""The band of the card room: pitched instruments and a brush kit, each a function that returns one note."""

import numpy as np

from synth import band, burst, fade, glide, harmonics, lowpass, modes, noise, peak, random, shape
from synth import strike, swell, timeline


def pitch(midi):
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


def released(t, length, release):
    """Full while the key is held, then an exponential fall."""
    return np.where(t < length, 1.0, np.exp(-(t - length) / release))


# Pitched -----------------------------------------------------------------------------------------


def electric_piano(freq, length, velocity=0.8):
    """A tine piano: a 1:1 frequency-modulated tone whose bite fades, with a short metallic bark."""
    t = timeline(length + 0.45)
    phase = glide(t, freq)
    index = velocity * (1.5 * np.exp(-t / 0.22) + 0.3)
    body = np.sin(phase + index * np.sin(phase))
    bark = 0.12 * velocity * np.exp(-t / 0.025) * np.sin(7.0 * phase)
    envelope = strike(t, 1.6 * (220.0 / freq) ** 0.4, 0.003) * released(t, length, 0.09)
    return fade(velocity * (body + bark) * envelope, 0.0, 0.02)


def vibraphone(freq, length, velocity=0.8):
    """Bars struck by soft mallets, with the slow shimmer of the motor."""
    t = timeline(length + 0.35)
    phase = glide(t, freq)
    tone = (
        np.sin(phase) * np.exp(-t / 1.4)
        + 0.22 * np.sin(4.0 * phase) * np.exp(-t / 0.3)
        + 0.05 * np.sin(10.0 * phase) * np.exp(-t / 0.07)
    )
    shimmer = 1.0 - 0.22 * (0.5 + 0.5 * np.sin(2 * np.pi * 5.2 * t))
    mallet = np.zeros_like(t)
    click = burst(0.012, band(800, 4000), 0.002, int(freq))
    mallet[: len(click)] = 0.05 * click
    envelope = np.clip(t / 0.002, 0, 1) * released(t, length, 0.12)
    return fade(velocity * (tone * shimmer + mallet) * envelope, 0.0, 0.02)


def flute(freq, length, velocity=0.8):
    """A soft flute: nearly pure, a little breath, vibrato that comes in as the note is held."""
    t = timeline(length + 0.25)
    vibrato = freq * (1.0 + 0.005 * np.sin(2 * np.pi * 5.0 * t) * np.clip((t - 0.15) / 0.3, 0, 1))
    phase = glide(t, vibrato)
    tone = np.sin(phase) + 0.22 * np.sin(2.0 * phase) + 0.06 * np.sin(3.0 * phase)
    breath = 0.06 * shape(noise(length + 0.25, int(freq)), peak(2.0 * freq, 1.5))
    envelope = np.clip(t / 0.06, 0, 1) * released(t, length, 0.1)
    return fade(velocity * (tone + breath) * envelope, 0.0, 0.02)


def bell(freq, length, velocity=0.8):
    """A small chime for the game's signals."""
    partials = [(freq * r, a, tau) for r, a, tau in [(1.0, 1.0, 0.9), (2.0, 0.5, 0.5), (2.76, 0.3, 0.35)]]
    partials += [(freq * 5.4, 0.12, 0.12), (freq * 8.93, 0.05, 0.06)]
    tone = modes(length + 1.2, partials, attack=0.001, seed=int(freq))
    t = timeline(length + 1.2)
    return fade(velocity * tone * released(t, length, 0.25), 0.0, 0.02)


def muted_horn(freq, length, velocity=0.8, opening=None):
    """A soft brass tone; opening(t) moves its brightness, a cutoff in Hz."""
    t = timeline(length + 0.2)
    cutoff = opening(t) if opening else np.full_like(t, 6.0 * freq)
    vibrato = freq * (1.0 + 0.004 * np.sin(2 * np.pi * 5.0 * t) * np.clip((t - 0.2) / 0.3, 0, 1))

    def amplitude(n, partial):
        return 1.0 / n / np.sqrt(1.0 + (partial / cutoff) ** 4)

    tone = harmonics(t, vibrato, amplitude, limit=6000.0)
    envelope = np.clip(t / 0.03, 0, 1) * released(t, length, 0.08)
    return fade(velocity * tone * envelope, 0.0, 0.02)


def upright_bass(freq, length, velocity=0.8, seed=0):
    """A plucked double bass: bright at the pluck, round as it rings, stopped when the note ends."""
    t = timeline(length + 0.12)
    bend = freq * (1.0 + 0.01 * np.exp(-t / 0.02))

    def amplitude(n, _):
        return abs(np.sin(n * np.pi * 0.21)) / n**1.1 * np.exp(-t / (1.3 / (1.0 + 0.5 * (n - 1))))

    tone = harmonics(t, bend, amplitude, limit=2500.0)
    thump = np.zeros_like(t)
    pluck = burst(0.04, band(60, 900), 0.008, seed)
    thump[: len(pluck)] = 0.25 * pluck
    envelope = np.clip(t / 0.004, 0, 1) * released(t, length, 0.05)
    return fade(velocity * (tone + thump) * envelope, 0.0, 0.02)


# The kit -----------------------------------------------------------------------------------------


def kick(velocity=0.8):
    """A felt beater on a small bass drum, played soft."""
    t = timeline(0.35)
    body = np.sin(glide(t, 48.0 + 40.0 * np.exp(-t / 0.03))) * strike(t, 0.12, 0.002)
    beater = burst(0.35, lowpass(1500), 0.006, 11) * 0.15
    return velocity * (body + beater)


def ride(velocity=0.8, seed=21):
    """A dark ride cymbal: many inharmonic partials, a stick ping and a long wash."""
    rng = random(seed)
    freqs = np.exp(rng.uniform(np.log(2500.0), np.log(11000.0), 48))
    partials = [(f, rng.uniform(0.3, 1.0) / 48, 0.9 * (4000.0 / f) ** 0.5) for f in freqs]
    partials += [(f, 0.05, 0.5) for f in (620.0, 870.0, 1240.0)]
    wash = modes(1.6, partials, attack=0.001, seed=seed)
    ping = burst(1.6, band(3000, 10000), 0.015, seed + 1) * 0.25
    return velocity * (wash * 3.0 + ping)


def hihat_foot(velocity=0.8, seed=31):
    """The hi-hat closed by the foot on two and four."""
    t = timeline(0.12)
    chick = shape(noise(0.12, seed), band(5000, 12000)) * strike(t, 0.018, 0.003)
    return velocity * chick


def brush_tap(velocity=0.8, seed=41):
    """A brush patted on the snare."""
    t = timeline(0.3)
    wires = shape(noise(0.3, seed), band(1500, 9000)) * strike(t, 0.05, 0.004)
    head = np.sin(glide(t, 190.0)) * strike(t, 0.04, 0.002) * 0.3
    return velocity * (wires + head)


def brush_sweep(length, velocity=0.8, seed=51):
    """A brush swept in a circle on the snare: a hiss that swells and sinks over a beat or two."""
    t = timeline(length)
    hiss = shape(noise(length, seed), band(1800, 8000, order=1))
    return velocity * 0.35 * hiss * swell(t, length)


def rim_click(velocity=0.8, seed=61):
    """A stick laid across the snare and its rim."""
    click = modes(0.12, [(1750.0, 1.0, 0.02), (920.0, 0.5, 0.03), (2600.0, 0.4, 0.012)], seed=seed)
    snap = burst(0.12, band(2000, 9000), 0.004, seed + 1) * 0.4
    return velocity * (click + snap)


def shaker(velocity=0.8, seed=71):
    """A shaker on the eighths."""
    t = timeline(0.1)
    grains = shape(noise(0.1, seed), peak(7000.0, 1.2)) * np.clip(t / 0.012, 0, 1) * np.exp(-t / 0.025)
    return velocity * grains
