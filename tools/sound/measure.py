#!/usr/bin/env python3
"""Measures the files under resources/Sounds, and fails on a short track, a click at a loop's seam or clipping.

`measure.py FOLDER` also draws a spectrogram of each into FOLDER.
"""

import operator
import random
import sys
from array import array

from studio import SOUNDS, decibels, loudness, peak, read, run
from synth import RATE

SHORTEST_TRACK = 45
CHANNELS = 24  # SoundManager's
FIGHT_SECONDS = 20
FIGHT_RATES = {"Shoot": 8, "Hit": 8, "SpecialAttack": 1, "BlockDestroy": 2, "PlaceBlock": 2}  # of each, a second


def seam(samples):
    """The kink where the end meets the start, against the sharpest in the 10 ms either side. Over 1 may click."""
    reach = RATE // 100
    ratios = []
    for side in (samples[0::2], samples[1::2]):
        around = side[-reach:] + side[:reach]
        kinks = [abs(a - 2 * b + c) for a, b, c in zip(around, around[1:], around[2:])]
        ratios.append(max(kinks[reach - 2:reach]) / max(kinks[:reach - 2] + kinks[reach:]))
    return max(ratios)


def busy_fight(music, effects):
    """Both volumes at full and every attribute firing at once, with more asked for than there are channels."""
    chance = random.Random(1)
    total, ends = music[:2 * RATE * FIGHT_SECONDS], []
    for frame in range(60 * (FIGHT_SECONDS - 2)):
        now = 2 * (frame * RATE // 60)
        for name, samples in effects.items():
            ends = [end for end in ends if end > now]
            if chance.random() < FIGHT_RATES.get(name.split("_")[-1], 0) / 60 and len(ends) < CHANNELS:
                ends.append(now + len(samples))
                total[now:ends[-1]] = array("f", map(operator.add, total[now:ends[-1]], samples))
    return total


def report(name, samples, note=""):
    print(f"{name:24}{len(samples) / 2 / RATE:6.2f} s  peak {decibels(peak(samples)):5.1f} dB  "
          f"{loudness(samples):5.1f} LUFS  {note}")
    return [f"{name} clips"] if peak(samples) > 0.99 else []


def read_all(room):
    return {path.stem: read(path) for path in sorted(SOUNDS.glob(f"{room}/*.ogg"))}


def main(pictures=None):
    tracks, effects = read_all("Bgm"), read_all("Sfx")
    faults = []
    for name, samples in effects.items():
        faults += report(name, samples)
    for name, samples in tracks.items():
        faults += report(name, samples, f"seam {seam(samples):.2f}")
        faults += report(f"{name} in a fight", busy_fight(samples, effects))
        faults += [f"{name} is short"] if len(samples) < 2 * RATE * SHORTEST_TRACK else []
        faults += [f"{name} clicks at its seam"] if seam(samples) > 1 else []
    for path in SOUNDS.glob("*/*.ogg") if pictures else ():
        run("sox", path, "-n", "channels", 1, "rate", "24k", "spectrogram", "-z", 80, "-Z", -15, "-t", path.stem,
            "-o", f"{pictures}/{path.stem}.png")
    sys.exit("\n".join(faults) or None)


if __name__ == "__main__":
    main(*sys.argv[1:2])
