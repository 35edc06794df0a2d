"""The tutorial's wordless pictures, made of the game's own pieces."""

from palette import ACCENT, ALARM, ELEMENTS, GOLD, GOLD_LIGHT, HIGHLIGHT, PANEL, PANEL_DEEP, WHITE
from parts.blob import Blob
from parts.board_pieces import cat_piece, paw_piece, special_piece
from parts.cat_roster import ROSTER
from parts.cat_shapes import SILVER, halo, inked, line, sparkle, tube
from parts.marks import coloured_mark
from parts.troops import TROOPS
from svg import Picture, circle, group, ink, place, polygon, rect, star_points, stroke

# A board is written as rows of these letters, with "p" for a paw and "*" for a special piece.
LETTERS = dict(f="fire", t="toxic", i="ice", w="wind", l="light", d="dark")


def card():
    return Picture(440, 300).add(rect(5, 5, 430, 290, PANEL_DEEP, 34, **stroke(ACCENT, 4)))


def centred(x, y, size, shapes):
    """A drawing in a box of 200, `size` across."""
    return place(x - size / 2, y - size / 2, shapes, scale=size / 200)


def piece(picture, letter):
    if letter == "p":
        return paw_piece(picture)
    if letter == "*":
        return special_piece(picture, "fire", "horizontal")
    return cat_piece(picture, ROSTER[LETTERS[letter]][0])


