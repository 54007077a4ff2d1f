"""Ember Dance: the fire stages. A quick dance in D minor on a 3+3+2 pulse, with a chorus in F major."""

from score import FORTE, FORTISSIMO, MEZZO, Song

CHORDS = "Dm | C | Bb | A | Dm | Gm |"
OPEN_CHORDS, CLOSED_CHORDS = CHORDS + "Bb | A7", CHORDS + "A7 | Dm"
THEME = """D5:2 E5 F5 A5:6 G5:2 F5 | G5:6 E5 C5:4 | Bb4:2 C5 D5 F5:6 E5:2 D5 | E5:2 F5:1 E5 D5:2 C#5:6 A4:4 |
           D5:2 E5 F5 A5:6 D6:4 | D6:2 C6 Bb5 G5:6 A5:2 Bb5 |"""
QUESTION = THEME + "F5:6 Bb5 F5:4 | E5:2 F5 G5 A5:8 r:2"
ANSWER = THEME + "A5:2 Bb5:1 A5 G5:2 E5:6 C#5:4 | D5:10 r:6"
COUNTER = """A3:6 D4 F4:4 | E4:6 G4 E4:4 | D4:6 Bb3 F4:4 | E4:6 A3 C#4:4 | D4:6 F4 A4:4 | G4:6 D4 G4:4 | E4:6 C#4 E4:4 |
             F4:6 A4:2 G4 F4 E4 D4"""

CHORUS_CHORDS = "Bb | C | F | Dm | Gm | C | F | A7"
CHORUS = """F5:12 D5:2 F5 | G5:6 E5 G5:4 | A5:12 G5:2 A5 | F5:6 E5 D5:4 |
            Bb5:12 A5:2 Bb5 | G5:6 C6 Bb5:4 | A5:6 G5 F5:4 | E5:6 G5 A5:4"""
SPARKS = """r:2 Bb5:1 C6 D6:2 Bb5 F6:4 r | r:16 | r:2 F5:1 G5 A5:2 F5 C6:4 r | r:16 |
            r:2 G5:1 A5 Bb5:2 G5 D6:4 r | r:16 | r:16 | r:8 A5:1 Bb5 C#6 D6 E6 F6 G6 A6"""

EMBERS_CHORDS = "Gm | Dm | Eb | Dm | Gm | Bb | Asus | A7"
EMBERS = """G4:2 Bb4 D5 G5 r F5 D5 Bb4 | A4:2 r D5 r F5:6 r:2 | G4:2 Bb4 Eb5 G5 r F5 Eb5 Bb4 | D5:2 r A4 r F4:6 r:2 |
            G4:2 Bb4 D5 G5 r A5 Bb5 G5 | F5:2 r D5 r Bb5:6 r:2 | A5:2 E5 D5 A5 E5 D5 A5 E5 |
            A4:1 C#5 E5 A5 G5 E5 C#5 E5 A5:4 r"""


def compose():
    song = Song(tempo=148)
    violin = song.player("violin", 0, pan=0.15)
    trumpet = song.player("trumpet", 0, pan=-0.1, reverb=65)
    flute = song.player("flute", -2, pan=-0.15, reverb=70)
    horn = song.player("horn", -5, pan=-0.35, reverb=65)
    xylophone = song.player("xylophone", -7, pan=0.4)
    guitar = song.player("guitar", -5, pan=0.45, reverb=40)
    strings = song.player("strings", -7, pan=-0.45, reverb=45)
    bass = song.player("finger_bass", -5, reverb=10)
    taiko = song.player("taiko", -8, reverb=45)
    drums = song.player("drum_kit", -8, reverb=35)

    def dance(section):
        section.figure(guitar, "c-.. cc c-.. c. c-c.", "F3").figure(strings, "1.1.5.8.1.5.8.5.", "A2")
        section.figure(bass, "1---..1---..5-1-", "A1").figure(taiko, "1-----1-----1---", "G2")
        section.beat(drums, kick="X.....x.........", clap="......x.....x...", tambourine="x.o.o.x.o.o.x.o.")
        return section.fill(drums, kick="X.....x.", high_tom="......xxx.......", low_tom="..........xxX.X.")

    dance(song.section(OPEN_CHORDS, MEZZO + 6)).tune(violin, QUESTION).opening(drums, crash="x")
    dance(song.section(CLOSED_CHORDS, FORTE)).tune(violin, ANSWER).tune(horn, COUNTER)

    chorus = song.section(CHORUS_CHORDS, FORTISSIMO - 4).tune(trumpet, CHORUS).tune(horn, CHORUS, octave=-1)
    chorus.tune(xylophone, SPARKS).pad(strings, "A3").figure(guitar, "c-cc", "F3").figure(bass, "1-1-8-1-", "A1")
    chorus.beat(drums, kick="X.....x.x.......", snare="....X...", hat="x.o.").opening(drums, crash="X")

    embers = song.section(EMBERS_CHORDS, MEZZO).tune(flute, EMBERS, octave=1).tune(guitar, EMBERS, octave=-1)
    embers.tune(xylophone, EMBERS).figure(strings, "1.....5.....8...", "A2")
    embers.figure(bass, "1-----1-----....", "A1").figure(taiko, "1-----1-----1-1-", "G2")
    embers.beat(drums, woodblock="..o.o...o.o...oo", shaker="x.o.").fill(drums, snare="o.o.ooooxxxxXXXX")

    finale = dance(song.section(CLOSED_CHORDS, FORTISSIMO - 4)).tune(trumpet, ANSWER).tune(xylophone, ANSWER)
    finale.tune(horn, COUNTER).opening(drums, crash="X")
    return song
