"""A small SVG writer, limited to what the game's loader draws: shapes, transforms, opacity, gradients."""

import math

from palette import INK


def number(value):
    return f"{value:.2f}".rstrip("0").rstrip(".") if isinstance(value, float) else str(value)


def attributes(values):
    return "".join(f' {key.replace("_", "-")}="{number(v)}"' for key, v in values.items() if v is not None)


def tag(name, **values):
    return f"<{name}{attributes(values)}/>"


def stroke(colour, width):
    """Round-ended line style, to be spread into a shape: `circle(0, 0, 9, fill, **stroke(WHITE, 4))`."""
    return dict(stroke=colour, stroke_width=width, stroke_linejoin="round", stroke_linecap="round")


def ink(width=7):
    return stroke(INK, width)


def path(d, fill="none", **style):
    return tag("path", d=d, fill=fill, **style)


def circle(x, y, r, fill, **style):
    return tag("circle", cx=x, cy=y, r=r, fill=fill, **style)


def ellipse(x, y, rx, ry, fill, **style):
    return tag("ellipse", cx=x, cy=y, rx=rx, ry=ry, fill=fill, **style)


def rect(x, y, width, height, fill, radius=None, **style):
    return tag("rect", x=x, y=y, width=width, height=height, rx=radius, fill=fill, **style)


def polygon(points, fill, **style):
    return tag("polygon", points=" ".join(f"{number(x)},{number(y)}" for x, y in points), fill=fill, **style)


def star_points(x, y, outer, inner, tips=5):
    radii = [outer, inner] * tips
    return [(x + r * math.sin(math.pi * i / tips), y - r * math.cos(math.pi * i / tips)) for i, r in enumerate(radii)]


def group(*shapes, **style):
    return f"<g{attributes(style)}>" + "\n".join(shapes) + "</g>"


def place(x, y, *shapes, scale=1, turn=0):
    """Shapes drawn about the origin, moved to (x, y)."""
    return group(*shapes, transform=f"translate({number(x)} {number(y)}) rotate({number(turn)}) scale({number(scale)})")


def mirrored(axis_x, *shapes):
    """The shapes and their mirror image."""
    return group(*shapes) + group(*shapes, transform=f"translate({number(2 * axis_x)} 0) scale(-1 1)")


class Picture:
    """One sprite, sized in canvas units. `border` (left, top, right, bottom) makes it a nine-slice."""

    def __init__(self, width, height, border=None):
        self.width, self.height, self.border = width, height, border
        self.gradients, self.shapes = [], []

    def add(self, *shapes):
        self.shapes.extend(shapes)
        return self

    def linear(self, start, end, *stops):
        """A fill. Stops are colours spread evenly, or (offset, colour, opacity)."""
        return self._gradient("linearGradient", stops, x1=start[0], y1=start[1], x2=end[0], y2=end[1])

    def vertical(self, top, bottom, *stops):
        return self.linear((0, top), (0, bottom), *stops)

    def radial(self, x, y, r, *stops):
        return self._gradient("radialGradient", stops, cx=x, cy=y, r=r)

    def _gradient(self, kind, stops, **geometry):
        name = f"g{len(self.gradients)}"
        full = [(i / (len(stops) - 1), s, None) if isinstance(s, str) else s for i, s in enumerate(stops)]
        body = "".join(tag("stop", offset=at, stop_color=colour, stop_opacity=alpha) for at, colour, alpha in full)
        head = attributes(dict(id=name, gradientUnits="userSpaceOnUse", **geometry))
        self.gradients.append(f"<{kind}{head}>{body}</{kind}>")
        return f"url(#{name})"

    def text(self):
        head = attributes(
            dict(
                xmlns="http://www.w3.org/2000/svg",
                width=self.width,
                height=self.height,
                viewBox=f"0 0 {self.width} {self.height}",
                data_border=self.border and " ".join(map(number, self.border)),
            )
        )
        definitions = ["<defs>", *self.gradients, "</defs>"] if self.gradients else []
        return "\n".join([f"<svg{head}>", *definitions, *self.shapes, "</svg>", ""])
