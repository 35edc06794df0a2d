"""Inked icons. Each function returns shapes about the origin, within 57 units of it."""

from palette import HIGHLIGHT, INK, WHITE
from parts.toy import BRASS, CHERRY, CREAM, GRAPE, IRON, LIME, MINT, ORANGE, ROSE, SAPPHIRE, SILVER, WOOD
from parts.toy import disc, gleam, line, paw_print, polar, soft_polygon, solid, tube, twinkle
from parts.treasure import jewel, star
from svg import Picture, circle, group, ink, mirrored, path, place, rect, star_points


def pearl(p):
    return p.vertical(-10, 50, CREAM.light, CREAM.base)


def arrow(p, shaft, head, width=17):
    """A line and its head under one outline."""
    fill = pearl(p)
    return group(line(shaft, INK, width + 14), path(head, INK, **ink(14)), line(shaft, fill, width), path(head, fill))


def close(p):
    return [tube("M-29-29 29 29M29-29-29 29", pearl(p), 23)]


def pause(p):
    return [rect(x, -40, 30, 80, pearl(p), 11, **ink()) for x in (-36, 6)]


def play(p):
    return [solid(soft_polygon([(-32, -48), (52, 0), (-32, 48)], 0.18), pearl(p))]


def home(p):
    return [
        solid("M0-46 47-2Q50 5 42 5H35V36Q35 44 27 44H12V20A12 12 0 0 0-12 20V44H-27Q-35 44-35 36V5H-42Q-50 5-47-2z", pearl(p)),
        circle(0, -14, 7, INK),
    ]


def retry(p):
    return [arrow(p, "M34 14A35 35 0 1 1 20-25", "M43-42 45-3 6-8z")]


def forward(p):
    return [tube("M-16-36 21 0-16 36", pearl(p), 23)]


def back(p):
    return [tube("M16-36-21 0 16 36", pearl(p), 23)]


def gear(p):
    tooth = [(36, -17), (50, -11), (50, 11), (36, 17)]
    points = [polar(r, 45 * i + offset) for i in range(8) for r, offset in tooth]
    return [
        solid(soft_polygon(points, 0.25), pearl(p), 6.5),
        circle(0, 0, 24, CREAM.shade, opacity=0.6),
        circle(0, 0, 14, GRAPE.shade, **ink(6)),
    ]


def info(p):
    return [
        circle(0, 0, 49, SAPPHIRE.fill(p, -45, 40), **ink()),
        gleam("M-37-12A39 39 0 0 1-20-33", 5),
        tube("M0 0V26", WHITE, 15, 4.5),
        circle(0, -24, 11, WHITE, **ink(4.5)),
    ]


def plus(p):
    return [tube("M0-34V34M-34 0H34", pearl(p), 24)]


def check(p):
    return [tube("M-35 3-11 28 36-28", LIME.fill(p, -30, 45), 23), gleam("M-36-1-30 5M33-32 12-7", 5)]


def padlock(p):
    return [
        tube("M-22-4V-22a22 22 0 0 1 44 0V-4", IRON.fill(p, -50, 0), 12, 6),
        rect(-41, -10, 82, 62, BRASS.fill(p, -10, 50), 16, **ink()),
        circle(0, 14, 9, INK),
        line("M0 16V33", INK, 8),
        gleam("M-30 14V8Q-30 1-22 1", 5),
    ]


def level_up(p):
    return [
        solid("M0-48 43-2Q46 5 38 5H21V39Q21 47 13 47H-13Q-21 47-21 39V5H-38Q-46 5-43-2z", LIME.fill(p, -40, 45)),
        gleam("M-2-34-27-6M-12 12V34"),
    ]


def ad(p):
    return [
        tube("M-18-47 0-28 20-47", WHITE, 4, 4),
        rect(-51, -28, 102, 78, ROSE.fill(p, -28, 50), 19, **ink()),
        rect(-38, -16, 76, 54, pearl(p), 11, **ink(5)),
        path("M-10-4 17 11-10 26z", CHERRY.base, **ink(4.5)),
    ]


def refresh(p):
    half = arrow(p, "M-35-13A37 37 0 0 1 22-29", "M42-44 44-11 11-15z", 13)
    return [half, place(0, 0, half, turn=180)]


def clock(p):
    return [
        circle(0, 0, 49, BRASS.fill(p, -45, 45), **ink()),
        circle(0, 0, 35, pearl(p), **ink(5)),
        line("M0-21V0L15 10", INK, 7),
        circle(0, 0, 6, CHERRY.base, **ink(3)),
    ]


def music(p):
    stems = "M-22 30V-34L42-48V20H31V-22L-11-13V30z"
    return [solid([stems, disc(-28, 31, 17), disc(25, 20, 17)], pearl(p))]


def sound(p):
    return [
        solid("M-42-17H-26L-2-39Q5-43 5-35V35Q5 43-2 39L-26 17H-42Q-48 17-48 11V-11Q-48-17-42-17z", pearl(p)),
        tube("M21-14Q29 0 21 14M36-30Q55 0 36 30", pearl(p), 8, 5.5),
    ]


def language(p):
    return [
        circle(0, 0, 49, SAPPHIRE.fill(p, -45, 45)),
        line("M0-48C-32-30-32 30 0 48 32 30 32-30 0-48M-45-16H45M-45 16H45", WHITE, 6),
        circle(0, 0, 49, "none", **ink()),
    ]


def book(p):
    return [
        rect(-53, -28, 106, 72, CHERRY.base, 9, **ink(6)),
        mirrored(
            0,
            path("M0-28Q-18-46-44-38V30Q-18 24 0 38z", pearl(p), **ink(6)),
            line("M-33-21Q-20-22-11-15M-33-5Q-20-6-11 1M-33 11Q-20 10-11 17", CREAM.shade, 5),
        ),
    ]


