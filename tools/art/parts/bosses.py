"""The seven bosses on a 380 canvas. Each carries a hint of what it does in battle."""

from palette import ALARM, GOLD, GOLD_DEEP, GOLD_LIGHT, HIGHLIGHT, INK, WHITE, mix
from parts.blob import MOUTH, TONGUE, Blob, bubble, crystal, fang, gloss, grin
from parts.marks import mark
from parts.motifs import STEEL, STEEL_DEEP, STEEL_LIGHT, chain, heart, leaf, padlock, snowflake, twinkle
from svg import circle, ellipse, ink, path, place, polygon, rect, stroke


def none(b):
    """A brute: all jaw and knuckles, with one horn snapped off."""
    b.glow(190, 200, 180, b.light, 0.3)
    horn = b.fade(20, 120, WHITE, "#e6c79c")
    b.add(
        path("M112 122C62 116 38 72 56 20 72 56 100 66 138 72Z", horn, **b.line),
        path("M268 122C298 118 318 102 326 76L308 82 304 60 288 72 278 58Q264 70 242 72Z", horn, **b.line),
        path("M68 84l18-14M90 106l16-28M290 106l-16-26", **stroke("#b8936e", 5)),
    )
    b.pair(b.limb("M96 176Q44 186 46 270", 56, b.skin()), gloss("M34 204q8-24 30-34", 8, 0.5))
    b.pair(path("M96 340Q84 372 112 372H160Q174 370 168 340Z", b.belly, **b.line))
    b.flesh(
        "M190 52C262 52 290 96 298 160 312 220 312 280 298 320 286 352 250 358 190 358S94 352 82 320C68 280 68 220 82 160 90 96 118 52 190 52Z",
        *(ellipse(x, y, r, r * 0.8, b.deep, opacity=0.6) for x, y, r in ((172, 74, 10), (196, 68, 6), (190, 90, 5))),
    )
    b.add(gloss("M112 108q12-28 40-38", 10), place(238, 92, rect(-26, -10, 52, 20, "#ffe0b8", 9, **ink(5)), rect(-8, -7, 16, 14, "#e8b184"), turn=28))
    b.add(path("M118 208Q190 168 262 208L250 230H130Z", MOUTH, **ink(7)))
    b.add(*(rect(x, 196, 20, 24, WHITE, 5, **ink(5)) for x in (160, 180, 200)))
    b.pair(path("M118 222Q108 190 122 168 130 192 150 216Z", horn, **ink(6)))
    b.add(path("M102 222Q104 206 122 212 190 222 258 212 276 206 278 222 272 252 190 252T102 222Z", mix(b.light, b.deep, 0.55), **ink(7)))
    b.add(gloss("M122 226q20 6 40 6", 6, 0.35))
    b.pair(
        path("M10 318C8 284 28 274 52 274S98 286 96 320C96 352 80 362 52 362S10 350 10 318Z", b.fade(270, 365, b.light, b.deep), **b.line),
        path("M34 336v22M54 338v22M74 336v20", **ink(6)),
        rect(10, 254, 80, 34, STEEL_DEEP, 10, **ink(8)),
        *(circle(x, 271, 7, STEEL_LIGHT, **ink(3)) for x in (27, 50, 73)),
        ellipse(181, 174, 4, 6, INK),
        path("M116 110 180 130 176 146 112 130Z", b.belly, **ink(7)),
    )
    b.eyes(150, 149, 22, slant=15, iris=ALARM)


