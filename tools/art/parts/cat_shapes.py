"""Small shapes and cloth colours that the cats' parts share."""

import re

from palette import GOLD, GOLD_LIGHT, INK, WHITE
from svg import circle, group, ink, path, place, stroke

PINK, ROSE = "#ffb3c7", "#ff6f96"
RED, CRIMSON = "#f4435a", "#b81f4b"
BLUE, NAVY, PENGUIN = "#3f8cf5", "#3352c4", "#46568f"
PURPLE = "#a24fe0"
TEAL, FOREST = "#1fbfa0", "#1d8a62"
CREAM, SNOW, SILVER, STEEL = "#fff6e0", "#dfe3f7", "#c3cbe6", "#7f88b3"
WOOD, LEATHER = "#c98a4b", "#7d4a2d"


def symmetric(half):
    """Closes a right half (absolute M, L, Q and C, from x = 0 to x = 0) with its mirror image."""
    steps = []
    for command, numbers in re.findall(r"([MLQC])([^MLQC]+)", half):
        values = [float(n) for n in re.findall(r"-?[\d.]+", numbers)]
        steps.append((command, list(zip(values[::2], values[1::2]))))
    back = ""
    for (command, points), (_, before) in zip(steps[:0:-1], steps[-2::-1]):
        back += command + " ".join(f"{0 - x:g} {y:g}" for x, y in [*points[-2::-1], before[-1]])
    return half + back + "Z"


def inked(d, fill, width=5):
    return path(d, fill, **ink(width))


def line(d, colour=INK, width=4, **style):
    return path(d, **stroke(colour, width), **style)


def tube(d, colour, width, edge=6):
    """A thick line with an ink edge: a tail, an arm, a stick."""
    return line(d, INK, width + 2 * edge) + line(d, colour, width)


def puffs(circles, fill, edge=5):
    """Overlapping circles (x, y, r) inside one outline."""
    return group(*(circle(x, y, r + edge, INK) for x, y, r in circles), *(circle(*c, fill) for c in circles))


def sparkle(x, y, r, fill=WHITE, **style):
    outline = "M0-10Q1.8-1.8 10 0Q1.8 1.8 0 10Q-1.8 1.8-10 0Q-1.8-1.8 0-10Z"
    return place(x, y, path(outline, fill, **style), scale=r / 10)


def gold(picture, top, bottom):
    return picture.vertical(top, bottom, "#fff6b0", GOLD_LIGHT, GOLD)


def halo(picture, x, y, r, colour, solid=0.55, strength=0.8):
    fill = picture.radial(x, y, r, (0, colour, strength), (solid, colour, strength), (1, colour, 0))
    return circle(x, y, r, fill)


def silhouette(shapes, colour=WHITE, spread=0):
    """The same shapes in one colour, their outlines pushed out by `spread`."""
    shapes = re.sub(r'stroke-width="([\d.]+)"', lambda old: f'stroke-width="{float(old[1]) + 2 * spread:g}"', shapes)
    return re.sub(r'(fill|stroke)="(?!none)[^"]+"', rf'\1="{colour}"', shapes)
