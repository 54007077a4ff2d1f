"""Turns scores and samples into levelled OGG files with FluidSynth, sox and oggenc."""

import math
import operator
import os
import subprocess
from array import array
from pathlib import Path

from synth import RATE

SOUNDS = Path(__file__).resolve().parents[2] / "resources" / "Sounds"
SOUND_FONT = os.environ.get("SOUND_FONT", "/usr/share/sounds/sf2/FluidR3_GM.sf2")
TAIL = 4  # seconds that a room rings
WORKING_LEVEL = -30  # LUFS of a lead part: leaves room to add the others
ROOM = ("room-size=0.72", "damp=0.35", "width=0.9", "level=0.65")
POLISH = ("highpass", 38, "equalizer", 300, "1q", -1.5, "treble", 2.5, 5000)
# Leaves all but the tallest peaks alone.
PEAK_TAMER = ("compand", "0.001,0.12", "3:-70,-70,-12,-12,0,-7", 0, -20, 0.004)


def run(*command, data=None):
    return subprocess.run([str(word) for word in command], input=data, stdout=subprocess.PIPE, check=True).stdout


def raw(channels):
    return ("-t", "f32", "-r", RATE, "-c", channels)


def read(path, *effects):
    """A file's samples, in stereo."""
    return array("f", run("sox", "-V1", path, *raw(2), "-", *effects))


def process(samples, *effects, channels=2):
    return array("f", run("sox", "-V1", *raw(channels), "-", *raw(2), "-", *effects, data=samples.tobytes()))


def decibels(ratio):
    return 20 * math.log10(max(ratio, 1e-9))


def peak(samples):
    return max(max(samples), -min(samples))


def loudness(samples):
    """Close to LUFS: weighted for the ear, over the tenths of a second in which something sounds."""
    weighted = process(samples, "gain", -6, "highpass", 38, "treble", 4, 1500)
    size = 2 * RATE // 10
    blocks = (weighted[start:start + size] for start in range(0, len(weighted), size))
    powers = [2 * sum(map(operator.mul, block, block)) / size for block in blocks]
    gate = sum(powers) / len(powers) / 10
    heard = [power for power in powers if power > gate]
    return 10 * math.log10(sum(heard) / len(heard)) - 0.691 + 6


def levelled(samples, target):
    return process(samples, "gain", target - loudness(samples))


def perform(song, folder):
    """Plays each part alone and mixes them by measured loudness, since the instruments' own levels differ widely."""
    settings = [word for setting in ROOM for word in ("-o", f"synth.reverb.{setting}")]
    parts = []
    for number, player in enumerate(song.players):
        score, take = folder / f"{number}.mid", folder / f"{number}.wav"
        score.write_bytes(song.midi(player, TAIL))
        run("fluidsynth", "-niq", "-r", RATE, "-g", 0.4, "-C", 0, "-O", "float", "-o", "synth.dynamic-sample-loading=1",
            *settings, "-F", take, SOUND_FONT, score)
        parts += ["-v", 10 ** ((WORKING_LEVEL + player.level - loudness(read(take))) / 20), take]
    return array("f", run("sox", "-V1", "-m", *parts, *raw(2), "-", *POLISH, "trim", 0, song.seconds + TAIL))


def master_loop(song, folder, target):
    """The song as an endless loop: what rings on past its end is folded into its start."""
    samples, size = perform(song, folder), 2 * round(song.seconds * RATE)
    loop = samples[:size]
    for i, x in enumerate(samples[size:]):
        loop[i] += x
    # The compressor hears the end before the start and the start after the end, as the player will.
    lap = 2 * RATE
    return process(levelled(loop[-lap:] + loop + loop[:lap], target), *PEAK_TAMER)[lap:lap + size]


def master_jingle(song, folder, target):
    ring = 1.2
    return levelled(process(perform(song, folder), "fade", "h", 0.002, song.seconds + ring, ring), target)


def master_effect(samples, target):
    quiet = 0.25 / peak(samples)
    dry = array("f", (x * quiet for x in samples))
    ring = 0.06
    return levelled(process(dry, "channels", 2, "highpass", 45, "lowpass", 10000, "pad", 0, ring,
                            "reverb", 22, 60, 30, 60, 0, -5, "fade", "h", 0, len(dry) / RATE + ring, ring,
                            channels=1), target)


def save(samples, path, quality):
    path.parent.mkdir(parents=True, exist_ok=True)
    pcm = run("sox", "-V1", "-D", *raw(2), "-", "-t", "s16", "-", data=samples.tobytes())
    run("oggenc", "--quiet", "--raw", "--raw-rate", RATE, "--serial", 1, "-q", quality, "-o", path, "-", data=pcm)