def fire(b):
    """A bonfire that mends itself with the hearts it holds."""
    b.glow(190, 190, 186, b.deep)
    b.pair(b.limb("M96 268Q44 268 44 222", 26, b.deep))
    b.flesh(
        "M190 368C100 368 58 326 60 256 62 200 92 170 66 96 92 102 108 116 118 130 106 92 118 62 140 42 142 62 150 74 162 80 162 46 186 20 226 9 "
        "212 44 236 62 246 96 260 86 270 70 272 50 298 80 296 116 290 140 304 134 314 124 320 108 328 170 318 200 320 256 322 326 280 368 190 368Z",
        path("M122 176C112 150 132 126 136 98 146 112 158 116 172 114 170 84 180 62 198 48 198 80 226 96 232 126 246 122 258 114 266 102 276 140 268 160 258 176Q190 150 122 176Z",
             b.fade(50, 175, (0, HIGHLIGHT, 1), (0.5, GOLD_LIGHT, 0.9), (1, GOLD_LIGHT, 0))),
        top=GOLD_LIGHT,
    )
    b.add(place(190, 130, heart(ALARM, 7), scale=0.8), grin(190, 206, 74, 52, 5, b.fade(215, 262, MOUTH, ALARM, GOLD_LIGHT), 8))
    b.pair(
        path("M44 222C8 218 4 178 20 150 24 158 28 160 32 160 30 144 38 132 50 122 50 144 78 156 78 188 78 208 64 222 44 222Z", b.fade(120, 225, GOLD_LIGHT, b.deep), **ink(7)),
        place(44, 190, heart("#ff7dab", 7), path("M0-10v22M-11 1h22", **stroke(WHITE, 8)), scale=0.78),
        path("M20 220Q44 230 68 220 68 246 44 246T20 220Z", b.deep, **ink(7)),
    )
    for x, y, size in (86, 56, 1), (316, 44, 0.8), (346, 86, 0.55):
        b.add(place(x, y, path("M0 14C-16 12-12-6 2-20 2-8 18 10 0 14Z", GOLD_LIGHT, **ink(5)), scale=size))
    b.eyes(140, 174, 29, slant=22, lid=0.35, white=HIGHLIGHT, iris=b.deep)


def toxic(b):
    """A toadstool king whose guards bud from its puddle."""
    b.glow(190, 200, 178, b.deep, 0.45)
    b.flesh(
        "M110 110H270C290 170 296 220 302 270 306 310 330 320 352 332 380 352 352 372 310 366 280 362 270 373 230 371 200 369 180 365 150 371 "
        "110 376 100 362 70 366 28 372 0 352 28 332 50 320 74 310 78 270 84 220 90 170 110 110Z",
        path("M106 120H274L284 160Q190 132 96 160Z", b.belly, opacity=0.35),
        *(circle(x, y, r, b.accent, opacity=0.45) for x, y, r in ((274, 216, 10), (283, 240, 5), (104, 222, 7))),
    )
    b.add(grin(190, 210, 62, 40, 4, line=7), path("M196 240Q214 230 230 234V250C230 272 198 272 196 252Z", TONGUE, **ink(6)), path("M213 240v12", **ink(4)))
    cap = "M28 122C34 66 100 42 190 42S346 66 352 122C352 138 334 140 322 138V156A11 11 0 0 1 300 156V134Q190 112 92 133V144A9 9 0 0 1 74 144V137L64 138V170A11 11 0 0 1 42 170V138Q28 134 28 122Z"
    b.add(path(cap, b.fade(40, 160, "#e08bf5", "#8a36c4"), **b.line), gloss("M52 102q12-24 40-35", 8, 0.5))
    b.add(*(ellipse(x, y, r, r * 0.62, b.light) for x, y, r in ((112, 96, 24), (196, 96, 17), (272, 86, 26), (322, 116, 12), (152, 72, 9), (68, 118, 9))))
    b.add(path("M150 58 140 18 168 32 190 9 212 32 240 18 230 58Q190 68 150 58Z", b.fade(10, 64, GOLD_LIGHT, GOLD), **ink(7)), circle(190, 45, 8, b.deep, **ink(4)))
    b.pair(
        b.limb("M46 276 40 256", 4, b.light),
        bubble(38, 250, 9, b.light),
        path("M12 336C10 296 22 274 48 274S86 296 84 336Q76 350 62 344 48 352 34 344 20 350 12 336Z", b.fade(270, 350, b.light, b.deep), **ink(7)),
        path("M34 304a15 15 0 1 0 28-2z", WHITE, **ink(4.5)),
        circle(50, 311, 6, INK),
        path("M40 332q9 5 18-1", **ink(4)),
    )
    b.add(bubble(340, 200, 14, b.light), bubble(358, 168, 8, b.light), bubble(26, 208, 9, b.light), bubble(326, 36, 11, b.light))
    b.eyes(128, 182, 19, slant=18, iris="#b04be0")
    b.eye(190, 168, 32, slant=0, lid=0.5, iris="#b04be0")


