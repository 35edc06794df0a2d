"""Enemies, and the battle's two ends."""

from band import play
from master import BIG, SOFT
from synth import boom, flutter, glass, mix, noise, pop, scatter, struck, swell, thump, tick, tone

RECIPES = {
    "enemy_move": (SOFT, lambda: mix(
        (1, thump(220, 0.13)), (0.8, thump(175, 0.15), 0.13),
        (0.7, play("pizzicato", "e4 a3", 0.13, 0.16)), (0.2, tick(900)), (0.2, tick(700), 0.13))),
    "enemy_hurt": (SOFT, lambda: mix((1, pop((700, 380, 290), 0.14)), (0.4, struck(noise(0.05, 1500))))),
    "enemy_death": (SOFT, lambda: mix(
        (1, pop((380, 1150), 0.07)), (0.7, struck(noise(0.22, (2200, 600))), 0.02),
        (0.7, struck(tone(0.22, (1100, 330), (1, 0.3), 0.06, 28)), 0.05))),
    "ice_break": (SOFT, lambda: mix(
        (0.8, struck(noise(0.1, 3500))), (1, scatter(glass, 9, 0.24, (1900, 4600))))),
    "critical": (SOFT, lambda: mix(
        (0.8, struck(noise(0.07, (4500, 1800)))), (0.7, thump(190, 0.1)),
        (1, play("xylophone", "e6 a6", 0.04, 0.16)))),
    "clear": (BIG, lambda: mix(
        (0.8, struck(noise(0.1, 1800, 1.2))), (0.7, pop((260, 900))),
        (1, play("xylophone", "g5 c6 e6 g6 . e6 c6+g6", 0.075, 0.5)),
        (0.7, play("harp", "c4 e4 g4 c5 e5 g5 c6 e6 g6 c7", 0.045, 0.8)),
        (0.25, play("cymbal", ring=1.0), 0.45), (0.25, scatter(tick, 16, 0.9, (2500, 6000)), 0.1))),
    "earthquake": (BIG, lambda: mix(
        (0.7, boom(0.5, 70)), (1, flutter(swell(noise(1.15, (230, 150), 1.1), 0.3), 13)),
        (0.7, play("timpani", "a2 e2 a2 e2 a2 e2 a2", 0.09, 0.4), 0.2),
        (0.35, scatter(tick, 14, 0.8, (500, 1600)), 0.2))),
}
