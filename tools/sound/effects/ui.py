"""Buttons, popups and the lobby."""

from band import play
from master import BIG, PLAIN, SOFT
from synth import glass, mix, pop, scatter, tick, whoosh


def coins(count, seconds):
    return scatter(glass, count, seconds, (2600, 4200))


RECIPES = {
    "click": (SOFT, lambda: mix((1, pop((1050, 784, 740), 0.09)), (0.25, tick(2800)))),
    "popup_in": (PLAIN, lambda: mix(
        (0.8, pop((330, 780), 0.11)), (1, play("marimba", "g5 c6", 0.06, 0.2), 0.03))),
    "popup_out": (SOFT, lambda: mix(
        (0.8, pop((700, 300), 0.11)), (1, play("marimba", "g5 c5", 0.06, 0.16), 0.01))),
    "page_swipe": (SOFT, lambda: whoosh(0.22, (700, 2200, 1500), 0.3)),
    "play": (BIG, lambda: mix(
        (1, play("marimba", "c5 e5 g5 c6+e6", 0.07, 0.4)),
        (0.6, play("pizzicato", "c4 . g4 c5", 0.07, 0.4)),
        (0.45, play("glockenspiel", "c6", ring=0.6), 0.21),
        (0.25, whoosh(0.45, (500, 3500), 0.5)))),
    "purchase": (PLAIN, lambda: mix(
        (0.6, tick(1500)), (0.5, coins(5, 0.15), 0.02),
        (1, play("glockenspiel", "g5 c6+e6", 0.1, 0.6)), (0.5, play("marimba", "g4 c5", 0.1)))),
    "gain_money": (PLAIN, lambda: mix(
        (1, play("celesta", "e6 g6 a6 c7 a6 c7", 0.055, 0.3)), (0.5, coins(9, 0.42)))),
    "deck_in_out": (PLAIN, lambda: mix(
        (0.5, tick(1800)), (0.8, pop((300, 520))), (1, play("kalimba", "d5 a5", 0.07, 0.2)))),
    "slot_expand": (SOFT, lambda: mix((1, pop((440, 660, 880), 0.13)), (0.25, whoosh(0.12, (1200, 2800))))),
    "level_up": (BIG, lambda: mix(
        (1, play("marimba", "c5 e5 g5 d5 g5 a5 e5+g5+c6", 0.08, 0.6)),
        (0.5, play("trumpet", "g4 a4 e4+g4+c5", 0.08, 0.6), 0.32),
        (0.5, play("glockenspiel", "c6 e6 g6 c7", 0.07, 0.7), 0.48))),
}
