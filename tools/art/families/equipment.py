"""The ten toy-like items, each drawn about the origin, and the backs that show their level band."""

from palette import HIGHLIGHT, INK, PANEL, PANEL_DEEP, WHITE, mix
from parts.toy import BRASS, CHERRY, CREAM, GRAPE, IRON, LIME, MINT, ORANGE, ROSE, SAPPHIRE, WOOD, Material
from parts.toy import disc, gleam, line, paw_print, soft_polygon, solid, tube, twinkle, twinkles
from parts.treasure import jewel
from svg import Picture, circle, ellipse, group, ink, mirrored, path, place, rect, stroke

BOLT = "M12-38-24 7H-3L-12 38 24-8H3z"


def ribbon(p):
    half = [
        solid("M-14 0Q-52 36-72 78L-44 74-32 98Q-8 56 0 10z", p.vertical(0, 90, ROSE.shade, ROSE.base)),
        line("M-24 36Q-38 54-44 62", ROSE.light, 6),
        solid("M-12-26C-40-70-84-86-96-62-106-36-104 6-92 24-76 42-36 22-12 2z", ROSE.fill(p, -70, 15)),
        path("M-16-18Q-44-36-62-28-46-18-44-12-58-6-62 4-40 6-16-4z", ROSE.shade),
        *(circle(x, y, r, WHITE, opacity=0.9) for x, y, r in [(-84, -22, 7), (-78, 12, 6), (-52, -46, 5)]),
        gleam("M-90-48Q-88-66-72-63"),
    ]
    knot = [rect(-24, -38, 48, 52, ROSE.fill(p, -38, 14), 18, **ink(8)), jewel(0, -12, 12, BRASS)]
    return [place(0, -6, mirrored(0, *half), *knot, turn=-8)]


def poison(p):
    skull = ["M-26 34-27 10-10 20H10L27 10 26 34z", "M-28 40a28 22 0 1 0 56 0a28 22 0 1 0-56 0z", "M-13 54h26v17h-26z"]
    flask = "M-22-62H22V-34A68 68 0 1 1-22-34z"
    return [
        place(
            0,
            4,
            rect(-19, -100, 38, 36, WOOD.fill(p, -100, -70), 9, **ink()),
            solid(flask, p.vertical(-60, 30, WHITE, "#c5ecf5"), 8),
            path("M-56 6Q-28-12 0 4T56 6A61 61 0 1 1-56 6z", LIME.fill(p, 0, 85)),
            rect(-33, -74, 66, 20, GRAPE.fill(p, -74, -54), 10, **ink()),
            solid(skull, WHITE, 5),
            mirrored(0, ellipse(-12, 41, 7.5, 8.5, INK), line("M-5 63V71", INK, 3.5)),
            path("M0 49 4 56H-4z", INK),
            gleam("M-52 28Q-53 48-43 62", 7),
            circle(14, -16, 7, LIME.base),
            circle(-6, -32, 5, LIME.base),
            turn=12,
        ),
        jewel(76, -56, 14, LIME, 5),
        jewel(-62, -58, 10, LIME, 5),
        jewel(90, -90, 8, LIME, 4),
    ]


def gun(p):
    return [
        place(
            0,
            -6,
            tube("M-26 24Q6 26 2 46-2 60-34 56", BRASS.base, 7, 6),
            solid("M-60 10H-20L-34 78Q-36 88-48 88H-68Q-80 88-76 76z", GRAPE.fill(p, 20, 85)),
            line("M-60 50H-42M-64 66H-46", GRAPE.shade, 5),
            solid("M-62-36-78-82Q-34-82-14-40z", BRASS.fill(p, -72, -40)),
            tube("M20-6H84", IRON.light, 16),
            jewel(-97, -6, 12, BRASS, 6),
            solid("M-88-6C-88-64-10-58 28-28V16C-10 46-88 52-88-6z", CHERRY.fill(p, -45, 25)),
            rect(20, -44, 24, 76, MINT.fill(p, -44, 32), 12, **ink(6)),
            rect(44, -35, 22, 58, MINT.fill(p, -35, 23), 11, **ink(6)),
            jewel(87, -6, 21, BRASS, 7),
            circle(-36, -4, 21, SAPPHIRE.fill(p, -25, 17), **ink(5)),
            twinkle(-36, -4, 16),
            gleam("M-76-20Q-68-34-50-36"),
            turn=-18,
        ),
        twinkles((92, -82, 18), (58, -92, 9)),
    ]


