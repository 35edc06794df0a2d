"""The things that skills throw, about the origin. Both the effects and the skill icons show them."""

from palette import ALARM, ELEMENTS, GOLD, GOLD_LIGHT, HIGHLIGHT
from parts.blob import bubble, gloss
from parts.motifs import STEEL, around, halo
from svg import circle, ellipse, group, ink, path, stroke


def rock(p):
    """Radius 80."""
    outline = "M-26-76 24-78 62-52 80-8 68 42 30 76-22 78-64 50-80 4-66-46Z"
    craters = ((-28, -30, 19), (36, 14, 14), (-34, 30, 10), (26, -46, 9))
    return group(
        path(outline, p.linear((-40, -70), (30, 80), "#a87a78", "#6b3f52", "#c93d36")),
        path("M-80 4-64 50-22 78 30 76 68 42 80-8 56 34 24 58-18 60-54 38Z", GOLD, opacity=0.85),
        *(circle(x, y + 3, r, "#c49a8e") + circle(x, y, r, "#512c45") for x, y, r in craters),
        *(path("M0 58 6 30-6 10 10-12 40-18 60-46M-6 10-40 2-70 8", **stroke(c, w)) for c, w in ((ELEMENTS["fire"].deep, 9), (GOLD_LIGHT, 3.5))),
        gloss("M-56-42-24-65H0", 6, 0.4),
        path(outline, **ink(8)),
    )


def cloud(p):
    """300 by 190."""
    toxic = ELEMENTS["toxic"]
    outline = "M-104-30C-112-72-62-92-36-66-20-108 52-104 62-58 98-76 132-44 116-12 160 0 156 62 108 62 96 94 50 96 30 76 8 102-40 98-52 74-76 94-114 82-114 58-160 48-158-22-104-30Z"
    return group(
        path(outline, p.vertical(-95, 95, toxic.light, toxic.deep, "#7a45b8"), **ink()),
        path("M-104-30q18 0 28 14M62-58q0 14-8 24M108 62q2-18-12-28M-52 74q-6-12-2-24", opacity=0.35, **ink(6)),
        gloss("M-20-62q14-22 42-17M-92-46q4-16 20-19", 8, 0.6),
        *(circle(x, y, r, toxic.accent, opacity=0.4) for x, y, r in ((84, -8, 12), (104, 14, 6), (-104, 18, 9), (-78, 40, 5), (44, 46, 7))),
        bubble(132, -76, 13, toxic.light),
        bubble(-132, -66, 9, toxic.light),
    )


def mine(p):
    """Radius 74."""
    dark = ELEMENTS["dark"]
    return group(
        around(0, 0, 8, path("M-12-48-6-68Q0-76 6-68L12-48Z", STEEL, **ink(6)), start=22.5),
        circle(0, 0, 52, p.radial(-16, -20, 76, dark.light, dark.deep, "#34206b"), **ink()),
        path("M-50 8Q0 34 50 8", **ink(16)),
        path("M-47 10Q0 34 47 10", **stroke(GOLD, 7)),
        halo(p, 0, -6, 40, ALARM),
        circle(0, -6, 17, ALARM, **ink(5)),
        ellipse(-5, -11, 6, 5, HIGHLIGHT),
        gloss("M-38-16q6-18 22-24", 6),
    )


def gust(style):
    """280 by 100, blowing to the right."""
    curls = "M-136 0H104C146 0 140-50 108-46 92-44 90-26 102-22", "M-96-26H20C50-26 46-54 26-48", "M-112 26H56C86 26 82 54 62 48"
    return group(*(path(d, **style) for d in curls))
