"""The seven rank-and-file blobs on a 190 canvas."""

from palette import GOLD, GOLD_LIGHT, HIGHLIGHT, WHITE, mix
from parts.armour import wear_armour
from parts.blob import MOUTH, TONGUE, Blob, bubble, crystal, fang, gloss, grin
from parts.marks import mark
from parts.motifs import leaf, twinkle
from svg import circle, ellipse, ink, path, place, stroke


def none(b):
    b.add(b.limb("M95 46Q92 28 104 20", 4, b.light), bubble(108, 18, 11, b.accent, 6))
    b.flesh(
        "M22 162C16 92 36 40 95 40S174 92 168 162C166 182 142 184 132 172 124 185 103 185 95 174 87 185 66 185 58 172 48 184 24 182 22 162Z",
        *(ellipse(x, y, r, r * 0.8, b.deep, opacity=0.7) for x, y, r in ((122, 57, 8), (138, 69, 5), (107, 51, 4))),
    )
    b.add(gloss("M44 72Q54 54 74 51"), fang(103, 116, 13, 12), path("M76 113Q96 121 116 111", **ink(5)))
    b.eyes(68, 90, 18, slant=14)


def fire(b):
    b.flesh(
        "M95 181C44 181 18 160 18 120 18 92 34 74 30 42 44 46 54 54 60 62 60 36 80 16 108 7 102 24 116 36 124 54 134 48 144 40 148 28 "
        "166 56 172 90 172 120 172 160 146 181 95 181Z",
        mark("fire", 94, 58, 42, HIGHLIGHT, GOLD),
        top=GOLD_LIGHT,
    )
    b.add(gloss("M39 80q3-10 3-20", 6), grin(95, 108, 22, 17, 3))
    b.eyes(65, 91, 18, slant=24, lid=0.35, white=HIGHLIGHT)


def toxic(b):
    b.pair(b.limb("M62 60Q56 42 42 34", 8, b.light))
    b.add(bubble(38, 28, 16, b.light, 6), bubble(151, 31, 13, b.light, 6), bubble(104, 17, 8, b.accent))
    b.flesh(
        "M95 40C142 40 156 78 158 116 159 140 166 146 176 154 190 168 174 182 152 177 136 174 132 183 112 182 98 181 92 177 78 181 "
        "58 186 52 174 38 177 14 182 0 168 14 154 24 146 31 140 32 116 34 78 48 40 95 40Z",
        *(circle(x, y, r, b.accent, opacity=0.55) for x, y, r in ((138, 92, 8), (143, 112, 4), (49, 104, 6), (129, 70, 4))),
    )
    b.add(gloss("M50 80Q55 60 70 54"))
    b.add(path("M107 117v7a8 8 0 0 0 16-1v-10z", TONGUE, **ink(4)), path("M66 111Q95 127 126 110", **ink(5)))
    b.eye(95, 83, 25, slant=0, lid=0.5, iris="#b04be0")


def ice(b):
    b.pair(crystal(60, 70, 30, 60, -28))
    b.add(crystal(95, 62, 38, 55))
    b.flesh(
        "M58 50H132L172 92 166 160 150 183 134 170 114 183 95 172 76 183 56 170 40 183 24 160 18 92Z",
        path("M58 50H132L120 68H70Z", WHITE, opacity=0.55),
        path("M58 50 70 68 40 100 18 92Z", WHITE, opacity=0.3),
        path("M18 92 40 100V183L24 160Z", b.light, opacity=0.3),
        path("M132 50 172 92 166 160 150 183V100L120 68Z", b.belly, opacity=0.3),
    )
    b.add(fang(85, 115, 9, 11), fang(105, 115, 9, 11), path("M76 114H114", **ink(5)), twinkle(44, 76, 9))
    b.eyes(68, 89, 19, slant=7, lid=0.15)


def wind(b):
    b.add(b.limb("M95 48V26", 3, b.accent), place(95, 26, leaf(6), turn=-10, scale=0.9), place(95, 26, leaf(6), turn=190, scale=0.8))
    b.flesh(
        "M64 55C74 36 116 36 126 55 150 46 170 66 162 88 188 94 188 126 166 134 170 148 164 158 158 163Q170 168 182 160C172 186 130 182 95 181 "
        "50 181 20 168 24 134 2 126 2 94 28 88 20 66 40 46 64 55Z",
    )
    b.pair(path("M35 116c-14 4-20-12-9-15 5-1 8 3 6 6", **stroke(b.accent, 4)))
    b.add(ellipse(95, 113, 7, 8, MOUTH, **ink(4)))
    b.eyes(67, 89, 18, slant=17, lid=0.55, iris=b.accent)


def light(b):
    b.flesh(
        "M87 13Q95 1 103 13L128 54 175 58Q189 61 181 73L156 114 165 170Q166 185 151 182L95 175 39 182Q24 185 25 170L34 114 9 73Q1 61 15 58L62 54Z",
        path("M95 8V64L62 54ZM8 62 46 84 34 114Z", WHITE, opacity=0.3),
        top=b.light,
    )
    b.add(twinkle(95, 52, 16, WHITE, **stroke(GOLD, 2.5)), gloss("M26 68l22-2", 6))
    b.add(path("M77 110Q97 114 116 107 112 124 97 124 82 124 77 110Z", WHITE, **ink(4.5)), path("M91 113v10M103 112v11", **ink(2.5)))
    b.eyes(69, 89, 17, slant=15, lid=0.4, lashes=True)


def dark(b):
    b.pair(
        path("M48 92Q26 80 17 54 6 80 8 112 16 102 22 118 30 110 40 128Z", mix(b.light, TONGUE, 0.5), **ink(6)),
        path("M56 68C30 54 32 20 58 7 52 28 62 42 82 48Z", b.accent, **ink(6)),
    )
    b.flesh("M95 44C136 44 154 76 154 114 154 142 162 160 172 178Q148 184 136 172 120 177 95 182 70 177 54 172 42 184 18 178C28 160 36 142 36 114 36 76 54 44 95 44Z")
    b.add(mark("dark", 95, 64, 27, HIGHLIGHT), gloss("M55 70q6-11 17-15", 6, 0.5))
    b.add(fang(84, 116, 9, 11), fang(106, 116, 9, 11), path("M74 111Q95 123 116 111", **ink(5)))
    b.eyes(67, 91, 18, slant=25, lid=0.3, white=GOLD_LIGHT)


TROOPS = {draw.__name__: draw for draw in (none, fire, toxic, ice, wind, light, dark)}


def soldier(element):
    blob = Blob(element, 190)
    TROOPS[element](blob)
    return blob


def elite(element):
    blob = soldier(element)
    wear_armour(blob)
    return blob
