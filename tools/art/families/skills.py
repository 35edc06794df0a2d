"""The layers of a skill button, and an icon for each skill."""

from palette import ELEMENTS, GOLD, GOLD_LIGHT, HIGHLIGHT, INK, PANEL, PANEL_DEEP, WHITE, mix
from parts import spells
from parts.blob import gloss
from parts.motifs import STEEL_LIGHT, chain, halo, leaf, polar, skull, snowflake, twinkle
from svg import Picture, circle, ink, path, place, rect, stroke

SPINNER_FRAMES = 6


def disc():
    p = Picture(300, 300)
    return p.add(
        circle(150, 150, 147, INK),
        circle(150, 150, 132, "none", **stroke("#170e30", 22)),
        circle(150, 150, 117, p.radial(150, 120, 150, mix(PANEL, WHITE, 0.1), PANEL_DEEP)),
    )


def glow():
    p = Picture(380, 380)
    stops = (0.5, WHITE, 0), (0.64, WHITE, 0.9), (0.76, WHITE, 0.9), (0.86, WHITE, 0.28), (1, WHITE, 0)
    return p.add(circle(190, 190, 187, p.radial(190, 190, 187, *stops)))


def spinner(frame):
    """Three comets, which move a third of a turn over the loop."""
    p = Picture(340, 340).add(circle(170, 170, 132, "none", **stroke(GOLD_LIGHT, 24)))
    for comet in range(3):
        head = 120 * (comet + frame / SPINNER_FRAMES)
        outer = [polar(170, 170, 145 - i * 0.54, head - 4 * i) for i in range(25)]
        inner = [polar(170, 170, 119 + i * 0.54, head - 4 * i) for i in reversed(range(25))]
        tail = "M" + "L".join(f"{x:.1f} {y:.1f}" for x, y in outer + inner) + "Z"
        x, y = polar(170, 170, 132, head)
        p.add(path(tail, WHITE), halo(p, x, y, 35, HIGHLIGHT), twinkle(x, y, 34))
        for lag, radius, size in (32, 156, 10), (58, 108, 8), (80, 153, 6):
            p.add(twinkle(*polar(170, 170, radius, head - lag), size, HIGHLIGHT))
    return p


def crossed_chains():
    """The middle is a padlock with a plain dark face for the count of turns."""
    p = Picture(300, 300)
    return p.add(
        chain((58, 58), (242, 242), 7, 13),
        chain((242, 58), (58, 242), 7, 13),
        path("M118 108V86a32 32 0 0 1 64 0v22", **ink(30)),
        path("M118 108V86a32 32 0 0 1 64 0v22", **stroke(STEEL_LIGHT, 15)),
        rect(88, 96, 124, 108, p.vertical(96, 204, GOLD_LIGHT, GOLD), 28, **ink(8)),
        rect(103, 110, 94, 80, PANEL, 18, **ink(4)),
    )


def meteor(p):
    tail = "M22 78C40 44 70 34 84 14L88 34C106 24 130 14 150 9 146 32 138 54 126 74L146 72C128 92 116 124 82 140Z"
    return (
        path(tail, p.linear((150, 10), (50, 110), ELEMENTS["fire"].deep, GOLD), **ink(6)),
        path("M42 72C70 56 100 48 126 34 114 62 108 92 90 120Z", GOLD_LIGHT),
        place(58, 104, spells.rock(p), scale=0.6),
    )


def cloud(p):
    return place(80, 66, spells.cloud(p), scale=0.5), place(80, 106, skull(), scale=0.8)


def freeze(p):
    ice = ELEMENTS["ice"]
    flake = snowflake(62, INK, 25), snowflake(62, ice.light, 13), snowflake(60, WHITE, 4)
    return place(80, 80, *flake), circle(80, 80, 18, ice.deep, **ink(5)), twinkle(80, 80, 13)


def knockback(p):
    wind = ELEMENTS["wind"]
    curls = "M52 146V112C52 84 16 86 18 108 20 118 32 118 34 112M108 146V112C108 84 144 86 142 108 140 118 128 118 126 112"
    return (
        path(curls, **ink(20)),
        path(curls, **stroke(wind.deep, 9)),
        path("M80 8 128 66H100C98 100 92 128 80 152 68 128 62 100 60 66H32Z", p.vertical(20, 150, WHITE, wind.accent), **ink()),
        place(116, 38, leaf(7), turn=-40, scale=0.65),
    )


def charge(p):
    return (
        halo(p, 80, 80, 77, GOLD_LIGHT, 0.8),
        path("M72 9H120L96 62H130L56 152 70 92H34Z", p.vertical(10, 150, HIGHLIGHT, GOLD_LIGHT, GOLD), **ink()),
        gloss("M78 20 54 74", 6, 0.9),
        twinkle(128, 118, 19, WHITE, **ink(4)),
        twinkle(28, 38, 16, WHITE, **ink(4)),
    )


def minebomb(p):
    return (place(80, 80, spells.mine(p)),)


def pictures():
    yield "skills/disc", disc()
    yield "skills/gauge", Picture(300, 300).add(circle(150, 150, 132, "none", **stroke(WHITE, 28)))
    yield "skills/glow", glow()
    yield "skills/chain", crossed_chains()
    for frame in range(SPINNER_FRAMES):
        yield f"skills/spinner_{frame}", spinner(frame)
    for draw in meteor, cloud, freeze, knockback, charge, minebomb:
        p = Picture(160, 160)
        yield f"skills/icon_{draw.__name__}", p.add(*draw(p))
