"""Hold the Line: the title theme and the ground stages. A march in D major for brass and strings."""

from score import FORTE, FORTISSIMO, MEZZO, Song

CHORDS = "D | A/C# | Bm | G | D/F# | G |"
OPEN_CHORDS, CLOSED_CHORDS = CHORDS + "Em7 | A", CHORDS + "Em A7 | D"
THEME = """A4:3 A4:1 D5:6 E5:2 F#5:4 | E5:3 D5:1 C#5:2 D5 E5:4 A4 | B4:3 B4:1 F#5:6 E5:2 D5:4 |
           G5:3 F#5:1 E5:2 D5 B4:8 | A4:3 A4:1 D5:6 E5:2 F#5:4 | G5:4 B5:6 A5:2 G5:4 |"""
QUESTION = THEME + "G5:3 F#5:1 E5:4 B4 D5 | E5:12 r:4"
ANSWER = THEME + "E5:3 F#5:1 G5:4 E5:3 D5:1 C#5:4 | D5:12 r:4"
COUNTER = """F#4:8 A4 | A4:8 G4:4 E4 | D4:8 F#4 | B3:8 D4:2 E4 G4:4 | F#4:8 A4 | B4:8 G4:4 B4 | B4:8 A4:4 G4 |
             F#4:4 A4:3 A4:1 F#4:4 D4"""
DESCANT = """r:8 A5:2 D6 F#6:4 | E6:8 r:2 C#6 E6 C#6 | D6:8 r:2 B5 D6 F#6 | G6:8 G6:1 F#6 E6 D6 B5:2 D6 |
             F#6:8 r:2 D6 F#6 D6 | B5:4 D6 G6 D6 | E6:8 G6:4 E6 | F#6:4 A5:1 B5 C#6 D6 E6:2 F#6 D6:4"""

BRIDGE_CHORDS = "G | A | F#m | Bm | Bb | C | Asus | A7"
BRIDGE = """B4:4 D5 G5:6 F#5:2 | E5:8 C#5:4 E5 | F#5:4 A5 C#6:6 A5:2 | B5:8 F#5 |
            F5:4 Bb5 D6:6 C6:2 | C6:6 D6:2 G5:4 C6 | A5:16 | A5:4 G5 E5 C#5"""
BRIDGE_COUNTER = """G3:8 B3 | C#4:4 E4 A4:8 | A4:8 F#4 | D4:4 C#4 B3 D4 |
                    D4:8 F4 | E4:8 G4 | E4:4 D4:3 D4:1 E4:4 D4 | C#4:16"""


def compose():
    song = Song(tempo=116)
    horn = song.player("horn", -1, pan=-0.2, reverb=70)
    trumpet = song.player("trumpet", 0, pan=0.15, reverb=70)
    violins = song.player("strings", -1, pan=-0.1, reverb=70)
    flute = song.player("flute", -6, pan=0.35)
    bells = song.player("glockenspiel", -12, pan=0.45)
    violas = song.player("strings", -8, pan=-0.45)
    harp = song.player("harp", -7, pan=0.5)
    tuba = song.player("tuba", -5, reverb=25)
    timpani = song.player("timpani", -7, pan=-0.15)
    drums = song.player("orchestra_kit", -8)

    def march(section):
        section.figure(violas, "c-.c c-c- c-.c c-c-", "A3").figure(tuba, "b--. .... b--. ..b.", "A1")
        section.figure(timpani, "1--- .... .... .... .... .... .... 1-1-", "F2")
        section.beat(drums, kick="X.......x.......", snare="x..oX.o.x.ooX.o.").opening(drums, cymbals="x")
        return section.fill(drums, kick="X.......x...x...", snare="x..oX.o.ooxxxxXX")

    march(song.section(OPEN_CHORDS, MEZZO)).tune(horn, QUESTION, octave=-1).tune(flute, QUESTION)
    march(song.section(CLOSED_CHORDS, FORTE)).tune(trumpet, ANSWER).tune(horn, COUNTER, octave=-1)

    bridge = song.section(BRIDGE_CHORDS, MEZZO).tune(violins, BRIDGE).tune(horn, BRIDGE_COUNTER)
    bridge.figure(harp, "1-5-8-T-W-T-8-5-", "F3").figure(tuba, "b------- b-----..", "A1").pad(violas, "F3")
    bridge.beat(drums, triangle="o...............", kick="o.......").fill(drums, snare="ooooooooxxxxxxXX")

    finale = march(song.section(CLOSED_CHORDS, FORTISSIMO)).tune(trumpet, ANSWER).tune(bells, ANSWER, octave=1)
    finale.tune(violins, COUNTER).tune(flute, DESCANT).figure(harp, "1-5-8-5-", "F3")
    return song
