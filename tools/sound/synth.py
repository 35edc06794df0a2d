"""Synthesised noises. A sound is an array of samples; each maker's peak is 1.

A `path` is a number, or a tuple of numbers passed through evenly from a sound's start to its end.
"""

import numpy as np

RATE = 44100


def samples(seconds):
    return round(seconds * RATE)


def clock(seconds):
    return np.arange(samples(seconds)) / RATE


def normalised(sound):
    return sound / np.abs(sound).max()


def glide(path, count):
    points = np.log(np.atleast_1d(path).astype(float))
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(points)), points))


def fade_out(sound, seconds):
    count = min(samples(seconds), len(sound))
    gain = np.ones(len(sound))
    gain[-count:] = np.cos(np.linspace(0, np.pi / 2, count)) ** 2
    return (sound.T * gain).T


def struck(sound, attack=0.002):
    """Starts at once and dies away."""
    rise = np.minimum(1, np.arange(len(sound)) / samples(attack))
    fall = np.exp(-4.5 * np.linspace(0, 1, len(sound)))
    return normalised(fade_out(sound * rise * fall, len(sound) / RATE / 4))


def swell(sound, top=0.4):
    """Grows until the share `top` of its length, then fades."""
    shape = np.interp(np.linspace(0, 1, len(sound)), (0, 0.01, top, 1), (0, 0.35, 1, 0))
    return normalised(sound * shape ** 2)


def flutter(sound, rate, depth=0.7):
    """Pulses `rate` (a path) times a second."""
    phase = 2 * np.pi * np.cumsum(glide(rate, len(sound))) / RATE
    return sound * (1 - depth * (0.5 - 0.5 * np.cos(phase)))


def tone(seconds, pitch, partials=(1,), vibrato=0.0, vibrato_rate=12):
    """`pitch` is a path in hertz, `partials` the strengths of the harmonics."""
    time = clock(seconds)
    hertz = glide(pitch, len(time)) * (1 + vibrato * np.sin(2 * np.pi * vibrato_rate * time))
    phase = 2 * np.pi * np.cumsum(hertz) / RATE
    return normalised(sum(strength * np.sin(n * phase) for n, strength in enumerate(partials, 1)))


def noise(seconds, centre, octaves=0.8):
    """A band of noise around `centre`, a path in hertz. The same arguments give the same noise."""
    size, hop, count = 1024, 256, samples(seconds)
    random = np.random.default_rng([count, int(np.sum(centre))])
    pitches = np.log2(np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1))
    sound = np.zeros(count + 3 * size)
    starts = range(0, count + size, hop)
    for start, hertz in zip(starts, glide(centre, len(starts))):
        band = np.exp(-0.5 * ((pitches - np.log2(hertz)) / octaves) ** 2 - 0.5 * pitches * np.log(2))
        grain = np.fft.irfft(band * np.exp(2j * np.pi * random.random(len(band))))
        sound[start:start + size] += np.hanning(size) * grain / grain.std()
    return normalised(sound[size:size + count])


def mix(*layers):
    """Each layer is (gain, sound) or (gain, sound, start in seconds)."""
    placed = [(gain * sound, samples(sum(start))) for gain, sound, *start in layers]
    total = np.zeros(max(at + len(sound) for sound, at in placed))
    for sound, at in placed:
        total[at:at + len(sound)] += sound
    return normalised(total)


def scatter(make, count, seconds, pitches):
    """`count` grains of make(hertz), ever softer, at chance pitches between the two given."""
    random = np.random.default_rng([count, *pitches])
    starts = (np.arange(count) + 0.7 * random.random(count)) / count * seconds
    return mix(*((1 - 0.75 * index / count, make(random.uniform(*pitches)), start - starts[0])
                 for index, start in enumerate(starts)))


def pop(pitch, seconds=0.09):
    return struck(tone(seconds, pitch, (1, 0.2, 0.06)))


def bubble(hertz):
    return pop((hertz, hertz * 2.1), 0.08)


def tick(hertz):
    return struck(noise(0.025, hertz, 0.5), 0.0005)


def glass(hertz, seconds=0.16):
    modes = ((1, 1, 1), (0.4, 1.59, 0.7), (0.2, 2.32, 0.4))
    return mix(*((gain, struck(tone(seconds * life, hertz * ratio), 0.001)) for gain, ratio, life in modes))


def thump(hertz, seconds=0.2):
    """Has overtones enough for a small loudspeaker."""
    return struck(tone(seconds, (hertz * 2.2, hertz, hertz * 0.8, hertz * 0.7), (1, 0.5, 0.3, 0.15)))


def whoosh(seconds, centre, top=0.4):
    return swell(noise(seconds, centre, 0.5), top)


def boom(seconds, hertz):
    body = struck(np.tanh(2.5 * noise(seconds, (hertz * 18, hertz * 5, hertz * 3, hertz * 2), 1.1)))
    return mix((1, body), (0.7, thump(hertz, seconds * 0.6)), (0.4, tick(2500)))


def zap(seconds, pitch):
    buzz = tone(seconds, pitch, [1 / n for n in range(1, 10)], vibrato=0.18, vibrato_rate=47)
    return flutter(buzz + 0.5 * noise(seconds, 3500), 31, 0.6)
