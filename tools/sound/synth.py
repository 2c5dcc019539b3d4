"""A tiny synthesiser over the standard library: oscillators, envelopes, noise, a filter, an echo,
mixing and 16-bit mono WAV output. A sound is a list of floats in -1..1 at RATE samples a second."""
import math
import random
import struct

RATE = 22050


def n(seconds):
    return int(round(seconds * RATE))


def silence(seconds):
    return [0.0] * n(seconds)


def note_hz(name):
    """'A4' -> 440.0; sharps as 'C#5'."""
    names = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}
    semis = names[name[0]] + (1 if "#" in name else 0) - (1 if name[1:2] == "b" else 0)
    octave = int(name[-1])
    return 440.0 * 2 ** ((semis + (octave - 4) * 12) / 12.0)


def tone(freq, seconds, shape="sine", amp=0.5, glide_to=None, vibrato=0.0, harmonics=None):
    """An oscillator; frequency may glide (exponentially) to glide_to over the tone."""
    count = n(seconds)
    out = [0.0] * count
    phase = 0.0
    end = glide_to or freq
    for i in range(count):
        t = i / max(1, count - 1)
        f = freq * (end / freq) ** t
        if vibrato:
            f *= 1 + vibrato * math.sin(2 * math.pi * 5.5 * i / RATE)
        phase += f / RATE
        p = phase % 1.0
        if shape == "sine":
            v = math.sin(2 * math.pi * p)
        elif shape == "triangle":
            v = 4 * abs(p - 0.5) - 1
        elif shape == "square":
            v = 1.0 if p < 0.5 else -1.0
        elif shape == "saw":
            v = 2 * p - 1
        else:
            raise ValueError(shape)
        if harmonics:
            v += sum(a * math.sin(2 * math.pi * p * (k + 2)) for k, a in enumerate(harmonics))
        out[i] = amp * v
    return out


def noise(seconds, amp=0.5, seed=1):
    rnd = random.Random(seed)
    return [amp * (rnd.random() * 2 - 1) for _ in range(n(seconds))]


def envelope(sound, attack=0.005, decay=0.0, sustain=1.0, release=0.02, curve=1.0):
    """ADSR over the whole sound: attack, decay to sustain, hold, release at the end."""
    count = len(sound)
    a, d, r = n(attack), n(decay), n(release)
    out = [0.0] * count
    for i in range(count):
        if i < a:
            g = i / max(1, a)
        elif i < a + d:
            g = 1 - (1 - sustain) * ((i - a) / max(1, d))
        else:
            g = sustain
        if i >= count - r:
            g *= max(0.0, (count - i) / max(1, r))
        out[i] = sound[i] * (g ** curve)
    return out


def decay(sound, seconds, attack=0.004):
    """A plucked or struck shape: quick attack, exponential fall with time constant `seconds`."""
    a = n(attack)
    out = [0.0] * len(sound)
    for i, v in enumerate(sound):
        g = (i / a) if i < a else math.exp(-(i - a) / (seconds * RATE))
        out[i] = v * g
    return out


def lowpass(sound, cutoff):
    """One-pole low-pass; cutoff in Hz (a softer, duller sound)."""
    x = math.exp(-2 * math.pi * cutoff / RATE)
    out, y = [0.0] * len(sound), 0.0
    for i, v in enumerate(sound):
        y = (1 - x) * v + x * y
        out[i] = y
    return out


def highpass(sound, cutoff):
    low = lowpass(sound, cutoff)
    return [a - b for a, b in zip(sound, low)]


def sweep_lowpass(sound, start, end):
    out, y = [0.0] * len(sound), 0.0
    count = len(sound)
    for i, v in enumerate(sound):
        f = start * (end / start) ** (i / max(1, count - 1))
        x = math.exp(-2 * math.pi * f / RATE)
        y = (1 - x) * v + x * y
        out[i] = y
    return out


def echo(sound, delay=0.12, feedback=0.35, mix=0.4, tail=0.6):
    d = n(delay)
    out = list(sound) + [0.0] * n(tail)
    wet = [0.0] * len(out)
    for i in range(len(out)):
        wet[i] = out[i] + (feedback * wet[i - d] if i >= d else 0.0)
    return [o * (1 - mix) + w * mix for o, w in zip(out, wet)]


def mix(*parts):
    """Adds (offset seconds, sound) pairs, or bare sounds at 0."""
    placed = [(0.0, p) if isinstance(p, list) else p for p in parts]
    length = max(n(off) + len(snd) for off, snd in placed)
    out = [0.0] * length
    for off, snd in placed:
        o = n(off)
        for i, v in enumerate(snd):
            out[o + i] += v
    return out


def gain(sound, g):
    return [v * g for v in sound]


def normalise(sound, peak=0.8):
    top = max(1e-9, max(abs(v) for v in sound))
    return [v * peak / top for v in sound]


def fade(sound, fade_in=0.003, fade_out=0.01):
    return envelope(sound, attack=fade_in, release=fade_out)


def wav_bytes(sound):
    data = b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in sound)
    fmt = struct.pack("<HHIIHH", 1, 1, RATE, RATE * 2, 2, 16)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    return b"RIFF" + struct.pack("<I", len(body)) + body


def write(path, sound):
    with open(path, "wb") as f:
        f.write(wav_bytes(sound))
