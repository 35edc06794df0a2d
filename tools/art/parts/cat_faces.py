"""Eyes and mouths. An eye is the one on the picture's right, about its own centre; `side` is -1 when it is flipped."""

from palette import INK, WHITE
from parts.cat_shapes import ROSE, inked, line, sparkle, symmetric
from svg import circle, ellipse, group, ink, mirrored, path, place


def glints(side, y=-6, r=5.6):
    return circle(-4.5 * side, y, r, WHITE) + circle(6 * side, y + 12, 2.4, WHITE)


def iris_arc(colour):
    return path("M-11 4Q0 11 11 4Q9 14 0 14Q-9 14-11 4Z", colour)


def wide(iris, side):
    return ellipse(0, 0, 15, 17.5, INK) + iris_arc(iris) + glints(side)


def lashed(iris, side):
    return line("M8-12L20-17M12-6L22-8") + wide(iris, side)


def keen(iris, side):
    shape = path("M-14-7Q-6-17 12-16C21 0 14 17.5 0 17.5C-12 17.5-18 5-14-7Z", INK)
    return shape + line("M-10-11Q2-17 18-17", width=4.5) + iris_arc(iris) + glints(side, -4.5)


def drowsy(iris, side):
    shape = path("M-15-8Q2-12 16-4C20 24-21 25-15-8Z", INK)
    lights = circle(-5 * side, -1, 5, WHITE) + circle(7 * side, 6, 2.2, WHITE)
    return shape + line("M-16-8Q2-12 20-2", width=4.5) + iris_arc(iris) + lights


def starry(iris, side):
    return ellipse(0, 0, 15, 17.5, INK) + iris_arc(iris) + sparkle(-3 * side, -5, 10) + circle(7 * side, 5, 2.4, WHITE)


def glowing(iris, side):
    white = inked("M-17 2C-16-16 6-19 18-13C22 8 12 17 0 17C-10 17-17 12-17 2Z", iris, 4)
    return white + ellipse(-1, 0, 10.5, 13.5, INK) + place(-1, 0, glints(side, -6, 5))


def happy(iris, side):
    return line("M-14 7Q0-16 14 7", width=6.5)


def serene(iris, side):
    return line("M-14 0Q0 16 15 0", width=6) + line("M11 5L19 9M4 8L8 15", width=3.5)


def wink(iris, side):
    return line("M12-9L-11 3L13 10", width=6)


def tearful(iris, side):
    shape = path("M-13-15Q4-10 17 0C17 23-20 24-13-15Z", INK)
    tear = inked("M13 10Q23 24 20 30Q13 37 7 30Q4 24 13 10Z", "#9fe0ff", 2.4)
    lights = circle(-3, -2, 5, WHITE) + circle(6, 7, 2.6, WHITE)
    return shape + line("M-14-16Q4-9 20 0", width=4.5) + iris_arc("#9fe0ff") + lights + tear


def patch(iris, side):
    cover = inked("M-16-11Q0-18 17-11C20 24-19 24-16-11Z", "#3a2a55", 4)
    return line("M0-12L2-55M12 0L41-4", width=4) + cover + sparkle(0, 0, 9)


LIPS = line("M-15 34Q-8 44 0 33Q8 44 15 34", width=3.8)
FANG = path("M4 39L9 46.5L13 37Z", WHITE, **ink(2))
OPEN = inked("M-11 38Q-4 40 0 33Q4 40 11 38C11 58-11 58-11 38Z", "#8c1f45", 3.2) + ellipse(0, 48, 6, 3.8, "#ff8fa8")
MOUTHS = {
    "smile": LIPS,
    "frown": line("M0 30L0 36M-12 46Q0 29 12 46", width=3.8),
    "fang": FANG + LIPS,
    "fangs": mirrored(0, FANG) + LIPS,
    "open": OPEN + LIPS,
    "tongue": inked("M-7 39L0 35L7 39C10 56-10 56-7 39Z", "#ff7fa5", 3) + LIPS,
}


def face(iris, left, right, mouth):
    return group(
        mirrored(0, ellipse(50, 33, 10.5, 6, "#ff94ab", opacity=0.9)),
        group(place(35, 10, left(iris, -1)), transform="scale(-1 1)"),
        place(35, 10, right(iris, 1)),
        MOUTHS[mouth],
        inked(symmetric("M0 24L5 24Q7 26 0 31"), ROSE, 2.6),
    )
