"""Turns the scores into loops and jingles."""

import pathlib

import numpy as np

import band
import master
import score
from synth import fade_out, samples

SCORES = pathlib.Path(__file__).resolve().parent / "scores"
HALL = 1.7  # seconds


def mixdown(piece):
    """Each voice is brought to its own loudness first, so a score's levels hold for any instrument."""
    count = samples(piece.seconds + band.RING_OUT) + 1
    dry, send = np.zeros((count, 2)), np.zeros(count)
    for voice, notes in piece.parts:
        stem = band.perform(voice.instrument, notes)
        stem /= np.abs(stem).max()
        stem *= master.gain(voice.level - master.loudness(stem))
        angle = (voice.pan + 1) * np.pi / 4
        dry[:len(stem)] += np.outer(stem, (np.cos(angle), np.sin(angle)))
        send[:len(stem)] += voice.room * stem
    sound = master.reverb(send, HALL)
    sound[:count] += dry
    return sound


def loop(name):
    piece = score.read(SCORES / f"{name}.score")
    return master.loop(mixdown(piece), piece.seconds)


def jingle(name, level, ring):
    piece = score.read(SCORES / f"{name}.score")
    sound = mixdown(piece).mean(axis=1)[:samples(piece.seconds + ring)]
    return master.one_shot(fade_out(sound, max(ring, 0.08)), level)


CLIPS = {
    "music/lobby": lambda: loop("lobby"),
    "music/battle": lambda: loop("battle"),
    "music/boss": lambda: loop("boss"),
    "music/result": lambda: loop("result"),
    "jingles/boss_transition": lambda: jingle("boss_transition", master.PLAIN, ring=0),
    "jingles/victory": lambda: jingle("victory", master.BIG, ring=0.7),
    "jingles/defeat": lambda: jingle("defeat", master.PLAIN, ring=0.7),
}
