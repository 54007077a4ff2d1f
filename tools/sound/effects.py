"""The sound effects, each with its loudness.

Shots and hits come by the dozen, so they are short and quiet, and each attribute keeps to a texture of its own:
fire roars and crackles, water bubbles, wind whistles, lightning buzzes, ground thuds. Whatever answers the player's
own finger stands above them.
"""

from synth import bell, driven, fluttered, mix, noise, scatter, shaped, tone

SHOT, HIT, TOUCH, SPECIAL = -29, -26, -22, -19  # LUFS
BUZZ = (1, 0.6, 0.5, 0.35, 0.3, 0.2, 0.15)
PENTATONIC = (784, 880, 1047, 1319, 1568, 2093)


def thump(start, end, seconds):
    return driven(shaped(tone(start, end, seconds)), 2.5)


def crackle(size):
    return shaped(noise(2200 * size, 1800 * size, 0.012, 2), attack=0.0005)


def bubble(size):
    return shaped(tone(520 * size, 1100 * size, 0.05), attack=0.004, decay=2.5)


def pebble(size):
    return shaped(noise(650 * size, 520 * size, 0.035, 6), attack=0.001)


def fire_shoot():
    roar = fluttered(shaped(noise(380, 1500, 0.24, 1.6), attack=0.04, decay=2.5), 38, 0.45)
    return mix((0, 1, roar), (0, 0.5, shaped(tone(170, 380, 0.16, (1, 0.4)), attack=0.015)),
               (0.05, 0.3, scatter(4, 0.15, crackle)))


def fire_hit():
    return mix((0, 1, driven(shaped(noise(1500, 220, 0.32, 1.2)), 1.6)), (0, 0.6, thump(190, 60, 0.18)),
               (0.04, 0.5, scatter(9, 0.26, crackle)))


def water_shoot():
    return mix((0, 1, shaped(tone(330, 1050, 0.1, (1, 0.12)), attack=0.006, decay=2)), (0.07, 0.5, bubble(1.35)))


def water_hit():
    return mix((0, 0.5, shaped(noise(3600, 1500, 0.24, 1.3), attack=0.006)), (0, 0.8, shaped(tone(620, 210, 0.08))),
               (0.04, 0.55, scatter(6, 0.22, bubble)))


def wind_shoot():
    return mix((0, 1, shaped(noise(900, 3000, 0.22, 9), attack=0.07, decay=2.5)),
               (0, 0.3, shaped(noise(2000, 4500, 0.18), attack=0.06)))


def wind_hit():
    return mix((0, 1, shaped(noise(5200, 1700, 0.1, 4), attack=0.004, decay=3)),
               (0.06, 0.8, fluttered(shaped(noise(3000, 700, 0.2, 7), attack=0.01, decay=3), 24, 0.6)),
               (0, 0.4, shaped(tone(420, 240, 0.06))))


def lightning_shoot():
    return shaped(tone(1700, 420, 0.15, BUZZ[:5], vibrato=(85, 0.16)), decay=3)


def lightning_hit():
    arc = fluttered(shaped(tone(230, 130, 0.24, BUZZ, vibrato=(63, 0.3)), decay=3), 47, 0.8)
    return mix((0, 0.9, shaped(noise(5000, 2500, 0.06), attack=0.0005)), (0, 0.6, driven(arc, 3)),
               (0.02, 0.6, scatter(12, 0.2, crackle)))


def ground_shoot():
    return mix((0, 0.8, thump(130, 270, 0.13)), (0, 0.6, shaped(noise(320, 700, 0.17, 2), attack=0.02)),
               (0, 0.5, pebble(1.2)))


def ground_hit():
    return mix((0, 1, thump(160, 48, 0.24)), (0, 0.8, shaped(noise(700, 160, 0.2, 1.5))),
               (0.04, 0.7, scatter(7, 0.24, pebble)))


def special_attack():
    """A quick charge, the blast, and a shining chord left behind."""
    blast = 0.11
    chord = [(blast + 0.03 * i, 0.3, bell(hertz, 0.7)) for i, hertz in enumerate((1047, 1568, 2093))]
    return mix((0, 0.3, shaped(tone(260, 1500, 0.16, BUZZ[:4]), attack=blast, decay=2)),
               (blast, 0.8, thump(210, 50, 0.4)), (blast, 0.6, shaped(noise(4200, 450, 0.6, 2))),
               (blast, 0.3, shaped(tone(1050, 262, 0.45, BUZZ, vibrato=(26, 0.04)))), *chord)


def click():
    return mix((0, 1, shaped(tone(700, 1050, 0.05, (1, 0.2)), attack=0.001)),
               (0.025, 0.5, shaped(tone(1568, 1568, 0.06), attack=0.001)))


def place_block():
    """Wood set down on stone."""
    return mix((0, 0.8, thump(290, 150, 0.1)), (0, 0.6, bell(523, 0.09)),
               (0, 0.4, shaped(noise(2400, 1400, 0.02, 2), attack=0.0005)))


def block_destroy():
    """A pop that breaks into glassy chips."""
    chips = [(0.015 + 0.028 * i, 0.5 - 0.04 * i, bell(hertz, 0.24)) for i, hertz in enumerate(PENTATONIC)]
    pop = shaped(tone(640, 200, 0.07, (1, 0.3)))
    return mix((0, 0.8, pop), (0, 0.45, shaped(noise(3800, 1800, 0.1, 1.5))), *chips)


EFFECTS = {
    "Fire_Shoot": (fire_shoot, SHOT),
    "Fire_Hit": (fire_hit, HIT),
    "Water_Shoot": (water_shoot, SHOT),
    "Water_Hit": (water_hit, HIT),
    "Wind_Shoot": (wind_shoot, SHOT),
    "Wind_Hit": (wind_hit, HIT),
    "Lightning_Shoot": (lightning_shoot, SHOT),
    "Lightning_Hit": (lightning_hit, HIT),
    "Ground_Shoot": (ground_shoot, SHOT),
    "Ground_Hit": (ground_hit, HIT),
    "SpecialAttack": (special_attack, SPECIAL),
    "Click": (click, TOUCH),
    "PlaceBlock": (place_block, TOUCH),
    "BlockDestroy": (block_destroy, TOUCH),
}
