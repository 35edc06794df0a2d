"""One breed for each element: its coat, skull, ears, markings and tail.

Heads are drawn about the middle of the face: the crown is at y = -56 and the chin at y = 60. Tails are drawn about
the point between the cat's feet.
"""

from typing import NamedTuple

from palette import ELEMENTS, GOLD_LIGHT, WHITE
from parts.cat_shapes import CREAM, PINK, inked, line, puffs, symmetric, tube
from parts.marks import mark
from svg import circle, ellipse, ink, mirrored, path, place, polygon, star_points


class Breed(NamedTuple):
    coat: tuple  # top and bottom of the fur's gradient
    pale: str  # muzzle, bib and socks
    iris: str
    brow: tuple  # the mark's fill and detail
    skull: str
    behind: str  # ears and mane
    markings: str
    tail: str


MUZZLE = symmetric("M0 14C14 14 16 28 34 33C52 38 40 58 0 59")


def fire():
    shades, stripe = ELEMENTS["fire"], "#c9331c"
    ear = inked("M20-50Q28-72 46-80Q62-88 61-104Q78-92 76-70Q82-73 85-80Q91-48 68-20Z", "#ff7a38", 6)
    ember = path("M38-52Q44-66 56-70Q63-74 65-82Q76-60 65-36Z", GOLD_LIGHT)
    stripes = path("M72-8L55-2L76 3ZM80 12L60 16L78 23ZM26-53L27-35L38-50Z", stripe)
    return Breed(
        coat=("#ff9440", shades.deep),
        pale=shades.accent,
        iris="#ffb52e",
        brow=("#fff3a0", "#ff7a38"),
        skull=symmetric("M0-56C36-56 64-42 71-12Q81-12 88-20Q90-4 82 7Q88 10 93 8Q89 26 76 32C64 54 34 60 0 60"),
        behind=mirrored(0, ear, ember),
        markings=path(MUZZLE, shades.accent) + mirrored(0, stripes),
        tail=tube("M60-30Q128-24 134-84", shades.deep, 22) + mark("fire", 138, -112, 78, "#ff9440", GOLD_LIGHT, 6),
    )


def toxic():
    shades, slime = ELEMENTS["toxic"], "#2f8f3c"
    ear = inked("M20-54Q34-80 56-86L76-70Q82-44 75-20Z", "#86d443", 6) + path("M38-52Q46-68 58-74L71-60L69-32Z", PINK)
    fold = inked("M54-86Q82-92 91-60Q64-60 54-86Z", shades.light, 6)
    goo = (
        "M0-58C42-58 72-40 81-6Q72-2 69-12Q66-22 60-20Q56-18 55-14Q48-8 44-18Q40-26 30-20Q22-16 20-10Q0 2-20-10"
        "Q-24-22-36-22Q-46-22-48-16Q-54-12-57-18Q-63-22-64-10Q-62 8-71 8Q-78 8-81-6C-72-40-42-58 0-58Z"
    )
    bubbles = [(146, -142, 13), (166, -172, 8), (143, -186, 5)]
    return Breed(
        coat=(shades.light, "#86d443"),
        pale=shades.accent,
        iris="#d56bff",
        brow=(shades.accent, "#b44fe8"),
        skull="M0-58C48-58 82-34 84 10C85 28 80 38 72 44C68 48 72 56 70 64C68 74 54 74 53 64C52 58 50 56 44 57"
        "C30 60 16 60 0 60C-20 60-40 59-54 53C-58 52-58 61-65 61C-74 61-72 50-74 43"
        "C-82 36-85 24-84 10C-82-34-48-58 0-58Z",
        behind=mirrored(0, ear, fold),
        markings=path(MUZZLE, shades.accent) + path(goo, slime) + line("M-56-35Q-48-44-34-47", "#8fd848", 5),
        tail=tube("M60-28C130-14 150-50 128-76Q116-96 134-108", "#86d443", 24)
        + "".join(circle(*b, "#d78bff", **ink(4)) + circle(b[0] - 2, b[1] - 2, b[2] / 3, WHITE) for b in bubbles),
    )


