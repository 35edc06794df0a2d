"""The night sky, the cats' planet and its far neighbours."""

import random

from palette import HIGHLIGHT, INK, SKY_BOTTOM, SKY_TOP, WHITE, mix
from parts.toy import BRASS, CHERRY, GRAPE, ROSE, SAPPHIRE
from parts.toy import gleam, halo, line, paw_print, polar, tube, twinkle
from parts.treasure import crystals
from svg import Picture, circle, ellipse, group, ink, path, place, rect

PLANET_X, PLANET_Y, PLANET_RADIUS = 1200, 1020, 950
MEADOW, SEA = "#86ebc3", "#2f72b8"


def sky():
    p = Picture(360, 720)
    nebulae = [(310, 190, 190, "#b03aa8", 0.3), (20, 340, 190, "#3560d8", 0.24), (250, 620, 230, "#a544b8", 0.2)]
    p.add(rect(0, 0, 360, 720, p.vertical(0, 720, SKY_TOP, SKY_BOTTOM)))
    for x, y, r, colour, opacity in nebulae:
        falloff = [(i / 6, colour, opacity * (1 - (i / 6) ** 2) ** 2) for i in range(7)]
        p.add(circle(x, y, r, p.radial(x, y, r, *falloff)))
    return p


def stars():
    """One star to a grid cell spreads them evenly and keeps them off the tile's edges."""
    p, dice = Picture(1440, 1440), random.Random(7)
    for left in range(0, 1440, 144):
        for top in range(0, 1440, 144):
            x, y = left + dice.uniform(4, 140), top + dice.uniform(4, 140)
            colour = dice.choice([WHITE, WHITE, HIGHLIGHT, "#b9dcff", "#ffc9ec"])
            if dice.random() < 0.12 and 30 < min(x, y) and max(x, y) < 1410:
                p.add(halo(p, x, y, 26, colour, 0.22), twinkle(x, y, dice.uniform(10, 17), colour, 0.9))
            else:
                p.add(circle(x, y, dice.uniform(1.6, 3.8), colour, opacity=dice.uniform(0.3, 0.85)))
    return p


def ground_at(y):
    return mix(MEADOW, SEA, (y - 70) / 1430)


def crater(x, y, r):
    ground = ground_at(y)
    return place(
        x,
        y,
        ellipse(0, 5, 116, 52, mix(ground, WHITE, 0.28)),
        ellipse(0, 0, 100, 41, mix(ground, "#1d3f86", 0.45)),
        ellipse(0, 9, 88, 32, mix(ground, "#1d3f86", 0.22)),
        scale=r / 100,
        turn=(x - PLANET_X) / 45,
    )


def tuft(x, y):
    return place(x, y, line("M-12 0-20-20M0 0V-28M12 0 21-19", mix(ground_at(y), "#12607d", 0.4), 8))


def flower(x, y, colour):
    petals = (circle(*polar(12, 72 * i), 9, colour) for i in range(5))
    return place(x, y, *petals, circle(0, 0, 7, BRASS.base))


def mushroom(x, y, scale=1):
    return place(
        x,
        y,
        ellipse(0, 4, 38, 10, INK, opacity=0.2),
        rect(-13, -36, 26, 38, HIGHLIGHT, 10, **ink(6)),
        path("M-40-32C-40-82 40-82 40-32Q0-20-40-32z", CHERRY.light, **ink(6)),
        circle(-16, -46, 8, WHITE),
        circle(13, -53, 6, WHITE),
        scale=scale,
    )


def planet():
    p = Picture(2400, 1500)
    x, y, r = PLANET_X, PLANET_Y, PLANET_RADIUS
    air = p.radial(x, y, r + 70, (0, MEADOW, 0.5), (0.93, MEADOW, 0.5), (0.96, "#7fd0ff", 0.18), (1, "#7fd0ff", 0))
    rim = p.radial(x, y, r, (0, WHITE, 0), (0.88, WHITE, 0), (0.97, WHITE, 0.2), (1, WHITE, 0.55))
    p.add(
        circle(x, y, r + 70, air),
        circle(x, y, r, p.vertical(70, 1500, MEADOW, SEA)),
        circle(x, y, r, rim, **ink(11)),
    )
    craters = [(1270, 400, 120), (760, 560, 105), (1680, 570, 80), (1790, 980, 115), (620, 1030, 85), (1100, 1260, 130)]
    craters += [(1010, 300, 42), (1500, 1170, 55), (430, 820, 60), (2020, 1200, 70), (890, 650, 36)]
    p.add(*(crater(*spot) for spot in craters))
    for step in range(6):
        left, top = 1400 + step * 48 - 34 * (step % 2), 700 - step * 58 - 26 * (step % 2)
        p.add(paw_print(left, top, 21, "#1d5f96", 38, opacity=0.2))
    tufts = [(900, 420), (1090, 540), (1480, 300), (660, 720), (1750, 760), (1590, 1060), (820, 1130), (1130, 210)]
    p.add(*(tuft(*spot) for spot in tufts))
    flowers = [(945, 440, WHITE), (690, 440, ROSE.light), (1800, 520, WHITE), (1705, 790, ROSE.light), (770, 1150, WHITE)]
    p.add(*(flower(*spot) for spot in flowers))
    return p.add(
        crystals(570, 640, ROSE, 1.15, -12),
        crystals(1840, 700, GRAPE, turn=12),
        crystals(2030, 950, SAPPHIRE, turn=16),
        mushroom(590, 880),
        mushroom(645, 900, 0.65),
        mushroom(1760, 1200, 0.9),
    )


def shadow():
    p = Picture(260, 70)
    fill = p.radial(0, 0, 128, (0, INK, 0.45), (0.65, INK, 0.36), (1, INK, 0))
    return p.add(group(circle(0, 0, 128, fill), transform="translate(130 35) scale(1 0.26)"))


def moon():
    p = Picture(240, 240)
    return p.add(
        halo(p, 120, 120, 118, HIGHLIGHT, 0.55),
        circle(120, 120, 78, "#e6bf7e"),
        circle(113, 113, 68, p.vertical(45, 180, "#fffdf0", "#ffe9a0")),
        paw_print(128, 126, 34, "#e6bf7e", 20),
        circle(80, 104, 10, "#efd08f"),
        circle(116, 68, 7, "#efd08f"),
        circle(88, 152, 6, "#efd08f"),
        circle(120, 120, 78, "none", **ink(6)),
    )


def ringed():
    p = Picture(360, 240)
    ring = p.linear((-150, 0), (150, 0), HIGHLIGHT, BRASS.light, BRASS.base)
    return p.add(
        halo(p, 180, 120, 118, ROSE.base, 0.4),
        place(
            180,
            120,
            tube("M-150 0A150 38 0 0 1 150 0A150 38 0 0 1-150 0z", ring, 16, 5),
            circle(0, 0, 78, p.vertical(-78, 78, ROSE.light, "#c565d8", GRAPE.base)),
            line("M-58-42Q0-22 58-42M-71-10Q0 14 71-10", WHITE, 11, 0.25),
            circle(0, 0, 78, "none", **ink(6)),
            gleam("M-56-32A64 64 0 0 1-22-60", 7),
            line("M-106 26.9A150 38 0 0 0 106 26.9", INK, 26),
            line("M-130 19A150 38 0 0 0 130 19", ring, 16),
            turn=-16,
        ),
    )


def pictures():
    for draw in (sky, stars, planet, shadow, moon, ringed):
        yield f"places/{draw.__name__}", draw()
