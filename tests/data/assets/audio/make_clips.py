#!/usr/bin/env python3
"""Writes the harness test scene's two sound clips: short, quiet, 8-bit mono tones.

Run from this folder; the WAV files it writes are kept in the repository.
"""
import math
import wave

RATE = 8000


def tone(name, hertz, seconds, decay):
    frames = bytearray()
    for i in range(int(RATE * seconds)):
        t = i / RATE
        level = math.sin(2 * math.pi * hertz * t) * math.exp(-decay * t) * 0.4
        frames.append(128 + int(level * 127))
    with wave.open(name, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))


tone("chime.wav", 880, 0.12, 20)
tone("knock.wav", 180, 0.06, 60)
