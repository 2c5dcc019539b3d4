#!/usr/bin/env python3
"""Synthesises every sound of the game: the effects into content/Audio/<Name>.wav (played by id
through the game settings' audio folder, "Audio/") and the music loop content/Music/S121bj000.wav.
All are 22050 Hz mono 16-bit.

usage: build.py [--content DIR] [--only NAME]
"""
import argparse
import math
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from synth import (RATE, decay, echo, envelope, fade, gain, highpass, lowpass, mix, n, noise, normalise,  # noqa
                   note_hz, silence, sweep_lowpass, tone, write)

SOUNDS = {}
# Peak level of each effect (0.7 unless listed): the small interface sounds sit below the rewards.
LEVEL = {"Click": 0.45, "AdTick": 0.35, "KeypadBeep": 0.45, "PageTurn": 0.5, "CardSlide": 0.5}


def sound(fn):
    SOUNDS[fn.__name__] = fn
    return fn


def bell(freq, length=0.6, amp=0.5, bright=0.25):
    """A soft struck bell / music-box note."""
    return decay(tone(freq, length, "sine", amp, harmonics=[bright, bright * 0.3]), length / 3.5)


def pluck(freq, length=0.3, amp=0.5):
    return decay(lowpass(tone(freq, length, "triangle", amp), 3000), length / 4)


@sound
def Click():
    body = decay(tone(1400, 0.05, "sine", 0.6, glide_to=900), 0.012)
    tick = decay(highpass(noise(0.02, 0.3, seed=2), 2000), 0.004)
    return mix(body, tick)


@sound
def AdTick():
    return decay(tone(2200, 0.04, "sine", 0.4), 0.008)


@sound
def PickUp():
    return echo(mix((0, bell(note_hz("C6"), 0.35, 0.5)), (0.07, bell(note_hz("G6"), 0.45, 0.5))), 0.09, 0.25,
                0.25, 0.2)


@sound
def Combine():
    notes = ["C6", "E6", "G6", "C7"]
    parts = [(i * 0.06, bell(note_hz(x), 0.5, 0.4)) for i, x in enumerate(notes)]
    sparkle = decay(highpass(noise(0.4, 0.15, seed=5), 5000), 0.1)
    return echo(mix(*parts, (0.18, sparkle)), 0.08, 0.3, 0.3, 0.3)


@sound
def DropOk():
    thunk = decay(lowpass(tone(180, 0.12, "sine", 0.8, glide_to=110), 800), 0.04)
    blip = bell(note_hz("E6"), 0.25, 0.35)
    return mix(thunk, (0.04, blip))


@sound
def DropRefused():
    a = envelope(lowpass(tone(330, 0.14, "square", 0.35, glide_to=260), 1200), 0.005, release=0.04)
    b = envelope(lowpass(tone(250, 0.2, "square", 0.35, glide_to=180), 1000), 0.005, release=0.08)
    return mix(a, (0.15, b))


@sound
def LampOn():
    click = decay(highpass(noise(0.03, 0.6, seed=7), 1500), 0.006)
    hum = envelope(mix(tone(120, 0.5, "sine", 0.2), tone(240, 0.5, "sine", 0.12)), 0.05, release=0.3)
    shine = bell(note_hz("A6"), 0.5, 0.25, 0.4)
    return mix(click, (0.02, hum), (0.05, shine))


@sound
def Coin():
    return mix(decay(tone(note_hz("B5"), 0.09, "square", 0.25), 0.2),
               (0.08, decay(lowpass(tone(note_hz("E6"), 0.4, "square", 0.25), 5000), 0.12)))


@sound
def DoorOpen():
    # a creak: a low saw whose pitch wobbles, filtered, then the door knocks against the stop
    length = 0.8
    base = []
    count = n(length)
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = 95 + 40 * math.sin(2 * math.pi * 1.3 * t) + 25 * math.sin(2 * math.pi * 7.1 * t)
        phase += f / RATE
        base.append(0.4 * (2 * (phase % 1.0) - 1))
    creak = envelope(lowpass(highpass(base, 200), 1800), 0.08, release=0.25)
    latch = decay(highpass(noise(0.04, 0.6, seed=9), 800), 0.01)
    knock = decay(lowpass(tone(90, 0.25, "sine", 0.8, glide_to=60), 500), 0.06)
    return mix(latch, (0.05, creak), (0.78, knock))


