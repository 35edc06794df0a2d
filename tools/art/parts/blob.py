"""What every enemy is built from: skin, eyes, mouths, and the split into four layers."""

import math
import re

from palette import ELEMENTS, INK, WHITE, mix
from svg import Picture, circle, ellipse, group, ink, mirrored, path, place, polygon, stroke

MOUTH, TONGUE = "#4d1638", "#ff7d9c"

# Skin fades to these at the belly, where the hit points are written in white.
BELLIES = {
    "none": "#6e4f5e",
    "fire": "#a3203f",
    "toxic": "#1f6b48",
    "ice": "#27409f",
    "wind": "#17787c",
    "light": "#a85418",
    "dark": "#4f2ba4",
}


class Blob:
    """One enemy being drawn. `aura` lies behind `body` and is no part of the silhouette."""

    def __init__(self, element, size):
        self.element, self.size = element, size
        self.light, self.deep, self.accent = ELEMENTS[element]
        self.belly = BELLIES[element]
        self.line = ink(7 if size < 200 else 9)
        self.picture = Picture(size, size)
        self.aura, self.body, self.open, self.closed = [], [], [], []

    def add(self, *shapes):
        self.body.extend(shapes)

    def pair(self, *shapes):
        """Shapes on the left side, and again on the right."""
        self.add(mirrored(self.size / 2, *shapes))

    def fade(self, top, bottom, *colours):
        return self.picture.vertical(top, bottom, *colours)

    def skin(self, top=None):
        stops = (0, top or self.light, 1), (0.24, self.light, 1), (0.52, self.deep, 1), (0.82, self.belly, 1)
        bounce = (0.9, self.belly, 1), (1, mix(self.belly, self.deep, 0.45), 1)
        return self.fade(self.size * 0.12, self.size * 0.96, *stops, *bounce)

    def flesh(self, outline, *markings, top=None):
        """The main mass: skin, markings, a shade that rounds the sides, then ink."""
        s = self.size
        shade = self.picture.radial(s * 0.46, s * 0.46, s * 0.52, (0.55, self.belly, 0), (1, self.belly, 0.55))
        self.add(path(outline, self.skin(top)), *markings, path(outline, shade, **self.line))

    def limb(self, d, width, colour):
        return path(d, **ink(width + 2 * self.line["stroke_width"] - 2)) + path(d, **stroke(colour, width))

    def glow(self, x, y, r, colour, strength=0.6):
        self.aura.append(circle(x, y, r, self.picture.radial(x, y, r, (0.4, colour, strength), (1, colour, 0))))

    def eye(self, x, y, r, **style):
        opened, closed = eye(r, **style)
        self.open.append(place(x, y, opened))
        self.closed.append(place(x, y, closed))

    def eyes(self, x, y, r, **style):
        """Both eyes, given the left one."""
        for layer, shape in zip((self.open, self.closed), eye(r, **style)):
            layer.append(mirrored(self.size / 2, place(x, y, shape)))

    def layers(self):
        silhouette = re.sub(r'(fill|stroke)="(?!none)[^"]*"', rf'\1="{WHITE}"', "\n".join(self.body))
        yield "body", self.picture.add(*self.aura, *self.body)
        for name, shapes in ("fill", [silhouette]), ("open", self.open), ("closed", self.closed):
            yield name, Picture(self.size, self.size).add(*shapes)


def disc_below(x, y, r, level, fill, **style):
    """The part of a disc that lies below the line at `level`."""
    if level <= y - r:
        return circle(x, y, r, fill, **style)
    half = math.sqrt(r * r - (level - y) ** 2)
    arc = f"A{r:.1f} {r:.1f} 0 {int(level < y)} 0 {x + half:.1f} {level:.1f}"
    return path(f"M{x - half:.1f} {level:.1f}{arc}Z", fill, **style)


def eye(r, slant=18, lid=0.45, white=WHITE, iris=None, lashes=False, brow=INK):
    """A left eye about the origin, open and closed. `lid` is how far above the centre it is cut, in radii."""
    level, width = -lid * r, 3 + r * 0.1
    x, y = r * 0.2 * slant / 18, r * 0.05
    opened = [disc_below(0, 0, r, level, white, **ink(width))]
    if iris:
        opened.append(disc_below(x, y, r * 0.6, level, iris))
    opened.append(disc_below(x, y, r * (0.36 if iris else 0.47), level, INK))
    opened.append(circle(x - r * 0.2, max(y - r * 0.17, level + r * 0.35), r * 0.15, WHITE))
    opened.append(path(f"M{-r * 1.1:.1f} {level:.1f}H{r * 1.02:.1f}", **ink(width * 1.55)))
    closed = [path(f"M{-r:.1f} 0Q0 {r * 0.75:.1f} {r * 0.95:.1f} 0", **stroke(brow, width * 1.55))]
    if lashes:
        flick = f"l{-r * 0.45:.1f} {-r * 0.3:.1f}"
        opened.append(path(f"M{-r:.1f} {level:.1f}{flick}M{-r:.1f} {level + r * 0.35:.1f}h{-r * 0.45:.1f}", **ink(width)))
        closed.append(path(f"M{-r:.1f} 0{flick}", **stroke(brow, width)))
    return place(0, 0, *opened, turn=slant), place(0, 0, *closed, turn=slant)


def gloss(d, width=7, opacity=0.7):
    return path(d, opacity=opacity, **stroke(WHITE, width))


def fang(x, y, width, length, line=3):
    """A tooth rooted at (x, y); a negative length points it upward."""
    return polygon([(x - width / 2, y), (x, y + length), (x + width / 2, y)], WHITE, **ink(line))


def grin(x, y, half, depth, teeth, inside=MOUTH, line=4.5):
    """An open smile with a row of pointed teeth."""
    sag = depth * 0.3
    outline = f"M{-half} 0Q0 {sag * 2:.1f} {half} 0C{half * 0.7:.1f} {depth * 1.33:.1f} {-half * 0.7:.1f} {depth * 1.33:.1f} {-half} 0Z"
    row = []
    for i in range(2 * teeth + 1):
        t = (i / teeth - 1) * 0.8
        row.append((t * half, sag * (1 - t * t) + (depth * 0.42 if i % 2 else 0)))
    row.append((0, sag))
    return place(x, y, path(outline, inside), polygon(row, WHITE), path(outline, **ink(line)))


def crystal(x, y, width, height, turn=0, line=6):
    """An ice spike standing on (x, y)."""
    ice, w, shoulder = ELEMENTS["ice"], width / 2, -height + width * 0.7
    outline = [(-w * 0.75, 0), (-w, shoulder), (0, -height), (w, shoulder), (w * 0.75, 0)]
    facet = polygon([(0, 0), *outline[2:]], ice.light)
    return place(x, y, polygon(outline, ice.accent), facet, polygon(outline, "none", **ink(line)), turn=turn)


def bubble(x, y, r, colour, line=5):
    return group(
        circle(x, y, r, colour, **ink(line)),
        ellipse(x - r * 0.28, y - r * 0.3, r * 0.26, r * 0.22, mix(colour, WHITE, 0.85)),
    )
