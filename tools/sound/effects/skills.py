"""The cats' skills."""

from band import play
from master import BIG, PLAIN, SOFT
from synth import (boom, bubble, flutter, glass, mix, noise, scatter, struck, swell, thump, tick, whoosh,
                   zap)

RECIPES = {
    "gauge_full": (PLAIN, lambda: mix(
        (1, play("glockenspiel", "g5 d6 g6", 0.07, 0.55)), (0.6, play("vibraphone", "g4+d5", ring=0.6)))),
    "meteor": (PLAIN, lambda: mix((1, boom(0.75, 80)), (0.3, scatter(tick, 12, 0.5, (900, 3200)), 0.06))),
    "cloud": (BIG, lambda: mix(
        (0.7, thump(140)), (0.9, struck(noise(0.95, (700, 2600, 1800)), 0.02)),
        (0.8, scatter(bubble, 14, 0.8, (200, 560)), 0.05))),
    "mine_dig": (SOFT, lambda: mix(
        (1, struck(noise(0.14, (1500, 600)))), (0.8, thump(240, 0.14)), (0.7, glass(1320, 0.12), 0.07))),
    "mine_blast": (PLAIN, lambda: mix(
        (0.5, glass(1760, 0.05)), (1, boom(0.5, 115), 0.025), (0.25, scatter(tick, 7, 0.3, (700, 2200)), 0.1))),
    "freeze": (BIG, lambda: mix(
        (1, play("celesta", "c7 a6 g6 e6 d6 a5+e6", 0.055, 0.6)), (0.45, whoosh(0.8, (6000, 2200), 0.2)),
        (0.4, scatter(tick, 22, 0.6, (2500, 7000))), (0.5, scatter(glass, 6, 0.3, (2200, 4200)), 0.35))),
    "wind": (BIG, lambda: mix(
        (1, flutter(whoosh(1.0, (400, 1500, 1100, 500), 0.25), 9, 0.3)),
        (0.5, swell(noise(0.95, (800, 1700, 1300, 900), 0.06), 0.35)),
        (0.3, play("harp", "d5 e5 g5 a5 d6 e6", 0.05, 0.4)))),
    "charge": (BIG, lambda: mix(
        (0.8, struck(zap(0.25, (900, 300)))), (0.7, swell(zap(1.25, (130, 520)), 0.75)),
        (0.7, play("vibraphone", "c5 d5 e5 g5 a5 c6 d6 e6 c6+g6", 0.125, 0.5)))),
}
