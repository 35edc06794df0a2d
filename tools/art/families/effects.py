"""What skills and equipment put on the field."""

import random

from palette import GOLD, GOLD_LIGHT, WHITE
from parts import spells
from parts.motifs import leaf, polar, skull, tongue_of_flame
from svg import Picture, circle, path, place, stroke


def bolt(frame):
    chance = random.Random(frame)
    side = 1 if frame % 2 else -1
    joints = [(32 * i + chance.randint(-9, 9), 48 + side * (-1) ** i * chance.randint(7, 27)) for i in range(1, 8)]
    main = "M0 48" + "".join(f"L{x} {y}" for x, y in joints) + "L256 48"
    forks = "".join(f"M{x} {y}l14 {9 if y > 48 else -9} 12 -4 12 {7 if y > 48 else -7}" for x, y in chance.sample(joints[:6], 2))
    glow = (path(main, opacity=0.14, **stroke(GOLD, width)) for width in (32, 25, 18))
    return Picture(256, 96).add(*glow, path(forks, **stroke(GOLD_LIGHT, 3)), path(main, **stroke(GOLD_LIGHT, 11)), path(main, **stroke(WHITE, 5)))


def paint():
    def at(r, degrees):
        return "{:.1f} {:.1f}".format(*polar(60, 60, r, degrees))

    d = f"M{at(27, -22.5)}"
    for i, reach in enumerate((50, 34, 53, 44, 49, 33, 54, 38)):
        a = 45 * i + (7, -4, 3)[i % 3]
        d += f"C{at(29, a - 4)} {at(reach, a - 19)} {at(reach, a)}C{at(reach, a + 19)} {at(29, a + 4)} {at(27, a + 22.5)}"
    drops = (circle(*polar(60, 60, r, a), size, WHITE) for r, a, size in ((54, 45, 6), (52, 225, 6), (55, 140, 4), (54, 312, 4)))
    return Picture(120, 120).add(path(d + "Z", WHITE), *drops)


def centred(width, height, draw):
    p = Picture(width, height)
    return p.add(place(width / 2, height / 2, draw(p)))


def pictures():
    yield "effects/meteor", centred(200, 200, lambda p: circle(0, 0, 97, p.radial(0, 0, 97, (0.72, GOLD, 0.9), (1, GOLD, 0))) + spells.rock(p))
    yield "effects/cloud", centred(320, 220, spells.cloud)
    yield "effects/skull", centred(120, 120, lambda p: skull(p.vertical(-30, 48, WHITE, "#d6f2b0")))
    yield "effects/mine", centred(160, 160, spells.mine)
    yield "effects/wind", centred(300, 120, lambda p: spells.gust(stroke(p.linear((-140, 0), (40, 0), (0, WHITE, 0), (1, WHITE, 1)), 10)))
    yield "effects/leaf", Picture(64, 64).add(place(11, 53, leaf(), turn=-42))
    yield "effects/flame", centred(120, 160, tongue_of_flame)
    yield "effects/paint", paint()
    for frame in range(4):
        yield f"effects/bolt_{frame}", bolt(frame)
