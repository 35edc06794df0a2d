"""Puts a cat together: its head alone, or the whole animal sitting."""

from palette import ELEMENTS, GOLD, GOLD_LIGHT, HIGHLIGHT, INK, WHITE, mix
from parts.cat_breeds import BREEDS
from parts.cat_faces import face
from parts.cat_headwear import crown
from parts.cat_shapes import PINK, halo, inked, line, sparkle, symmetric, tube
from parts.marks import mark
from svg import circle, ellipse, group, ink, mirrored, path, place, polygon, star_points

TORSO = symmetric("M0-150L44-150C64-120 76-80 74-44Q72-10 40-10L0-10")
BIB = symmetric("M0-140L38-140Q44-112 30-92L24-98Q20-78 0-68")


def head(picture, cat):
    """About the middle of the face; it reaches 96 to either side, 114 up and 82 down."""
    breed = BREEDS[cat.element]
    return group(
        breed.behind,
        path(breed.skull, picture.vertical(-50, 50, *breed.coat)),
        breed.markings,
        line(breed.skull, width=6),
        cat.neck,
        face(breed.iris, cat.left_eye, cat.right_eye, cat.mouth),
        mark(cat.element, 0, -28, 40, *breed.brow),
        cat.hat,
        crown(picture, cat.element, cat.jewel) if cat.jewel else "",
    )


def aura(picture, element, x, y, r):
    """A legend's radiance."""
    rays = picture.radial(x, y, r, (0, WHITE, 1), (0.62, HIGHLIGHT, 1), (0.8, GOLD_LIGHT, 1), (1, GOLD, 0.85))
    glints = [(-0.84, -0.78, 0.11), (0.86, -0.8, 0.09), (0.82, 0.8, 0.11), (-0.82, 0.82, 0.09)]
    return group(
        halo(picture, x, y, r, ELEMENTS[element].light, 0.7, 0.8),
        polygon(star_points(x, y, r * 0.97, r * 0.72, 18), rays),
        *(sparkle(x + dx * r, y + dy * r, size * r, HIGHLIGHT) for dx, dy, size in glints),
    )


def foreleg(breed, fur):
    leg = "M6-56L6-22Q4-2 25-2Q48-2 46-22L50-66"
    sock = path("M6-28Q26-38 47-28Q50-2 25-2Q2-2 6-28Z", breed.pale)
    return group(path(leg, fur), sock, line(leg, width=6.5), line("M19-4V-14M32-4V-14", width=4))


def hind_foot(breed, x):
    return ellipse(x, -17, 27, 16, breed.pale, **ink(7)) + line(f"M{x + 1}-3V-12M{x + 13}-5V-13", width=4)


def raised_paw(breed, sleeve, prop):
    beans = [circle(x, y, 3.2, PINK) for x, y in [(-8, -4), (0, -8), (8, -4)]] + [ellipse(0, 4, 7, 5.5, PINK)]
    paw = circle(0, 0, 18, breed.pale, **ink(6.5)) + ("" if prop else group(*beans))
    return tube("M-58-104Q-76-86-102-96", sleeve, 27, 6.5) + place(-108, -98, prop, paw)


def body(picture, cat, waving):
    """About the point between the feet."""
    breed, costume = BREEDS[cat.element], cat.costume
    fur = picture.vertical(-150, -10, mix(breed.coat[1], INK, 0.12), mix(*breed.coat, 0.5), breed.coat[1])
    busy = cat.prop or waving
    shapes = [costume and costume.back or breed.tail]
    if busy:
        shapes.append(raised_paw(breed, costume.sleeve if costume else mix(*breed.coat, 0.6), cat.prop))
    shapes += [
        "" if costume else mirrored(0, ellipse(62, -46, 32, 36, fur, **ink(8))),
        inked(TORSO, fur, 8),
        path(BIB, breed.pale),
    ]
    if costume:
        resting = tube("M66-104Q74-80 50-74", costume.sleeve, 22, 6) + circle(44, -74, 16, breed.pale, **ink(6))
        shapes += [costume.front, mirrored(0, hind_foot(breed, 40)), resting]
    elif busy:
        shapes += [hind_foot(breed, 70), group(hind_foot(breed, 46), transform="scale(-1 1)"), foreleg(breed, fur)]
    else:
        shapes.append(mirrored(0, hind_foot(breed, 70), foreleg(breed, fur)))
    return group(*shapes)


def sitting(picture, cat, tilt=0, waving=False, radiant=True):
    """The whole cat, in a box of 400."""
    return group(
        aura(picture, cat.element, 200, 196, 192) if cat.jewel and radiant else "",
        place(200, 390, body(picture, cat, waving)),
        place(200, 170, head(picture, cat), scale=1.4, turn=tilt),
    )
