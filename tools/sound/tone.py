#!/usr/bin/env python3
"""Writes a small mono PCM WAV: a sine tone with short fades, or silence at frequency 0.

usage: tone.py OUT.wav SECONDS [FREQUENCY_HZ] [--rate HZ] [--bits 8|16]
"""
import argparse
import math
import struct


def samples(seconds, frequency, rate):
    count = int(round(seconds * rate))
    fade = max(1, int(rate * 0.005))  # 5 ms each end, so the tone does not click
    for i in range(count):
        level = min(1.0, i / fade, (count - 1 - i) / fade) if count > 1 else 0.0
        yield 0.5 * level * math.sin(2 * math.pi * frequency * i / rate) if frequency else 0.0


def wav_bytes(seconds, frequency, rate, bits):
    if bits == 8:
        data = bytes(int(128 + 127 * s) for s in samples(seconds, frequency, rate))
    else:
        data = b"".join(struct.pack("<h", int(32767 * s)) for s in samples(seconds, frequency, rate))
    block = bits // 8
    fmt = struct.pack("<HHIIHH", 1, 1, rate, rate * block, block, bits)
    body = b"WAVE" + b"fmt " + struct.pack("<I", len(fmt)) + fmt + b"data" + struct.pack("<I", len(data)) + data
    if len(data) % 2:
        body += b"\0"
    return b"RIFF" + struct.pack("<I", len(body)) + body


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("out")
    parser.add_argument("seconds", type=float)
    parser.add_argument("frequency", type=float, nargs="?", default=440.0)
    parser.add_argument("--rate", type=int, default=8000)
    parser.add_argument("--bits", type=int, choices=(8, 16), default=8)
    args = parser.parse_args()
    with open(args.out, "wb") as f:
        f.write(wav_bytes(args.seconds, args.frequency, args.rate, args.bits))


if __name__ == "__main__":
    main()
