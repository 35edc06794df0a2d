"""Real instruments: FluidSynth playing a General MIDI sound font."""

import os
import pathlib
import subprocess
import tempfile

import numpy as np

import master
import midi
from score import Note, key_of
from synth import RATE, fade_out, normalised, samples

SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
RING_OUT = 2.5  # seconds kept after the last note
PROGRAMS = {
    "celesta": 8, "glockenspiel": 9, "music_box": 10, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "tubular_bells": 14, "guitar": 24, "upright_bass": 32, "finger_bass": 33, "tremolo_strings": 44,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "trumpet": 56, "horn": 60,
    "clarinet": 71, "bassoon": 70, "flute": 73, "kalimba": 108,
}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "hat": 42, "cymbal": 49,
    "bongo": 60, "triangle": 81, "shaker": 82,
}
# Hertz above which an instrument's piercing overtones are rolled off.
MELLOWED = {"glockenspiel": 3500, "xylophone": 6000, "music_box": 5000}


def perform(instrument, notes):
    """The notes as dry mono samples."""
    if instrument in DRUMS:
        program, notes = None, [note._replace(key=DRUMS[instrument]) for note in notes]
    else:
        program = PROGRAMS[instrument]
    seconds = max(note.start + note.length for note in notes) + RING_OUT
    with tempfile.TemporaryDirectory() as folder:
        song, raw = pathlib.Path(folder, "song.mid"), pathlib.Path(folder, "song.raw")
        song.write_bytes(midi.file_bytes(program, notes, seconds))
        subprocess.run(
            ["fluidsynth", "-niq", "-R0", "-C0", "-r", str(RATE), "-o", "synth.dynamic-sample-loading=1",
             "-T", "raw", "-O", "float", "-F", raw, SOUND_FONT, song],
            check=True)
        sound = np.fromfile(raw, np.float32).reshape(-1, 2).mean(axis=1, dtype=float)
    if np.abs(sound).max() < 1e-4:
        raise RuntimeError(f"{instrument} is silent: is {SOUND_FONT} there, and are the notes in range?")
    if corner := MELLOWED.get(instrument):
        size = 1 << len(sound).bit_length()
        sound = master.filtered(sound, lambda hertz: (1 + 1j * hertz / corner) ** -2, size)[:, 0]
    return fade_out(sound[:samples(seconds)], 0.5)


def play(instrument, line="c4", step=0.06, ring=0.3):
    """A phrase for an effect: a note, chord (c5+e5) or rest (.) every `step`, dying `ring` after the last."""
    tokens = line.split()
    end = (len(tokens) - 1) * step + ring
    notes = []
    for index, token in enumerate(tokens):
        length = ring if index == len(tokens) - 1 else step * 0.95
        if token != ".":
            notes += [Note(index * step, length, key_of(name), 100) for name in token.split("+")]
    return normalised(fade_out(perform(instrument, notes)[:samples(end)], 0.8 * ring))
