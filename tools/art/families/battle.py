"""The board's panel and border, the danger row and the buff icon."""

from palette import ALARM, GOLD, GOLD_LIGHT, PANEL_DEEP, WHITE, mix
from parts.motifs import STEEL, STEEL_LIGHT, twinkle
from svg import Picture, circle, ink, path, place, polygon, rect, stroke

CORNER = 64


def frame(margin, fill, **style):
    """The board's rounded outline, on a canvas `margin` larger on every side."""
    return rect(margin + 7, margin + 7, 226, 226, fill, 44, **style)


def board():
    p = Picture(240, 240, border=(CORNER,) * 4)
    return p.add(
        frame(0, p.vertical(0, 240, mix(PANEL_DEEP, "#000000", 0.2), PANEL_DEEP), **ink(8)),
        rect(16, 16, 208, 208, "none", 35, opacity=0.18, **stroke("#000000", 10)),
    )


def border_glow():
    bands = (frame(30, "none", opacity=0.03 + 0.008 * i, **stroke(WHITE, 66 - 4 * i)) for i in range(15))
    return Picture(300, 300, border=(CORNER + 30,) * 4).add(*bands, frame(30, "none", **stroke(WHITE, 8)))


def danger():
    p = Picture(190, 190)
    stripes = (polygon([(x, 190), (x + 19, 172), (x + 38, 172), (x + 19, 190)], ALARM, opacity=0.6) for x in range(0, 190, 38))
    return p.add(
        rect(0, 0, 190, 190, p.vertical(0, 190, (0, ALARM, 0.06), (1, ALARM, 0.34))),
        rect(0, 168, 190, 4, ALARM, opacity=0.6),
        *stripes,
        path("M67 72 95 96 123 72", opacity=0.22, **stroke(ALARM, 13)),
    )


def buff():
    p = Picture(120, 120)
    sword = (
        rect(-6, 22, 12, 26, "#a5583a", 4, **ink(5)),
        path("M0-60 14-42V22H-14V-42Z", STEEL_LIGHT),
        path("M0-60 14-42V22H0Z", STEEL),
        path("M0-60 14-42V22H-14V-42Z", **ink(6)),
        rect(-25, 17, 50, 13, GOLD, 6, **ink(5)),
        circle(0, 50, 8, GOLD_LIGHT, **ink(5)),
    )
    arrow = path("M88 54 113 84H100V112H76V84H63Z", p.vertical(54, 112, "#ff9a6b", ALARM), **ink(6))
    return p.add(place(52, 58, *sword, turn=38), arrow, twinkle(24, 26, 15, GOLD_LIGHT))


def pictures():
    yield "battle/board", board()
    yield "battle/border", Picture(240, 240, border=(CORNER,) * 4).add(frame(0, "none", **stroke(WHITE, 8)))
    yield "battle/border_glow", border_glow()
    yield "battle/buff", buff()
    yield "battle/danger", danger()
