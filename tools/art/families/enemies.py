"""Enemies in four layers each, what clings to them, and their icons."""

from palette import ALARM, ELEMENTS, GOLD, GOLD_LIGHT, HIGHLIGHT, WHITE
from parts.blob import Blob, gloss, grin
from parts.bosses import boss
from parts.motifs import twinkle
from parts.troops import elite, soldier
from svg import Picture, circle, ink, path, place, stroke

ICE = ELEMENTS["ice"]


def shield():
    p = Picture(200, 200)
    film = p.radial(100, 100, 96, (0.55, HIGHLIGHT, 0.04), (0.85, GOLD_LIGHT, 0.25), (1, GOLD_LIGHT, 0.65))
    return p.add(
        circle(100, 100, 94, film, **stroke(HIGHLIGHT, 3)),
        gloss("M24 74A80 80 0 0 1 62 30", 6, 0.85),
        circle(75, 24, 3.5, WHITE),
        gloss("M178 122A80 80 0 0 1 140 170", 3, 0.5),
        twinkle(164, 36, 14),
    )


def pip():
    p = Picture(72, 72)
    outline = "M36 6Q48 14 62 13C64 40 56 57 36 66 16 57 8 40 10 13Q24 14 36 6Z"
    return p.add(
        path(outline, p.vertical(6, 66, GOLD_LIGHT, GOLD), **ink(5)),
        path("M36 15Q45 20 55 20C55 39 49 51 36 58 23 51 17 39 17 20Q27 20 36 15Z", p.vertical(15, 58, ICE.light, ICE.deep)),
        twinkle(36, 35, 14),
    )


def ice_block():
    p = Picture(200, 200)
    outline = "M30 8H168L193 32V170L172 193H28L7 172V30Z"
    return p.add(
        path(outline, p.vertical(0, 200, (0, ICE.light, 0.5), (1, ICE.deep, 0.4))),
        path("M7 30 30 8H168L193 32 176 40 160 26H38L25 38V164L7 172Z", ICE.accent, opacity=0.75),
        path("M193 32V170L172 193H28L7 172 25 164 36 177H164L176 163V40Z", ICE.light, opacity=0.7),
        path("M25 92 90 26H114L25 116ZM25 128 126 26H134L25 136Z", WHITE, opacity=0.3),
        path("M176 84l-16 12 4 16-10 10M160 96l-14-4", opacity=0.8, **stroke(WHITE, 3)),
        path(outline, **stroke(ICE.accent, 5)),
        twinkle(166, 34, 20),
    )


def sweat():
    p = Picture(48, 64)
    drop = path("M24 6C30 20 41 30 41 42A17 16 0 0 1 7 42C7 30 18 20 24 6Z", p.vertical(6, 58, ICE.accent, ICE.light), **ink(5))
    return p.add(drop, gloss("M16 38q-2 7 3 11", 4, 1))


def boss_badge():
    """A crowned, horned head that stands for any boss."""
    b = Blob("fire", 190)
    b.pair(path("M44 92C10 82 4 48 16 24 24 48 42 56 62 60Z", HIGHLIGHT, **ink(9)))
    b.add(path("M95 50C148 50 168 84 168 122 168 164 140 181 95 181S22 164 22 122C22 84 42 50 95 50Z", b.fade(50, 180, "#ff8598", ALARM, b.belly), **ink(9)))
    b.add(path("M62 62 54 18 78 34 95 9 112 34 136 18 128 62Q95 72 62 62Z", b.fade(10, 66, GOLD_LIGHT, GOLD), **ink(8)), grin(95, 134, 40, 32, 3, line=7))
    b.eyes(64, 105, 22, slant=22, lid=0.35)
    return b


def icon(blob):
    p = blob.picture
    p.width = p.height = 120
    return p.add(place(1, 1, *blob.body, *blob.open, scale=0.62))


def pictures():
    for element in ELEMENTS:
        for rank in soldier, elite, boss:
            for layer, picture in rank(element).layers():
                yield f"enemies/{element}_{rank.__name__}_{layer}", picture
    yield "enemies/shield", shield()
    yield "enemies/pip", pip()
    yield "enemies/ice", ice_block()
    yield "enemies/sweat", sweat()
    yield "enemies/soldier_icon", icon(soldier("none"))
    yield "enemies/boss_icon", icon(boss_badge())
