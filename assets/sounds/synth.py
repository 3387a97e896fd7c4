"""Building blocks of the game's sounds. A sound is a list of mono samples at RATE."""

import array
import functools
import math
import random
import sys
import wave

RATE = 24000
TAU = 2 * math.pi

_chance = random.Random(1)


def frames(seconds):
    return round(seconds * RATE)


def silence(seconds):
    return [0.0] * frames(seconds)


def pitch(note):
    """The frequency of a MIDI note number."""
    return 440 * 2 ** ((note - 69) / 12)


def add(track, sound, at=0.0, gain=1.0):
    """Mixes `sound` into `track` from second `at`, lengthening the track as needed."""
    start = frames(at)
    end = start + len(sound)
    track.extend([0.0] * (end - len(track)))
    track[start:end] = [old + gain * new for old, new in zip(track[start:end], sound)]


def mix(*layers):
    """Sums layers of (sound, start second, gain)."""
    track = []
    for layer in layers:
        add(track, *layer)
    return track


def fade(sound, attack=0.003, release=0.02):
    """Ramps both ends to zero: a sound that starts or stops abruptly clicks."""
    faded = list(sound)
    rise, fall = frames(attack), frames(release)
    for i in range(rise):
        faded[i] *= i / rise
    for i in range(fall):
        faded[-1 - i] *= (i / fall) ** 2
    return faded


def decay(sound, rate):
    return fade([sample * math.exp(-rate * i / RATE) for i, sample in enumerate(sound)])


def sweep(start, end, seconds, bend=1.0):
    """A sine that glides between two frequencies; a bend below 1 does most of the glide early."""
    count, phase, sound = frames(seconds), 0.0, []
    for i in range(count):
        phase += TAU * start * (end / start) ** ((i / count) ** bend) / RATE
        sound.append(math.sin(phase))
    return sound


def noise(seconds):
    return [_chance.uniform(-1, 1) for _ in range(frames(seconds))]


def band(sound, start, end=None, width=1.0):
    """A band-pass whose centre glides from `start` to `end` hertz. Stable up to about 4 kHz."""
    centre = 2 * math.sin(math.pi * start / RATE)
    glide = ((end or start) / start) ** (1 / len(sound))
    low = middle = 0.0
    passed = []
    for sample in sound:
        low += centre * middle
        middle += centre * (sample - low - width * middle)
        centre *= glide
        passed.append(middle * width)
    return passed


def partials(note, seconds, spectrum):
    """A struck note from (frequency ratio, level, decay rate) partials."""
    track = silence(seconds)
    for ratio, level, rate in spectrum:
        step, damping = TAU * pitch(note) * ratio / RATE, -rate / RATE
        if step < math.pi * 0.9:
            track = [old + level * math.sin(step * i) * math.exp(damping * i) for i, old in enumerate(track)]
    return fade(track, release=min(0.06, seconds / 3))


@functools.cache
def bell(note):
    return partials(note, 0.7, [(1, 1, 6), (2, 0.3, 9), (3, 0.12, 14), (4.2, 0.06, 24)])


@functools.cache
def marimba(note):
    return partials(note, 0.5, [(1, 1, 8), (2, 0.15, 12), (4, 0.25, 32)])


@functools.cache
def keys(note):
    return partials(note, 0.3, [(1, 1, 8), (2, 0.45, 11), (3, 0.2, 16)])


@functools.cache
def bass(note, seconds):
    return partials(note, seconds, [(1, 1, 2.5), (2, 0.6, 5), (3, 0.3, 9), (4, 0.12, 14)])


@functools.cache
def brass(note, seconds):
    spectrum = [(k * detune, 0.5 / k**1.3, 0.8 + 0.4 * k) for k in range(1, 7) for detune in (0.998, 1.002)]
    return fade(partials(note, seconds, spectrum), attack=0.025, release=seconds / 3)


def thump(start, end, seconds):
    return decay(sweep(start, end, seconds, bend=0.4), 4 / seconds)


def snap(centre, seconds):
    return decay(band(noise(seconds), centre), 5 / seconds)


def whoosh(start, end, seconds):
    return fade(band(noise(seconds), start, end, 0.6), seconds * 0.4, seconds * 0.6)


def scatter(make, count, seconds):
    """`count` sounds from `make(chance)` at random moments and levels."""
    return mix(*((make(_chance), _chance.uniform(0, seconds), _chance.uniform(0.3, 1)) for _ in range(count)))


def crowd(seconds, start, end, formants):
    """Many voices on one vowel, their pitch gliding by the factors `start` to `end`."""
    count = frames(seconds)
    voices = noise(seconds)
    for _ in range(14):
        step, phase = _chance.uniform(130, 290) / RATE, _chance.random()
        first, change = step * start, step * (end - start) / (2 * count)
        voices = [old + 0.5 * ((phase + i * (first + change * i)) % 1 - 0.5) for i, old in enumerate(voices)]
    vowel = mix(*((band(voices, centre * start, centre * end, 0.35), 0, level) for centre, level in formants))
    return fade(vowel, seconds * 0.15, seconds * 0.6)


def run(instrument, notes, gap):
    return mix(*((instrument(note), i * gap, 1) for i, note in enumerate(notes)))


def echo(sound, gap=0.09, gain=0.22):
    return mix((sound, 0, 1), (sound, gap, gain), (sound, gap * 2, gain * gain))


def looped(track, seconds):
    """Cuts a track to length and folds what rings on into its start, so that the seam is inaudible."""
    loop = track[: frames(seconds)]
    add(loop, track[frames(seconds) :])
    return loop


def write(path, sound, peak):
    """Writes 16-bit mono PCM, scaled so that the loudest sample is `peak` of full scale."""
    scale = 32767 * peak / max(map(abs, sound))
    samples = array.array("h", [round(sample * scale) for sample in sound])
    if sys.byteorder == "big":
        samples.byteswap()
    with wave.open(str(path), "wb") as file:
        file.setparams((1, 2, RATE, 0, "NONE", ""))
        file.writeframes(samples.tobytes())
