"""The notation the music is written in, and its translation to MIDI.

Time is counted in sixteenth notes, and "|" ends a bar. A bar of the wrong length is an error.

A tune      "A4:3 A4:1 D5:4 r:8"   pitch and length; the length holds until changed; r rests; + stacks pitches.
Chords      "D | Em7 A7 | D/F#"    the chords of one bar share it equally.
A figure    "1-.5 c.c."            one character a sixteenth, repeated under the chords: 1 3 5 are the chord's
                                   root, third and fifth, 8 T W the same an octave up, b its bass note, c the whole
                                   chord in close position; - holds and . rests.
A beat      "X..ox..."             one character a sixteenth: X accented, x plain, o soft.
"""

import random
import re
import struct
from dataclasses import dataclass, field

PIANO, MEZZO, FORTE, FORTISSIMO = 68, 82, 94, 104

TICKS = 120  # to a sixteenth
DRUM_CHANNEL = 9
STEPS = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
QUALITIES = {
    "": (0, 4, 7), "m": (0, 3, 7), "7": (0, 4, 7, 10), "m7": (0, 3, 7, 10), "maj7": (0, 4, 7, 11), "sus": (0, 5, 7),
}
STROKES = {"X": 1.15, "x": 0.95, "o": 0.62}
DRUMS = {
    "kick": 36, "rim": 37, "snare": 38, "clap": 39, "low_tom": 43, "mid_tom": 47, "high_tom": 50, "hat": 42,
    "open_hat": 46, "crash": 49, "tambourine": 54, "cymbals": 57, "bongo": 60, "high_conga": 63, "low_conga": 64,
    "shaker": 70, "claves": 75, "woodblock": 76, "triangle": 81,
}
SHRILL_DRUMS = {"shaker": 0.68, "tambourine": 0.66, "open_hat": 0.85}  # struck softly, or they bury their kit
PROGRAMS = {
    "electric_piano": 4, "celesta": 8, "glockenspiel": 9, "vibraphone": 11, "marimba": 12, "xylophone": 13,
    "guitar": 24, "muted_guitar": 28, "upright_bass": 32, "finger_bass": 33, "synth_bass": 38, "violin": 40,
    "pizzicato": 45, "harp": 46, "timpani": 47, "strings": 48, "slow_strings": 49, "trumpet": 56, "tuba": 58,
    "horn": 60, "brass": 61, "bassoon": 70, "clarinet": 71, "flute": 73, "pan_flute": 75, "ocarina": 79,
    "square_lead": 80, "saw_lead": 81, "polysynth": 90, "steel_drums": 114, "taiko": 116,
}
KITS = {"drum_kit": 0, "orchestra_kit": 48}


def pitch_class(name):
    return (STEPS[name[0]] + name[1:].count("#") - name[1:].count("b")) % 12


def pitch(name):
    return pitch_class(name[:-1]) + 12 * (int(name[-1]) + 1)


def at_or_above(note, floor):
    return floor + (note - floor) % 12


def chord_notes(symbol, degree, floor):
    """The pitches that one character of a figure stands for, none lower than `floor`."""
    name, quality, bass = re.fullmatch(r"([A-G][#b]?)([^/]*)/?(.*)", symbol).groups()
    root, tones = at_or_above(pitch_class(name), floor), QUALITIES[quality]
    if degree == "c":
        return sorted(at_or_above(root + tone, floor) for tone in tones)
    if degree == "b":
        return [at_or_above(pitch_class(bass or name), floor)]
    octave, index = divmod("1358TW".index(degree), 3)
    return [root + tones[index] + 12 * octave]


@dataclass(eq=False)
class Player:
    """One instrument. `level` is its loudness against the lead, in dB; `pan` runs from -1 to 1."""

    instrument: str
    level: float
    pan: float = 0
    reverb: int = 55
    notes: list = field(default_factory=list)  # (start, length, pitch, velocity)


