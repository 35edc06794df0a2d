"""The glossy toy finish shared by widgets, icons and goods: materials, outlines and glints."""

import math
from typing import NamedTuple

from palette import GOLD, GOLD_DEEP, GOLD_LIGHT, HIGHLIGHT, INK, WHITE
from svg import circle, ellipse, group, ink, path, place, polygon, stroke


class Material(NamedTuple):
    light: str
    base: str
    shade: str

    def fill(self, picture, top, bottom):
        return picture.vertical(top, bottom, self.light, self.base)


BRASS = Material(GOLD_LIGHT, GOLD, GOLD_DEEP)
CHERRY = Material("#ff8095", "#f0325c", "#a81a48")
CREAM = Material(WHITE, "#ddd2f7", "#a596d4")
GRAPE = Material("#ac8cff", "#7450d8", "#48309c")
IRON = Material("#d5d9ec", "#939bbd", "#5f6489")
LIME = Material("#a4ee5a", "#3fb83e", "#23803a")
MINT = Material("#8ff5d5", "#1fbfa0", "#12807d")
ORANGE = Material("#ffa45c", "#f2542d", "#b03226")
ROSE = Material("#ffb3d4", "#ff62a1", "#c2357c")
SAPPHIRE = Material("#72d2ff", "#2f86f0", "#2153b4")
SILVER = Material(WHITE, "#bfe0f7", "#7aa3d6")
WOOD = Material("#e5a05f", "#b5683a", "#7c3f2c")


def solid(d, fill, outline=7):
    """Overlapping pieces under one outline, which lies wholly outside them."""
    pieces = [d] if isinstance(d, str) else d
    return group(*(path(piece, INK, **ink(2 * outline)) for piece in pieces), *(path(piece, fill) for piece in pieces))


def line(d, colour, width, opacity=None):
    return path(d, opacity=opacity, **stroke(colour, width))


def tube(d, colour, width, outline=7):
    """A thick line with an outline."""
    return line(d, INK, width + 2 * outline) + line(d, colour, width)


def gleam(d, width=6, opacity=0.7):
    return line(d, WHITE, width, opacity)


def disc(x, y, r):
    """A circle as path data."""
    return f"M{x - r} {y}a{r} {r} 0 1 0 {2 * r} 0a{r} {r} 0 1 0 {-2 * r} 0z"


def polar(radius, degrees):
    """The point at a bearing clockwise from straight up."""
    return radius * math.sin(math.radians(degrees)), -radius * math.cos(math.radians(degrees))


def soft_polygon(points, rounding):
    """Path data of a polygon whose corners each round off that fraction of their two sides."""
    steps = []
    for i, (x, y) in enumerate(points):
        neighbours = points[i - 1], points[(i + 1) % len(points)]
        before, after = (f"{x + (a - x) * rounding:.1f} {y + (b - y) * rounding:.1f}" for a, b in neighbours)
        steps.append(f"{'L' if i else 'M'}{before}Q{x:.1f} {y:.1f} {after}")
    return "".join(steps) + "z"


def twinkle(x, y, r, colour=WHITE, opacity=None):
    shape = path("M0-10Q1.5-1.5 10 0Q1.5 1.5 0 10Q-1.5 1.5-10 0Q-1.5-1.5 0-10z", colour, opacity=opacity)
    return place(x, y, shape, scale=r / 10)


def twinkles(*spots, colour=HIGHLIGHT):
    return group(*(twinkle(x, y, r, colour) for x, y, r in spots))


def halo(p, x, y, r, colour, opacity=0.7):
    return circle(x, y, r, p.radial(x, y, r, (0, colour, opacity), (0.5, colour, opacity * 0.5), (1, colour, 0)))


def rays(p, x, y, r, colour, count=12, opacity=0.8):
    fill = p.radial(0, 0, r, (0, colour, opacity), (0.6, colour, opacity * 0.6), (1, colour, 0))
    step = 360 / count
    wedges = [[(0, 0), polar(r, (i - 0.22) * step), polar(r, (i + 0.22) * step)] for i in range(count)]
    return place(x, y, *(polygon(wedge, fill) for wedge in wedges))


def ground_shadow(x, y, rx, ry):
    return ellipse(x, y, rx, ry, INK, opacity=0.35)


def paw_print(x, y, r, fill, turn=0, **style):
    pad = path("M0-4C14-4 18 8 26 16 35 27 26 40 13 37 6 35-6 35-13 37-26 40-35 27-26 16-18 8-14-4 0-4z", fill, **style)
    toes = [(-35, -5, -28), (-14, -26, -10), (14, -26, 10), (35, -5, 28)]
    beans = (place(a, b, ellipse(0, 0, 10.5, 14, fill, **style), turn=lean) for a, b, lean in toes)
    return place(x, y, pad, *beans, scale=r / 46, turn=turn)
