"""The puzzle board."""

import functools

from band import play
from master import BIG, PLAIN
from synth import boom, bubble, mix, scatter, whoosh

LINK_SCALE = "e4 g4 a4 c5 d5 e5 g5 a5 c6 d6 e6 g6 a6 c7".split()


def link(index):
    """The longer the link, the more the celesta shines through the marimba."""
    note = LINK_SCALE[index]
    return mix((1, play("marimba", note, ring=0.28)), (0.25 + 0.04 * index, play("celesta", note, ring=0.32)))


RECIPES = {
    **{f"link_{index + 1}": (PLAIN, functools.partial(link, index)) for index in range(len(LINK_SCALE))},
    "first_fill": (PLAIN, lambda: mix(
        (1, play("marimba", "c5 d5 e5 g5 a5 c6", 0.06, 0.3)), (0.6, scatter(bubble, 10, 0.38, (350, 800))))),
    "link_success": (PLAIN, lambda: mix(
        (1, play("harp", "g5 c6 e6 g6", 0.03, 0.35)), (0.6, play("pizzicato", "c4+g4")),
        (0.45, whoosh(0.3, (900, 4000), 0.25)))),
    "blast": (BIG, lambda: mix(
        (1, boom(0.45, 110)), (0.5, whoosh(0.4, (3800, 900), 0.15)),
        (0.6, play("xylophone", "a5+e6 c6+a6", 0.05, 0.3)))),
}
