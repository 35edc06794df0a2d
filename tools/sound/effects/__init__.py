"""The sound effects. Each module is a folder of clips; its RECIPES map a name to (level, sound maker).

Pitched effects keep mostly to C, D, E, G and A, which belong to the key of every piece of music.
"""

import functools

import master

from . import battle, board, boss, equipment, rewards, skills, ui

ROOM = 0.6  # seconds


def finished(make, level):
    dry = make()
    sound = 0.2 * master.reverb(dry, ROOM)[:, 0]
    sound[:len(dry)] += dry
    return master.one_shot(sound, level)


CLIPS = {
    f"{family.__name__.rpartition('.')[2]}/{name}": functools.partial(finished, make, level)
    for family in (ui, board, battle, boss, skills, equipment, rewards)
    for name, (level, make) in family.RECIPES.items()
}
