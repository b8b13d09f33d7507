"""Building blocks of the game's sounds: time, envelopes, noise, filters, tones, room and levels."""

import wave

import numpy as np

RATE = 44100


def samples(seconds):
    return int(round(seconds * RATE))


def timeline(seconds):
    return np.arange(samples(seconds)) / RATE


def random(seed):
    return np.random.default_rng(seed)


def db(value):
    return 20.0 * np.log10(max(value, 1e-12))


def from_db(decibels):
    return 10.0 ** (decibels / 20.0)


# Envelopes ---------------------------------------------------------------------------------------


def fade(x, fade_in=0.002, fade_out=0.02):
    """Raised-cosine ends, so that a clip starts and stops on silence and never clicks."""
    y = np.array(x, dtype=float)
    n_in, n_out = min(samples(fade_in), len(y)), min(samples(fade_out), len(y))
    if n_in:
        y[:n_in] *= 0.5 - 0.5 * np.cos(np.pi * np.arange(n_in) / n_in)
    if n_out:
        y[len(y) - n_out :] *= 0.5 + 0.5 * np.cos(np.pi * np.arange(1, n_out + 1) / n_out)
    return y


def strike(t, tau, attack=0.001):
    """A struck body: a short rise, then an exponential fall with time constant tau."""
    rise = np.clip(t / attack, 0.0, 1.0) if attack > 0 else 1.0
    return rise * np.exp(-t / tau)


def swell(t, length):
    """A smooth hump over [0, length]: zero at both ends, one in the middle."""
    phase = np.clip(t / length, 0.0, 1.0)
    return np.sin(np.pi * phase) ** 2


def held(t, length, attack, release):
    """On for `length` seconds with soft edges."""
    rise = np.clip(t / attack, 0.0, 1.0)
    fall = np.clip((length - t) / release, 0.0, 1.0)
    return np.minimum(rise, fall) ** 2


def trim(x, floor_db=-60.0, tail=0.03):
    """Cuts the silence after a sound has died away below the floor, ending on a short fade."""
    loud = np.nonzero(np.abs(x) > np.max(np.abs(x)) * from_db(floor_db))[0]
    end = min(len(x), loud[-1] + samples(tail)) if len(loud) else len(x)
    return fade(x[:end], 0.0, tail)


def place(out, start, signal, gain=1.0, cut_fade=0.01):
    """Adds a signal into a longer one at a time in seconds; what runs past the end is faded off, not cut."""
    first = samples(start)
    last = min(len(out), first + len(signal))
    if last > first:
        part = gain * signal[: last - first]
        if last - first < len(signal):
            part = fade(part, 0.0, cut_fade)
        out[first:last] += part
    return out


# Noise and filters -------------------------------------------------------------------------------


def noise(seconds, seed):
    return random(seed).standard_normal(samples(seconds))


def lowpass(cutoff, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (f / cutoff) ** (2 * order))


def highpass(cutoff, order=2):
    return lambda f: 1.0 / np.sqrt(1.0 + (cutoff / np.maximum(f, 1e-3)) ** (2 * order))


def band(low, high, order=2):
    lp, hp = lowpass(high, order), highpass(low, order)
    return lambda f: lp(f) * hp(f)


def peak(centre, octaves):
    """A bell-shaped band around `centre`, `octaves` wide at about two thirds of its height."""
    return lambda f: np.exp(-0.5 * (np.log2(np.maximum(f, 1.0) / centre) / (octaves / 2)) ** 2)


