"""The elements' marks: flame, drop, crystal, leaf, spark and moon (and a ring for no element)."""

from palette import ELEMENTS, INK, WHITE
from svg import path, place, stroke

# Each outline fills a box of 100 about the origin.
OUTLINES = {
    "none": "M0-38A38 38 0 1 1 0 38A38 38 0 1 1 0-38ZM0-15A15 15 0 1 0 0 15A15 15 0 1 0 0-15Z",
    "fire": "M2-52C6-34 20-28 22-10C27-14 30-20 31-27C52 4 42 48 0 48C-42 48-50 8-31-20C-29-12-26-7-20-4C-24-24-14-42 2-52Z",
    "toxic": "M0-50C10-30 37-10 37 14C37 35 20 49 0 49C-20 49-37 35-37 14C-37-10-10-30 0-50Z",
    "ice": "M0-52L33-22V22L0 52L-33 22V-22Z",
    "wind": "M43-44C48 8 24 44-24 35L-36 48L-46 39L-34 26C-48-18-10-46 43-44Z",
    "light": "M0-54Q9-9 50 0Q9 9 0 54Q-9 9-50 0Q-9-9 0-54Z",
    "dark": "M8-47A47 47 0 1 0 45 17A36 36 0 0 1 8-47Z",
}

# What is drawn inside an outline in a second colour.
DETAILS = {
    "fire": "M0 0C6 12 17 16 17 27C17 36 9 41 0 41C-9 41-17 36-17 27C-17 16-6 12 0 0Z",
    "toxic": "M-10 9A10 10 0 1 1-10 29A10 10 0 1 1-10 9ZM11-3A6 6 0 1 1 11 9A6 6 0 1 1 11-3Z",
    "ice": "M0-52L33-22L0-8ZM0-8V52L-33 22V-22Z",
    "wind": "M-29 24Q-6-6 26-27Q0 2-23 30Z",
}


def mark(element, x, y, size, fill=WHITE, detail=None, line=0, line_colour=INK):
    """The mark, `size` across, centred on (x, y). `detail` colours its inner shape; `line` is its outline's width."""
    scale = size / 100
    shapes = []
    if line:
        shapes.append(path(OUTLINES[element], **stroke(line_colour, 2 * line / scale)))
    shapes.append(path(OUTLINES[element], fill, fill_rule="evenodd"))
    if detail and element in DETAILS:
        shapes.append(path(DETAILS[element], detail))
    return place(x, y, *shapes, scale=round(scale, 2))


def coloured_mark(element, x, y, size, line=4):
    """The mark in its element's own colours, inked."""
    shades = ELEMENTS[element]
    fill, detail = {"wind": (shades.accent, WHITE), "fire": (shades.deep, "#ffe45c")}.get(
        element, (shades.light, shades.accent)
    )
    return mark(element, x, y, size, fill, detail, line)
