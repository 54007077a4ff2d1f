"""A small synthesiser for the effects. A sound is a list of samples; times are seconds and pitches hertz."""

import math
import random

RATE = 44100


def glide(start, end, seconds):
    """One value for each sample, moving by equal ratios as pitch does."""
    count = round(seconds * RATE)
    return [start * (end / start) ** (i / count) for i in range(count)]


def tone(start, end, seconds, partials=(1,), vibrato=(0, 0)):
    """A gliding note with the given strengths of harmonics; `vibrato` is (rate, depth)."""
    rate, depth = vibrato
    phase, samples = 0, []
    for i, hertz in enumerate(glide(start, end, seconds)):
        samples.append(sum(strength * math.sin(phase * n) for n, strength in enumerate(partials, 1)))
        phase += math.tau * hertz * (1 + depth * math.sin(math.tau * rate * i / RATE)) / RATE
    return samples


def noise(start, end, seconds, resonance=1.0):
    """Noise through a gliding band-pass filter, at about the strength of a tone."""
    source = random.Random(start + end)
    low = band = 0
    samples = []
    for hertz in glide(start, end, seconds):
        step = 2 * math.sin(math.pi * hertz / (2 * RATE))
        white = source.uniform(-1, 1)
        for _ in range(2):  # Two half steps keep the filter stable at high pitches.
            low += step * band
            band += step * (white - low - band / resonance)
        samples.append(band)
    return scaled(samples, 0.5 / math.sqrt(sum(x * x for x in samples) / len(samples)))


def shaped(samples, attack=0.002, decay=4.0):
    """Rises for `attack` seconds, then dies away to exactly nothing; a greater `decay` is more abrupt."""
    rise = round(attack * RATE)
    fall = len(samples) - rise

    def level(i):
        gone = (i - rise) / fall
        return i / rise if i < rise else math.exp(-decay * gone) * (1 - gone**3)

    return [x * level(i) for i, x in enumerate(samples)]


def fluttered(samples, rate, depth):
    return [x * (1 - depth * (0.5 + 0.5 * math.sin(math.tau * rate * i / RATE))) for i, x in enumerate(samples)]


def driven(samples, drive):
    """Overdrive: gives a low thump harmonics that a phone's speaker can play."""
    return [math.tanh(drive * x) for x in samples]


def scaled(samples, gain):
    return [x * gain for x in samples]


def bell(hertz, seconds):
    """A struck bar: its upper partials are out of tune and die first."""
    partials = ((1, 1), (2.76, 0.3), (5.4, 0.08))
    return mix(*((0, gain, shaped(tone(hertz * n, hertz * n, seconds / math.sqrt(n)))) for n, gain in partials))


def scatter(count, seconds, grain):
    """Grains thinning out over `seconds`; `grain` makes each from a random size between 1 and 2."""
    source = random.Random(count)
    return mix(*((seconds * (i + source.random()) / count, 1 - 0.8 * i / count, grain(source.uniform(1, 2)))
                 for i in range(count)))


def mix(*layers):
    """Adds layers of (start, gain, samples)."""
    total = [0.0] * max(round(start * RATE) + len(samples) for start, _, samples in layers)
    for start, gain, samples in layers:
        for i, x in enumerate(samples, round(start * RATE)):
            total[i] += gain * x
    return total