def shape(x, response):
    """Filters a whole signal by a magnitude response of frequency (zero phase, padded against wrap)."""
    pad = min(len(x), RATE // 4)
    n = len(x) + pad
    spectrum = np.fft.rfft(x, n)
    return np.fft.irfft(spectrum * response(np.fft.rfftfreq(n, 1.0 / RATE)), n)[: len(x)]


def sweep(x, centre, octaves, frame=1024, hop=256):
    """A band-pass whose centre moves: centre(t) in Hz for each frame time t in seconds."""
    window = np.hanning(frame)
    padded = np.concatenate([np.zeros(frame), x, np.zeros(frame)])
    freqs = np.fft.rfftfreq(frame, 1.0 / RATE)
    out = np.zeros_like(padded)
    norm = np.zeros_like(padded)
    for start in range(0, len(padded) - frame, hop):
        t = (start + frame / 2 - frame) / RATE
        gain = peak(centre(t), octaves)(freqs)
        spectrum = np.fft.rfft(padded[start : start + frame] * window)
        out[start : start + frame] += np.fft.irfft(spectrum * gain) * window
        norm[start : start + frame] += window**2
    return (out / np.maximum(norm, 1e-6))[frame : frame + len(x)]


def burst(seconds, response, tau, seed, attack=0.0005):
    """A struck burst of filtered noise: the paper, felt and hands of the game."""
    t = timeline(seconds)
    return shape(noise(seconds, seed), response) * strike(t, tau, attack)


# Tones -------------------------------------------------------------------------------------------


def modes(seconds, partials, attack=0.0005, seed=0):
    """A struck object as a sum of damped sines: (frequency, amplitude, time constant) each."""
    t = timeline(seconds)
    phases = random(seed).uniform(0, 2 * np.pi, len(partials))
    out = np.zeros_like(t)
    for (freq, amp, tau), phase in zip(partials, phases):
        if freq < RATE / 2 * 0.95:
            out += amp * np.sin(2 * np.pi * freq * t + phase) * np.exp(-t / tau)
    return fade(out * np.clip(t / attack, 0, 1), 0.0, min(0.03, seconds / 4))


def glide(t, freq):
    """The phase of a tone whose frequency (an array over t, or a number) may move."""
    freq = np.broadcast_to(np.asarray(freq, dtype=float), t.shape)
    return 2 * np.pi * np.cumsum(freq) / RATE


def harmonics(t, freq, amplitude_of, limit=12000.0):
    """A tone of harmonics n = 1, 2, ...: amplitude_of(n, partial frequency) may vary over t."""
    base = glide(t, freq)
    top = np.max(np.broadcast_to(freq, t.shape))
    out = np.zeros_like(t)
    for n in range(1, int(limit / top) + 1):
        out += amplitude_of(n, n * np.asarray(freq)) * np.sin(n * base)
    return out


# Room --------------------------------------------------------------------------------------------


def room(seconds, seed, stereo=True, brightness=5000.0):
    """The impulse response of a soft room: decaying noise that darkens as it dies away."""
    t = timeline(seconds)
    channels = 2 if stereo else 1
    rng = random(seed)
    out = []
    for _ in range(channels):
        bright = shape(rng.standard_normal(len(t)), band(200, brightness)) * np.exp(-t / (seconds / 9))
        dark = shape(rng.standard_normal(len(t)), band(120, brightness / 4)) * np.exp(-t / (seconds / 5))
        ir = (bright + dark) * np.clip(t / 0.01, 0, 1)
        out.append(ir / np.sqrt(np.sum(ir**2)))
    return np.stack(out, axis=1) if stereo else out[0]


def convolve(x, ir, circular=False):
    """Convolves mono or stereo x with an impulse response; a circular one wraps the tail to the start."""
    x2 = x if x.ndim == 2 else x[:, None]
    ir2 = ir if ir.ndim == 2 else np.repeat(ir[:, None], x2.shape[1], axis=1)
    n = len(x2) if circular else len(x2) + len(ir2)
    if circular and len(ir2) > n:
        raise ValueError("a room longer than its loop")
    out = np.fft.irfft(np.fft.rfft(x2, n, axis=0) * np.fft.rfft(ir2, n, axis=0), n, axis=0)
    return out if x.ndim == 2 else out[:, 0]


# Levels and files --------------------------------------------------------------------------------

LEVEL_WINDOW = 0.1  # about as long as the ear takes to judge how loud a short sound is


def k_weighting(f):
    """How broadcast loudness meters weigh frequencies: the deep bass let go, the presence lifted 4 dB."""
    rumble = highpass(38.0)(f)
    presence = np.sqrt((1.0 + from_db(8.0) * (f / 1680.0) ** 2) / (1.0 + (f / 1680.0) ** 2))
    return rumble * presence


def heard(x):
    """The sound as the ear weighs it, summed to mono."""
    return shape(np.mean(x, axis=1) if x.ndim == 2 else x, k_weighting)


def loudness(x):
    """Weighted RMS of the loudest 100 ms (or of all of a shorter sound)."""
    power = heard(x) ** 2
    width = max(1, min(len(power), samples(LEVEL_WINDOW)))
    sums = np.cumsum(np.concatenate([[0.0], power]))
    return np.sqrt(np.max(sums[width:] - sums[:-width]) / width)


def average_loudness(x):
    """Weighted RMS of a whole piece."""
    return np.sqrt(np.mean(heard(x) ** 2))


MOST_LIMITING_DB = 8.0  # how far the limiter may hold down the crack of a card before it would be heard


def limit(x, ceiling_db, window=0.003):
    """A look-ahead limiter: a gain that dips smoothly just around peaks that would pass the ceiling."""
    size = np.max(np.abs(x), axis=1) if x.ndim == 2 else np.abs(x)
    need = np.minimum(1.0, from_db(ceiling_db) / np.maximum(size, 1e-12))
    w = samples(window)
    lowest = np.lib.stride_tricks.sliding_window_view(np.pad(need, w, constant_values=1.0), 2 * w + 1).min(axis=1)
    sums = np.cumsum(np.concatenate([[0.0], np.pad(lowest, w, constant_values=1.0)]))
    gain = (sums[2 * w + 1 :] - sums[: -2 * w - 1]) / (2 * w + 1)
    return x * (gain[:, None] if x.ndim == 2 else gain)


def level(x, loudness_db, ceiling_db):
    """Scales a sound to a loudness, letting the limiter take a sharp attack down to the ceiling."""
    x = x - np.mean(x, axis=0)
    gain = from_db(loudness_db) / max(loudness(x), 1e-12)
    gain = min(gain, from_db(ceiling_db + MOST_LIMITING_DB) / max(np.max(np.abs(x)), 1e-12))
    return limit(x * gain, ceiling_db)


def level_piece(x, loudness_db, ceiling_db):
    """Scales a whole piece to an average loudness, then lower if needed so that no sample passes the ceiling."""
    x = x - np.mean(x, axis=0)
    gain = from_db(loudness_db) / max(average_loudness(x), 1e-12)
    gain = min(gain, from_db(ceiling_db) / max(np.max(np.abs(x)), 1e-12))
    return x * gain


def write_wav(path, x):
    pcm = np.clip(np.round(x * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(str(path), "wb") as out:
        out.setnchannels(1 if x.ndim == 1 else x.shape[1])
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())
