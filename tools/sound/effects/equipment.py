"""Equipment at work. These sound in the thick of a volley, so all are soft."""

from band import play
from master import SOFT
from synth import bubble, flutter, mix, noise, pop, scatter, struck, thump, tick, tone, whoosh, zap

RECIPES = {
    "flame": (SOFT, lambda: mix(
        (1, flutter(struck(noise(0.5, (350, 1100, 600), 1.0), 0.03), 26, 0.4)),
        (0.4, scatter(tick, 8, 0.35, (1800, 4500))))),
    "battery": (SOFT, lambda: mix(
        (0.6, struck(zap(0.16, (300, 600)))), (1, play("vibraphone", "e5 a5 e6", 0.05, 0.2)))),
    "charger": (SOFT, lambda: mix(
        (1, struck(zap(0.32, (260, 1000, 1200)), 0.01)), (0.6, play("glockenspiel", "g6", ring=0.25), 0.13))),
    "paint": (SOFT, lambda: mix(
        (0.8, struck(noise(0.14, (2600, 700)))), (1, pop((520, 200, 420), 0.14)),
        (0.5, scatter(bubble, 3, 0.14, (600, 1000)), 0.09))),
    "arrow": (SOFT, lambda: mix(
        (1, whoosh(0.17, (4500, 1600), 0.15)), (0.7, struck(tone(0.17, (700, 587), (1, 0.5, 0.3), 0.05, 45))))),
    "poison": (SOFT, lambda: mix(
        (1, scatter(bubble, 5, 0.26, (240, 520))), (0.25, struck(noise(0.35, 3800), 0.02)))),
    "ribbon": (SOFT, lambda: mix(
        (1, play("harp", "g4 c5 e5 g5 c6", 0.04, 0.3)), (0.4, flutter(whoosh(0.35, (1200, 3200)), 18, 0.5)))),
    "gun": (SOFT, lambda: mix((1, struck(tone(0.16, (1760, 700, 330), (1, 0.3, 0.3)))), (0.4, tick(3000)))),
    "dice": (SOFT, lambda: mix(
        (1, scatter(tick, 5, 0.2, (1100, 2200))), (0.6, play("xylophone", "a5 e6", 0.06, 0.12), 0.16))),
    "stamp": (SOFT, lambda: mix((1, thump(210, 0.14)), (0.6, pop((660, 990), 0.08), 0.06))),
}
