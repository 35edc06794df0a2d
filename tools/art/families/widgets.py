"""The widget kit: buttons, windows, ribbons, bars and cards."""

from palette import ACCENT, ALARM, HIGHLIGHT, INK, PANEL, PANEL_DEEP, SKY_TOP, WHITE, mix
from parts.toy import BRASS, CHERRY, CREAM, GRAPE, LIME, SAPPHIRE
from parts.toy import gleam, halo, line, paw_print, rays, twinkle, twinkles
from parts.treasure import jewel, star
from svg import Picture, circle, ink, mirrored, path, rect, stroke

BUTTONS = {"primary": BRASS, "confirm": LIME, "info": SAPPHIRE, "danger": CHERRY, "plain": GRAPE}
RIBBONS = {"ribbon": GRAPE, "ribbon_gold": BRASS, "ribbon_red": CHERRY}


def sliced(width, height, border):
    return Picture(width, height, border=(border,) * 4)


def inset(p, by, fill, radius, lip=0, **style):
    """A rounded box concentric with one of the given radius that would fill the picture."""
    return rect(by, by, p.width - 2 * by, p.height - 2 * by - lip, fill, radius - by, **style)


def button(material):
    p = Picture(240, 180, border=(58, 54, 58, 66))
    return p.add(
        inset(p, 3, INK, 52),
        inset(p, 11, material.shade, 52),
        inset(p, 11, mix(material.light, WHITE, 0.3), 52, lip=16),
        rect(11, 16, 218, 137, material.fill(p, 16, 140), 41),
        rect(24, 22, 192, 30, p.vertical(22, 52, (0, WHITE, 0.42), (1, WHITE, 0.04)), 22),
        gleam("M25 47Q28 30 45 26", 7, 0.85),
    )


def window():
    p = sliced(240, 240, 80)
    return p.add(
        inset(p, 3, INK, 68),
        inset(p, 10, GRAPE.shade, 68),
        inset(p, 10, GRAPE.fill(p, 10, 230), 68, lip=8),
        rect(22, 22, 196, 188, INK, 46),
        rect(26, 26, 188, 180, p.vertical(26, 206, "#42307c", "#2f2059"), 42),
        gleam("M17 62A50 50 0 0 1 62 16.5", 5),
    )


def panel():
    p = sliced(160, 160, 50)
    return p.add(
        inset(p, 3, INK, 44),
        inset(p, 8, "#392874", 44),
        inset(p, 8, "#7c63cc", 44, lip=8),
        rect(8, 13, 144, 131, p.vertical(13, 144, "#5c45a8", "#4d3894"), 36),
    )


def well():
    p = sliced(120, 120, 44)
    return p.add(
        rect(3, 7, 114, 110, ACCENT, 36, opacity=0.55),
        rect(3, 3, 114, 110, "#130c2c", 36),
        rect(6, 12, 108, 100, mix(PANEL_DEEP, SKY_TOP, 0.3), 33),
    )


def counter():
    p = Picture(200, 104, border=(52, 50, 52, 50))
    return p.add(
        inset(p, 3, INK, 50),
        inset(p, 8, GRAPE.fill(p, 8, 96), 50),
        inset(p, 14, "#130c2c", 50),
        rect(16, 22, 168, 67, PANEL_DEEP, 33),
    )


def ribbon(material):
    p = Picture(720, 180, border=(140, 0, 140, 0))
    tail = p.vertical(46, 172, material.base, material.shade)
    trim = HIGHLIGHT if material is BRASS else BRASS.light
    return p.add(
        mirrored(
            360,
            path("M8 46H126V172H8L38 109z", tail, **ink(8)),
            line("M32 62H70M32 156H76", trim, 4, 0.7),
            path("M76 148H126V172z", mix(material.shade, INK, 0.5), **ink(8)),
        ),
        rect(70, 16, 580, 136, material.shade, 22, **ink(8)),
        rect(74, 20, 572, 118, material.fill(p, 10, 120), 18),
        line("M92 33H628M92 132H628", trim, 4, 0.85),
        rect(74, 40, 572, 36, p.vertical(40, 76, (0, WHITE, 0.18), (1, WHITE, 0))),
    )


def tab_shape(p, by, radius, fill):
    r, right = radius - by, p.width - by
    return path(f"M{by} {p.height}V{radius}a{r} {r} 0 0 1 {r} {-r}H{right - r}a{r} {r} 0 0 1 {r} {r}V{p.height}z", fill)


def tab(width, height):
    p = Picture(width, height, border=(60, 60, 60, 16))
    return p.add(
        tab_shape(p, 3, 54, INK),
        tab_shape(p, 10, 54, p.vertical(10, height, "#d3c0ff", GRAPE.base)),
        tab_shape(p, 16, 54, p.vertical(16, height, "#9a78f2", "#6444c4")),
        gleam("M26 52Q28 30 52 26", 6, 0.6),
    )


def nav_bar():
    p = Picture(120, 240, border=(20, 40, 20, 20))
    return p.add(
        rect(0, 0, 120, 240, p.vertical(16, 240, PANEL, SKY_TOP)),
        rect(0, 0, 120, 16, ACCENT),
        rect(0, 0, 120, 8, INK),
        rect(0, 16, 120, 5, INK, opacity=0.6),
    )


def badge(width, height, border=None):
    p = Picture(width, height, border)
    radius = height / 2
    return p.add(
        inset(p, 3, INK, radius),
        inset(p, 8, WHITE, radius),
        inset(p, 12, p.vertical(12, height - 12, CHERRY.light, ALARM, CHERRY.base), radius),
    )