def ice(b):
    """A haughty queen with a frost wand and a piece frozen in a cube."""
    b.glow(190, 180, 178, b.deep)
    b.pair(crystal(134, 140, 44, 112, -34, 8), crystal(162, 122, 44, 104, -15, 8))
    b.add(crystal(190, 116, 54, 108, 0, 8))
    b.pair(b.limb("M100 250 50 270", 22, b.deep))
    b.flesh(
        "M136 100H244L292 158 284 240 330 346 296 340 276 370 238 352 190 372 142 352 104 370 84 340 50 346 96 240 88 158Z",
        path("M136 100H244L226 128H154Z", WHITE, opacity=0.5),
        path("M136 100 154 128 112 168 88 158Z", WHITE, opacity=0.35),
        path("M88 158 112 168 116 244 84 340 50 346 96 240Z", b.light, opacity=0.35),
        path("M244 100 292 158 284 240 330 346 296 340 264 244 268 168 226 128Z", b.belly, opacity=0.3),
    )
    b.add(
        path("M128 108 136 90 164 98 190 78 216 98 244 90 252 108 190 126Z", b.fade(80, 126, WHITE, STEEL), **ink(7)),
        path("M190 86 207 110 190 138 173 110Z", b.deep, **ink(6)),
        twinkle(186, 106, 9),
        path("M88 226 128 238 158 240 190 244 222 240 252 238 292 226 280 266 262 252 244 268 228 254 208 262 190 254 172 262 152 254 136 268 118 252 100 266Z", b.accent, **ink(6)),
        fang(206, 214, 13, 16, 4),
        path("M164 214Q194 222 222 206", **ink(7)),
        b.limb("M48 330 44 130", 7, STEEL_LIGHT),
        place(44, 100, snowflake(32, INK, 17), snowflake(32, WHITE, 7), circle(0, 0, 9, b.light, **ink(4))),
        place(334, 216, rect(-28, -28, 56, 56, b.light, 10, **ink(7)), path("M-15 12V-14L-6-7H6L15-14V12Q0 22-15 12Z", b.deep), gloss("M-19-2-3-19", 6), turn=14),
    )
    b.pair(polygon([(30, 262), (46, 250), (66, 260), (64, 282), (40, 286)], b.light, **ink(7)))
    b.add(twinkle(334, 110, 18), twinkle(356, 146, 9), twinkle(304, 40, 11))
    b.eyes(146, 170, 28, slant=10, lid=0.15, iris=b.deep, lashes=True)


def wind(b):
    """A storm hare, long of ear and foot, that leaps two rows."""
    b.glow(190, 200, 178, b.accent, 0.45)
    b.aura += [path(d, opacity=0.7, **stroke(b.deep, 6)) for d in ("M16 66h26c22 0 20-26 2-22", "M306 130h40c24 0 22-30 2-26")]
    b.add(
        path("M130 130C84 104 58 52 72 12 126 18 170 66 176 116Z", WHITE, **b.line),
        path("M140 106C112 88 94 60 94 36 124 48 148 74 154 102Z", b.accent),
        path("M204 116C204 64 228 20 266 14 306 12 338 44 346 84 318 88 292 76 278 62 276 92 266 114 250 130Z", WHITE, **b.line),
        path("M224 104C226 72 240 46 260 38 262 66 254 92 240 110Z", b.accent),
        path("M278 62q0-14-4-24", **ink(6)),
    )
    b.pair(
        path("M96 190C70 160 40 150 10 152 8 172 16 184 28 190L14 198C20 214 32 222 46 222L38 234C54 250 78 250 96 244Z", b.fade(150, 250, WHITE, b.deep), **ink(8)),
        path("M30 191l38 12M48 222l26 2", **stroke(b.accent, 5)),
    )
    b.pair(ellipse(96, 322, 36, 38, b.fade(284, 360, b.accent, b.belly), **b.line))
    b.flesh(
        "M142 112C162 90 218 90 238 112 274 104 298 134 288 162 318 176 318 222 292 238 316 300 282 360 190 360S64 300 88 238C62 222 62 176 92 162 82 134 106 104 142 112Z",
        path("M88 238H292C316 300 282 360 190 360S64 300 88 238Z", b.fade(238, 330, b.accent, b.belly)),
    )
    b.pair(
        place(60, 326, ellipse(0, 0, 48, 27, b.fade(-27, 27, WHITE, b.deep), **b.line), path("M-48-7h20M-46 9h20", **ink(5)), turn=52),
        path("M112 208c-18 6-28-14-13-20 7-2 11 4 8 9", **stroke(b.accent, 5)),
    )
    b.add(
        path("M286 236Q330 250 370 232L358 252 371 268Q318 278 282 254Z", ALARM, **ink(7)),
        path("M84 226Q190 252 296 226L298 248Q190 276 82 248Z", b.fade(226, 264, "#ff8598", ALARM), **ink(7)),
        rect(175, 207, 30, 26, WHITE, 6, **ink(5)),
        path("M190 198v32", **ink(4)),
        path("M152 200Q170 216 190 204 210 216 230 198", **ink(7)),
        path("M180 188h20l-10 11z", TONGUE, **ink(5)),
        place(172, 136, leaf(), turn=-32, scale=0.75),
        place(16, 120, leaf(6), turn=-24, scale=0.65),
    )
    b.eyes(144, 167, 27, slant=19, lid=0.5, iris=b.accent)


