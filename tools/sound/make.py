#!/usr/bin/env python3
"""Makes the files under resources/Sounds: `make.py` for all of them, `make.py Bgm_Fire Click` for some.

Needs fluidsynth, fluid-soundfont-gm, sox and vorbis-tools. The game and its build need none of them.
The music is in tracks/ (score.py explains the notation) and the effects in effects.py. Run measure.py afterwards.
"""

import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor
from pathlib import Path

import studio
from effects import EFFECTS
from tracks import fire, forest, jingles, land, lightning, water

MUSIC, JINGLE = -19, -16  # LUFS
MUSIC_QUALITY, EFFECT_QUALITY = 4, 5
TRACKS = {"Bgm_Fire": fire, "Bgm_Water": water, "Bgm_Forest": forest, "Bgm_Lighting": lightning, "Bgm_Land": land}
JINGLES = {"GameClear": jingles.game_clear, "GameOver": jingles.game_over}


def master(name, folder):
    if name in TRACKS:
        return studio.master_loop(TRACKS[name].compose(), folder, MUSIC)
    if name in JINGLES:
        return studio.master_jingle(JINGLES[name](), folder, JINGLE)
    recipe, level = EFFECTS[name]
    return studio.master_effect(recipe(), level)


def make(name):
    room, quality = ("Bgm", MUSIC_QUALITY) if name in TRACKS else ("Sfx", EFFECT_QUALITY)
    with tempfile.TemporaryDirectory() as folder:
        studio.save(master(name, Path(folder)), studio.SOUNDS / room / f"{name}.ogg", quality)


def main(names):
    known = [*TRACKS, *JINGLES, *EFFECTS]
    if unknown := [name for name in names if name not in known]:
        sys.exit(f"No sound is named {unknown[0]}. There are: {', '.join(known)}")
    with ProcessPoolExecutor() as pool:
        list(pool.map(make, names or known))


if __name__ == "__main__":
    main(sys.argv[1:])
