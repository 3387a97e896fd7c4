"""Writes the music loop and every sound effect as WAV files into the folder given."""

import pathlib
import sys

from synth import (add, band, bass, bell, brass, crowd, echo, fade, keys, looped, marimba, mix, noise, run, scatter,
                   silence, snap, sweep, thump, whoosh, write)

BEAT = 0.52
BAR = 4 * BEAT

# A chord is its bass note and its upper voices.
C, G, AM, F, DM = (36, (60, 64, 67)), (43, (59, 62, 67)), (45, (60, 64, 69)), (41, (60, 65, 69)), (38, (62, 65, 69))

# A bar is a chord and eight quavers of melody; 0 is a rest.
VERSE = [
    (C, (76, 0, 79, 76, 0, 72, 74, 76)),
    (G, (74, 0, 0, 71, 0, 67, 0, 0)),
    (AM, (72, 0, 76, 72, 0, 69, 71, 72)),
    (F, (69, 0, 0, 72, 0, 0, 0, 0)),
    (C, (76, 0, 79, 76, 0, 72, 74, 76)),
    (G, (79, 0, 0, 74, 0, 71, 0, 74)),
    (F, (77, 0, 76, 72, 0, 69, 0, 72)),
    (G, (74, 0, 0, 0, 0, 67, 71, 74)),
]
CHORUS = [
    (F, (81, 0, 0, 81, 0, 79, 77, 0)),
    (G, (79, 0, 0, 74, 0, 0, 76, 77)),
    (C, (79, 0, 0, 79, 0, 76, 74, 0)),
    (AM, (76, 0, 0, 72, 0, 0, 72, 76)),
    (DM, (77, 0, 0, 77, 0, 76, 74, 0)),
    (G, (74, 0, 76, 77, 0, 79, 0, 74)),
    (C, (76, 0, 0, 72, 0, 0, 0, 0)),
    (G, (0, 0, 67, 0, 71, 0, 74, 0)),
]


def drum_bar():
    kick, shaker = thump(130, 48, 0.2), snap(3900, 0.05)
    clap = mix((snap(1300, 0.04), 0, 0.7), (snap(1600, 0.14), 0.012, 1))
    return mix(
        *((kick, beat * BEAT, 0.75) for beat in (0, 2, 2.5)),
        *((clap, beat * BEAT, 0.4) for beat in (1, 3)),
        *((shaker, quaver * BEAT / 2, 0.1 if quaver % 2 else 0.05) for quaver in range(8)),
    )


def music():
    bars, drums = VERSE + CHORUS, drum_bar()
    track = silence(len(bars) * BAR)
    for index, ((root, voices), melody) in enumerate(bars):
        start, in_chorus = index * BAR, index >= len(VERSE)
        add(track, drums, start)
        for beat, interval, beats in ((0, 0, 1.2), (1.5, 0, 0.45), (2, 7, 0.9), (3, 12, 0.45), (3.5, 7, 0.45)):
            add(track, bass(root + interval, beats * BEAT), start + beat * BEAT, 0.32)
        for voice in voices:
            for beat in (0.5, 1.5, 2.5, 3.5):
                add(track, keys(voice), start + beat * BEAT, 0.085)
            if in_chorus:
                add(track, brass(voice, BAR), start, 0.1)
        lead = bell if in_chorus else marimba
        for quaver, note in enumerate(melody):
            if note:
                add(track, lead(note), start + quaver * BEAT / 2, 0.36)
                add(track, lead(note), start + (quaver + 1.5) * BEAT / 2, 0.07)
    return looped(track, len(bars) * BAR)


def crackle(count, seconds):
    return scatter(lambda chance: snap(chance.uniform(2000, 3800), 0.03), count, seconds)


def firework(delay, tone):
    """The three fireworks start together, so each bursts after a delay of its own."""
    return mix(
        (fade(sweep(tone * 7, tone * 15, delay), delay * 0.3, delay * 0.6), 0, 0.07),
        (echo(mix((thump(tone, 45, 0.5), 0, 0.8), (snap(tone * 6, 0.5), 0, 1.4)), 0.16), delay, 1),
        (fade(crackle(40, 0.8), release=0.5), delay + 0.15, 0.35),
    )


def applause():
    claps = scatter(lambda chance: snap(chance.uniform(900, 2400), 0.04), 320, 2.4)
    return mix((crowd(2.4, 0.95, 1.15, [(780, 1), (1250, 0.6), (2600, 0.15)]), 0, 1), (fade(claps, 0.3, 1.3), 0, 0.6))


