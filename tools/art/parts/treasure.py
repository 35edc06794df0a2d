"""Stars, gems, keys, crowns and crystals."""

import random

from palette import HIGHLIGHT, WHITE, mix
from parts.toy import BRASS, CHERRY, SAPPHIRE, gleam, ground_shadow, line, soft_polygon, solid
from svg import circle, group, ink, path, place, star_points


def outline_for(r):
    """The outline, in the units of a drawing of radius 50, that still looks thick at radius r."""
    return (2.6 + r * 0.06) * 50 / r


def star(p, x, y, r, turn=0, material=BRASS):
    points = star_points(0, 4, 56, 30)
    facets = [soft_polygon([(0, 4), star_points(0, 4, 50, 29)[i], points[i + 1]], 0.05) for i in range(0, 10, 2)]
    return place(
        x,
        y,
        solid(soft_polygon(points, 0.22), material.fill(p, -30, 50), outline_for(r)),
        path("".join(facets), material.shade, opacity=0.24),
        gleam("M-4-35-12-17-34-11", 5, 0.85),
        scale=r / 50,
        turn=turn,
    )


def gem(p, x, y, r, turn=0, material=CHERRY):
    light, base, shade = material
    return place(
        x,
        y,
        solid("M-28-38H28L50-10 0 46-50-10z", material.fill(p, -40, 20), outline_for(r)),
        path("M-28-38H0L-20-10H-50z", mix(light, WHITE, 0.2)),
        path("M0-38 20-10H-20z", mix(light, WHITE, 0.55)),
        path("M-50-10H-20L0 46z", mix(light, base, 0.5)),
        path("M-20-10H20L0 46z", base),
        path("M20-10H50L0 46z", shade),
        gleam("M-25-30-36-16", 5, 0.9),
        scale=r / 50,
        turn=turn,
    )


def heap(p, piece, x, y, rows, r, seed=1):
    """A mound of pieces. `rows` counts them from the top row down; y is the centre of the bottom row."""
    dice = random.Random(seed)
    shapes = []
    for row, count in enumerate(rows):
        level = y - (len(rows) - 1 - row) * r * 0.85
        for place_in_row in sorted((i - (count - 1) / 2 for i in range(count)), key=abs, reverse=True):
            lean = place_in_row * 9 + dice.uniform(-24, 24)
            shapes.append(piece(p, x + place_in_row * r * 1.35, level + dice.uniform(-0.12, 0.12) * r, r, lean))
    return group(*shapes)


def jewel(x, y, r, material, outline=4):
    """A round polished stone."""
    return group(
        circle(x, y, r, material.base, **ink(outline)),
        circle(x - r * 0.1, y - r * 0.15, r * 0.55, material.light),
        circle(x - r * 0.3, y - r * 0.35, r * 0.24, WHITE),
    )


def key(p, x, y, r, turn=0):
    """The royal key, whose bow is a cat's head."""
    ears = "M-24-36-22-58-6-48H6L22-58 24-36z"
    head = "M-29-26a29 24 0 1 0 58 0a29 24 0 1 0-58 0z"
    blade = "M-7-10H7V22H24V32H16V40H26V52H7Q7 60 0 60T-7 54z"
    return place(
        x,
        y,
        solid([ears, head, blade, "M-13 1H13V9H-13z"], BRASS.fill(p, -45, 50), 6),
        line("M-10 9H10M4 14V52", BRASS.shade, 3, 0.6),
        jewel(0, -27, 13, CHERRY),
        gleam("M-19-51V-40M-3 16V48", 3.5),
        scale=r / 60,
        turn=turn,
    )


def crown(p, x, y, r, turn=0):
    tips = [(-50, -18), (-25, -30), (0, -42), (25, -30), (50, -18)]
    return place(
        x,
        y,
        path("M-36 10C-44-38 44-38 36 10z", CHERRY.shade, **ink(4)),
        path("M-40 26-50-18-30 2-25-30-12-2 0-42 12-2 25-30 30 2 50-18 40 26z", BRASS.fill(p, -30, 30), **ink(4.5)),
        path("M-42 18Q0 10 42 18L41 32Q0 25-41 32z", HIGHLIGHT, **ink(4.5)),
        *(circle(a, b, 6, WHITE, **ink(3.5)) for a, b in tips),
        jewel(0, 12, 10, CHERRY, 3.5),
        jewel(-26, 17, 6, SAPPHIRE, 3),
        jewel(26, 17, 6, SAPPHIRE, 3),
        scale=r / 50,
        turn=turn,
    )


def crystals(x, y, material, scale=1, turn=0):
    """Three shards growing from (x, y)."""
    shard = solid("M-13 0-19-52 0-78 19-52 13 0z", material.light, 6) + path("M0 0V-78L19-52 13 0z", material.base)
    sides = [place(-16, 0, shard, turn=-22, scale=0.62), place(18, 0, shard, turn=28, scale=0.6)]
    return place(x, y, ground_shadow(0, 5, 40, 10), *sides, shard, scale=scale, turn=turn)
