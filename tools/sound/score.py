"""Reads the score notation, which README.md describes."""

import re
from typing import NamedTuple

LETTERS = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
ACCIDENTALS = {"": 0, "#": 1, "b": -1}
CHORDS = {
    "": (0, 4, 7), "m": (0, 3, 7), "sus": (0, 5, 7), "6": (0, 4, 7, 9),
    "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11),
}
ON_BEAT, OFF_BEAT, ACCENT = 88, 76, 108


class Note(NamedTuple):
    start: float  # seconds
    length: float
    key: int
    velocity: int


class Voice(NamedTuple):
    instrument: str
    level: float = 0  # loudness in dB against the other voices
    pan: float = 0  # -1 left to 1 right
    room: float = 0.25  # share sent to the reverb
    low: str = "c4"  # chord tones lie from this note upward
    shift: float = 0  # semitones


class Score(NamedTuple):
    seconds: float
    parts: list  # (Voice, [Note])


def pitch_class(letter, accidental):
    return LETTERS[letter.lower()] + ACCIDENTALS[accidental]


def key_of(name):
    """The MIDI key of a note such as c4 (60), f#5 or bb3."""
    letter, accidental, octave = re.fullmatch(r"([a-g])([#b]?)(\d)", name).groups()
    return pitch_class(letter, accidental) + 12 * (int(octave) + 1)


def steps(line):
    """[start, length, token] in bars. A bar is shared evenly by its steps, a step by its comma parts."""
    found = []
    for number, bar in enumerate(line.split("|")):
        tokens = bar.split()
        for index, token in enumerate(tokens):
            parts = token.split(",")
            length = 1 / len(tokens) / len(parts)
            for place, part in enumerate(parts):
                if part == "-":
                    found[-1][1] += length
                else:
                    found.append([number + index / len(tokens) + place * length, length, part])
    return [step for step in found if step[2] != "."]


def keys_of(token, chord, low):
    """The keys that a token sounds while `chord` rules."""
    if token == "x":
        return [low]
    if token != "*" and not token.isdigit():
        return [key_of(name) for name in token.split("+")]
    letter, accidental, kind = re.fullmatch(r"([A-G])([#b]?)(.*)", chord).groups()
    root, tones = pitch_class(letter, accidental), CHORDS[kind]
    if token == "*":
        return [low + (root + tone - low) % 12 for tone in tones]
    degrees = {"1": 0, "3": tones[1], "5": tones[2], "8": 12, "10": 12 + tones[1]}
    return [low + (root - low) % 12 + degrees[token]]


def bar_count(line):
    return line.count("|") + 1


def section_notes(section, name, voice):
    """Yields one voice's notes in a section, timed in bars. A short line repeats to fill the section."""
    line = section.get(name, ".")
    if line.startswith("="):
        line = section[line[1:]]
    bars, chords = bar_count(section["chords"]), steps(section["chords"])
    if bars % bar_count(line):
        raise ValueError(f"{name}: {bar_count(line)} bars do not fill {bars}")
    for offset in range(0, bars, bar_count(line)):
        for start, length, token in steps(line):
            start += offset
            chord = [symbol for at, _, symbol in chords if at <= start + 1e-6][-1]
            for key in keys_of(token.rstrip("!"), chord, key_of(voice.low)):
                yield start, length, key + int(voice.shift), token.endswith("!")


def parse(text):
    settings, voices, sections = {"beats": "4", "swing": "0.5"}, {}, {}
    last = None
    for line in text.splitlines():
        if not line.strip() or line.startswith("#"):
            continue
        word, rest = line.split(None, 1)
        if word == "voice":
            name, instrument, *options = rest.split()
            pairs = (option.split("=") for option in options)
            voices[name] = Voice(instrument, **{k: v if k == "low" else float(v) for k, v in pairs})
        elif word == "section":
            name, _, parent = rest.partition(" from ")
            section = sections[name] = dict(sections[parent]) if parent else {}
        elif not sections:
            settings[word] = rest
        elif word == "|":
            section[last] += " | " + rest
        elif word == "chords" or word in voices:
            section[word], last = rest, word
        else:
            raise ValueError(f"no voice is called {word}")
    return settings, voices, sections


def read(file):
    settings, voices, sections = parse(file.read_text())
    beats, swing = int(settings["beats"]), float(settings["swing"])
    beat = 60 / float(settings["tempo"])

    def seconds(bars):
        whole, part = divmod(bars * beats, 1)
        return beat * (whole + (2 * part * swing if part < 0.5 else 1 - 2 * (1 - part) * (1 - swing)))

    notes, bar = {name: [] for name in voices}, 0
    for section in (sections[name] for name in settings["form"].split()):
        for name, voice in voices.items():
            for start, length, key, accented in section_notes(section, name, voice):
                velocity = ACCENT if accented else ON_BEAT if round(start * beats, 6) % 1 == 0 else OFF_BEAT
                begin, end = seconds(bar + start), seconds(bar + start + length)
                notes[name].append(Note(begin, 0.94 * (end - begin), key, velocity))
        bar += bar_count(section["chords"])
    return Score(seconds(bar), [(voices[name], notes[name]) for name in voices])