@sound
def Win():
    notes = [("C5", 0.0), ("E5", 0.12), ("G5", 0.24), ("C6", 0.36)]
    parts = [(t, bell(note_hz(x), 0.9, 0.4)) for x, t in notes]
    chord = [(0.5, envelope(tone(note_hz(x), 1.1, "triangle", 0.15), 0.02, release=0.7)) for x in
             ("C5", "E5", "G5", "C6")]
    sparkle = [(0.5 + i * 0.07, bell(note_hz(x), 0.4, 0.18)) for i, x in enumerate(["G6", "C7", "E7", "G7"])]
    return echo(mix(*parts, *chord, *sparkle), 0.11, 0.3, 0.25, 0.4)


@sound
def Lose():
    parts = []
    for i, (x, length) in enumerate((("G4", 0.3), ("F#4", 0.3), ("F4", 0.7))):
        f = note_hz(x)
        t = tone(f, length, "saw", 0.3, glide_to=f * (0.94 if i == 2 else 1.0), vibrato=0.01 if i == 2 else 0)
        parts.append((i * 0.32, envelope(lowpass(t, 1400), 0.02, release=0.12)))
    return mix(*parts)


@sound
def KeypadBeep():
    return envelope(lowpass(tone(1050, 0.08, "square", 0.25), 3500), 0.003, release=0.02)


@sound
def SafeOpen():
    clunk = decay(lowpass(mix(tone(70, 0.3, "sine", 0.9), noise(0.3, 0.3, seed=11)), 600), 0.05)
    latch = decay(highpass(noise(0.05, 0.6, seed=12), 1200), 0.012)
    whirr = envelope(lowpass(tone(220, 0.35, "saw", 0.15, glide_to=330), 900), 0.05, release=0.15)
    hinge = envelope(lowpass(highpass(tone(400, 0.5, "saw", 0.12, glide_to=300, vibrato=0.03), 300), 1500),
                     0.05, release=0.2)
    ding = bell(note_hz("E6"), 0.6, 0.3)
    return mix(latch, (0.06, clunk), (0.18, latch), (0.25, whirr), (0.45, hinge), (0.8, ding))


@sound
def WrongCode():
    buzz = envelope(lowpass(tone(150, 0.14, "square", 0.35), 900), 0.004, release=0.03)
    return mix(buzz, (0.19, buzz))


@sound
def Achievement():
    notes = ["E6", "G6", "B6", "E7"]
    parts = [(i * 0.09, bell(note_hz(x), 0.8, 0.35)) for i, x in enumerate(notes)]
    shimmer = decay(highpass(noise(0.9, 0.12, seed=13), 6000), 0.25)
    pad = envelope(tone(note_hz("E5"), 0.9, "triangle", 0.12), 0.05, release=0.5)
    return echo(mix(*parts, (0.3, shimmer), (0.2, pad)), 0.1, 0.35, 0.3, 0.4)


@sound
def PageTurn():
    swish = sweep_lowpass(highpass(noise(0.32, 0.7, seed=15), 400), 900, 5000)
    return envelope(swish, 0.08, release=0.2, curve=1.5)


@sound
def CardSlide():
    whoosh = sweep_lowpass(highpass(noise(0.3, 0.6, seed=17), 300), 600, 4000)
    return mix(envelope(whoosh, 0.12, release=0.15, curve=1.3), (0.22, bell(note_hz("A6"), 0.3, 0.2)))


@sound
def CloseUp():
    return echo(mix(bell(note_hz("G5"), 0.4, 0.35), (0.08, bell(note_hz("D6"), 0.5, 0.35)),
                    (0.16, bell(note_hz("G6"), 0.5, 0.25))), 0.09, 0.25, 0.25, 0.2)


@sound
def BoxOpen():
    creak = envelope(lowpass(highpass(tone(300, 0.45, "saw", 0.2, glide_to=420, vibrato=0.04), 250), 1600), 0.03,
                     release=0.15)
    thock = decay(lowpass(tone(160, 0.2, "sine", 0.7, glide_to=120), 700), 0.04)
    return mix(thock, (0.05, creak), (0.4, bell(note_hz("C6"), 0.5, 0.3)))


@sound
def Refuse():
    return envelope(lowpass(tone(260, 0.2, "triangle", 0.5, glide_to=190), 900), 0.005, release=0.08)


@sound
def WardrobeOpen():
    creak = envelope(lowpass(highpass(tone(180, 0.5, "saw", 0.25, glide_to=140, vibrato=0.05), 200), 1400), 0.05,
                     release=0.2)
    swish = envelope(sweep_lowpass(highpass(noise(0.35, 0.3, seed=21), 300), 800, 3000), 0.05, release=0.2)
    return mix(decay(highpass(noise(0.03, 0.5, seed=22), 1000), 0.008), (0.03, creak), (0.2, swish))


