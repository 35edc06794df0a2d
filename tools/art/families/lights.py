"""Rays that turn behind a revealed card or an opened chest."""

from palette import ELEMENTS, GOLD, GOLD_LIGHT, TIERS, WHITE
from parts.motifs import halo, polar, twinkle
from svg import Picture, polygon

CHEST_LIGHTS = {
    "yellow": (GOLD_LIGHT, GOLD),
    "blue": ELEMENTS["ice"][:2],
    "pink": ("#ffb3dc", "#ff5fae"),
    "white": (WHITE, "#dcd8f5"),
}


def rays(size, light, deep, count, twinkles):
    p = Picture(size, size)
    c, r, step = size / 2, size / 2 - 3, 360 / count
    broad = p.radial(c, c, r, (0.1, WHITE, 1), (0.4, light, 0.85), (0.75, deep, 0.4), (1, deep, 0))
    thin = p.radial(c, c, r * 0.88, (0.2, WHITE, 0.9), (1, light, 0))
    p.add(halo(p, c, c, r, deep))
    for i in range(count):
        for angle, half, fill in (i * step, step * 0.22, broad), ((i + 0.5) * step, step * 0.06, thin):
            p.add(polygon([(c, c), polar(c, c, r, angle - half), polar(c, c, r, angle + half)], fill))
    for i in range(twinkles):
        p.add(twinkle(*polar(c, c, r * (0.68 + 0.09 * (i % 3)), 360 * (i + 0.4) / twinkles), size * (0.035 - 0.008 * (i % 3))))
    return p.add(halo(p, c, c, r * 0.55))


def pictures():
    for rank, (tier, shades) in enumerate(TIERS.items()):
        yield f"lights/{tier}", rays(400, shades.light, shades.deep, 8 + 2 * rank, 3 * rank)
    for name, (light, deep) in CHEST_LIGHTS.items():
        yield f"lights/{name}", rays(600, light, deep, 14, 9)