class Section:
    """Some bars over one run of chords. Each operation writes one player's part and returns the section."""

    def __init__(self, song, chords, dynamic):
        self.song, self.start, self.dynamic = song, song.length, dynamic
        self.chords = [bar.split() for bar in chords.split("|")]
        self.length = len(self.chords) * song.bar

    def tune(self, player, text, octave=0):
        bars, length = text.split("|"), 4
        if len(bars) != len(self.chords):
            raise ValueError(f"{len(bars)} bars of tune over {len(self.chords)} of chords: {text}")
        for number, bar in enumerate(bars):
            time = number * self.song.bar
            for token in bar.split():
                names, _, given = token.partition(":")
                length = float(given or length)
                for name in names.split("+") if names != "r" else ():
                    self._add(player, time, length, pitch(name) + 12 * octave, self._phrasing(time))
                time += length
            if time != (number + 1) * self.song.bar:
                raise ValueError(f"bar of the wrong length: {bar}")
        return self

    def figure(self, player, pattern, floor):
        steps = self._repeat(pattern, self.length)
        for note in re.finditer(r"[^-.]-*", steps):
            bar, step = divmod(note.start(), self.song.bar)
            symbol = self.chords[bar][step * len(self.chords[bar]) // self.song.bar]
            for key in chord_notes(symbol, note[0][0], pitch(floor)):
                self._add(player, note.start(), len(note[0]), key, self._phrasing(note.start()))
        return self

    def pad(self, player, floor):
        """Holds every chord for as long as it lasts."""
        for number, bar in enumerate(self.chords):
            length = self.song.bar / len(bar)
            for index, symbol in enumerate(bar):
                time = number * self.song.bar + index * length
                for key in chord_notes(symbol, "c", pitch(floor)):
                    self._add(player, time, length, key, self._phrasing(time))
        return self

    def beat(self, player, **patterns):
        return self._drum(player, 0, self.length, patterns)

    def opening(self, player, **patterns):
        """Strokes in the first bar only."""
        bar = self.song.bar
        return self._drum(player, 0, bar, {drum: text.ljust(bar, ".") for drum, text in patterns.items()})

    def fill(self, player, **patterns):
        """Replaces the player's last bar."""
        last = self.length - self.song.bar
        player.notes = [note for note in player.notes if note[0] < self.start + last]
        return self._drum(player, last, self.song.bar, patterns)

    def _drum(self, player, start, length, patterns):
        for drum, pattern in patterns.items():
            for step, stroke in enumerate(self._repeat(pattern, length)):
                if stroke != ".":
                    self._add(player, start + step, 2, DRUMS[drum], STROKES[stroke] * SHRILL_DRUMS.get(drum, 1))
        return self

    def _phrasing(self, time):
        """Leans on the beats, and swells towards the third bar of every four."""
        swell = (0.96, 1.0, 1.05, 0.98)[int(time // self.song.bar) % 4]
        return swell * (1.05 if time % self.song.bar == 0 else 1.0 if time % self.song.pulse == 0 else 0.93)

    def _add(self, player, time, length, key, weight):
        velocity = round(self.dynamic * weight + self.song.touch.uniform(-3, 3))
        player.notes.append((self.start + time, length, key, min(velocity, 127)))

    @staticmethod
    def _repeat(pattern, length):
        steps = pattern.replace(" ", "")
        if length % len(steps):
            raise ValueError(f"pattern does not fit its bars: {pattern}")
        return steps * (length // len(steps))


class Song:
    """`tempo` is in quarter notes a minute; `bar` and `pulse` are in sixteenths."""

    def __init__(self, tempo, bar=16, pulse=4):
        self.tempo, self.bar, self.pulse = tempo, bar, pulse
        self.players, self.length = [], 0
        self.touch = random.Random(tempo)

    @property
    def seconds(self):
        return self.length * 15 / self.tempo

    def player(self, instrument, level, **placing):
        self.players.append(Player(instrument, level, **placing))
        return self.players[-1]

    def section(self, chords, dynamic):
        section = Section(self, chords, dynamic)
        self.length += section.length
        return section

    def midi(self, player, tail):
        """A MIDI file of one player's part, running on for `tail` seconds so that the room can ring out."""
        channel = DRUM_CHANNEL if player.instrument in KITS else 0
        events = [
            (0, b"\xff\x51\x03" + round(60e6 / self.tempo).to_bytes(3, "big")),
            (0, bytes([0xC0 | channel, (PROGRAMS | KITS)[player.instrument]])),
            (0, bytes([0xB0 | channel, 10, round(64 + 63 * player.pan)])),
            (0, bytes([0xB0 | channel, 91, player.reverb])),
            (round((self.length + tail * self.tempo / 15) * TICKS), b"\xff\x2f\x00"),
        ]
        for start, length, key, velocity in player.notes:
            events.append((round(start * TICKS), bytes([0x90 | channel, key, velocity])))
            events.append((round((start + length - 0.15) * TICKS), bytes([0x80 | channel, key, 0])))
        track, now = b"", 0
        for time, message in sorted(events, key=lambda event: event[0]):
            track += variable_length(time - now) + message
            now = time
        return b"MThd" + struct.pack(">IHHH", 6, 0, 1, 4 * TICKS) + b"MTrk" + struct.pack(">I", len(track)) + track


def variable_length(number):
    digits = [number & 0x7F]
    while number := number >> 7:
        digits.insert(0, number & 0x7F | 0x80)
    return bytes(digits)
