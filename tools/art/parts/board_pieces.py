"""The pieces of the board, each in a box of 200."""

from palette import ELEMENTS, GOLD, HIGHLIGHT, INK, WHITE, mix
from parts.cat import head
from parts.cat_shapes import halo, inked, line, silhouette, sparkle, symmetric
from parts.marks import mark
from svg import circle, ellipse, group, ink, mirrored, path, place, stroke

# The directions, in degrees from upright, in which each special piece blasts.
BLASTS = {"vertical": [0], "horizontal": [90], "cross": [0, 90], "side_and_cross": [0, 90]}


def cat_piece(picture, cat):
    """A legend's aura hugs its outline, so that the element's shape still shows."""
    if not cat.jewel:
        return place(100, 115, head(picture, cat))
    shapes = head(picture, cat)
    rims = silhouette(shapes, GOLD, 7) + silhouette(shapes, HIGHLIGHT, 4)
    glints = [sparkle(x, y, r, HIGHLIGHT) for x, y, r in [(20, 178, 14), (180, 178, 14), (100, 189, 8)]]
    return group(place(100, 116, rims, shapes, scale=0.93), *glints)


def paw_print(fill, **style):
    toes = place(17, -30, ellipse(0, 0, 13, 18, fill, **style), turn=10) + place(
        42, -6, ellipse(0, 0, 11.5, 16, fill, **style), turn=28
    )
    return mirrored(0, toes) + path(symmetric("M0-4C16-4 20 10 30 19C42 32 32 48 16 45Q8 42 0 42"), fill, **style)


def paw_piece(picture):
    """Its rim carries every element's colour, since it joins them all."""
    colours = ["#ff7a38", "#ffd93e", "#8fd848", "#4fdcbd", "#4fa6fa", "#a06bf0"]
    rim = [place(0, 0, path("M0 0V-82A82 82 0 0 1 71-41Z", colour), turn=60 * i) for i, colour in enumerate(colours)]
    return place(
        100, 104,
        *rim,
        circle(0, 0, 82, "none", **ink(6)),
        circle(0, 0, 69, picture.vertical(-60, 70, WHITE, "#ffe3ee"), **ink(3)),
        place(0, -1, paw_print(picture.vertical(-48, 46, "#ff9db8", "#ff5585")), scale=0.95),
        line("M-14 12Q-10 5-3 4", WHITE, 4.5),
    )


def special_piece(picture, element, blast):
    shades = ELEMENTS[element]
    deep = shades.accent if element == "wind" else shades.deep
    reach = 74 if blast == "side_and_cross" else 94
    arrows = []
    for turn in BLASTS[blast]:
        tip = reach if turn else 94
        arrow = f"M0-{tip}L29-{tip - 32}L14-{tip - 32}L14 {tip - 32}L29 {tip - 32}L0 {tip}"
        arrows.append(place(0, 0, inked(symmetric(arrow), WHITE, 6), turn=turn))
    if blast == "side_and_cross":
        arrows.insert(0, mirrored(0, inked("M78-84L94-58H86V58H94L78 84L62 58H70V-58H62Z", WHITE, 5)))
    return place(
        100, 100,
        halo(picture, 0, 0, 99, shades.light, 0.75, 0.7),
        circle(0, 0, 78, picture.radial(-20, -30, 110, shades.light, deep), **ink(6)),
        circle(0, 0, 69, "none", opacity=0.6, **stroke(HIGHLIGHT, 3)),
        *arrows,
        circle(0, 0, 39, picture.vertical(-39, 39, deep, mix(deep, INK, 0.3)), **ink(6)),
        mark(element, 0, 0, 54, WHITE, deep if element != "ice" else shades.light),
    )