def flame(p):
    outer = (
        "M4-102C10-62 42-58 48-28 58-34 62-46 62-56 92-18 92 96 0 96"
        "C-78 96-92 26-62-26-58-14-52-6-44-4-52-50-22-84 4-102z"
    )
    inner = "M0-38C8-12 26-8 32 12 38 8 42 2 44-4 62 34 48 84 0 84S-62 42-42 12Q-36 22-28 22C-30-4-16-24 0-38z"
    return [
        solid(outer, p.vertical(-90, 90, ORANGE.light, ORANGE.base, CHERRY.base), 8),
        path(inner, p.vertical(-30, 84, BRASS.base, BRASS.light, HIGHLIGHT)),
        mirrored(0, ellipse(-19, 46, 7, 10, INK), ellipse(-33, 61, 8, 5, ORANGE.light), line("M0 58Q-4 68-11 62", INK, 4)),
        *(circle(x, 42, 3, WHITE) for x in (-21, 17)),
        gleam("M-33-32Q-30-56-14-72"),
        solid("M-68-88Q-50-66-66-58-82-64-68-88z", ORANGE.light, 5),
    ]


def battery(p):
    def round_side(material):
        return p.linear((-50, 0), (50, 0), material.base, material.light, material.base, material.shade)

    return [
        place(
            0,
            4,
            rect(-20, -100, 40, 28, round_side(IRON), 8, **ink()),
            rect(-52, -78, 104, 168, round_side(SAPPHIRE), 20, **ink(8)),
            path("M-52-36V-58Q-52-78-32-78H32Q52-78 52-58V-36z", round_side(BRASS), **ink(8)),
            path("M-52 68H52Q54 90 32 90H-32Q-54 90-52 68z", round_side(IRON), **ink()),
            line("M-10-57H10M0-67V-47", INK, 6),
            place(2, 16, solid(BOLT, BRASS.light, 5)),
            gleam("M-37-20V30M-37 44V50", 7),
            turn=22,
        ),
        tube("M-92-58-74-46-84-32-68-22M94 56 76 46 86 32 70 24", BRASS.light, 6, 5),
    ]


def arrow(p):
    heart = "M0-128C14-104 48-84 48-58 48-30 12-26 0-48-12-26-48-30-48-58-48-84-14-104 0-128z"
    return [
        place(
            0,
            0,
            mirrored(0, solid("M0 40-34 66V112L0 90z", SAPPHIRE.fill(p, 45, 110)), line("M-8 66-28 81", WHITE, 7)),
            tube("M0-50V102", WOOD.light, 15),
            line("M-6-2 6-10M-6 20 6 12", CHERRY.base, 6),
            solid(heart, CHERRY.fill(p, -110, -35), 8),
            gleam("M-36-58Q-36-74-16-92", 8),
            turn=45,
        ),
        twinkles((-58, -52, 17), (58, 62, 13), (-28, -84, 8)),
    ]


def stamp(p):
    return [
        paw_print(64, 66, 42, ROSE.light, 20, **ink(7)),
        place(
            -34,
            -18,
            rect(-52, 44, 104, 26, ROSE.base, 9, **ink()),
            solid([disc(0, -54, 36), "M-14-30H14Q12 0 30 14H-30Q-12 0-14-30z"], CHERRY.fill(p, -85, 5)),
            rect(-22, -20, 44, 13, BRASS.light, 6, **ink(5)),
            rect(-62, 8, 124, 46, WOOD.fill(p, 8, 54), 14, **ink(8)),
            paw_print(0, 30, 18, HIGHLIGHT),
            gleam("M-25-58Q-22-76-6-80M-50 30V21H-34"),
            turn=12,
        ),
        twinkles((72, -30, 17), (50, -68, 9)),
    ]


def paint(p):
    board = "M-4-82C56-86 100-48 98 2 96 44 62 32 48 46 36 60 50 84 4 86-56 88-100 50-100 0-100-46-58-78-4-82z"
    blobs = [(-56, -28, CHERRY), (-14, -52, BRASS), (-66, 20, LIME), (-30, 54, SAPPHIRE), (32, -52, GRAPE)]
    return [
        solid(board, p.vertical(-80, 86, HIGHLIGHT, WOOD.light), 8),
        *(jewel(x, y, 18, material, 5) for x, y, material in blobs),
        place(
            44,
            22,
            solid("M-10-18H10L7 76Q0 86-7 76z", SAPPHIRE.fill(p, -10, 80), 6),
            solid("M-12-34C-34-60-6-74 4-102 30-72 28-50 12-34z", ROSE.fill(p, -100, -50), 6),
            rect(-15, -38, 30, 28, IRON.fill(p, -38, -10), 5, **ink(6)),
            gleam("M-9-54Q-11-64-3-74M-3 2V44", 4),
            turn=32,
        ),
    ]


