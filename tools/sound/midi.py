"""Writes one instrument's notes as a standard MIDI file."""

import struct

TICKS_PER_BEAT = 500  # a millisecond each at the default tempo
DRUM_CHANNEL = 9


def variable_length(value):
    data = [value & 0x7F]
    while value := value >> 7:
        data.insert(0, value & 0x7F | 0x80)
    return bytes(data)


def file_bytes(program, notes, seconds):
    """A program of None is the drum kit."""
    channel = DRUM_CHANNEL if program is None else 0
    events = []
    for note in notes:
        events.append((round(note.start * 1000), bytes([0x90 | channel, note.key, note.velocity])))
        events.append((round((note.start + note.length) * 1000), bytes([0x80 | channel, note.key, 0])))
    events.sort()  # within a tick, notes end before others begin
    events.append((round(seconds * 1000), b"\xff\x2f\x00"))

    track, now = bytes([0, 0xC0 | channel, program or 0]), 0
    for tick, message in events:
        track += variable_length(tick - now) + message
        now = tick
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, TICKS_PER_BEAT)
    return header + b"MTrk" + struct.pack(">I", len(track)) + track
