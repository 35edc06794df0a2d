"""The cats' portraits, the loading screen's cat and spinner, and the window's icon."""

from palette import ACCENT, GOLD_LIGHT, HIGHLIGHT, SKY_TOP, TIERS
from parts.board_pieces import paw_print
from parts.cat import head, sitting
from parts.cat_faces import happy, patch, starry, tearful
from parts.cat_roster import ROSTER, Cat
from parts.cat_shapes import halo, sparkle
from svg import Picture, ink, place, polygon, rect, star_points

TILTS = {"normal": -5, "rare": 4, "epic": -2, "legend": 0}

# The loading cat sways while a star hops over it: tilt, eyes, mouth and the star's place.
LOADING_FRAMES = [
    (-8, starry, "smile", (50, 76)),
    (0, starry, "open", (200, 32)),
    (8, starry, "smile", (350, 76)),
    (0, happy, "open", (200, 32)),
]


def loading_cat(index, tilt, eye, mouth, star_at):
    picture = Picture(400, 400)
    star = polygon(star_points(0, 0, 25, 13), GOLD_LIGHT, **ink(5))
    cat = Cat("light", eye, eye, mouth)
    return picture.add(sitting(picture, cat, tilt, waving=index % 2 == 0), place(*star_at, star, turn=18 * index))


def saddened(cat):
    left, right = (eye if eye is patch else tearful for eye in (cat.left_eye, cat.right_eye))
    return cat._replace(left_eye=left, right_eye=right, mouth="frown")


def spinner():
    steps = [place(0, -57, paw_print(HIGHLIGHT, opacity=1 - i * 0.12), scale=0.34, turn=90) for i in range(7)]
    return Picture(160, 160).add(*(place(80, 80, step, turn=-45 * i) for i, step in enumerate(steps)))


def icon():
    picture = Picture(256, 256)
    return picture.add(
        rect(6, 6, 244, 244, picture.vertical(6, 250, SKY_TOP, ACCENT), 56, **ink(6)),
        halo(picture, 128, 140, 108, GOLD_LIGHT, 0.4, 0.6),
        place(128, 150, head(picture, Cat("fire", starry, starry, "open")), scale=1.18, turn=-5),
        sparkle(124, 44, 18, HIGHLIGHT),
        sparkle(216, 220, 12, HIGHLIGHT),
    )


def pictures():
    for element, cats in ROSTER.items():
        for tier, cat in zip(TIERS, cats):
            for suffix, look in (("", cat), ("_sad", saddened(cat))):
                picture = Picture(400, 400)
                yield f"cats/{element}_{tier}{suffix}", picture.add(sitting(picture, look, TILTS[tier]))
            if cat.jewel:
                picture = Picture(400, 400)
                yield f"cats/{element}_{tier}_plain", picture.add(sitting(picture, cat, TILTS[tier], radiant=False))
    for index, frame in enumerate(LOADING_FRAMES):
        yield f"loading/cat_{index}", loading_cat(index, *frame)
    yield "loading/spinner", spinner()
    yield "app/icon", icon()
