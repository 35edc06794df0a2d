"""The chips and markers of the lobby's stage path."""

from palette import ELEMENTS, INK, WHITE, mix
from parts.toy import BRASS, CHERRY, GRAPE, IRON, gleam, polar, soft_polygon, solid
from parts.treasure import jewel
from svg import Picture, circle, ink, place, rect, star_points


def face_colours(element):
    """Wind is nearly white, so its chip takes the accent to keep a white number legible."""
    light, deep, accent = ELEMENTS[element]
    return (mix(accent, WHITE, 0.55), accent) if element == "wind" else (light, deep)


def chip(element):
    p = Picture(200, 200)
    light, deep = face_colours(element)
    return p.add(
        circle(100, 100, 90, mix(deep, INK, 0.35), **ink(9)),
        circle(100, 95, 81, p.vertical(14, 176, mix(light, WHITE, 0.5), light, deep)),
        circle(100, 98, 65, mix(deep, INK, 0.3)),
        circle(100, 101, 61, p.vertical(40, 162, deep, mix(deep, light, 0.45))),
        gleam("M32 70A73 73 0 0 1 72 28", 7, 0.85),
    )


def elite(element):
    p = Picture(200, 200)
    light, deep = face_colours(element)
    spikes = soft_polygon(star_points(0, 0, 98, 68, 8), 0.12)
    return p.add(
        place(
            100,
            100,
            place(0, 0, solid(spikes, IRON.fill(p, -70, 90)), turn=22.5),
            circle(0, 0, 72, BRASS.fill(p, -70, 70), **ink(6)),
            circle(0, 0, 57, p.vertical(-57, 57, mix(light, deep, 0.3), deep), **ink(5)),
            gleam("M-60-24A64.5 64.5 0 0 1-27-58", 4, 0.9),
            *(jewel(*polar(68, bearing), 9, CHERRY) for bearing in (0, 90, 180, 270)),
        )
    )


def marker():
    p = Picture(200, 130)
    tag = "M44 10H156Q190 10 190 44V62Q190 96 156 96H122L100 120 78 96H44Q10 96 10 62V44Q10 10 44 10z"
    return p.add(solid(tag, GRAPE.fill(p, 10, 110), 6), gleam("M22 42Q24 24 44 21", 6))


def pictures():
    for element in ELEMENTS:
        yield f"stages/chip_{element}", chip(element)
        yield f"stages/elite_{element}", elite(element)
    yield "stages/path", Picture(160, 28).add(rect(0, 2, 160, 24, WHITE, 12))
    yield "stages/marker", marker()
