"""Who the 24 cats are: each one's expression, clothes and favourite thing."""

from typing import Callable, NamedTuple, Optional

from palette import GOLD_LIGHT, WHITE
from parts import cat_costumes as costumes
from parts import cat_headwear as wear
from parts import cat_props as props
from parts.cat_faces import drowsy, glowing, happy, keen, lashed, patch, serene, starry, wide, wink
from parts.cat_shapes import BLUE, CREAM, CRIMSON, NAVY, PURPLE, RED, ROSE, TEAL


class Cat(NamedTuple):
    element: str
    left_eye: Callable
    right_eye: Callable
    mouth: str
    neck: str = ""
    hat: str = ""
    costume: Optional[costumes.Costume] = None
    prop: str = ""
    jewel: str = ""  # only a legend has one, in its crown


def legend(element, eye, mouth, cloth, jewel, collar, wings):
    robe = costumes.robe(cloth, jewel, collar, wings)
    return Cat(element, eye, eye, mouth, costume=robe, prop=props.sceptre(element), jewel=jewel)


def epic(element, left_eye, right_eye, mouth, hat, costume, prop):
    return Cat(element, left_eye, right_eye, mouth, hat=hat, costume=costume, prop=prop)


# Normal, rare, epic and legend.
ROSTER = {
    "fire": [
        Cat("fire", keen, keen, "fang"),
        Cat("fire", keen, wink, "fang", wear.neckerchief(BLUE, WHITE), wear.plaster(), prop=props.marshmallow()),
        epic("fire", wide, wide, "open", wear.toque(), costumes.chef(), props.frying_pan()),
        legend("fire", keen, "fang", CRIMSON, RED, costumes.ERMINE_COLLAR, costumes.PHOENIX_WING),
    ],
    "toxic": [
        Cat("toxic", drowsy, drowsy, "tongue"),
        Cat("toxic", drowsy, drowsy, "smile", wear.neckerchief(PURPLE, CREAM), wear.freckles(), prop=props.toadstool()),
        epic("toxic", drowsy, wide, "open", wear.goggles(), costumes.lab_coat(), props.flask()),
        legend("toxic", drowsy, "smile", PURPLE, "#e04fb0", costumes.PETAL_COLLAR, costumes.MOTH_WING),
    ],
    "ice": [
        Cat("ice", wide, wide, "smile"),
        Cat("ice", wide, wide, "tongue", wear.muffler(RED, WHITE), wear.earmuffs(), prop=props.lolly()),
        epic("ice", wide, wide, "open", wear.penguin_cap(), costumes.penguin(), props.fish()),
        legend("ice", lashed, "smile", NAVY, "#5fe3ff", costumes.ICICLE_COLLAR, costumes.CRYSTAL_WING),
    ],
    "wind": [
        Cat("wind", happy, happy, "smile"),
        Cat("wind", happy, happy, "open", wear.streamer("#ff7566"), prop=props.pinwheel()),
        epic("wind", wide, wink, "smile", wear.archer_cap(), costumes.archer(), props.longbow()),
        legend("wind", serene, "smile", TEAL, TEAL, costumes.PEARL_COLLAR, costumes.feather_wing("#b8f5e4", TEAL)),
    ],
    "light": [
        Cat("light", starry, starry, "open"),
        Cat("light", starry, starry, "smile", wear.bow(0, 63, ROSE, 1.2), prop=props.lantern()),
        epic("light", starry, starry, "fang", wear.helmet(), costumes.armour(), props.sword()),
        legend("light", starry, "open", CREAM, BLUE, costumes.SUN_COLLAR, costumes.feather_wing(WHITE, GOLD_LIGHT)),
    ],
    "dark": [
        Cat("dark", glowing, glowing, "fangs"),
        Cat("dark", glowing, patch, "fang", wear.neckerchief(RED), prop=props.flag()),
        epic("dark", glowing, glowing, "tongue", wear.witch_hat(), costumes.witch_dress(), props.broom()),
        legend("dark", glowing, "fangs", CRIMSON, ROSE, costumes.RUFF_COLLAR, costumes.BAT_WING),
    ],
}
