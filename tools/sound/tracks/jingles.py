"""The two short pieces that end a stage."""

from score import FORTISSIMO, MEZZO, Song


def game_clear():
    """A fanfare that climbs through the flat sixth and seventh, as the title theme's bridge does."""
    song = Song(tempo=168, bar=8)
    call = "A4:1 D5 F#5 A5:3 F#5:1 A5 | Bb5:3 F5:1 C6:3 G5:1 | D6:8"
    section = song.section("D | Bb C | D", FORTISSIMO)
    section.tune(song.player("trumpet", 0), call).tune(song.player("glockenspiel", -8, pan=0.4), call, octave=1)
    section.pad(song.player("brass", -3, pan=-0.3), "A3").figure(song.player("timpani", -5), "1---", "F2")
    section.figure(song.player("harp", -6, pan=0.4), "1358", "A4")
    section.fill(song.player("orchestra_kit", -8), cymbals="X.......", kick="X.......")
    return song


def game_over():
    """The title theme's opening turned downwards and into the minor: a sigh, not a scolding."""
    song = Song(tempo=132, bar=8)
    section = song.section("Gm | A7 | Dm", MEZZO)
    section.tune(song.player("clarinet", 0), "D5:3 D5:1 Bb4:2 G4 | A4:2 G4 F4 E4 | D4:8")
    section.tune(song.player("bassoon", -4, pan=-0.2), "G3:8 | A3:4 A2 | D2:8")
    section.pad(song.player("strings", -9), "F3").figure(song.player("harp", -6, pan=0.4), "8-5-3-1-", "D3")
    return song
