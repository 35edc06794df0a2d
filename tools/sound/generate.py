#!/usr/bin/env python3
"""Writes assets/audio/. Arguments, if any, are the beginnings of the names to write: music/boss, ui/."""

import pathlib
import sys

import effects
import master
import music

AUDIO = pathlib.Path(__file__).resolve().parents[2] / "assets" / "audio"
CLIPS = music.CLIPS | effects.CLIPS


def main():
    names = [name for name in CLIPS if name.startswith(tuple(sys.argv[1:]) or "")]
    if not names:
        raise SystemExit("no clip has such a name")
    for name in names:
        master.write_ogg(AUDIO / f"{name}.ogg", CLIPS[name]())
    print(f"{len(names)} clips")


if __name__ == "__main__":
    main()
