"""The bosses' moves."""

from band import play
from master import BIG, PLAIN, SOFT
from synth import (boom, bubble, flutter, glass, mix, noise, pop, scatter, struck, swell, thump, tick, tone,
                   whoosh)

RECIPES = {
    "call_guards": (PLAIN, lambda: mix(
        (1, play("horn", "d4 d4 a3+d4+a4", 0.11, 0.35)), (0.5, play("snare", "c4 c4 c4", 0.11, 0.2)),
        (0.6, scatter(bubble, 5, 0.3, (220, 420)), 0.25))),
    "freeze_piece": (SOFT, lambda: mix(
        (1, play("celesta", "a6 e6 d6", 0.045, 0.3)), (0.5, scatter(tick, 10, 0.25, (3000, 7000))),
        (0.5, glass(2349), 0.16))),
    "heal": (PLAIN, lambda: mix(
        (1, play("harp", "d4 a4 d5 e5 a5 d6", 0.065, 0.5)),
        (0.35, swell(tone(0.8, (440, 880, 880), (1, 0.2), 0.015, 7))))),
    "long_move": (BIG, lambda: mix(
        (0.6, whoosh(0.35, (1600, 300), 0.5)), (0.5, struck(tone(0.3, (420, 140), (1, 0.5, 0.3)))),
        (1, boom(0.5, 75), 0.26), (0.7, play("timpani", "d3", ring=0.5), 0.26))),
    "shield_up": (PLAIN, lambda: mix(
        (0.7, flutter(swell(tone(0.4, (220, 587, 587), (1, 0.5, 0.3, 0.2)), 0.5), 24, 0.5)),
        (1, play("vibraphone", "d5+a5+e6", ring=0.5), 0.18))),
    "shield_off": (SOFT, lambda: mix(
        (1, glass(1760, 0.2)), (0.6, pop((1200, 500), 0.12)), (0.4, tick(4000)))),
    "break_button": (BIG, lambda: mix(
        (0.9, struck(noise(0.14, 2200, 1.2))), (0.8, thump(120)),
        (0.6, scatter(glass, 7, 0.3, (700, 1900)), 0.03),
        (0.7, play("tubular_bells", "d4+g#4", ring=0.7)),
        (0.5, struck(tone(0.55, (520, 110), (1, 0.5, 0.4, 0.2), 0.05)), 0.08))),
}