def charger(p):
    return [
        tube("M-22 44C-50 96 0 104 26 82S92 52 88 88", ROSE.base, 13),
        place(
            8,
            -16,
            *(rect(x, -88, 20, 54, BRASS.fill(p, -88, -45), 9, **ink()) for x in (-36, 16)),
            rect(-19, 44, 38, 28, IRON.fill(p, 44, 72), 8, **ink()),
            solid("M-54-34H54V4Q54 52 8 54H-8Q-54 52-54 4z", MINT.fill(p, -30, 50), 8),
            rect(-66, -50, 132, 26, CREAM.fill(p, -50, -24), 12, **ink(8)),
            place(0, 14, solid(BOLT, BRASS.light, 6), scale=0.74),
            gleam("M-42-10V6Q-42 22-32 32"),
            turn=24,
        ),
        tube("M-88-72-70-60-80-46-66-38", BRASS.light, 6, 5),
        twinkles((94, 12, 13), (-78, 22, 11)),
    ]


def dice(p):
    def face(matrix, fill, *marks):
        return group(rect(-47, -47, 94, 94, fill, 16), *marks, transform=f"matrix({matrix})")

    def pips(colour, *spots):
        return [circle(x, y, 11.5, colour) for x, y in spots]

    outline = soft_polygon([(0, -98), (86, -50), (86, 50), (0, 98), (-86, 50), (-86, -50)], 0.2)
    return [
        place(
            0,
            0,
            solid(outline, CREAM.shade, 8),
            face(".84 .47 -.84 .47 0 -48", WHITE),
            group(paw_print(0, 0, 40, CHERRY.base), transform="translate(0 -50) scale(1.05 .68)"),
            face(".84 .47 0 .97 -42 24", "#f0e9ff", *pips(SAPPHIRE.base, (-24, -24), (0, 0), (24, 24))),
            face(".84 -.47 0 .97 42 24", "#cfc1f2", *pips(GRAPE.shade, (-21, -21), (21, -21), (-21, 21), (21, 21))),
            turn=10,
        ),
        twinkles((-90, -84, 15), (94, 82, 12)),
    ]


def back(material, rim, rank=0):
    """Higher ranks add corner studs, then jewelled corner plates."""
    p = Picture(240, 240, border=(64, 64, 64, 64))
    face = p.vertical(22, 214, material.shade, material.base)
    p.add(
        rect(3, 3, 234, 234, INK, 44),
        rect(10, 10, 220, 220, rim.shade, 37),
        rect(10, 10, 220, 214, rim.fill(p, 10, 224), 37),
        rect(22, 22, 196, 192, face, 26, **stroke(mix(rim.shade, INK, 0.4), 4)),
        gleam("M15 52Q16 17 52 15", 4, 0.8),
    )
    corner = []
    if rank >= 3:
        corner.append(path("M7 58V46A39 39 0 0 1 46 7H58Q58 28 42 42 28 58 7 58z", rim.light, **ink(5)))
    if rank >= 2:
        corner.append(jewel(30, 30, 5 + 1.5 * rank, {2: CREAM, 3: ROSE, 4: CHERRY}[rank]))
    if corner:
        p.add(*(place(120, 120, place(-120, -120, *corner), turn=turn) for turn in (0, 90, 180, 270)))
    return p


def pictures():
    for draw in (ribbon, poison, gun, flame, battery, arrow, stamp, paint, charger, dice):
        p = Picture(240, 240)
        yield f"equipment/{draw.__name__}", p.add(place(120, 120, *draw(p)))
    for rank, material in enumerate([IRON, LIME, SAPPHIRE, GRAPE, BRASS]):
        yield f"equipment/back_{rank}", back(material, material, rank)
    yield "equipment/back_unknown", back(Material(PANEL, PANEL, PANEL_DEEP), Material("#63549a", "#493a7c", PANEL))
