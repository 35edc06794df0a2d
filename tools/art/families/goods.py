"""Currencies, chests, and the shop's packs and packages."""

from palette import HIGHLIGHT, WHITE
from parts.chest import CHESTS, chest_drawing
from parts.toy import BRASS, CHERRY, GRAPE, IRON, MINT, ROSE, SAPPHIRE
from parts.toy import gleam, ground_shadow, halo, paw_print, rays, solid, tube, twinkles
from parts.treasure import crown, gem, heap, jewel, key, star
from svg import Picture, circle, ellipse, ink, mirrored, path, place, rect

GLOWS = {star: BRASS.light, gem: ROSE.base}
SPARKLES = [(52, 84, 15), (252, 66, 12), (274, 128, 8), (88, 36, 9), (24, 142, 9), (216, 24, 10)]


def handful(p, piece):
    return [piece(p, 98, 206, 44, -22), piece(p, 204, 208, 42, 22), piece(p, 150, 184, 62, 4)]


def mound(p, piece):
    return [heap(p, piece, 150, 226, [2, 3, 4], 38, seed=3), piece(p, 150, 128, 50, 6)]


def pouch(p, piece):
    cloth = SAPPHIRE if piece is star else GRAPE
    frill = "M80 112Q98 132 116 122 134 136 150 126 168 136 184 122 204 132 220 112 216 140 196 154H104Q84 140 80 112z"
    return [
        solid("M104 140C60 166 48 214 60 244 74 276 226 276 240 244 252 214 240 166 196 140z", cloth.fill(p, 140, 250)),
        path("M60 244C74 276 226 276 240 244Q247 222 241 200C226 262 90 258 60 244z", cloth.shade, opacity=0.6),
        gleam("M72 208Q76 184 92 168", 8, 0.6),
        ellipse(150, 112, 68, 18, cloth.shade, **ink()),
        heap(p, piece, 150, 106, [2, 3], 29, seed=5),
        solid(frill, cloth.light, 6),
        tube("M102 155Q150 168 198 155M192 158Q206 170 204 190M192 158Q216 160 224 176", BRASS.light, 8, 5),
        paw_print(148, 212, 30, HIGHLIGHT),
        piece(p, 54, 250, 27, -20),
        piece(p, 242, 250, 29, 18),
    ]


def bowl(p, piece):
    """A cat's golden dinner bowl."""
    return [
        ellipse(150, 178, 104, 20, BRASS.shade, **ink()),
        heap(p, piece, 150, 168, [2, 3, 4, 5], 28, seed=2),
        piece(p, 150, 78, 42, -6),
        solid("M48 184Q150 212 252 184L272 246Q150 290 28 246z", BRASS.fill(p, 190, 260)),
        path("M32 234Q150 276 268 234L272 246Q150 290 28 246z", BRASS.shade, opacity=0.6),
        tube("M48 182Q150 210 252 182", HIGHLIGHT, 12, 6),
        paw_print(150, 234, 24, CHERRY.base, **ink(6)),
        jewel(88, 226, 10, SAPPHIRE),
        jewel(212, 226, 10, SAPPHIRE),
        gleam("M56 206 49 227"),
    ]


def cauldron(p, piece):
    return [
        mirrored(150, tube("M98 254 88 274", BRASS.base, 16, 6), tube("M52 176C12 170 14 222 52 216", BRASS.base, 9, 6)),
        solid("M62 150C26 200 56 268 150 268S274 200 238 150z", GRAPE.fill(p, 140, 240)),
        path("M62 228C96 282 262 280 250 188 236 250 120 264 62 228z", GRAPE.shade, opacity=0.7),
        heap(p, piece, 150, 134, [2, 3, 4, 5], 28, seed=4),
        piece(p, 150, 62, 44, 5),
        tube("M52 148Q150 172 248 148", BRASS.fill(p, 140, 172), 20),
        gleam("M54 144 92 152M64 186Q62 204 70 218", 5),
        paw_print(150, 216, 30, BRASS.light, **ink(5)),
        piece(p, 42, 262, 25, -18),
        piece(p, 256, 260, 27, 16),
    ]


