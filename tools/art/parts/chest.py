"""The five chests, drawn on a 400 x 400 square and standing on y = 366."""

from typing import NamedTuple

from palette import HIGHLIGHT, INK, WHITE, mix
from parts.toy import BRASS, CHERRY, GRAPE, IRON, MINT, ROSE, SAPPHIRE, SILVER, WOOD, Material
from parts.toy import disc, gleam, ground_shadow, halo, line, paw_print, rays, soft_polygon, solid, twinkles
from parts.treasure import crown, crystals, gem, jewel, star
from svg import circle, ellipse, group, ink, mirrored, path, place, rect, star_points


class Chest(NamedTuple):
    name: str
    boards: Material
    trim: Material
    stone: Material | None
    glow: str
    scale: float
    sparkles: int


CHESTS = {
    chest.name: chest
    for chest in [
        Chest("normal", WOOD, IRON, None, HIGHLIGHT, 1, 0),
        Chest("gold", Material("#ffc233", "#f07f1a", "#b5520f"), BRASS, CHERRY, BRASS.light, 1.05, 3),
        Chest("diamond", SAPPHIRE, SILVER, ROSE, "#9fe6ff", 1, 5),
        Chest("legend", Material("#b46bff", "#6f2fd0", "#421c8f"), BRASS, MINT, "#f0a8ff", 0.97, 7),
        Chest("royal", Material("#ff5c78", "#cc1c4a", "#871238"), BRASS, SAPPHIRE, BRASS.light, 0.98, 7),
    ]
}
SPARKLES = [(46, 66, 18), (356, 66, 15), (316, 30, 10), (88, 32, 10), (380, 96, 7), (368, 300, 11), (32, 302, 10)]
LID = "M68 228V190Q68 116 134 116H266Q332 116 332 190V228z"
BOX = "M74 232H326L316 350H84z"


def stud(chest, x, y, r=9):
    if chest.stone:
        return jewel(x, y, r, chest.stone)
    return circle(x, y, 6, chest.trim.shade) + circle(x - 1, y - 1.5, 4, WHITE)


def band(p, chest, x, y, width, height):
    return group(
        rect(x, y, width, height, chest.trim.shade, 9, **ink(7)),
        rect(x + 3.5, y + 3.5, width - 7, height - 12, chest.trim.fill(p, y, y + height), 5),
        gleam(f"M{x + 13} {y + 8}h34m10 0h6", 4, 0.85),
    )


def quilting(chest, top, rows):
    spots = [(x, top + 24 * row) for row in range(rows) for x in range(152 + 16 * (row % 2), 250, 32)]
    if chest.name == "diamond":
        return path("".join(f"M{x} {y - 18}l13 18-13 18-13-18z" for x, y in spots), WHITE, opacity=0.22)
    return twinkles(*((x, y, 8) for x, y in spots), colour=mix(chest.boards.light, BRASS.light, 0.6))


def box(p, chest):
    boards, trim = chest.boards, chest.trim
    planked = chest.name in ("normal", "gold")
    return group(
        solid(BOX, p.vertical(240, 350, boards.shade, boards.base, mix(boards.base, boards.light, 0.5)), 8),
        line("M80 280H320M82 308H318", boards.shade, 4) if planked else quilting(chest, 282, 3),
        mirrored(200, path("M100 240H134L137 346H106z", trim.fill(p, 260, 340), **ink(6))),
        stud(chest, 119, 294),
        stud(chest, 281, 294),
        band(p, chest, 76, 334, 248, 26),
        mirrored(200, path("M70 318Q104 318 112 366H80Q72 366 72 358z", trim.fill(p, 320, 366), **ink(7))),
        stud(chest, 88, 348, 7),
        stud(chest, 312, 348, 7),
        band(p, chest, 62, 228, 276, 28),
    )


def closed_lid(p, chest):
    boards, trim = chest.boards, chest.trim
    planked = chest.name in ("normal", "gold")
    return group(
        solid(LID, p.vertical(116, 215, boards.light, boards.light, boards.base, boards.shade), 8),
        line("M80 152H320M70 180H330", boards.shade, 4, 0.7) if planked else quilting(chest, 138, 3),
        gleam("M156 130H222M236 130H244M80 172Q82 154 90 144", 8, 0.6),
        mirrored(200, path("M98 214V184Q98 122 124 110H152Q132 128 132 184V214z", trim.fill(p, 130, 215), **ink(6))),
        gleam("M112 150Q116 130 128 120M262 119Q272 124 279 136", 4, 0.9),
        stud(chest, 115, 176),
        stud(chest, 285, 176),
        band(p, chest, 58, 204, 284, 28),
    )


def open_lid(p, chest):
    lining = p.vertical(90, 215, mix(chest.boards.shade, INK, 0.35), chest.boards.base, chest.glow)
    return group(
        solid("M78 100Q84 62 134 62H266Q316 62 322 100z", chest.boards.fill(p, 62, 95), 8),
        mirrored(200, path("M100 92Q104 64 124 57H152Q136 68 134 92z", chest.trim.light, **ink(6))),
        solid("M76 88H324Q338 88 336 102L318 206 334 232H66L82 206 64 102Q62 88 76 88z", chest.trim.fill(p, 88, 230), 8),
        path("M88 110H312L297 206 306 232H94L103 206z", lining, **ink(6)),
        gleam("M78 98H130M142 98H150", 5, 0.9),
        stud(chest, 200, 97, 11),
    )