def ice():
    shades = ELEMENTS["ice"]
    ear = "M22-52L42-82L68-102L80-62L70-24Z"
    facets = path(ear, shades.accent) + path("M68-102L80-62L70-24L54-52Z", shades.light) + line(ear, width=6)
    mask = symmetric("M0-6L14 6L30 24L58 24L77 27L80 41L62 44Q40 61 0 61")
    return Breed(
        coat=(shades.deep, shades.light),
        pale="#f2fbff",
        iris="#5fe3ff",
        brow=(WHITE, "#b5e8ff"),
        skull=symmetric("M0-57L38-53L64-34L76 0L92 15L77 26L80 41L62 44Q40 61 0 61"),
        behind=mirrored(0, facets),
        markings=path(mask, "#f2fbff") + mirrored(0, path("M38-53L64-34L71-14L48-30Z", "#9fdcff")),
        tail=tube("M60-28L112-34L134-80", "#5fb4fa", 22)
        + mark("ice", 136, -110, 76, shades.light, WHITE, 6),
    )


def wind():
    shades = ELEMENTS["wind"]
    ear = inked("M22-52Q48-88 91-88Q94-74 84-66Q90-65 93-62Q91-48 80-45Q85-42 86-38Q80-24 66-20Z", WHITE, 6)
    lining = path("M42-52Q56-72 78-75Q70-60 76-55Q66-48 66-34Z", "#5fd9bf")
    whiskers = line("M60 10Q70 10 77 5M61 20Q68 22 75 21", "#5fd9bf", 3.5)
    return Breed(
        coat=(WHITE, "#e2f8f3"),
        pale=WHITE,
        iris=shades.accent,
        brow=(shades.accent, WHITE),
        skull=symmetric("M0-56C40-56 66-40 72-10Q82-4 93-8Q93 10 84 16L91 21Q86 38 72 38C60 55 30 60 0 60"),
        behind=mirrored(0, ear, lining),
        markings=mirrored(0, whiskers),
        tail=puffs([(88, -32, 20), (118, -46, 26), (142, -76, 30), (134, -108, 28), (112, -84, 22)], WHITE, 6)
        + line("M112-44Q152-56 150-92Q146-112 128-106Q116-98 124-86Q132-80 136-90", "#5fd9bf", 6),
    )


def light():
    shades = ELEMENTS["light"]
    ray = inked("M-19 0Q-15-18 0-26Q15-18 19 0Z", "#ffa826", 5.5)
    rays = [place(x, y, ray, turn=turn) for x, y, turn in [(36, 47, 148), (58, 32, 120), (67, 6, 90), (62, -20, 64)]]
    ear = inked("M20-52Q34-80 56-86Q72-80 69-46L64-24Z", "#ffdf5c", 6) + path("M35-52Q42-68 55-74Q63-66 59-38Z", PINK)
    return Breed(
        coat=(shades.light, "#ffd23e"),
        pale=shades.accent,
        iris="#f08a1c",
        brow=("#f07f12", None),
        skull=symmetric("M0-56C44-56 71-32 71 6C71 42 42 58 0 58"),
        behind=mirrored(0, ear, *rays) + place(0, -52, ray),
        markings=ellipse(0, 37, 30, 19, shades.accent),
        tail=tube("M60-28Q140-22 136-96", shades.deep, 16)
        + polygon(star_points(138, -112, 40, 22), shades.light, **ink(6))
        + circle(130, -119, 5, WHITE),
    )


def dark():
    shades, fur = ELEMENTS["dark"], "#7447d6"
    ear = inked("M16-50Q30-92 80-108Q73-88 86-76Q75-62 86-46Q73-38 73-16Z", "#8655e2", 6)
    lining = path("M34-52Q44-80 68-92Q62-64 66-34Z", "#e58bd8")
    return Breed(
        coat=("#9563ec", "#6238c4"),
        pale="#d3b6fb",
        iris=GOLD_LIGHT,
        brow=(CREAM, None),
        skull=symmetric("M0-54C40-54 68-40 74-6Q78 14 91 25Q80 29 74 35C60 54 30 61 0 61"),
        behind=mirrored(0, ear, lining),
        markings=ellipse(0, 39, 25, 17, "#d3b6fb") + line("M-58-26Q-50-40-34-44", shades.light, 5),
        tail=tube("M60-28C140-16 104-70 130-92", fur, 16) + mark("dark", 142, -120, 64, CREAM, line=6),
    )


BREEDS = {breed.__name__: breed() for breed in (fire, toxic, ice, wind, light, dark)}
