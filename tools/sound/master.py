"""Loudness, reverb, the loop's wrap and the Ogg encoder."""

import subprocess
from typing import NamedTuple

import numpy as np

from synth import RATE, clock, fade_out, samples


class Level(NamedTuple):
    loudness: float  # LUFS; for an effect, of its loudest moment
    ceiling: float  # dBFS


MUSIC = Level(-27, -9)
SOFT = Level(-22, -12)  # effects that come many at a time
PLAIN = Level(-19, -7)
BIG = Level(-16, -4)
MOMENT = 0.15  # seconds

# The two stages of the ITU-R BS.1770 weighting, as (numerator, denominator) at 48 kHz.
K_WEIGHTING = (
    ((1.53512486, -2.69169619, 1.19839281), (1, -1.69065929, 0.73248077)),
    ((1, -2, 1), (1, -1.99004745, 0.99007225)),
)


def gain(decibels):
    return 10 ** (decibels / 20)


def peak(sound):
    return 20 * np.log10(np.abs(sound).max() + 1e-9)


def channels(sound):
    return sound.reshape(len(sound), -1)


def filtered(sound, response, size):
    """Applies response(hertz) over a circle of `size` samples."""
    spectrum = np.fft.rfft(channels(sound), size, axis=0)
    return np.fft.irfft(spectrum * response(np.fft.rfftfreq(size, 1 / RATE))[:, None], size, axis=0)


def k_weighting(hertz):
    z = np.exp(2j * np.pi * hertz / 48000)
    return np.prod([np.polyval(b, z) / np.polyval(a, z) for b, a in K_WEIGHTING], axis=0)


def tone_control(hertz):
    """Takes away rumble and softens the top."""
    s = 1j * hertz / 45
    return s * s / (s * s + 1.414 * s + 1) / (1 + 1j * hertz / 12000)


def block_powers(sound, seconds):
    size = samples(seconds)
    weighted = filtered(sound, k_weighting, 1 << (len(sound) + size).bit_length())
    energy = np.concatenate(([0], np.cumsum((weighted ** 2).sum(axis=1))))
    return ((energy[size:] - energy[:-size]) / size)[:len(sound):samples(0.01)]


def lufs(power):
    return 10 * np.log10(power + 1e-12) - 0.691


def loudness(sound):
    """Integrated and gated: pauses don't count."""
    powers = block_powers(sound, 0.4)
    powers = powers[lufs(powers) > -70]
    return lufs(powers[powers > powers.mean() / 10].mean())


def loudest_moment(sound):
    """A mono sound counts twice, since both loudspeakers play it."""
    return lufs(block_powers(sound, MOMENT).max() * 2 / channels(sound).shape[1])


def reverb(sound, seconds):
    """The stereo echo alone of a mono sound, in a room that rings for `seconds`."""
    time = clock(seconds)[:, None]
    hiss = np.random.default_rng(1).standard_normal((len(time), 2))
    room = filtered(hiss, lambda hertz: hertz / (hertz + 250) / np.hypot(1, hertz / 3000), len(time))
    room *= gain(-60 * time / seconds) * np.clip((time - 0.012) / 0.02, 0, 1)
    room /= np.sqrt((room ** 2).sum(axis=0))
    count = len(sound) + len(room)
    size = 1 << count.bit_length()
    spectrum = np.fft.rfft(sound, size)[:, None] * np.fft.rfft(room, size, axis=0)
    return 0.5 * np.fft.irfft(spectrum, size, axis=0)[:count]


def levelled(sound, measured, level):
    return sound * gain(min(level.loudness - measured, level.ceiling - peak(sound)))


def loop(sound, seconds):
    """Whatever rings on past the end is laid over the beginning, as it would be on the second time round."""
    count = samples(seconds)
    circle = sound[:count].copy()
    circle[:len(sound) - count] += sound[count:]
    circle = filtered(circle, tone_control, count)
    circle = np.roll(circle, samples(0.01), axis=0)  # keeps the first beat's attack off the seam
    return levelled(circle, loudness(circle), MUSIC)


def one_shot(sound, level):
    """Trimmed so that it starts at once and ends in silence."""
    sound = filtered(sound, tone_control, 1 << (len(sound) + RATE).bit_length())[:len(sound)]
    height = np.abs(sound).max(axis=1) / np.abs(sound).max()
    first, last = np.flatnonzero(height > gain(-40))[0], np.flatnonzero(height > gain(-46))[-1]
    sound = fade_out(sound[max(0, first - 16):last], (last - first) / RATE / 8)
    sound[:16] *= np.linspace(0, 1, 16)[:, None]
    return levelled(sound, loudest_moment(sound), level)


def write_ogg(file, sound):
    file.parent.mkdir(parents=True, exist_ok=True)
    subprocess.run(
        ["oggenc", "--quiet", "--quality=4", "--serial=1", "--raw", f"--raw-rate={RATE}",
         f"--raw-chan={channels(sound).shape[1]}", "-o", file, "-"],
        input=np.round(sound * 32767).astype("<i2").tobytes(), check=True)
