"""What makes a soldier an elite: a cuirass, and steel cut to its own shape so that the element still shows."""

from palette import GOLD, GOLD_LIGHT, INK, WHITE, mix
from parts.blob import crystal, gloss
from parts.marks import mark
from parts.motifs import STEEL, STEEL_DEEP, STEEL_LIGHT, polar, tongue_of_flame
from svg import circle, ink, path, place, polygon, stroke


def plate(b, outline, top, bottom):
    return path(outline, b.fade(top, bottom, STEEL_LIGHT, STEEL_LIGHT, STEEL), **ink(5.5))


def rivets(*points):
    return "".join(circle(x, y, 2.8, STEEL_DEEP) for x, y in points)


def badge(b, y):
    return circle(95, y, 17, GOLD_LIGHT, **ink(5)) + mark(b.element, 95, y, 23, b.belly)


def cuirass(b):
    """Dark in the middle, where the hit points are written."""
    b.add(
        path("M19 118Q95 138 171 118L168 166Q160 184 95 184T22 166Z", b.fade(118, 184, STEEL_LIGHT, STEEL), **ink(6)),
        path("M29 131Q95 141 161 131L159 163Q152 176 95 176T31 163Z", b.fade(130, 176, mix(b.belly, INK, 0.35), b.belly), **ink(3)),
    )


def none(b):
    b.pair(plate(b, "M6 134C2 108 20 96 34 102 44 108 44 120 40 126Q26 138 6 134Z", 100, 136), rivets((16, 124), (30, 118)))
    b.add(
        plate(b, "M36 66C40 18 150 18 154 66Z", 30, 70),
        plate(b, "M20 62Q95 52 170 62L172 74Q95 66 18 74Z", 56, 76),
        rivets((54, 51), (68, 43), (122, 43), (136, 51)),
        badge(b, 52),
    )


def fire(b):
    b.pair(place(23, 91, tongue_of_flame(b.picture), scale=0.34), plate(b, "M6 108H42Q42 134 24 134T6 108Z", 106, 134), path("M11 117H37", **stroke(GOLD, 4)))
    b.add(plate(b, "M30 60 95 70 160 60 165 75 95 84 25 75Z", 60, 84), rivets((42, 69), (148, 69)), badge(b, 64))


def toxic(b):
    b.pair(
        plate(b, "M37 70H64V90H34Z", 70, 90),
        path("M10 104a13 13 0 0 1 26 0v28H10Z", b.fade(92, 132, b.accent, b.light, b.deep), **ink(5.5)),
        plate(b, "M7 120H39V136H7Z", 120, 136),
        circle(20, 106, 3.5, WHITE),
    )
    b.add(circle(95, 81, 33, "none", **ink(19)), circle(95, 81, 33, "none", **stroke(STEEL_LIGHT, 10)))
    b.add(rivets(*(polar(95, 81, 33, a) for a in range(45, 360, 45))), badge(b, 36))


def ice(b):
    b.pair(crystal(27, 118, 22, 48, -16, 5), plate(b, "M6 116 26 104 44 114 38 132 10 136Z", 104, 136), rivets((25, 120)))
    b.add(plate(b, "M56 46H134L162 76H112L95 92 78 76H28Z", 46, 86), rivets((52, 66), (138, 66)), badge(b, 60))


def wind(b):
    b.add(plate(b, "M34 60Q95 42 156 60V74Q95 60 34 74Z", 50, 74))
    b.pair(
        plate(b, "M42 76C14 76 6 52 8 24 18 32 24 38 28 44L30 30C44 42 52 60 42 76Z", 24, 76),
        path("M28 44q4 10 8 16M16 56q6 6 14 8", **ink(3)),
        circle(39, 71, 7, GOLD, **ink(4)),
    )
    b.add(badge(b, 57))


def light(b):
    b.pair(plate(b, "M9 73Q1 61 15 58L46 55Q50 80 30 104Z", 55, 104), rivets((35, 66), (29, 84)), polygon([(24, 150), (7, 180), (40, 180)], GOLD, **ink(5)))
    b.add(plate(b, "M87 13Q95 1 103 13L130 56Q95 70 60 56Z", 6, 66), gloss("M92 18 82 35", 4, 1), badge(b, 52))


def dark(b):
    b.add(plate(b, "M95 38C134 38 156 62 160 96L146 114 142 70 95 84 48 70 44 114 30 96C34 62 56 38 95 38Z", 40, 114), rivets((60, 60), (130, 60)), badge(b, 57))


FITTINGS = {draw.__name__: draw for draw in (none, fire, toxic, ice, wind, light, dark)}


def wear_armour(blob):
    cuirass(blob)
    FITTINGS[blob.element](blob)