def fanfare():
    lead = run(lambda note: brass(note, 0.14), (67, 72, 76), 0.13)
    chord = mix(*((brass(note, 1.0), 0, 0.6) for note in (60, 67, 76, 79)))
    glitter = run(bell, (84, 88, 91, 96), 0.08)
    return echo(mix((lead, 0, 1), (chord, 0.42, 1), (thump(140, 55, 0.3), 0.42, 0.7), (glitter, 0.5, 0.25)))


def referee_whistle():
    def blast(seconds):
        return fade(mix((sweep(2250, 2320, seconds), 0, 1), (sweep(2282, 2352, seconds), 0, 0.6)), 0.015, 0.05)

    return echo(mix((blast(0.12), 0, 1), (blast(0.42), 0.19, 1)))


def stadium_chant():
    beats = (0, 0.3, 0.6, 0.75, 0.9)
    horn = mix((brass(67, 0.16), 0, 1), (brass(72, 0.16), 0, 1))
    return echo(mix(*((horn, at, 0.6) for at in beats), *((thump(150, 60, 0.2), at, 0.7) for at in beats)))


def shot():
    return mix((thump(260, 60, 0.18), 0, 1), (snap(1500, 0.05), 0, 1), (whoosh(2400, 600, 0.35), 0, 0.6))


def gift_sent():
    return echo(mix((whoosh(600, 3000, 0.3), 0, 1.5), (run(bell, (81, 86, 90, 93), 0.07), 0.15, 0.6)))


def fireball():
    return mix((whoosh(250, 1500, 0.7), 0, 1), (thump(120, 50, 0.5), 0.25, 0.4), (crackle(14, 0.6), 0.3, 0.15))


def flare():
    burn = mix((band(noise(6), 2400, 1500), 0, 0.3), (crackle(90, 5.8), 0, 0.4))
    return mix((whoosh(500, 3200, 0.45), 0, 1), (fade(burn, 0.3, 3.5), 0.2, 1))


def sounds():
    """Name: (samples, peak level). What is heard often is quiet; all leave room to overlap."""
    return {
        "music": (music(), 0.85),
        "card-turn": (mix((whoosh(1200, 3400, 0.09), 0, 1), (thump(620, 330, 0.06), 0.055, 0.6)), 0.35),
        "xp-low": (run(bell, (83, 88), 0.07), 0.35),
        "xp-mid": (run(bell, (79, 84, 88, 91), 0.06), 0.45),
        "xp-high": (echo(run(bell, (72, 76, 79, 84, 88, 91, 96), 0.06)), 0.55),
        "shoot-applause": (applause(), 0.7),
        "shoot-catch": (echo(mix((thump(190, 80, 0.16), 0, 1), (snap(750, 0.1), 0, 1.5))), 0.65),
        "shoot-ouh": (crowd(1.6, 1.2, 0.78, [(380, 1), (780, 0.4)]), 0.6),
        "shoot-shot": (shot(), 0.7),
        "firework-01": (firework(0.15, 150), 0.5),
        "firework-02": (firework(0.42, 185), 0.45),
        "firework-03": (firework(0.7, 125), 0.5),
        "gift-sent": (gift_sent(), 0.5),
        "click": (mix((thump(520, 900, 0.06), 0, 1), (snap(2600, 0.025), 0, 0.25)), 0.35),
        "menu-league": (echo(mix((brass(67, 0.13), 0, 1), (brass(72, 0.4), 0.13, 1))), 0.35),
        "menu-play": (mix((thump(220, 70, 0.14), 0, 1), (run(marimba, (72, 79), 0.08), 0.03, 0.7)), 0.4),
        "menu-season-pass": (echo(run(bell, (77, 81, 84, 89), 0.05)), 0.35),
        "menu-shop": (mix((snap(3200, 0.06), 0, 1), (run(bell, (88, 93), 0.08), 0.04, 0.8)), 0.35),
        "menu-team": (echo(run(marimba, (67, 72, 76), 0.08)), 0.4),
        "level-up": (fanfare(), 0.7),
        "emoji-card": (referee_whistle(), 0.25),
        "emoji-fireball": (fireball(), 0.55),
        "emoji-tirn": (stadium_chant(), 0.55),
        "emoji-flare": (flare(), 0.4),
    }


def main(folder):
    folder.mkdir(parents=True, exist_ok=True)
    for name, (samples, peak) in sounds().items():
        write(folder / f"{name}.wav", samples, peak)


if __name__ == "__main__":
    main(pathlib.Path(sys.argv[1]))