def lock(p, chest):
    plate = chest.trim.fill(p, -30, 45)
    if chest.name == "normal":
        shield = "M-32-30H32V10Q32 36 0 46-32 36-32 10z"
        return solid(shield, plate) + paw_print(0, 2, 23, INK) + gleam("M-25-8V-23H-10", 4)
    if chest.name == "gold":
        return group(solid(disc(0, 0, 42), plate), circle(0, 0, 33, CHERRY.base, **ink(4)), star(p, 0, -1, 30))
    if chest.name == "diamond":
        setting = soft_polygon([(-36, -40), (36, -40), (62, -8), (0, 62), (-62, -8)], 0.12)
        return solid(setting, plate) + gem(p, 0, 0, 42, material=Material("#b8f6ff", "#3fcdf5", "#1f8fd6"))
    if chest.name == "legend":
        return group(
            solid(["M-44-14-44-58-8-38H8L44-58 44-14z", "M-52 4a52 44 0 1 0 104 0a52 44 0 1 0-104 0z"], plate),
            mirrored(
                0,
                path("M-37-28V-46L-21-37z", BRASS.shade),
                ellipse(-22, 5, 9, 11.5, INK),
                ellipse(-36, 21, 7, 4.5, ROSE.base, opacity=0.7),
                line("M0 22Q-5 33-14 27", INK, 4.5),
            ),
            *(circle(x, 1, 3.8, WHITE) for x in (-25, 19)),
            path("M-7 16H7L0 24z", INK),
            jewel(0, -21, 9, CHERRY),
        )
    return group(
        solid(soft_polygon(star_points(0, 0, 58, 42, 12), 0.3), plate),
        circle(0, 0, 33, SAPPHIRE.fill(p, -40, 20), **ink(5)),
        path("M-5 2A11 11 0 1 1 5 2L9 21H-9z", INK),
        gleam("M-24-6A25 25 0 0 1-13-21", 4, 0.9),
    )


def wings(p, fill):
    wing = (
        "M84 262C44 268 22 250 24 232 30 234 36 235 42 234 18 224 10 200 14 182 20 188 26 191 34 192"
        " 14 170 10 138 18 108 30 140 60 148 90 170z"
    )
    return mirrored(200, solid(wing, p.vertical(110, 270, WHITE, fill), 6), line("M34 192 66 204M42 234 66 234", INK, 4))


def cushion(p):
    return group(
        solid("M34 344Q200 312 366 344Q354 358 366 378Q200 398 34 378Q46 358 34 344z", GRAPE.fill(p, 335, 385)),
        line("M48 371Q200 390 352 371", BRASS.light, 5),
        mirrored(200, path("M32 350 18 380Q30 388 42 380z", BRASS.base, **ink(5)), jewel(32, 346, 9, BRASS, 5)),
    )


def behind(p, chest):
    if chest.name == "diamond":
        return mirrored(200, crystals(74, 354, Material("#e0fbff", "#7fdcff", "#3fa9e8"), 1.45, -12))
    if chest.name == "legend":
        return place(-8, -22, wings(p, "#d9bdff"), scale=1.04)
    if chest.name == "royal":
        return wings(p, BRASS.base) + cushion(p)
    return ""


def crest(p, chest, top):
    """What stands on a lid whose top edge is at `top`."""
    if chest.name == "legend":
        horn = solid("M176 6Q140 10 136-30 158-14 184-20z", BRASS.fill(p, -30, 10), 6)
        return place(0, top, mirrored(200, horn)) + star(p, 200, top - 20, 38)
    if chest.name == "royal":
        size = min(76, top * 0.85)
        return crown(p, 200, top - size * 0.2 - (size - 50) * 0.7, size)
    return ""


def hoard(p, chest):
    stone = chest.stone or CHERRY
    beams = p.vertical(112, 210, (0, chest.glow, 0.1), (1, HIGHLIGHT, 0.95))
    return group(
        path("M150 228 96 114H132L174 228zM188 228 180 114H220L212 228zM226 228 268 114H304L250 228z", beams),
        halo(p, 200, 205, 96, HIGHLIGHT, 1),
        star(p, 152, 184, 28, -24) + gem(p, 246, 184, 27, 24, stone) if chest.stone else "",
        star(p, 200, 180 if chest.stone else 200, 40, 6),
        star(p, 114, 216, 28, -20),
        star(p, 286, 214, 29, 15),
        gem(p, 160, 218, 27, -16, stone),
        gem(p, 240, 220, 28, 18),
        twinkles((126, 150, 14), (272, 142, 16), (166, 134, 8), colour=WHITE),
    )


def chest_drawing(p, name, opened=False, aura=True):
    chest = CHESTS[name]
    if opened:
        body = [open_lid(p, chest), crest(p, chest, 62), hoard(p, chest), box(p, chest)]
        body.append(place(200, 280, lock(p, chest), scale=0.8))
    else:
        body = [box(p, chest), closed_lid(p, chest), crest(p, chest, 116), place(200, 240, lock(p, chest))]
    standing = place(-200, -366, ground_shadow(200, 366, 150, 18), behind(p, chest), *body)
    backdrop = [halo(p, 200, 204, 194, chest.glow, 0.7)] if aura and chest.sparkles else []
    if aura and chest.sparkles > 5:
        backdrop.append(rays(p, 200, 200, 196, chest.glow, 14))
    return group(*backdrop, place(200, 366, standing, scale=chest.scale), twinkles(*SPARKLES[: chest.sparkles * aura]))
