"""Clothes and wings, drawn about the point between the cat's feet. The chin is at y = -134."""

from typing import NamedTuple

from palette import GOLD, GOLD_LIGHT, INK, WHITE
from parts.cat_shapes import (
    CREAM, FOREST, LEATHER, PENGUIN, PURPLE, RED, ROSE, SILVER, SNOW, STEEL, inked, line, puffs, sparkle, symmetric,
)
from svg import circle, ellipse, group, ink, mirrored, path, place, rect

TUNIC = symmetric("M0-150L48-150C68-120 82-76 80-36Q44-20 0-20")


class Costume(NamedTuple):
    sleeve: str
    front: str
    back: str = ""


def tunic(colour, *trim, sleeve=None):
    return Costume(sleeve or colour, group(path(TUNIC, colour), *trim, line(TUNIC, width=8)))


def chef():
    return tunic(
        WHITE,
        path("M-78-62Q0-44 78-62L80-40Q0-6-80-40Z", RED),
        line("M-78-62Q0-44 78-62", width=5),
        mirrored(0, circle(16, -94, 5, INK), circle(16, -72, 5, INK), inked("M0-128L30-130L22-106Z", RED)),
    )


def lab_coat():
    return tunic(
        WHITE,
        inked("M-20-140H20L14-23H-14Z", PURPLE),
        mirrored(0, inked("M18-140L44-130L30-108L36-98L15-76Z", SNOW)),
        circle(-48, -50, 8, "#ff9be0"),
        circle(-34, -40, 4, "#ff9be0"),
        rect(34, -56, 26, 20, SNOW, 4, **ink(4)),
    )


def penguin():
    tie = mirrored(0, inked("M0-114L22-125V-103Z", GOLD))
    return tunic(PENGUIN, ellipse(0, -76, 44, 52, WHITE), tie, circle(0, -114, 6, GOLD, **ink(4)))


def archer():
    return tunic(
        "#2fb57d",
        inked("M-77-72Q0-54 77-72L79-54Q0-36-79-54Z", LEATHER),
        rect(-12, -66, 24, 23, GOLD_LIGHT, 5, **ink(5)),
        inked(symmetric("M0-150L50-150L64-112L40-116L30-98L14-110L0-92"), FOREST),
    )


def armour():
    return tunic(
        SILVER,
        line("M-76-68Q0-48 76-68M-50-58V-30M50-58V-30", STEEL, 5),
        inked(symmetric("M0-140L28-140L28-34L0-14"), "#3f6fe0"),
        sparkle(0, -84, 23, GOLD_LIGHT),
        mirrored(0, inked("M36-136Q76-146 80-104Q48-98 36-136Z", SNOW, 6)),
    )


def witch_dress():
    stars = [sparkle(x, y, r, GOLD_LIGHT) for x, y, r in [(-42, -62, 11), (4, -66, 8), (-14, -88, 6), (40, -54, 7)]]
    collar = mirrored(0, inked("M0-132L46-138Q40-102 14-108Z", CREAM))
    return tunic("#d6479c", line("M-75-44Q0-14 75-44", GOLD, 10), *stars, collar, circle(0, -120, 8, ROSE, **ink(4)))


def robe(colour, jewel, collar, wings):
    """A legend's open robe."""
    side = "M20-140L52-146C78-112 96-60 102-22Q72-8 44-22Q40-90 20-140Z"
    cloth = path(side, colour) + line("M28-126Q46-80 49-28Q72-17 96-27", GOLD_LIGHT, 9) + line(side, width=7)
    clasp = circle(0, -110, 15, GOLD_LIGHT, **ink(5)) + circle(0, -110, 8, jewel) + circle(-3, -113, 2.5, WHITE)
    return Costume(colour, group(mirrored(0, cloth), collar, clasp), mirrored(0, wings))


def fan_collar(leaf, colour):
    """One leaf repeated round the neck."""
    spots = [(50, -134, -52), (28, -128, -26), (0, -126, 0)]
    return mirrored(0, *(place(x, y, inked(leaf, colour), turn=turn) for x, y, turn in spots))


ERMINE_COLLAR = group(
    puffs([(x, -120 - x * x / 210, 15) for x in range(-60, 61, 20)], WHITE, 6),
    mirrored(0, ellipse(30, -119, 2.5, 4.5, INK), ellipse(54, -129, 2.5, 4.5, INK)),
)
PETAL_COLLAR = fan_collar("M-14-8Q-28 30 0 46Q28 30 14-8Z", "#ffb0e4")
ICICLE_COLLAR = fan_collar("M-16-8L-15 20L0 50L15 20L16-8Z", "#d6f1ff")
SUN_COLLAR = fan_collar("M-20-8Q-18 24 0 44Q18 24 20-8Z", GOLD)
PEARL_COLLAR = group(*(circle(x, -104 - x * x / 110, 11, GOLD_LIGHT, **ink(5)) for x in (-54, 54, -38, 38, -20, 20)))
RUFF_COLLAR = group(
    inked("M-12-108L-22-66L0-56L22-66L12-108Z", WHITE),
    line("M-16-84Q0-74 16-84", width=4),
    mirrored(0, inked("M0-116L30-140L84-146L56-102Z", ROSE, 6)),
)


PHOENIX_WING = inked(
    "M50-120Q130-130 150-190Q162-230 182-250Q198-200 178-166Q188-168 193-174Q192-130 164-112"
    "Q174-110 182-114Q160-64 70-64Z",
    "#ff6a2e", 7,
) + path("M70-110Q150-120 176-200Q178-160 150-132Q162-132 170-138Q146-84 76-82Z", GOLD_LIGHT)

MOTH_WING = group(
    inked("M60-100Q150-124 168-76Q172-36 134-42Q90-50 60-100Z", "#ff9be0", 7),
    inked("M56-110C90-190 150-250 184-226C204-180 180-100 56-110Z", "#c76bff", 7),
    circle(160, -188, 17, "#e6ff8a", **ink(4)),
    circle(160, -188, 7, PURPLE),
    circle(142, -72, 11, CREAM),
)

CRYSTAL_WING = group(
    inked("M60-96L140-104L182-70L128-58Z", "#7fd0ff", 7),
    inked("M60-104L140-160L193-156L160-110Z", "#b5e8ff", 7),
    inked("M60-110L126-210L182-252L170-182Z", "#e2f5ff", 7),
    line("M110-152L172-238M120-122L180-151", WHITE, 4),
)


def feather_wing(colour, lining):
    return inked(
        "M50-120Q120-140 144-196Q160-234 184-238Q198-206 180-180Q192-176 192-168Q188-142 166-134Q176-128 176-120"
        "Q164-98 140-100Q144-90 138-84Q100-66 60-80Z",
        colour, 7,
    ) + line("M180-180Q166-164 148-160M166-134Q148-126 130-130M140-100Q122-96 106-104", lining, 5)


BAT_WING = group(
    inked("M50-120Q130-140 160-236Q196-180 192-112Q170-130 156-88Q130-108 112-64Q90-84 60-70Z", "#c2347e", 7),
    line("M160-230Q166-150 156-92M158-228Q140-130 113-70", width=4),
)
