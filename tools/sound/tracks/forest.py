"""Under the Canopy: the lobby and the wind stages. A lilting 6/8 in G major, easy to hear for an hour."""

from score import FORTE, MEZZO, PIANO, Song

CHORDS = "G | C | G | D | Em | C |"
OPEN_CHORDS, CLOSED_CHORDS = CHORDS + "Am | D7", CHORDS + "Am D7 | G"
THEME = """D5:4 G5:2 B5:3 A5:1 G5:2 | E5:4 G5:2 C6:6 | B5:2 C6 D6 B5:4 G5:2 | A5:4 F#5:2 D5:6 |
           E5:4 G5:2 B5:3 A5:1 G5:2 | C6:4 E6:2 D6:4 C6:2 |"""
QUESTION = THEME + "C6:2 B5 A5 E5:4 G5:2 | A5:10 r:2"
ANSWER = THEME + "C6:2 B5 A5 D5:4 F#5:2 | G5:10 r:2"
COUNTER = """B4:6 D5 | C5:6 G4:2 A4 C5 | D5:6 G4 | F#4:6 A4:2 G4 F#4 | G4:6 B4 | E5:6 G4 | A4:6 C5 |
             B4:4 D5:2 B4:4 G4:2"""

GLADE_CHORDS = "Cmaj7 | D | Bm7 | Em |"
GLADE = "E5:6 G5:4 E5:2 | F#5:4 E5:2 D5:4 A4:2 | D5:6 F#5:4 D5:2 | E5:4 D5:2 B4:6 |"
GLADE_FIRST = GLADE + "C5:2 D5 E5 A5:4 G5:2 | F#5:2 G5 A5 D5:4 C5:2 | B4:4 D5:2 G5:4 A5:2 | B5:6 F5"
GLADE_SECOND = GLADE + "C5:2 F5 A5 C6:4 A5:2 | G5:2 E5 G5 C6:4 G5:2 | A5:12 | F#5:6 r"
BIRDS = """r:12 | r:6 A6:1 B6 A6:2 F#6 | r:12 | r:6 G6:1 A6 G6:2 E6 | r:12 | r:6 E6:1 F6 E6:2 C6 |
           r:2 D6 G6 A6 G6 D6 | r:2 D6 F#6 A6 F#6 D6"""


def compose():
    song = Song(tempo=114, bar=12, pulse=6)
    flute = song.player("flute", 0, pan=0.1, reverb=70)
    ocarina = song.player("ocarina", -1, pan=-0.1, reverb=75)
    clarinet = song.player("clarinet", -3, pan=-0.3)
    celesta = song.player("celesta", -8, pan=0.45, reverb=80)
    harp = song.player("harp", -5, pan=0.4)
    pizzicato = song.player("pizzicato", -7, pan=-0.45)
    strings = song.player("slow_strings", -11, pan=-0.2, reverb=80)
    bass = song.player("upright_bass", -5, reverb=20)
    drums = song.player("drum_kit", -15, reverb=40)

    def dance(section):
        section.figure(pizzicato, "..c.c. ..c.c.", "B3").figure(bass, "1---.. 1---5-", "A1")
        return section.beat(drums, shaker="x.o.o.", low_conga="x.........o.", tambourine="......o.....")

    def glade(section):
        section.figure(harp, "1-5-8-T-8-5-", "G3").figure(bass, "1---------..", "A1").pad(strings, "G3")
        return section.beat(drums, triangle="o" + "." * 23, shaker="o...o.")

    dance(song.section(OPEN_CHORDS, MEZZO)).tune(flute, QUESTION)
    answer = dance(song.section(CLOSED_CHORDS, MEZZO)).tune(flute, ANSWER)
    answer.tune(clarinet, COUNTER, octave=-1).figure(harp, "1-5-8-", "G3")
    glade(song.section(GLADE_CHORDS + "Am | D7 | G | G7", PIANO + 8)).tune(ocarina, GLADE_FIRST)
    second = glade(song.section(GLADE_CHORDS + "F | C | Dsus | D7", MEZZO)).tune(ocarina, GLADE_SECOND)
    second.tune(clarinet, GLADE_SECOND, octave=-1).tune(celesta, BIRDS)
    finale = dance(song.section(CLOSED_CHORDS, FORTE)).tune(flute, ANSWER).tune(celesta, ANSWER).pad(strings, "G3")
    finale.tune(clarinet, COUNTER).figure(harp, "1-5-8-T-8-5-", "G3").opening(drums, triangle="x")
    return song
