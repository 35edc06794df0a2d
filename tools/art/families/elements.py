"""Badges, frames and trimmings in each element's colours."""

from palette import CAT_ELEMENTS, ELEMENTS, INK, PANEL_DEEP, WHITE, mix
from parts.cat_shapes import halo, inked, line, sparkle
from parts.marks import mark
from svg import Picture, circle, ink, mirrored, rect, stroke


def tones(element):
    """A light and a deep colour, the deep one strong enough to carry white."""
    shades = ELEMENTS[element]
    return {"wind": ("#c9f7ec", shades.accent), "light": (shades.light, "#eda014")}.get(element, shades[:2])


def icon(element):
    picture, (light, deep) = Picture(120, 120), tones(element)
    return picture.add(
        circle(60, 60, 53, picture.vertical(8, 90, light, deep), **ink(7)),
        line("M22 46Q28 28 46 21", WHITE, 5, opacity=0.7),
        mark(element, 60, 60, 64, WHITE, light if element == "ice" else deep, 4),
    )


def frame(element):
    picture, (light, deep) = Picture(300, 300, (64, 64, 64, 64)), tones(element)
    ground = picture.vertical(20, 280, mix(deep, PANEL_DEEP, 0.7), mix(deep, PANEL_DEEP, 0.3))
    return picture.add(
        rect(7, 7, 286, 286, picture.vertical(7, 293, light, deep), 46, **ink(7)),
        rect(22, 22, 256, 256, ground, 32, **stroke(mix(deep, INK, 0.65), 4)),
        mirrored(150, sparkle(46, 46, 11, light, opacity=0.7)),
    )


def ring(element):
    picture, (light, deep) = Picture(300, 300), tones(element)
    return picture.add(
        circle(150, 150, 132, "none", **ink(29)),
        circle(150, 150, 132, "none", **stroke(picture.vertical(10, 290, light, deep), 17)),
        line("M36 84A132 132 0 0 1 84 36", WHITE, 5, opacity=0.75),
    )


def ribbon(element):
    picture, (light, deep) = Picture(560, 120, (56, 40, 80, 40)), tones(element)
    cloth = picture.vertical(0, 90, mix(light, deep, 0.4), deep)
    return picture.add(
        inked("M40 8H550L518 60L550 112H40Q8 112 8 80V40Q8 8 40 8Z", cloth, 7),
        line("M26 38Q27 23 44 22H518", WHITE, 5, opacity=0.5),
        line("M40 102H526", mix(deep, INK, 0.25), 10),
    )


def strap(element):
    picture, (light, deep) = Picture(120, 40, (24, 16, 24, 16)), tones(element)
    return picture.add(rect(6, 7, 108, 26, picture.vertical(7, 33, light, deep), 13, **ink(6)))


def row(element):
    picture, (_, deep) = Picture(240, 240, (60, 60, 60, 60)), tones(element)
    ground = picture.vertical(0, 240, mix(deep, PANEL_DEEP, 0.72), mix(deep, PANEL_DEEP, 0.86))
    return picture.add(
        rect(7, 7, 226, 226, ground, 44, **ink(7)),
        rect(13, 13, 214, 214, "none", 38, **stroke(mix(deep, PANEL_DEEP, 0.3), 5)),
    )


def grain(element):
    picture, (light, deep) = Picture(48, 48), tones(element)
    return picture.add(halo(picture, 24, 24, 23, deep, 0.4, 0.9), sparkle(24, 24, 21, light), circle(24, 24, 5, WHITE))


def pictures():
    for element in ELEMENTS:
        for draw in (icon, frame, ring, grain):
            yield f"elements/{draw.__name__}_{element}", draw(element)
    for element in CAT_ELEMENTS:
        for draw in (ribbon, strap, row):
            yield f"elements/{draw.__name__}_{element}", draw(element)
