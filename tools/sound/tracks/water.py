"""Tide Pools: the water stages. A calypso in F major for steel drums and marimba."""

from score import FORTE, FORTISSIMO, MEZZO, Song

CHORDS = "F | Bb | C7 | F | Dm | Gm7 |"
OPEN_CHORDS, CLOSED_CHORDS = CHORDS + "G7 | C7", CHORDS + "C7 | F"
THEME = """A5:3 A5 F5:2 r C5 F5 A5 | Bb5:3 Bb5 F5:2 r D5:6 | G5:3 G5 E5:2 r C5 E5 G5 | A5:2 C6:4 A5:2 F5:6 r:2 |
           D6:3 D6 A5:2 r F5 A5 D6 | D6:2 C6 Bb5 G5:4 F5:2 G5 Bb5 |"""
QUESTION = THEME + "B5:3 B5 G5:2 r D5 F5 A5 | G5:1 G5 G5 G5 G5:4 r:2 C5 E5 G5"
ANSWER = THEME + "C6:3 Bb5 G5:2 r E5:4 G5:2 | F5:1 F5 F5 F5 F5:4 r:8"
COUNTER = """C5:12 A4:4 | D5:8 r:2 F5 D5 Bb4 | C5:8 Bb4 | A4:8 r:2 A4 C5 E5 | F5:12 D5:4 | Bb4:8 D5 | E5:8 C5:4 Bb4 |
             A4:6 r:2 C5 D5 C5 A4"""

LAGOON_CHORDS = "Bbmaj7 | C | Am7 | Dm7 | Gm7 | Bbm | F/C | C7"
LAGOON = """r:2 D5 F5 A5:10 | G5:6 E5:2 C5:8 | r:2 C5 E5 G5:10 | F5:6 E5:2 D5:8 |
            r:2 D5 G5 Bb5:6 D6:4 | Db6:6 C6:2 Bb5:4 F5 | A5:6 C6 A5:4 | G5:12 r:4"""
RIPPLES = """r:16 | r:8 E6:1 G6 E6 C6 G5:4 | r:16 | r:8 F6:1 A6 F6 D6 A5:4 | r:16 | r:16 | r:16 |
             r:4 C5:1 E5 G5 Bb5 C6 E6 G6 Bb6 C7:4"""


def compose():
    song = Song(tempo=120)
    pans = song.player("steel_drums", 0, pan=0.1)
    pipes = song.player("pan_flute", -2, pan=-0.2, reverb=80)
    marimba = song.player("marimba", -6, pan=0.45)
    vibes = song.player("vibraphone", -8, pan=0.3, reverb=85)
    guitar = song.player("guitar", -8, pan=-0.5)
    keys = song.player("electric_piano", -10, pan=-0.3, reverb=75)
    bass = song.player("finger_bass", -4, reverb=10)
    drums = song.player("drum_kit", -8, reverb=35)

    def calypso(section):
        section.figure(guitar, "..c- .c.c ..c- ..c.", "A3").figure(bass, "1--. ..3- 5--. 1-..", "A1")
        section.beat(drums, kick="x.......x.......", rim="...x..x....x..x.", shaker="xoox",
                     high_conga="......oo......x.", low_conga="............x..o")
        return section.fill(drums, kick="x.......", bongo="x.xx.x..xx......", low_conga="..........xx.xX.")

    calypso(song.section(OPEN_CHORDS, MEZZO + 6)).tune(pans, QUESTION)
    second = calypso(song.section(CLOSED_CHORDS, FORTE)).tune(pans, ANSWER).tune(vibes, COUNTER)
    second.figure(marimba, "1.58 .5T. 8.5. T.8.", "F3")

    lagoon = song.section(LAGOON_CHORDS, MEZZO).tune(pipes, LAGOON).tune(vibes, RIPPLES).pad(keys, "A3")
    lagoon.figure(guitar, "1-5-8-T--.8-5-8-", "E3").figure(bass, "b----.b- b------.", "A1")
    lagoon.beat(drums, kick="x.......", shaker="o.oo", claves="o..o..o...o.o...").opening(drums, triangle="x")
    lagoon.fill(drums, kick="x...", high_tom="........xx......", mid_tom="..........xx....",
                low_tom="............xxX.")

    finale = calypso(song.section(CLOSED_CHORDS, FORTISSIMO - 4)).tune(pans, ANSWER).tune(pipes, COUNTER)
    finale.tune(marimba, ANSWER, octave=-1).pad(keys, "A3").beat(drums, tambourine="..o.").opening(drums, crash="x")
    return song