def cart(p, piece):
    def wheel(x):
        return circle(x, 256, 28, IRON.shade, **ink()) + jewel(x, 256, 14, BRASS, 5)

    return [
        heap(p, piece, 150, 146, [3, 4, 5, 6], 27, seed=6),
        piece(p, 150, 62, 48, 8),
        solid("M36 166H264L244 250H56z", MINT.fill(p, 130, 220)),
        path("M38 176H262L259 190H41zM52 234H248L244 250H56z", MINT.shade, opacity=0.6),
        mirrored(150, path("M62 170H84L94 253H76z", BRASS.fill(p, 170, 250), **ink(5))),
        rect(22, 154, 256, 26, BRASS.fill(p, 154, 180), 11, **ink()),
        gleam("M36 163H90M102 163H108", 4, 0.9),
        paw_print(150, 213, 25, WHITE),
        wheel(90),
        wheel(210),
    ]


def mountain(p, piece):
    return [
        heap(p, piece, 150, 258, [4, 5, 6, 7, 7], 26, seed=8),
        piece(p, 150, 152, 84),
        crown(p, 150, 64, 54),
        piece(p, 78, 246, 38, -20),
        piece(p, 222, 246, 38, 20),
        piece(p, 150, 260, 32, 4),
    ]


def pack(piece, arrangement, grandeur, size=300):
    p = Picture(size, size)
    light = [halo(p, 150, 152, 146, GLOWS[piece], 0.35 + 0.1 * grandeur)]
    if grandeur >= 3:
        light.append(rays(p, 150, 148, 146, HIGHLIGHT, 14, 0.3 * grandeur - 0.5))
    drawing = arrangement(p, piece)
    return p.add(place(0, 0, *light, *drawing, twinkles(*SPARKLES[: grandeur + 1]), scale=size / 300))


def gift(p, piece):
    return [heap(p, piece, 150, 214, [3, 3], 50, seed=3), piece(p, 150, 140, 78, 6)]


def package(name, glow, rubies, spare_chests=False):
    """An open chest between two heaps, whose rows `rubies` counts."""
    p = Picture(480, 400)

    def chest(x, floor, scale, opened=False):
        return place(x, floor, place(-200, -366, chest_drawing(p, name, opened, aura=False)), scale=scale)

    p.add(halo(p, 240, 200, 196, glow, 0.9), rays(p, 240, 200, 198, HIGHLIGHT, 16), ground_shadow(240, 368, 210, 22))
    p.add(heap(p, gem, 98, 346, rubies, 29, 2), heap(p, gem, 382, 346, rubies, 29, 9))
    p.add(chest(240, 356, 0.92, opened=True))
    if spare_chests:
        p.add(chest(100, 384, 0.47), chest(380, 384, 0.47), gem(p, 204, 366, 25, -16), gem(p, 276, 366, 25, 16))
        p.add(gem(p, 240, 362, 31))
    else:
        for side in (-1, 1):
            p.add(gem(p, 240 + side * 150, 358, 26, side * 30), gem(p, 240 + side * 104, 354, 34, side * 14))
    return p.add(twinkles((58, 62, 18), (424, 52, 14), (456, 176, 11), (26, 172, 10), (108, 28, 9)))


def token(piece, y, r, turn=0):
    p = Picture(128, 128)
    return p.add(piece(p, 64, y, r, turn))


def three_keys():
    p = Picture(220, 150)
    return p.add(key(p, 56, 80, 58, -16), key(p, 164, 80, 58, 16), key(p, 110, 75, 64))


def pictures():
    yield "currency/star", token(star, 64, 55)
    yield "currency/ruby", token(gem, 61, 53)
    yield "currency/key", token(key, 65, 56, 35)
    yield "currency/key_triple", three_keys()
    yield "currency/star_pile", pack(star, gift, 2, 260)
    yield "currency/ruby_pile", pack(gem, gift, 2, 260)
    for name in CHESTS:
        for suffix, opened in (("", False), ("_open", True)):
            p = Picture(400, 400)
            yield f"chests/{name}{suffix}", p.add(chest_drawing(p, name, opened))
    for i, arrangement in enumerate([mound, pouch, cauldron]):
        yield f"shop/stars_{i}", pack(star, arrangement, 2 * i + 1)
    for i, arrangement in enumerate([handful, mound, pouch, bowl, cart, mountain]):
        yield f"shop/rubies_{i}", pack(gem, arrangement, i)
    yield "shop/package_gold", package("gold", BRASS.light, [1, 2])
    yield "shop/package_diamond", package("diamond", SAPPHIRE.light, [2, 3, 3])
    yield "shop/package_legend1", package("legend", ROSE.light, [1, 2, 3, 4])
    yield "shop/package_legend2", package("legend", BRASS.light, [1, 2, 3, 3, 4, 4], spare_chests=True)
