"""What is worn on the head and round the neck, in the head's own coordinates. It leaves ears and brow mark clear."""

from palette import GOLD, GOLD_LIGHT, INK, WHITE
from parts.cat_shapes import (
    CREAM, FOREST, LEATHER, PENGUIN, PINK, RED, SILVER, SNOW, STEEL,
    gold, inked, line, puffs, sparkle, symmetric, tube,
)
from svg import circle, group, ink, mirrored, path, place, polygon, rect, star_points

NECK_BAND = "M-60 43Q0 67 60 43Q68 54 58 66Q0 92-58 66Q-68 54-60 43Z"


def neckerchief(colour, spots=None):
    knot = inked("M54 56Q70 32 92 42Q84 62 54 56Z", colour) + inked("M54 54Q82 52 86 77Q60 80 54 54Z", colour)
    cloth = inked("M-62 42Q0 68 62 42Q64 70 0 80Q-64 70-62 42Z", colour)
    dots = [circle(x, y, 3.8, spots) for x, y in [(-42, 59), (-22, 65), (0, 68), (22, 65), (42, 59)] if spots]
    return group(knot, cloth, *dots)


def muffler(colour, stripe):
    end = inked("M40 56L72 46L90 66L66 79Z", colour) + line("M62 67L76 58", stripe, 5)
    stripes = line("M-42 52L-45 68M-21 56L-22 75M0 58V76M21 56L22 75M42 52L45 68", stripe, 8)
    return group(end, path(NECK_BAND, colour), stripes, line(NECK_BAND, width=5))


def streamer(colour):
    ends = inked("M48 52Q66 54 76 44Q84 38 93 42Q93 56 84 62L91 72Q66 84 44 68Z", colour)
    return ends + inked(NECK_BAND, colour)


def bow(x, y, colour, scale=1, turn=0):
    loop = inked("M0 0Q14-16 28-13Q33 0 28 12Q14 14 0 0Z", colour, 4.5) + line("M10-1L18-3", width=2.5)
    return place(x, y, mirrored(0, loop), circle(0, 0, 7, colour, **ink(4)), scale=scale, turn=turn)


def plaster():
    return place(-54, 32, rect(-13, -6, 26, 12, CREAM, 5, **ink(2.5)), rect(-4, -4, 8, 8, "#f0c79c"), turn=20)


def freckles():
    return mirrored(0, *(circle(x, y, 2, FOREST) for x, y in [(50, 31), (59, 28), (57, 36)]))


def earmuffs():
    muff = puffs([(76, -26, 11), (81, -14, 11), (72, -10, 10), (68, -20, 10)], WHITE, 4)
    return tube("M-72-26C-56-72 56-72 72-26", RED, 6, 4) + mirrored(0, muff)


def toque():
    return place(
        0, -52,
        puffs([(-28, -31, 17), (0, -36, 18), (28, -31, 17), (0, -20, 20)], WHITE),
        inked("M-31-20Q0-26 31-20L29 3Q0-4-29 3Z", WHITE),
        line("M-27-6Q0-12 27-6", RED, 5),
        line("M-13-30L-15-39M13-30L15-39", SILVER, 3.5),
    )


def goggles():
    lens = group(
        circle(25, -69, 21, GOLD, **ink(5)),
        circle(25, -69, 13, "#ff9be0", **ink(3.5)),
        line("M19-68L26-75", WHITE, 4),
    )
    return tube("M-68-36Q0-94 68-36", LEATHER, 10, 4) + mirrored(0, lens)


def penguin_cap():
    return group(
        inked("M-52-42C-56-116 56-116 52-42Q0-64-52-42Z", PENGUIN),
        path(symmetric("M0-78C8-94 36-90 37-64L36-51Q18-56 0-56"), WHITE),
        mirrored(0, circle(19, -74, 5, INK), circle(28, -63, 4, PINK)),
        inked("M-13-64Q0-74 13-64Q6-53 0-52Q-6-53-13-64Z", GOLD, 3.5),
    )


def archer_cap():
    return group(
        inked("M14-66Q16-104 58-110Q58-76 14-66Z", RED, 4.5),
        line("M20-72Q32-90 48-101", CREAM, 3),
        inked("M-42-54Q-30-92-4-102Q24-92 42-56Z", "#2fb57d"),
        inked("M-62-42Q-30-72 46-76Q54-60 50-44Q0-60-62-42Z", FOREST),
        circle(30, -62, 5, GOLD_LIGHT, **ink(3)),
    )


def helmet():
    visor = "M-56-38L-52-58Q0-86 52-58L56-38Q0-62-56-38Z"
    return group(
        inked("M-6-86C-12-116 34-114 44-92Q30-98 26-90Q16-94 8-84Z", RED),
        inked("M-48-50C-46-104 46-104 48-50Z", SILVER),
        line("M-28-76Q-20-84-8-85", WHITE, 4),
        inked(visor, SNOW),
        line("M-24-62V-56M-8-65V-58M8-65V-58M24-62V-56", STEEL, 4),
        mirrored(0, circle(51, -46, 7, GOLD, **ink(4))),
    )


def witch_hat():
    cloth = "#d6479c"
    return place(
        0, -56,
        inked("M-66 6Q-60-14 0-16Q60-14 66 6Q0-2-66 6Z", "#f06db5"),
        inked("M-32-10Q-24-36-8-50Q16-60 40-38Q24-42 18-36Q28-22 32-10Q0-4-32-10Z", cloth),
        inked("M-32-9L-27-22Q0-17 27-22L32-9Q0-3-32-9Z", GOLD, 4),
        polygon(star_points(42, -32, 11, 5.5), GOLD_LIGHT, **ink(3)),
        rect(-7, -19, 14, 13, cloth, 3, **ink(3)),
    )


# The right half of each crown's points, from the middle tip to the band.
CROWN_POINTS = {
    "fire": "M0-110Q18-92 14-78Q28-82 36-99Q50-76 34-54",
    "toxic": "M0-108Q18-96 14-78Q26-96 44-94Q48-70 34-54",
    "ice": "M0-111L10-82L21-100L26-78L43-92L34-54",
    "wind": "M0-106L13-78Q26-98 50-100Q50-88 42-84Q48-80 46-76Q42-70 37-69L34-54",
    "light": "M0-110L8-84L21-103L22-80L42-94L35-72L50-72L34-54",
    "dark": "M0-110Q4-82 18-80Q34-82 38-102Q48-78 34-54",
}


def crown(picture, element, jewel):
    return group(
        inked(symmetric(CROWN_POINTS[element] + "L0-56"), gold(picture, -108, -60)),
        inked("M-37-64Q0-71 37-64L35-50Q0-57-35-50Z", GOLD, 4.5),
        mirrored(0, circle(24, -59, 3, WHITE)),
        inked("M0-84L10-70L0-56L-10-70Z", jewel, 3.5),
        sparkle(-2, -73, 4),
    )