def light(b):
    """A smug sun behind two shields."""
    b.glow(190, 190, 188, b.light)
    for i in range(-4, 5):
        tip, colours = (-187, (b.accent, b.deep)) if i % 2 == 0 else (-172, (GOLD, GOLD_DEEP))
        ray = polygon([(-27, -116), (0, tip), (27, -116)], b.fade(tip, -110, *colours), **ink(8))
        b.add(place(190, 198, ray, turn=i * 20, scale=1 - abs(i) * 0.012))
    b.flesh("M190 76C270 76 318 134 318 214 318 306 280 368 190 368S62 306 62 214C62 134 110 76 190 76Z", top=b.accent)
    b.add(
        path("M96 134Q190 84 284 134L294 152Q190 108 86 152Z", b.fade(105, 150, WHITE, STEEL), **ink(6)),
        twinkle(190, 116, 36, WHITE, **ink(6)),
        circle(190, 116, 7, "#4fc3f7"),
        path("M142 216Q192 228 242 208 234 250 192 250 152 250 142 216Z", WHITE, **ink(7)),
        path("M168 222v22M192 222v27M216 218v26", **ink(4)),
    )
    shield = "M0-66Q24-50 48-52C52 4 40 46 0 72-40 46-52 4-48-52Q-24-50 0-66Z"
    b.pair(
        ellipse(118, 214, 15, 9, "#ff8a4d", opacity=0.6),
        place(
            61,
            258,
            path(shield, b.fade(-66, 72, GOLD_LIGHT, GOLD), **b.line),
            place(0, 0, path(shield, b.fade(-66, 72, "#bdefff", "#3f8fee"), **ink(6)), scale=0.72),
            twinkle(0, -2, 28),
            turn=-5,
        ),
    )
    b.eyes(146, 176, 27, slant=12, lid=0.25, iris=GOLD_DEEP, lashes=True)


def dark(b):
    """A hooded gaoler with chains for the skill buttons."""
    b.glow(190, 186, 184, "#b04be0", 0.55)
    b.pair(
        path("M116 170C96 120 60 90 22 84 6 130 6 190 16 240Q34 210 50 232 66 208 86 240Z", b.fade(84, 240, "#d565c0", b.deep), **b.line),
        path("M24 88Q50 150 50 228M24 88Q80 150 86 230", **ink(5)),
        path("M132 116C84 96 84 36 128 10 116 48 132 72 166 80Z", b.fade(10, 116, HIGHLIGHT, b.light), **ink(8)),
    )
    b.flesh(
        "M212 30C206 48 222 62 240 78 280 112 298 160 298 220 298 280 312 324 336 362Q296 368 276 346 258 372 226 356L190 373 154 356Q122 372 104 346 84 368 44 362"
        "C68 324 82 280 82 220 82 130 130 52 212 30Z"
    )
    b.add(
        path("M190 116C236 124 272 150 272 192 272 232 236 246 190 246S108 232 108 192C108 150 144 124 190 116Z", "#1c1033", **stroke(b.light, 6)),
        mark("dark", 192, 86, 38, GOLD_LIGHT, line=3),
        gloss("M114 134q14-32 42-54", 8, 0.45),
        path("M148 206 164 216 176 210 190 220 204 210 216 216 232 206 218 230 204 225 190 235 176 225 162 230Z", GOLD_LIGHT, **stroke(GOLD_LIGHT, 2)),
        chain((78, 250), (302, 250), 11, 6),
    )
    b.pair(chain((54, 256), (44, 300), 3, 6), bubble(58, 244, 21, b.light, 8), place(44, 328, padlock(), scale=0.95, turn=8))
    b.eyes(152, 176, 27, slant=24, lid=0.25, white=GOLD_LIGHT, iris=ALARM, brow=GOLD_LIGHT)


BOSSES = {draw.__name__: draw for draw in (none, fire, toxic, ice, wind, light, dark)}


def boss(element):
    blob = Blob(element, 380)
    BOSSES[element](blob)
    return blob
