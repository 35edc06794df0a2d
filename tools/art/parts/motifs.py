"""Small objects shared by enemies, skills and effects, drawn about the origin."""

import math

from palette import ELEMENTS, GOLD, GOLD_LIGHT, INK, WHITE
from svg import circle, ellipse, group, ink, path, place, rect, stroke

STEEL_LIGHT, STEEL, STEEL_DEEP = "#eef0fb", "#aab0d0", "#646a96"


def polar(x, y, r, degrees):
    """The point r away from (x, y), measured clockwise from straight up."""
    return x + r * math.sin(math.radians(degrees)), y - r * math.cos(math.radians(degrees))


def around(x, y, count, *shapes, start=0):
    return group(*(place(x, y, *shapes, turn=start + 360 * i / count) for i in range(count)))


def twinkle(x, y, r, fill=WHITE, **style):
    k = r * 0.14
    d = f"M0 {-r:.1f}Q{k:.1f} {-k:.1f} {r:.1f} 0Q{k:.1f} {k:.1f} 0 {r:.1f}Q{-k:.1f} {k:.1f} {-r:.1f} 0Q{-k:.1f} {-k:.1f} 0 {-r:.1f}Z"
    return place(x, y, path(d, fill, **style))


def halo(picture, x, y, r, colour=WHITE, strength=1):
    stops = ((at, colour, alpha * strength) for at, alpha in ((0, 1), (0.25, 0.7), (0.5, 0.3), (0.75, 0.08), (1, 0)))
    return circle(x, y, r, picture.radial(x, y, r, *stops))


def heart(fill, line=6):
    outline = "M0 30C-48 0-34-32-15-30-7-29-2-24 0-18 2-24 7-29 15-30 34-32 48 0 0 30Z"
    return path(outline, fill, **ink(line)) + path("M-24-12q1-8 8-9", opacity=0.8, **stroke(WHITE, 5))


def leaf(line=5):
    """60 long, from its stalk at the origin to the right."""
    wind = ELEMENTS["wind"]
    outline = "M0 0C8-24 40-22 60-4 42 18 12 20 0 0Z"
    return group(
        path(outline, wind.accent),
        path("M0 0C8-24 40-22 60-4Q30-6 0 0Z", "#7cf0c8"),
        path(outline, **ink(line)),
        path("M0 0Q20-5 38-4", **ink(line * 0.6)),
    )


def snowflake(r, colour, width):
    arm = f"M0 0V{-r}M{-r * 0.24:.1f} {-r * 0.8:.1f}L0 {-r * 0.56:.1f}L{r * 0.24:.1f} {-r * 0.8:.1f}"
    return around(0, 0, 6, path(arm, **stroke(colour, width)))


def chain(start, end, links, thickness=8):
    """Links lying alternately flat and on edge."""
    dx, dy = end[0] - start[0], end[1] - start[1]
    step, t = math.hypot(dx, dy) / (links - 1), thickness
    flat, edge = [], []
    for i in range(links):
        x = i * step
        if i % 2:
            edge.append(rect(x - step * 0.68, -t * 0.8, step * 1.36, t * 1.6, STEEL_LIGHT, t * 0.8, **ink(t * 0.55)))
        else:
            for style in ink(t * 2), stroke(STEEL, t):
                flat.append(rect(x - step * 0.72, -t * 1.6, step * 1.44, t * 3.2, "none", t * 1.6, **style))
    return place(*start, *flat, *edge, turn=math.degrees(math.atan2(dy, dx)))


def padlock():
    shackle = "M-18-14v-12a18 18 0 0 1 36 0v12"
    return group(
        path(shackle, **ink(20)),
        path(shackle, **stroke(STEEL_LIGHT, 8)),
        rect(-32, -16, 64, 54, GOLD, 13, **ink()),
        rect(-25, -10, 50, 14, GOLD_LIGHT, 7),
        circle(0, 7, 8, INK),
        path("M0 8v16", **ink(7)),
    )


def skull(fill=WHITE):
    """About 100 across."""
    outline = "M0-48C30-48 48-30 48-6 48 10 40 20 28 24V38Q28 48 18 48H-18Q-28 48-28 38V24C-40 20-48 10-48-6-48-30-30-48 0-48Z"
    return group(
        path(outline, fill, **ink()),
        *(ellipse(x, -3, 13, 14, INK) + circle(x - 3, -7, 4, ELEMENTS["toxic"].light) for x in (-20, 20)),
        path("M0 13l-5 9h10z", INK, **ink(3)),
        path("M-10 35v12M10 35v12", **ink(5)),
    )


def tongue_of_flame(p):
    """100 by 145."""
    outline = "M0 72C-34 72-52 50-50 20-48 0-38-10-40-32-30-28-22-20-18-12-22-40-8-60 14-73 10-46 30-34 34-12 40-16 43-22 44-30 52-10 52 6 51 24 50 52 32 72 0 72Z"
    fire = ELEMENTS["fire"]
    return group(
        path(outline, p.vertical(-70, 70, fire.light, fire.deep), **ink(6)),
        path("M0 64C-28 64-36 40-28 14-22 20-16 22-10 20-12 0-6-14 4-26 6-4 32 10 32 36 32 52 20 64 0 64Z", GOLD_LIGHT),
        path("M0 62C-20 60-14 40 2 24 6 38 24 60 0 62Z", WHITE),
    )
