"""Storm Chaser: the electric stages. Synth pop in E Dorian over a four-square kick, with a chorus in G major."""

from score import FORTE, FORTISSIMO, MEZZO, Song

CHORDS = "Em7 | A | Em7 | A | Cmaj7 | D |"
OPEN_CHORDS, CLOSED_CHORDS = CHORDS + "Bm7 | B7", CHORDS + "C D | Em"
RIFF = """E5:1 r E5 G5 r B5:3 A5:2 G5 E5 G5 | A5:3 E5 C#5:2 r:4 B4:2 D5 | E5:1 r E5 G5 r B5:3 D6:2 B5 A5 B5 |
          C#6:3 A5 E5:6 r:4 | r:2 G5 B5 G5:1 C6:3 B5:2 G5 E5 | r:2 F#5 A5 F#5:1 D6:3 A5:2 F#5 D5 |"""
QUESTION = RIFF + "F#5:3 A5 B5:4 A5:2 F#5 D5 | D#5:3 F#5 B5:6 r:4"
ANSWER = RIFF + "G5:3 E5 G5:2 A5:3 F#5 D5:2 | E5:8 r"
STABS = """r:16 | r:8 E4+A4:1 r E4+A4 F#4+B4 r:4 | r:16 | r:10 A4+C#5:1 r G4+B4 r E4+A4:2 | E4+G4:12 r:4 |
           F#4+A4:12 r:4 | E4+G4:6 r:2 F#4+A4:6 r:2 | r:8 G4+B4:1 r G4+B4 A4+C#5 r B4+D5:3"""

CHORUS_CHORDS = "C | D | G | Em | Am7 | D | Bsus | B7"
CHORUS = """G5:4 E5:2 G5:4 C6:6 | A5:4 F#5:2 A5:4 D6:6 | B5:6 D6 B5:2 A5 | G5:6 E5:8 r:2 |
            E5:4 A5:2 C6:4 E6:6 | D6:4 C6:2 A5:4 F#5:2 A5:4 | B5:16 | A5:3 F#5 D#5:2 B4:4 r"""
CHORUS_COUNTER = "E4:8 G4 | F#4:8 A4 | G4:8 D4 | E4:6 G4 B4:4 | C5:8 A4 | A4:8 D4 | E4:6 F#4 E4:4 | D#4:8 F#4"


def compose():
    song = Song(tempo=132)
    square = song.player("square_lead", -1, reverb=55)
    saw = song.player("saw_lead", -1, reverb=70)
    brass = song.player("brass", -6, pan=-0.35)
    sparks = song.player("celesta", -10, pan=0.55, reverb=70)
    guitar = song.player("muted_guitar", -10, pan=-0.55, reverb=30)
    keys = song.player("polysynth", -9, pan=0.3, reverb=70)
    bass = song.player("synth_bass", -4, reverb=0)
    drums = song.player("drum_kit", -3, reverb=25)

    def groove(section):
        section.figure(bass, "1-8. 1.81 .18. 1-8.", "A1").figure(guitar, "8.58 .85. 8.58 .T8.", "E3")
        section.beat(drums, kick="X...", clap="....x...", hat="xo.o", open_hat="..o.")
        return section.fill(drums, kick="X...", snare="....x..ox.xx....", mid_tom="............xx..",
                            low_tom="..............xX")

    groove(song.section(OPEN_CHORDS, MEZZO + 6)).tune(square, QUESTION).opening(drums, crash="x")
    groove(song.section(CLOSED_CHORDS, FORTE)).tune(square, ANSWER).tune(brass, STABS).figure(keys, "..c.", "B3")

    chorus = song.section(CHORUS_CHORDS, FORTE).tune(saw, CHORUS).tune(brass, CHORUS_COUNTER).pad(keys, "G3")
    chorus.figure(sparks, "158T W8T5", "G4").figure(bass, "1-----1- --..1-5-", "A1")
    chorus.beat(drums, kick="X.....x...x.....", snare="........X.......", hat="x.oo").opening(drums, crash="X")
    chorus.fill(drums, kick="X...", snare="o.o.ooooxxxxXXXX")

    finale = groove(song.section(CLOSED_CHORDS, FORTISSIMO - 4)).tune(square, ANSWER).tune(brass, STABS)
    finale.figure(sparks, "158T W8T5", "G4").figure(keys, "..c.", "B3").opening(drums, crash="X")
    return song