# Other names the level scripts use for the same sounds.
ALIASES = {"KeyBeep": "KeypadBeep", "CodeWrong": "WrongCode"}


# --- music ------------------------------------------------------------------------------------
BEAT = 0.75  # 80 beats a minute
BAR = 4 * BEAT
CHORDS = [  # (bass, chord tones)
    ("C3", ["C4", "E4", "G4", "B4"]), ("A2", ["A3", "C4", "E4", "G4"]), ("F2", ["F3", "A3", "C4", "E4"]),
    ("G2", ["G3", "B3", "D4", "E4"]), ("C3", ["C4", "E4", "G4", "B4"]), ("E2", ["E3", "G3", "B3", "D4"]),
    ("F2", ["F3", "A3", "C4", "E4"]), ("G2", ["G3", "C4", "D4", "F4"]),
]
MELODY = [  # (bar, beat, note, beats)
    (0, 0, "E5", 1.5), (0, 1.5, "G5", 0.5), (0, 2, "B5", 2),
    (1, 0, "A5", 1.5), (1, 1.5, "G5", 0.5), (1, 2, "E5", 2),
    (2, 0, "F5", 1), (2, 1, "A5", 1), (2, 2, "C6", 1), (2, 3, "A5", 1),
    (3, 0, "G5", 3),
    (4, 0, "E5", 1.5), (4, 1.5, "G5", 0.5), (4, 2, "C6", 2),
    (5, 0, "B5", 1.5), (5, 1.5, "G5", 0.5), (5, 2, "E5", 2),
    (6, 0, "F5", 1), (6, 1, "E5", 1), (6, 2, "C5", 1), (6, 3, "A4", 1),
    (7, 0, "D5", 2), (7, 2, "G4", 2),
]


def music():
    loop = len(CHORDS) * BAR
    parts = []
    for bar, (bass, chord) in enumerate(CHORDS):
        t0 = bar * BAR
        for x in chord:  # soft pad, slow in and out, overlapping the next bar a little
            f = note_hz(x)
            pad = mix(tone(f, BAR + 0.6, "triangle", 0.05), tone(f * 1.003, BAR + 0.6, "sine", 0.04))
            parts.append((t0, envelope(lowpass(pad, 1200), 0.7, release=0.9)))
        for beat in (0, 2):
            parts.append((t0 + beat * BEAT, decay(lowpass(tone(note_hz(bass), 1.4, "sine", 0.32,
                                                              harmonics=[0.25]), 600), 0.5)))
        arp = chord + [chord[2][:-1] + str(int(chord[2][-1]) + 1)]
        order = [0, 1, 2, 3, 4, 3, 2, 1]
        for i, k in enumerate(order):
            parts.append((t0 + i * BEAT / 2, gain(pluck(note_hz(arp[k]) * 2, 0.7, 0.11), 1.0)))
    for bar, beat, x, beats in MELODY:
        length = max(0.9, beats * BEAT + 0.5)
        parts.append((bar * BAR + beat * BEAT, bell(note_hz(x), length, 0.17, 0.18)))
    whole = echo(mix(*parts), 0.375, 0.3, 0.22, 1.5)
    # Fold what rings past the end back onto the start, so the loop joins without a seam.
    count = n(loop)
    out = whole[:count]
    for i, v in enumerate(whole[count:]):
        out[i % count] += v
    return normalise(out, 0.55)


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--content", default=os.path.normpath(os.path.join(HERE, "..", "..", "content")))
    parser.add_argument("--only", default="")
    args = parser.parse_args()
    os.makedirs(os.path.join(args.content, "Audio"), exist_ok=True)
    os.makedirs(os.path.join(args.content, "Music"), exist_ok=True)
    made = 0
    for alias, name in ALIASES.items():
        SOUNDS[alias] = SOUNDS[name]
    for name, fn in SOUNDS.items():
        if args.only and args.only != name:
            continue
        write(os.path.join(args.content, "Audio", name + ".wav"), fade(normalise(fn(), LEVEL.get(ALIASES.get(name, name), 0.7)), 0.002, 0.01))
        made += 1
    if not args.only or args.only == "Music":
        write(os.path.join(args.content, "Music", "S121bj000.wav"), music())
        made += 1
    print("made %d sounds in %s" % (made, args.content))


if __name__ == "__main__":
    main()