def expand(p):
    half = arrow(p, "M14-14 30-30", "M46-46V-10L10-46z", 15)
    return [half, place(0, 0, half, turn=180)]


def shrink(p):
    half = arrow(p, "M41-41 24-24", "M7-7V-42L42-7z", 15)
    return [half, place(0, 0, half, turn=180)]


def boss(p):
    return [
        mirrored(0, path("M-14-28Q-34-32-40-53-58-28-38-6z", BRASS.fill(p, -50, -10), **ink(6))),
        solid("M0-32C30-32 44-14 44 10 44 36 26 48 0 48S-44 36-44 10C-44-14-30-32 0-32z", CHERRY.fill(p, -40, 35), 6),
        mirrored(0, path("M-33-6-7 6C-12 20-35 18-33-6z", HIGHLIGHT, **ink(4.5)), circle(-18, 7, 4.5, INK)),
        path("M-22 25Q0 31 22 25Q17 42 0 42T-22 25z", INK),
        mirrored(0, path("M-17 27-6 29-11 37z", WHITE)),
        gleam("M-24-19Q-16-24-7-24", 5),
    ]


def sword(p, turn, scale=1):
    return place(
        0,
        0,
        tube("M0 30V50", WOOD.base, 10, 5),
        solid("M0-64 12-50V24H-12V-50z", WHITE, 5.5),
        path("M0-64 12-50V24H0z", SILVER.base),
        tube("M-21 26H21", BRASS.fill(p, 20, 34), 10, 5.5),
        jewel(0, 55, 9, BRASS, 5),
        jewel(0, 26, 8, CHERRY),
        turn=turn,
        scale=scale,
    )


def attack(p):
    return [sword(p, 45)]


def skill_point(p):
    return [
        circle(0, 0, 48, MINT.fill(p, -50, 30), **ink()),
        gleam("M-37-10A39 39 0 0 1-20-33", 5),
        solid("M12-36-22 6H-3L-11 36 23-8H4z", p.vertical(-30, 30, WHITE, BRASS.light), 5),
    ]


def critical(p):
    return [
        solid(soft_polygon(star_points(0, 0, 52, 33, 9), 0.1), ORANGE.fill(p, -50, 30), 5.5),
        path(soft_polygon(star_points(0, 0, 38, 24, 9), 0.1), BRASS.light),
        path("M-8-23H8L5 6H-5z", WHITE, **ink(4.5)),
        circle(0, 18, 6.5, WHITE, **ink(4.5)),
    ]


def critical_rate(p):
    return [
        circle(0, 0, 44, CHERRY.fill(p, -50, 30), **ink()),
        circle(0, 0, 29, WHITE),
        circle(0, 0, 13, CHERRY.base, **ink(5)),
        tube("M0-48V-30M0 48V30M-48 0H-30M48 0H30", BRASS.light, 7, 4.5),
    ]


def shop(p):
    stripes = []
    for i in range(5):
        top, low = -40 + 16 * i, -52 + 20.8 * i
        d = f"M{top}-44h16L{low + 20.8:.1f}-14a10.4 12 0 0 1-20.8 0z"
        stripes.append(path(d, WHITE if i % 2 else CHERRY.fill(p, -50, -5), **ink(4)))
    return [
        rect(-42, -20, 84, 66, GRAPE.shade, 4, **ink(5)),
        mirrored(0, rect(-43, -20, 9, 60, WOOD.light, **ink(4))),
        star(p, 0, 14, 19),
        rect(-48, 30, 96, 21, WOOD.fill(p, 30, 52), 6, **ink(5)),
        gleam("M-39 37H-14", 3),
        *stripes,
        rect(-44, -52, 88, 11, BRASS.fill(p, -52, -40), 5.5, **ink(4.5)),
    ]


def battle(p):
    shield = "M0-30Q14-21 29-22C31 6 24 26 0 37-24 26-31 6-29-22Q-14-21 0-30z"
    return [
        sword(p, -45, 1.08),
        sword(p, 45, 1.08),
        place(
            0,
            4,
            solid(shield, BRASS.fill(p, -30, 37), 5),
            place(0, 0, path(shield, CHERRY.fill(p, -40, 25), **ink(4)), scale=0.76),
            paw_print(0, 0, 15, WHITE),
            scale=0.92,
        ),
    ]


def deck(p):
    def card(x, y, turn, material, *face):
        front = rect(-22, -33, 44, 66, material.fill(p, -33, 33), 5)
        return place(x, y, rect(-29, -40, 58, 80, WHITE, 10, **ink(5)), front, *face, turn=turn)

    return [
        card(-16, -1, -18, SAPPHIRE),
        card(16, -1, 18, LIME),
        card(0, 4, 0, ROSE, paw_print(0, 0, 18, WHITE), twinkle(-13, -24, 5), twinkle(13, 24, 5)),
    ]


SMALL = [close, pause, play, home, retry, gear, info, plus, check, padlock, level_up, ad, refresh, clock, music, sound]
SMALL += [language, book, expand, shrink, boss, attack, skill_point, critical, critical_rate]


def icon(draw, size=120):
    p = Picture(size, size)
    return p.add(place(size // 2, size // 2, *draw(p), scale=size / 120))


def pictures():
    for draw in SMALL:
        yield f"icons/{draw.__name__}", icon(draw)
    for draw in (shop, battle, deck):
        yield f"icons/{draw.__name__}", icon(draw, 200)
    yield "icons/next", icon(forward)
    yield "icons/previous", icon(back)
    yield "stages/devil", icon(boss)