def tier_tag():
    p = sliced(160, 72, 32)
    return p.add(inset(p, 3, INK, 30), inset(p, 9, "#b9b9b9", 30), inset(p, 9, WHITE, 30, lip=6))


def bar_back():
    p = Picture(96, 56, border=(28, 27, 28, 27))
    return p.add(inset(p, 1, ACCENT, 27), inset(p, 3, INK, 27), inset(p, 7, "#130c2c", 27))


def bar_fill():
    p = Picture(96, 44, border=(22, 21, 22, 21))
    return p.add(inset(p, 0, p.vertical(0, 44, WHITE, "#f0f0f0", "#c4c4c4"), 21), rect(14, 6, 68, 8, WHITE, 4))


def slider_knob():
    p = Picture(110, 110)
    return p.add(
        circle(55, 55, 48, BRASS.shade, **ink(8)),
        circle(55, 51, 40, BRASS.fill(p, 14, 90)),
        paw_print(55, 53, 23, BRASS.shade),
        gleam("M24 42A33 33 0 0 1 44 20", 5),
    )


def playing_card(p, rim, face):
    return [
        inset(p, 4, INK, 52),
        inset(p, 13, rim.shade, 52),
        inset(p, 13, rim.fill(p, 13, 540), 52, lip=8),
        rect(31, 31, 338, 490, face, 24, **ink(6)),
        gleam("M21 90V54Q23 23 54 21H110", 5, 0.85),
    ]


def card_back():
    p = Picture(400, 560)
    p.add(*playing_card(p, BRASS, p.radial(200, 276, 300, "#9068f0", "#3f2790")))
    for row in range(9):
        columns = range(80 + 40 * (row % 2), 340, 80)
        p.add(*(twinkle(x, 84 + row * 48, 11, WHITE, 0.16) for x in columns))
    return p.add(
        rect(50, 50, 300, 452, "none", 14, opacity=0.7, **stroke(BRASS.light, 3)),
        rays(p, 200, 276, 164, HIGHLIGHT, 16, 0.6),
        circle(200, 276, 106, BRASS.fill(p, 170, 380), **ink(8)),
        circle(200, 276, 86, p.vertical(190, 360, PANEL, GRAPE.shade), **ink(6)),
        gleam("M108 248A96 96 0 0 1 172 184", 5, 0.9),
        paw_print(200, 274, 60, BRASS.fill(p, -40, 40), **ink(4)),
        star(p, 200, 106, 32),
        star(p, 200, 446, 32, 180),
        *(jewel(x, y, 13, CHERRY, 5) for x in (52, 348) for y in (52, 500)),
    )


def card_front():
    p = Picture(400, 560)
    return p.add(
        *playing_card(p, CREAM, p.vertical(31, 520, "#8a6ae6", "#4a3398")),
        halo(p, 200, 236, 164, "#ffd6ff", 0.6),
        rays(p, 200, 236, 166, WHITE, 12, 0.3),
        twinkles((74, 78, 18), (108, 60, 8), (328, 84, 13), (332, 480, 11), (68, 476, 9)),
    )


def shop_card(rim, top, bottom):
    p = sliced(240, 240, 64)
    return p.add(
        inset(p, 3, INK, 50),
        inset(p, 10, rim.shade, 50),
        inset(p, 10, rim.fill(p, 10, 220), 50, lip=9),
        rect(20, 20, 200, 191, p.vertical(20, 210, top, bottom), 30, **stroke(mix(bottom, INK, 0.5), 3)),
        gleam("M15 54Q15 16 54 15", 4, 0.8),
    )


def package_board():
    p = shop_card(BRASS, "#c2479e", "#5f2799")
    return p.add(*(twinkle(x, y, 11, BRASS.light) for x in (42, 198) for y in (42, 189)))


def shine():
    p = Picture(200, 600)
    fill = p.vertical(0, 600, (0, WHITE, 0), (0.25, WHITE, 0.9), (0.75, WHITE, 0.9), (1, WHITE, 0))
    return p.add(path("M104 0H168L68 600H4zM180 0H196L96 600H80z", fill))


def plain(width, height, radius):
    p = sliced(width, height, radius)
    return p.add(inset(p, 0, WHITE, radius))


def pictures():
    for name, material in BUTTONS.items():
        yield f"ui/button_{name}", button(material)
    for name, material in RIBBONS.items():
        yield f"ui/{name}", ribbon(material)
    for draw in (window, panel, well, counter, nav_bar, bar_back, bar_fill, slider_knob, card_back, card_front, shine):
        yield f"ui/{draw.__name__}", draw()
    yield "ui/rounded", plain(96, 96, 40)
    yield "ui/pill", plain(120, 60, 29)
    yield "ui/circle", Picture(128, 128).add(circle(64, 64, 63, WHITE))
    yield "ui/outline", sliced(120, 120, 48).add(rect(8, 8, 104, 104, "none", 36, **stroke(WHITE, 10)))
    yield "ui/tab", tab(240, 140)
    yield "ui/nav_selected", tab(200, 260)
    yield "ui/tag", tier_tag()
    yield "ui/badge", badge(88, 88)
    yield "ui/badge_wide", badge(160, 72, (36, 35, 36, 35))
    yield "ui/card", shop_card(GRAPE, "#5f48b4", "#3b2a7c")
    yield "ui/card_gold", package_board()
