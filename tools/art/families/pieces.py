"""Everything that lies on the board: cats' heads, the paw, special pieces, their glows, ice, links and seats."""

from palette import ACCENT, PANEL, TIERS, WHITE, mix
from parts.board_pieces import BLASTS, cat_piece, paw_piece, special_piece
from parts.cat_roster import ROSTER
from parts.cat_shapes import halo, line, silhouette, sparkle
from svg import Picture, circle, path, rect, stroke


def piece(draw, *arguments):
    picture = Picture(200, 200)
    return picture.add(draw(picture, *arguments))


def ice(picture):
    block = "M30 8H170L192 30V170L170 192H30L8 170V30Z"
    frost = picture.linear((0, 0), (200, 200), (0, "#e2f5ff", 0.75), (0.5, "#9fdcff", 0.4), (1, "#5fb4fa", 0.7))
    return "\n".join([
        path(block, frost),
        path("M30 8H170L160 26H38L26 38V160L8 170V30Z", WHITE, opacity=0.55),
        path("M192 30V170L170 192H30L40 174H162L174 162V40Z", "#2f7fee", opacity=0.4),
        path(block, **stroke("#e2f5ff", 6)),
        line("M40 78L78 40M42 102L56 88M128 162L162 128", WHITE, 7, opacity=0.8),
        sparkle(160, 42, 18),
    ])


def link():
    return Picture(190, 48).add(rect(0, 0, 190, 48, WHITE, 24, opacity=0.35), rect(4, 9, 182, 30, WHITE, 15))


def cell():
    picture = Picture(176, 176)
    return picture.add(rect(4, 4, 168, 168, picture.vertical(4, 172, PANEL, mix(PANEL, ACCENT, 0.14)), 42))


def pictures():
    for element, cats in ROSTER.items():
        for tier, cat in zip(TIERS, cats):
            yield f"pieces/{element}_{tier}", piece(cat_piece, cat)
            yield f"pieces/{element}_{tier}_glow", Picture(200, 200).add(silhouette(cat_piece(Picture(200, 200), cat)))
        for blast in BLASTS:
            yield f"pieces/special_{element}_{blast}", piece(special_piece, element, blast)
    yield "pieces/paw", piece(paw_piece)
    yield "pieces/paw_glow", Picture(200, 200).add(circle(100, 104, 86, WHITE))
    yield "pieces/special_glow", piece(halo, 100, 100, 99, WHITE, 0.84, 1)
    yield "pieces/ice", piece(ice)
    yield "pieces/link", link()
    yield "pieces/cell", cell()
