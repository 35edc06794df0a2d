"""White particles, which the game tints."""

from palette import WHITE
from parts.motifs import around, halo, polar, snowflake, twinkle
from svg import Picture, circle, path, place, polygon, rect, star_points, stroke

SHADE = "#d2d2d2"


def ring(p):
    return circle(128, 128, 125, p.radial(128, 128, 125, (0.58, WHITE, 0), (0.84, WHITE, 0.35), (0.88, WHITE, 1), (0.94, WHITE, 1), (1, WHITE, 0)))


def smoke(p):
    outline = "M44 46C46 14 94 6 106 36 138 28 158 62 138 84 158 112 128 144 102 128 86 154 44 148 42 118 6 116 2 58 44 46Z"
    return path(outline, p.radial(64, 56, 104, (0.3, WHITE, 1), (1, SHADE, 0.8))) + path("M106 36q4 10 0 20M42 118q0-12 8-18M102 128q6-10 2-20", **stroke(SHADE, 5))


def swirl(p):
    outer = [polar(0, 0, 8 + i * 2.9, i * 8) for i in range(31)]
    inner = [polar(0, 0, 8 + i * 2.9 - i * (30 - i) * 0.075, i * 8) for i in reversed(range(31))]
    return around(100, 100, 3, polygon(outer + inner, WHITE)) + halo(p, 100, 100, 50)


def bubble(p):
    film = p.radial(32, 32, 27, (0.5, WHITE, 0.08), (1, WHITE, 0.5))
    return circle(32, 32, 27, film, **stroke(WHITE, 3.5)) + path("M16 28q2-10 12-12", **stroke(WHITE, 5))


def burst(p):
    reaches = 122, 84, 112, 76, 124, 90, 106, 80, 120, 86, 110, 74
    points = [polar(128, 128, r, 30 * i + turn) for i, reach in enumerate(reaches) for r, turn in ((reach, 0), (44, 15))]
    return halo(p, 128, 128, 124) + polygon(points, p.radial(128, 128, 124, (0.4, WHITE, 1), (1, WHITE, 0.65)))


PARTICLES = {
    "glow": (256, 256, lambda p: halo(p, 128, 128, 125)),
    "spark": (96, 96, lambda p: halo(p, 48, 48, 34, strength=0.7) + twinkle(48, 48, 45)),
    "star": (64, 64, lambda p: polygon(star_points(32, 34, 26, 13), WHITE, **stroke(WHITE, 6))),
    "dot": (32, 32, lambda p: circle(16, 16, 13, WHITE)),
    "ring": (256, 256, ring),
    "smoke": (160, 160, smoke),
    "shard": (64, 64, lambda p: path("M36 4 52 32 26 60 13 26Z", WHITE) + path("M36 4 52 32 26 60 33 30Z", SHADE)),
    "streak": (160, 32, lambda p: path("M3 16Q80-6 157 16 80 38 3 16Z", p.linear((0, 0), (160, 0), (0, WHITE, 0.1), (0.5, WHITE, 1), (1, WHITE, 0.1)))),
    "confetti": (32, 48, lambda p: path("M8 4H28C22 18 30 30 24 44H4C10 30 2 18 8 4Z", p.vertical(4, 44, WHITE, WHITE, SHADE))),
    "swirl": (200, 200, swirl),
    "plus": (64, 64, lambda p: rect(23, 5, 18, 54, WHITE, 7) + rect(5, 23, 54, 18, WHITE, 7)),
    "bubble": (64, 64, bubble),
    "burst": (256, 256, burst),
    "snowflake": (96, 96, lambda p: place(48, 48, snowflake(41, WHITE, 6), circle(0, 0, 9, WHITE))),
}


def pictures():
    for name, (width, height, draw) in PARTICLES.items():
        p = Picture(width, height)
        yield f"effects/{name}", p.add(draw(p))
