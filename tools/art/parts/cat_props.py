"""Things a cat holds, drawn about its raised paw."""

from palette import GOLD, GOLD_LIGHT, INK, WHITE
from parts.cat_shapes import (
    BLUE, CREAM, LEATHER, PINK, RED, ROSE, SILVER, SNOW, STEEL, TEAL, WOOD, inked, line, sparkle, tube,
)
from parts.marks import coloured_mark, mark
from svg import circle, ellipse, ink, mirrored, path, place, rect


def stick(length, colour=WOOD, below=30):
    return tube(f"M0 {below}V{-length}", colour, 7, 5)


def leaning(*shapes, turn=-20):
    return place(0, 0, *shapes, turn=turn)


def marshmallow():
    toast = path("M-19-92Q-19-104-8-104H8Q19-104 19-92Q8-84 0-90Q-10-84-19-92Z", "#d98a3d")
    sweet = rect(-20, -105, 40, 44, CREAM, 12) + toast + rect(-20, -105, 40, 44, "none", 12, **ink(6))
    return leaning(stick(116), sweet, rect(-18, -60, 36, 30, PINK, 11, **ink(6)), turn=-26)


def frying_pan():
    return mark("fire", -46, -62, 66, "#ff7a38", GOLD_LIGHT, 5) + place(
        0, 0, tube("M12 6L-20-10", LEATHER, 9, 5), inked("M-82-34H-8Q-12-6-30-6H-60Q-78-6-82-34Z", STEEL, 6),
        line("M-68-24Q-65-16-56-16", SNOW, 4),
    )


def toadstool():
    spots = [circle(x, y, r, CREAM) for x, y, r in [(-22, -72, 8), (4, -88, 9), (24, -68, 6), (-1, -64, 4)]]
    cap = inked("M-44-58C-44-120 44-120 44-58Q0-44-44-58Z", "#e04fb0", 6)
    return leaning(inked("M-8-60H8L12 22Q0 30-12 22Z", CREAM, 6), cap, *spots, turn=-28)


def flask():
    glass = "M-9-74H9V-52C44-36 36 8 0 8C-36 8-44-36-9-52Z"
    return place(
        -22, -6,
        path(glass, "#e8f7ff"),
        path("M-29-30Q-14-38 0-30Q14-24 29-30C34-6 18 8 0 8C-18 8-34-6-29-30Z", "#ff5fc4"),
        line(glass, width=6),
        rect(-14, -80, 28, 10, "#e8f7ff", 5, **ink(5)),
        circle(-12, -14, 5, WHITE),
        *(circle(x, y, r, "#ff9be0", **ink(4)) for x, y, r in [(-6, -98, 9), (-14, -124, 6)]),
        turn=-14,
    )


def lolly():
    ice = "M-22-26V-78Q-22-100 0-100Q22-100 22-78V-26Z"
    layers = path(ice, ROSE) + rect(-22, -68, 44, 21, CREAM) + rect(-22, -47, 44, 21, "#6fe3c1")
    return leaning(stick(30, below=16), layers, line(ice, width=6), line("M-11-76Q-11-87-4-89", WHITE, 5), turn=-26)


def fish():
    return leaning(
        inked("M0 0L-22 34Q0 26 22 34Z", "#ff8a66", 6),
        inked("M0 8C-38-30-30-80 0-100C30-80 38-30 0 8Z", "#ffab8a", 6),
        line("M-21-56Q0-44 21-56", width=4),
        line("M-12-36Q-6-28 0-36Q6-28 12-36", WHITE, 3.5),
        circle(-3, -72, 5, INK),
        turn=-28,
    )


def pinwheel():
    blades = [
        place(0, -86, inked("M0 0V-42Q28-34 22-12Z", colour), turn=90 * i + 20)
        for i, colour in enumerate([ROSE, GOLD_LIGHT, TEAL, BLUE])
    ]
    return leaning(stick(86), *blades, circle(0, -86, 6, WHITE, **ink(4)), turn=-30)


def longbow():
    return place(
        4, 0,
        line("M14-76V76", CREAM, 3),
        tube("M18-80Q-14-66-10 0Q-14 66 18 80", WOOD, 9, 5),
        tube("M20 0H-54", CREAM, 4, 4),
        inked("M-80 0L-52-14L-57 0L-52 14Z", SILVER),
        turn=14,
    )


def lantern():
    paper = ellipse(0, 0, 29, 27, "#ff8a66", **ink(6)) + ellipse(0, 0, 18, 23, "#ffd9a0") + sparkle(0, 0, 15)
    caps = [rect(-13, y, 26, 9, GOLD, 3, **ink(4)) for y in (-33, 24)]
    return tube("M6 16Q-10-70-52-72", WOOD, 6, 5) + line("M-52-70V-40", CREAM, 3) + place(-52, -14, paper, *caps)


def sword():
    blade = "M-13-22V-104L0-126L13-104V-22Z"
    return leaning(
        stick(10, LEATHER, 22), path(blade, WHITE), path("M0-126L13-104V-22H0Z", SILVER), line(blade, width=6),
        rect(-28, -30, 56, 13, GOLD, 6, **ink(5)), circle(0, 27, 8, GOLD, **ink(5)),
        turn=-24,
    )


def flag():
    cloth = inked("M0-112Q-26-120-50-108L-44-84L-52-62Q-26-72 0-62Z", RED)
    return leaning(cloth, mark("dark", -24, -90, 27, CREAM), stick(116), circle(0, -121, 8, GOLD, **ink(4)), turn=-12)


def broom():
    straw = inked("M-11-52Q-38-80-28-122L-14-112L0-128L12-112L28-122Q38-80 11-52Z", "#ffd36e", 6)
    grain = line("M-6-66L-14-98M6-66L13-98", WOOD, 4)
    return leaning(stick(56, below=70), straw, grain, rect(-15, -60, 30, 13, ROSE, 5, **ink(5)), turn=-22)


def sceptre(element):
    cup = mirrored(0, inked("M0-34Q22-36 27-56Q10-54 0-46Z", GOLD_LIGHT))
    return leaning(stick(40, GOLD, 70), cup, coloured_mark(element, 0, -80, 56, 5), turn=-20)
