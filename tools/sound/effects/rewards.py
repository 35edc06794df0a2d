"""Cards, keys and chests. The long ones follow their animations' timing."""

from band import play
from master import BIG, PLAIN
from synth import boom, flutter, glass, mix, pop, scatter, thump, tick, whoosh

RISE = "c4 d4 e4 g4 a4 c5 d5 e5 g5 a5 c6 d6 e6 g6 a6 c7"


def chest_open():
    """The latch; the chest rocks for 1.4 s, then rattles twice as fast until its lid flies off at 2.8 s."""
    swings = [0.1 * n for n in range(1, 14)] + [1.4 + 0.05 * n for n in range(27)]
    knocks = [(0.25 + 0.1 * at, mix((1, pop((300 + 110 * at + 70 * (n % 2), 220), 0.06)), (0.6, tick(1100))), at)
              for n, at in enumerate(swings)]
    return mix(
        (0.7, thump(140)), (0.5, glass(1175, 0.12)), (0.5, tick(2000)), *knocks,
        (0.6, play("harp", RISE, 0.088, 0.25), 1.4), (0.35, whoosh(1.5, (500, 5000), 0.92), 1.35),
        (0.6, pop((250, 900), 0.12), 2.78))


def legend_spin():
    """Spins for 1.8 s, holds its breath, and bursts at 2.2 s."""
    burst = 2.2
    return mix(
        (0.45, flutter(whoosh(1.9, (500, 3500), 0.8), (4, 14), 0.9)),
        (0.55, play("celesta", RISE, 0.112, 0.3)), (0.3, play("tremolo_strings", "g3+d4+g4+c5", ring=2.1)),
        (0.3, whoosh(0.25, (1500, 6000), 0.9), burst - 0.24),
        (0.6, boom(0.5, 98), burst), (0.35, play("cymbal", ring=1.4), burst),
        (0.8, play("trumpet", "c4+g4+c5+e5", ring=1.1), burst),
        (0.6, play("glockenspiel", "c6+g6 e6 g6 c7 g6 c7", 0.08, 0.9), burst))


def buff_spin():
    """A prize wheel that slows down over 1.6 s."""
    notes = [play("xylophone", note, ring=0.12) for note in ("c6", "e6", "g6", "e6")]
    clicks = [(0.8, notes[n % 4], 1.95 * (1 - (1 - n / 19) ** 0.5)) for n in range(19)]
    return mix(*clicks, (0.3, flutter(whoosh(1.55, (2400, 700), 0.12), (10, 3), 0.9)))


RECIPES = {
    "card_flip": (PLAIN, lambda: mix(
        (0.8, whoosh(0.12, (1400, 3800), 0.5)), (0.8, tick(2200), 0.1), (0.8, pop((520, 880)), 0.1))),
    "key": (PLAIN, lambda: mix(
        (0.6, scatter(glass, 3, 0.07, (2800, 4200))), (1, play("music_box", "a5 e6", 0.06, 0.4)))),
    "chest_open": (BIG, chest_open),
    "reveal": (PLAIN, lambda: mix(
        (0.7, pop((300, 900), 0.1)), (1, play("celesta", "c6 e6 g6 c7", 0.045, 0.55)),
        (0.6, play("harp", "c4+g4+e5", ring=0.6)))),
    "legend_spin": (BIG, legend_spin),
    "buff_spin": (PLAIN, buff_spin),
    "buff": (BIG, lambda: mix(
        (0.6, thump(130)), (0.8, play("trumpet", "g4 c5+e5+g5", 0.1, 0.5)),
        (0.7, play("glockenspiel", "g5 c6 e6 g6", 0.06, 0.6)), (0.25, whoosh(0.4, (900, 5000), 0.3)))),
}