def board(picture, rows, left, top, pitch, link=()):
    """Pieces in rows from (left, top). Those outside the link, a list of (column, row), lie in shadow."""
    centres = {(c, r): (left + c * pitch, top + r * pitch) for r, row in enumerate(rows) for c in range(len(row))}
    for (c, r), (x, y) in centres.items():
        if (c, r) not in link:
            seat = x - pitch * 0.47, y - pitch * 0.47, pitch * 0.94, pitch * 0.94
            picture.add(
                rect(*seat, PANEL, pitch / 4),
                centred(x, y, pitch * 0.78, piece(picture, rows[r][c])),
                rect(*seat, PANEL, pitch / 4, opacity=0.55),
            )
    picture.add(*(halo(picture, *centres[at], pitch * 0.56, HIGHLIGHT, 0.7, 0.45) for at in link))
    picture.add(line("M" + "L".join("{} {}".format(*centres[at]) for at in link), HIGHLIGHT, pitch // 6))
    picture.add(*(centred(*centres[c, r], pitch * 0.86, piece(picture, rows[r][c])) for c, r in link))


def finger(x, y, scale=1, turn=-30):
    """A gloved hand whose fingertip is at (x, y)."""
    glove = (
        "M-10 6C-10-8 10-8 10 6V32C12 24 26 25 27 36C30 29 42 31 43 42C47 37 57 40 57 50C58 72 52 82 46 90H2"
        "C-8 80-22 66-30 54C-34 44-22 38-10 54Z"
    )
    return place(
        x, y,
        inked(glove, WHITE),
        line("M10 34V48M27 38V50M43 44V53", SILVER, 3.5),
        rect(-3, 86, 54, 16, GOLD, 7, **ink(5)),
        scale=scale, turn=turn,
    )


def arrow(x, y, length, turn, colour=HIGHLIGHT, scale=1):
    """Centred on (x, y); it points right before it is turned."""
    h = length / 2
    shape = f"M{-h}-6H{h - 17}V-15L{h} 0L{h - 17} 15V6H{-h}Z"
    return place(x, y, inked(shape, colour, 3), turn=turn, scale=scale)


def link():
    picture = card()
    board(picture, ["itfw", "fftf", "wiit"], 82, 58, 92, [(0, 1), (1, 1), (2, 0), (3, 1)])
    return picture.add(finger(366, 176, 0.88, -12))


def paw():
    picture = card()
    board(picture, ["fwti", "tfpi", "wtwt"], 82, 58, 92, [(0, 0), (1, 1), (2, 1), (3, 1), (3, 0)])
    return picture.add(sparkle(232, 110, 14, GOLD_LIGHT), sparkle(302, 190, 11, GOLD_LIGHT))


def special():
    picture = card()
    board(picture, ["fffffff"], 46, 54, 58, [(c, 0) for c in range(7)])
    picture.add(arrow(220, 122, 48, 90, scale=1.15))
    beam = picture.vertical(168, 272, (0, GOLD, 0), (0.25, GOLD, 0.9), (0.5, WHITE, 1), (0.75, GOLD, 0.9), (1, GOLD, 0))
    picture.add(rect(7, 168, 426, 104, beam))
    for x, letter, turn in [(52, "t", -18), (126, "i", -10), (314, "d", 10), (388, "t", 18)]:
        burst = polygon(star_points(x, 220, 42, 28, 9), HIGHLIGHT)
        picture.add(burst, place(x, 218, centred(0, 0, 60, piece(picture, letter)), turn=turn))
    return picture.add(centred(220, 220, 122, piece(picture, "*")))


def skill_button(picture, x, y, r, gauge):
    return group(
        circle(x, y, r + 10, PANEL, **ink(5)),
        circle(x, y, r, "none", opacity=0.45, **stroke(ACCENT, 11)),
        gauge,
        centred(x, y - r * 0.06, r * 1.5, piece(picture, "f")),
    )


def skill():
    picture, fire = card(), ELEMENTS["fire"]
    grains = [(44, 46, 9), (72, 60, 13), (54, 84, 8), (84, 92, 9)]
    return picture.add(
        skill_button(picture, 84, 170, 50, line("M84 120A50 50 0 0 1 109 213", fire.light, 11)),
        *(sparkle(*grain, fire.light) for grain in grains),
        arrow(167, 170, 32, 0),
        halo(picture, 304, 140, 128, GOLD, 0.65, 0.7),
        polygon(star_points(304, 140, 120, 90, 14), GOLD_LIGHT),
        skill_button(picture, 304, 140, 80, circle(304, 140, 80, "none", **stroke(HIGHLIGHT, 15))),
        sparkle(214, 44, 15), sparkle(404, 50, 12), sparkle(220, 244, 11),
        finger(340, 186, 0.88, -24),
    )


def soldier(picture, element):
    blob = Blob(element, 190)
    blob.picture = picture
    TROOPS[element](blob)
    return place(5, 5, *blob.body, *blob.open)


def elements():
    picture = card()
    film = picture.radial(104, 92, 74, (0.55, HIGHLIGHT, 0.05), (1, GOLD_LIGHT, 0.6))
    picture.add(
        centred(104, 88, 118, soldier(picture, "fire")),
        circle(104, 92, 74, film, **stroke(HIGHLIGHT, 4)),
        tube("M80 216L110 172L152 212", ELEMENTS["fire"].light, 6, 2),
        polygon(star_points(110, 168, 21, 9, 7), WHITE, **ink(3)),
        place(166, 228, coloured_mark("fire", 0, 0, 42, 3), turn=-45),
        centred(66, 242, 86, piece(picture, "f")),
        line("M208 28V272", PANEL, 5),
    )
    # Each arrow points at the element that is beaten.
    spots = dict(fire=(262, 50), toxic=(382, 50), wind=(382, 160), ice=(262, 160), light=(262, 252), dark=(382, 252))
    for element, (x, y) in spots.items():
        picture.add(circle(x, y, 32, PANEL, **stroke(ELEMENTS[element].light, 4)), coloured_mark(element, x, y, 44, 2))
    arrows = [(322, 50, 0), (382, 105, 90), (322, 160, 180), (262, 105, 270), (322, 239, 0), (322, 265, 180)]
    return picture.add(*(arrow(x, y, 44, turn, scale=0.85) for x, y, turn in arrows))


def march():
    picture = card()
    picture.add(rect(7, 138, 426, 92, ALARM, opacity=0.35), line("M9 230H431", ALARM, 6))
    for x, y, element in [(84, 60, "ice"), (220, 60, "toxic"), (356, 182, "dark")]:
        picture.add(centred(x, y, 96, soldier(picture, element)))
    picture.add(arrow(84, 142, 48, 90), arrow(220, 142, 48, 90), arrow(356, 256, 48, 90, ALARM, 1.2))
    return picture.add(*(centred(x, 264, 56, piece(picture, letter)) for x, letter in zip(range(52, 300, 66), "fiwt")))


def pictures():
    for draw in (link, march, paw, special, skill, elements):
        yield f"tutorial/{draw.__name__}", draw()
