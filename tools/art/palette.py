"""The game's colours. Every family draws from here, so a change of style is one edit."""

from typing import NamedTuple

INK = "#2b1b3d"
WHITE = "#ffffff"
SKY_TOP, SKY_BOTTOM = "#150f38", "#4a2a7a"
PANEL_DEEP, PANEL = "#241746", "#33245e"
ACCENT = "#7a5bd6"
HIGHLIGHT = "#fff6c9"
GOLD_LIGHT, GOLD, GOLD_DEEP = "#ffe45c", "#ffab2e", "#c96f12"
ALARM = "#ff4d6d"


class Shades(NamedTuple):
    light: str
    deep: str
    accent: str


ELEMENTS = {
    "none": Shades("#d9b8ad", "#a17f78", "#f3e2dc"),
    "fire": Shades("#ffa45c", "#f2542d", "#ffe3c2"),
    "toxic": Shades("#b8f05a", "#4fae32", "#f1ffd0"),
    "ice": Shades("#7fd0ff", "#2f7fee", "#e2f5ff"),
    "wind": Shades("#ffffff", "#b4e6dc", "#1fbfa0"),
    "light": Shades("#fff08a", "#f7b926", "#fffbe0"),
    "dark": Shades("#b98cf5", "#6a3fc9", "#ecdcff"),
}
CAT_ELEMENTS = [name for name in ELEMENTS if name != "none"]

TIERS = {
    "normal": Shades("#d5d3e0", "#8d89a6", "#f2f1f7"),
    "rare": Shades("#7fd0ff", "#2f7fee", "#e2f5ff"),
    "epic": Shades("#d59bff", "#9340e0", "#f3e2ff"),
    "legend": Shades(GOLD_LIGHT, GOLD, HIGHLIGHT),
}


def mix(a, b, t):
    """The colour a fraction t of the way from a to b."""
    pairs = ((int(a[i : i + 2], 16), int(b[i : i + 2], 16)) for i in (1, 3, 5))
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in pairs)
