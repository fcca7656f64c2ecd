#!/usr/bin/env python3
"""Synthesise the Maple Attic sound bank and music loop.

Writes 25 short effects (16-bit mono PCM WAV, 22050 Hz) and music.ogg into
assets/audio/.  Pure Python 3 standard library, no samples: every sound is
built from filtered noise, resonant "modal" bodies, additive and FM tones.
All randomness comes from generators with fixed seeds, so the output is the
same on every run.  The music loop is synthesised the same way and compressed
with oggenc (vorbis-tools) at a fixed quality and a fixed stream serial, so
the same encoder version gives the same bytes.

    python3 tools/make_sounds.py            # write all files, print a summary
    python3 tools/make_sounds.py --check    # also print RMS per 50 ms of each
    python3 tools/make_sounds.py Door Pop   # write only the named effects
    python3 tools/make_sounds.py --no-music # skip the (slower) music loop
"""

import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

SR = 22050
TWO_PI = 2.0 * math.pi
HERE = os.path.dirname(os.path.abspath(__file__))
OUT_DIR = os.path.normpath(os.path.join(HERE, "..", "assets", "audio"))

EFFECT_PEAK_DB = -3.0     # every effect is normalised to this peak
EFFECT_MAX_RMS_DB = -13.0  # loudest 50 ms window allowed for an effect
MUSIC_RMS_DB = -13.0      # target loudness of the music loop
MUSIC_OGG_QUALITY = "3"   # oggenc -q: about 170 KB for the minute, no audible loss
MUSIC_OGG_SERIAL = "1"    # oggenc picks a random stream serial unless told one
MUSIC_PEAK_DB = -1.0      # the music never goes above this
MUSIC_KNEE_DB = -5.0      # peaks above this are rounded off softly


# ---------------------------------------------------------------------------
# Basic buffers
# ---------------------------------------------------------------------------

def n_of(seconds):
    return int(round(seconds * SR))


def zeros(seconds):
    return [0.0] * n_of(seconds)


def add(dst, src, start=0.0, gain=1.0):
    """Mix src into dst starting at `start` seconds."""
    o = n_of(start)
    n = min(len(src), len(dst) - o)
    for i in range(max(0, n)):
        dst[o + i] += gain * src[i]
    return dst


def mul(x, env):
    return [a * b for a, b in zip(x, env)]


def scale(x, g):
    return [a * g for a in x]


def pad_to(x, seconds):
    n = n_of(seconds)
    if len(x) < n:
        return x + [0.0] * (n - len(x))
    return x[:n]


def white(seconds, rng):
    return [rng.uniform(-1.0, 1.0) for _ in range(n_of(seconds))]


def db(x):
    return 20.0 * math.log10(max(x, 1e-12))


def undb(d):
    return 10.0 ** (d / 20.0)


# ---------------------------------------------------------------------------
# Envelopes
# ---------------------------------------------------------------------------

def env_points(seconds, points):
    """Piecewise-linear envelope through (time, value) points."""
    n = n_of(seconds)
    out = [0.0] * n
    pts = sorted(points)
    j = 0
    for i in range(n):
        t = i / SR
        while j < len(pts) - 2 and t > pts[j + 1][0]:
            j += 1
        t0, v0 = pts[j]
        t1, v1 = pts[min(j + 1, len(pts) - 1)]
        if t <= t0:
            out[i] = v0
        elif t >= t1:
            out[i] = v1
        else:
            out[i] = v0 + (v1 - v0) * (t - t0) / (t1 - t0)
    return out


def env_exp(seconds, attack, tau, delay=0.0):
    """Raised-cosine attack then exponential decay with time constant tau."""
    n = n_of(seconds)
    out = [0.0] * n
    for i in range(n):
        t = i / SR - delay
        if t < 0:
            continue
        if t < attack:
            out[i] = 0.5 - 0.5 * math.cos(math.pi * t / attack)
        else:
            out[i] = math.exp(-(t - attack) / tau)
    return out


def smooth_random(seconds, rng, rate, depth):
    """Slowly wandering gain around 1.0 (low-passed noise)."""
    x = white(seconds, rng)
    x = lowpass1(lowpass1(x, rate), rate)
    peak = max(1e-9, max(abs(v) for v in x))
    return [1.0 + depth * v / peak for v in x]


# ---------------------------------------------------------------------------
# Filters
# ---------------------------------------------------------------------------

def lowpass1(x, fc):
    a = math.exp(-TWO_PI * fc / SR)
    b = 1.0 - a
    y = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = b * v + a * y
        out[i] = y
    return out


def highpass1(x, fc):
    lp = lowpass1(x, fc)
    return [a - b for a, b in zip(x, lp)]


def _biquad_coeffs(kind, f, q):
    f = min(max(f, 10.0), SR * 0.45)
    w = TWO_PI * f / SR
    cw, sw = math.cos(w), math.sin(w)
    alpha = sw / (2.0 * q)
    if kind == "lp":
        b0, b1, b2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
    elif kind == "hp":
        b0, b1, b2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
    elif kind == "bp":  # constant 0 dB peak gain
        b0, b1, b2 = alpha, 0.0, -alpha
    else:
        raise ValueError(kind)
    a0, a1, a2 = 1 + alpha, -2 * cw, 1 - alpha
    return b0 / a0, b1 / a0, b2 / a0, a1 / a0, a2 / a0


def biquad(x, kind, freq, q=0.707, block=16):
    """RBJ biquad; `freq` is a number or a function of time in seconds."""
    varying = callable(freq)
    c = _biquad_coeffs(kind, freq(0.0) if varying else freq, q)
    x1 = x2 = y1 = y2 = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        if varying and i % block == 0:
            c = _biquad_coeffs(kind, freq(i / SR), q)
        b0, b1, b2, a1, a2 = c
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1, y2, y1 = x1, v, y1, y
        out[i] = y
    return out


def lp(x, f, q=0.707):
    return biquad(x, "lp", f, q)


def hp(x, f, q=0.707):
    return biquad(x, "hp", f, q)


def bp(x, f, q=1.0):
    return biquad(x, "bp", f, q)


def resonate(x, f, tau):
    """Two-pole resonator: an impulse rings as a unit sine decaying with tau."""
    w = TWO_PI * f / SR
    r = math.exp(-1.0 / (tau * SR))
    c1, c2, g = 2.0 * r * math.cos(w), -r * r, math.sin(w)
    y1 = y2 = 0.0
    out = [0.0] * len(x)
    for i, v in enumerate(x):
        y = g * v + c1 * y1 + c2 * y2
        y2, y1 = y1, y
        out[i] = y
    return out


def modal(excitation, modes, seconds=None):
    """Sum of resonators (freq Hz, decay tau s, gain): a struck body."""
    if seconds is not None:
        excitation = pad_to(excitation, seconds)
    out = [0.0] * len(excitation)
    for f, tau, g in modes:
        r = resonate(excitation, f, tau)
        for i, v in enumerate(r):
            out[i] += g * v
    return out


def jitter(modes, rng, amount=0.03):
    return [(f * (1.0 + rng.uniform(-amount, amount)), tau, g)
            for f, tau, g in modes]


# ---------------------------------------------------------------------------
# Sources
# ---------------------------------------------------------------------------

def burst(seconds, rng, tau, attack=0.0003):
    """Short noise burst: the 'strike' that excites a body."""
    return mul(white(seconds, rng), env_exp(seconds, attack, tau))


def impulse(seconds, amp=1.0):
    x = zeros(seconds)
    x[0] = amp
    return x


def tone(seconds, freq, env=None, phase=0.0):
    """Sine with constant or time-varying (callable) frequency."""
    n = n_of(seconds)
    out = [0.0] * n
    ph = phase
    if callable(freq):
        for i in range(n):
            out[i] = math.sin(ph)
            ph += TWO_PI * freq(i / SR) / SR
    else:
        k = TWO_PI * freq / SR
        for i in range(n):
            out[i] = math.sin(ph + k * i)
    if env is not None:
        out = mul(out, env)
    return out


def partials_tone(seconds, f0, partials, attack=0.002, detune=None):
    """Additive bell/tine: partials = [(ratio, amp, tau), ...]."""
    n = n_of(seconds)
    out = [0.0] * n
    na = max(1, n_of(attack))
    for ratio, amp, tau in partials:
        f = f0 * ratio
        if f >= SR * 0.45:
            continue
        k = TWO_PI * f / SR
        d = math.exp(-1.0 / (tau * SR))
        e = amp
        for i in range(n):
            out[i] += e * math.sin(k * i)
            e *= d
    for i in range(min(na, n)):
        out[i] *= 0.5 - 0.5 * math.cos(math.pi * i / na)
    return out


def exp_sweep(f0, f1, seconds):
    """Frequency function sweeping exponentially from f0 to f1."""
    ratio = f1 / f0

    def f(t):
        u = min(max(t / seconds, 0.0), 1.0)
        return f0 * ratio ** u
    return f


def grains(seconds, rng, times, tau_range, amp_range=(0.3, 1.0)):
    """Sparse cloud of tiny noise clicks at the given times."""
    out = zeros(seconds)
    for t in times:
        tau = rng.uniform(*tau_range)
        g = burst(tau * 6, rng, tau, attack=0.0002)
        add(out, g, t, rng.uniform(*amp_range))
    return out


def creak(seconds, rng, rate, resonances, amp_env):
    """Stick-slip creak: an irregular pulse train through wooden resonances.
    `rate` is a function of time (pulses per second)."""
    n = n_of(seconds)
    pulses = [0.0] * n
    t = 0.0
    while True:
        i = int(t * SR)
        if i >= n:
            break
        pulses[i] = rng.uniform(0.6, 1.0) * amp_env[i]
        t += (1.0 / max(rate(t), 1.0)) * rng.uniform(0.85, 1.15)
    return modal(pulses, resonances)


# ---------------------------------------------------------------------------
# Finishing
# ---------------------------------------------------------------------------

def fade(x, fade_in=0.002, fade_out=0.015):
    x = list(x)
    n = len(x)
    ni, no = max(1, n_of(fade_in)), max(1, n_of(fade_out))
    for i in range(min(ni, n)):
        x[i] *= 0.5 - 0.5 * math.cos(math.pi * i / ni)
    for i in range(min(no, n)):
        x[n - 1 - i] *= 0.5 - 0.5 * math.cos(math.pi * i / no)
    return x


def window_rms(x, seconds=0.05):
    w = max(1, n_of(seconds))
    out = []
    for s in range(0, len(x), w):
        seg = x[s:s + w]
        out.append(math.sqrt(sum(v * v for v in seg) / len(seg)))
    return out


def finish_effect(x):
    """Remove DC, fade both ends, normalise the peak, cap the loudness."""
    x = hp(x, 30.0)
    dur = len(x) / SR
    x = fade(x, 0.002, max(0.015, min(0.15, 0.12 * dur)))
    peak = max(abs(v) for v in x) or 1.0
    g = undb(EFFECT_PEAK_DB) / peak
    loud = max(window_rms(x)) * g
    if loud > undb(EFFECT_MAX_RMS_DB):
        g *= undb(EFFECT_MAX_RMS_DB) / loud
    return scale(x, g)


def write_ogg(wav, path):
    """Compresses a WAV file to Ogg Vorbis, the same bytes for the same input."""
    if not shutil.which("oggenc"):
        sys.exit("make_sounds.py: oggenc is missing (apt-get install vorbis-tools, or bash tools/install-deps.sh)")
    subprocess.run(["oggenc", "--quiet", "-q", MUSIC_OGG_QUALITY, "-s", MUSIC_OGG_SERIAL, "-o", path, wav], check=True)


def write_wav(path, x):
    frames = bytearray()
    for v in x:
        s = int(round(v * 32767.0))
        frames += struct.pack("<h", max(-32768, min(32767, s)))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(SR)
        w.writeframes(bytes(frames))


# ---------------------------------------------------------------------------
# Effects (each returns raw samples; finish_effect normalises them)
# ---------------------------------------------------------------------------

def fx_locked(rng):
    """A dull rattle: a handle jiggled against a locked latch."""
    d = 0.5
    out = zeros(d)
    modes = [(190, 0.05, 1.0), (430, 0.035, 0.8), (780, 0.025, 0.55),
             (1250, 0.016, 0.35), (2050, 0.01, 0.2)]
    for t, a in [(0.0, 1.0), (0.06, 0.65), (0.115, 0.85), (0.18, 0.45),
                 (0.245, 0.3)]:
        ex = burst(0.006, rng, 0.0012)
        add(out, modal(ex, jitter(modes, rng, 0.04), d - t), t, a)
        # the loose plate chatters a little against the escutcheon
        chatter = bp(burst(0.03, rng, 0.008), 1500, 1.5)
        add(out, chatter, t + 0.004, a * 0.25)
    return lp(out, 2600)


def fx_click(rng):
    """A soft UI tick."""
    d = 0.1
    out = tone(d, 2400, env_exp(d, 0.0008, 0.006))
    add(out, tone(d, 950, env_exp(d, 0.001, 0.012)), 0.0, 0.45)
    add(out, hp(burst(0.02, rng, 0.0015), 3000), 0.0, 0.3)
    return lp(out, 6000)


BELL = [(1.0, 1.0, 0.40), (2.0, 0.30, 0.22), (3.01, 0.12, 0.12),
        (4.2, 0.06, 0.06), (5.43, 0.03, 0.04)]


def fx_item(rng):
    """A bright rising 'got it' chime."""
    d = 0.85
    out = zeros(d)
    for t, m, a, tail in [(0.0, 84, 0.6, 0.25), (0.07, 88, 0.7, 0.3),
                          (0.14, 91, 1.0, 0.45)]:
        f = 440.0 * 2 ** ((m - 69) / 12)
        parts = [(r, g, tau * tail / 0.4) for r, g, tau in BELL]
        add(out, partials_tone(d - t, f, parts, 0.002), t, a)
    # a soft shimmer an octave above the last note
    add(out, partials_tone(d - 0.14, 2 * 1568.0, [(1.0, 1.0, 0.2)]), 0.14, 0.18)
    return out


def fx_unlock(rng):
    """Bolt throws: two bright mechanical clicks, then a small chime."""
    d = 0.65
    out = zeros(d)
    metal = [(1400, 0.02, 0.5), (2300, 0.012, 1.0), (3700, 0.008, 0.7),
             (5200, 0.006, 0.4)]
    for t, a, shift in [(0.0, 1.0, 1.0), (0.05, 0.8, 1.12)]:
        ex = burst(0.004, rng, 0.0006)
        body = modal(ex, [(f * shift, tau, g) for f, tau, g in metal], 0.12)
        add(out, body, t, a)
        thunk = modal(burst(0.01, rng, 0.002), [(320, 0.03, 1.0)], 0.12)
        add(out, thunk, t, a * 0.5)
    chime = [(1.0, 1.0, 0.28), (2.0, 0.25, 0.15), (3.0, 0.08, 0.08)]
    add(out, partials_tone(d - 0.11, 1760.0, chime), 0.11, 0.8)
    add(out, partials_tone(d - 0.16, 2637.0, chime), 0.16, 0.5)
    return out


WOOD_CREAK = [(520, 0.012, 1.0), (1150, 0.009, 0.7), (1900, 0.006, 0.45),
              (2900, 0.004, 0.25)]


def fx_door(rng):
    """A wooden door: a slow hinge creak, then the thud of it closing."""
    d = 1.35
    out = zeros(d)
    cd = 0.85
    cenv = env_points(cd, [(0, 0), (0.1, 0.8), (0.5, 1.0), (0.78, 0.6),
                           (0.85, 0)])

    def rate(t):
        return 55 + 40 * math.sin(math.pi * min(t / cd, 1.0)) + 10 * math.sin(
            TWO_PI * 2.3 * t)
    add(out, creak(cd, rng, rate, WOOD_CREAK, cenv), 0.0, 4.0)
    t = 0.88
    ex = lp(burst(0.03, rng, 0.006), 900)
    thud = modal(ex, [(68, 0.18, 1.0), (112, 0.12, 0.8), (175, 0.08, 0.6),
                      (260, 0.06, 0.45), (410, 0.04, 0.3), (690, 0.025, 0.15)],
                 d - t)
    add(out, thud, t, 3.0)
    add(out, lp(burst(0.15, rng, 0.03), 600), t, 0.5)
    return out


def fx_slide(rng):
    """A wooden drawer sliding out, stopping with a small knock."""
    d = 0.7
    out = zeros(d)
    sd = 0.55
    env = env_points(sd, [(0, 0), (0.05, 0.9), (0.3, 1.0), (0.47, 0.7),
                          (0.55, 0)])
    flutter = smooth_random(sd, rng, 35.0, 0.45)
    nz = white(sd, rng)
    swish = bp(nz, lambda t: 650 + 500 * t / sd, 0.9)
    rumble = lp(nz, 220)
    body = [0.8 * a + 1.2 * b for a, b in zip(swish, rumble)]
    add(out, mul(mul(body, env), flutter))
    stop = modal(burst(0.01, rng, 0.002), [(150, 0.05, 1.0), (340, 0.03, 0.7),
                                           (700, 0.02, 0.4)], 0.15)
    add(out, stop, 0.5, 0.12)
    return out


def fx_water(rng):
    """Water pouring into a glass: a bed of bubbles and a soft splash."""
    d = 1.4
    out = zeros(d)
    t = 0.02
    while t < 1.2:
        f0 = math.exp(rng.uniform(math.log(380), math.log(1900)))
        tau = rng.uniform(0.006, 0.02)
        bd = tau * 6

        def f(x, f0=f0):
            return f0 * (1.0 + 9.0 * x)
        amp = rng.uniform(0.15, 1.0) ** 2
        if t < 0.15:
            amp *= 1.6
        add(out, tone(bd, f, env_exp(bd, 0.001, tau)), t, amp)
        t += rng.expovariate(75.0)
    bed = bp(white(d, rng), 1300, 0.6)
    bed = mul(bed, smooth_random(d, rng, 6.0, 0.4))
    add(out, bed, 0.0, 0.35)
    add(out, lp(white(d, rng), 450), 0.0, 0.35)
    splash = lp(burst(0.25, rng, 0.05, 0.004), 2500)
    add(out, splash, 0.0, 0.5)
    return mul(out, env_points(d, [(0, 0), (0.04, 1), (1.05, 0.9), (1.38, 0)]))


def fx_paper(rng):
    """A sheet of paper rustled in two quick gestures."""
    d = 0.55
    times = ([rng.uniform(0.0, 0.22) for _ in range(38)]
             + [rng.uniform(0.27, 0.5) for _ in range(30)])
    crinkle = grains(d, rng, times, (0.0015, 0.006), (0.2, 1.0))
    crinkle = hp(bp(crinkle, 3400, 0.7), 1200)
    bed = hp(white(d, rng), 2000)
    gest = env_points(d, [(0, 0), (0.05, 1), (0.2, 0.6), (0.25, 0.1),
                          (0.3, 0.9), (0.45, 0.5), (0.53, 0)])
    add(crinkle, mul(bed, gest), 0.0, 0.18)
    return crinkle


def fx_cabi(rng):
    """A cabinet door: latch release, short hinge creak, the swing of air."""
    d = 0.7
    out = zeros(d)
    latch = modal(burst(0.004, rng, 0.0006),
                  [(450, 0.02, 0.6), (1100, 0.012, 1.0), (2300, 0.006, 0.5)],
                  0.1)
    add(out, latch, 0.0, 0.9)
    cd = 0.45
    cenv = env_points(cd, [(0, 0), (0.06, 0.9), (0.3, 0.8), (0.45, 0)])
    res = [(820, 0.01, 1.0), (1600, 0.007, 0.6), (2600, 0.005, 0.35)]
    add(out, creak(cd, rng, lambda t: 80 + 60 * t / cd, res, cenv), 0.06, 0.4)
    air = lp(white(0.55, rng), 500)
    add(out, mul(air, env_points(0.55, [(0, 0), (0.25, 1), (0.55, 0)])),
        0.1, 0.25)
    return out


def fx_keyboard(rng):
    """A few computer key taps."""
    d = 0.6
    out = zeros(d)
    for t, a in [(0.0, 1.0), (0.12, 0.8), (0.235, 0.9), (0.4, 0.7),
                 (0.5, 0.85)]:
        ex = burst(0.006, rng, 0.0012)
        tap = bp(ex, 2800, 1.2)
        add(tap, modal(ex, jitter([(1500, 0.012, 0.5), (3100, 0.006, 0.3),
                                   (240, 0.025, 0.2)], rng, 0.08), 0.08))
        add(out, tap, t, a)
        # the key springs back a moment later, quieter
        back = bp(burst(0.004, rng, 0.0008), 3600, 1.5)
        add(out, back, t + rng.uniform(0.035, 0.05), a * 0.3)
    return out


def fx_bite1(rng):
    """A crunchy bite into something crisp."""
    d = 0.45
    out = zeros(d)
    for start, length, count, a in [(0.0, 0.14, 120, 1.0),
                                    (0.2, 0.09, 45, 0.45)]:
        times = [start + length * rng.random() ** 1.8 for _ in range(count)]
        cr = grains(d, rng, times, (0.0004, 0.002))
        cr = mul(cr, env_exp(d, 0.002, length * 0.6, start))
        hi = bp(cr, 2600, 0.6)
        lo = bp(cr, 900, 0.8)
        add(out, [h + 0.6 * l for h, l in zip(hi, lo)], 0.0, a)
        jaw = tone(0.1, exp_sweep(120, 70, 0.1), env_exp(0.1, 0.003, 0.03))
        add(out, jaw, start, a * 0.35)
    return out


def fx_spray(rng):
    """An aerosol can: a short valve click and a psst of fine hiss."""
    d = 0.7
    nz = white(d, rng)
    hiss = hp(hp(nz, 2600), 2600)
    air = bp(nz, 6000, 0.7)
    body = [0.8 * a + 0.6 * b for a, b in zip(hiss, air)]
    env = env_points(d, [(0, 0), (0.02, 1.0), (0.5, 0.85), (0.64, 0),
                         (0.7, 0)])
    out = mul(mul(body, env), smooth_random(d, rng, 20.0, 0.12))
    valve = modal(burst(0.003, rng, 0.0005), [(1800, 0.006, 1.0)], 0.05)
    add(out, valve, 0.0, 0.6)
    return out


def fx_cloth(rng):
    """Cloth: a rustle and a flap."""
    d = 0.55
    nz = white(d, rng)
    sw = bp(nz, lambda t: 800 + 1200 * t / d, 0.6)
    sw = mul(sw, smooth_random(d, rng, 60.0, 0.5))
    env = env_points(d, [(0, 0), (0.1, 0.6), (0.2, 0.15), (0.3, 1.0),
                         (0.42, 0.3), (0.53, 0)])
    out = mul(sw, env)
    flap = lp(burst(0.15, rng, 0.03), 300)
    add(out, flap, 0.29, 1.4)
    return out


def fx_gulp(rng):
    """A gulp: a wet click, a rising 'glunk', a low throat thump."""
    d = 0.4
    out = zeros(d)
    add(out, bp(burst(0.02, rng, 0.004), 1500, 2.0), 0.02, 0.4)
    g = 0.16
    glunk = tone(g, exp_sweep(140, 520, 0.09),
                 env_points(g, [(0, 0), (0.015, 1.0), (0.06, 0.8), (0.16, 0)]))
    add(out, lp(glunk, 1500), 0.05)
    add(out, bp(burst(0.05, rng, 0.01), 400, 4.0), 0.05, 0.8)
    thump = tone(0.12, exp_sweep(110, 70, 0.12), env_exp(0.12, 0.005, 0.035))
    add(out, thump, 0.13, 0.5)
    return out


def fx_vac(rng):
    """A short vacuum cleaner whoosh with a motor whine."""
    d = 0.9

    def centre(t):
        if t < 0.45:
            return 350 * (2400 / 350) ** (t / 0.45)
        return 2400 * (900 / 2400) ** min((t - 0.45) / 0.4, 1.0)
    nz = white(d, rng)
    out = bp(nz, centre, 1.2)
    add(out, hp(nz, 3000), 0.0, 0.12)

    def motor_f(t):
        return 180 + 130 * min(t / 0.4, 1.0) - 60 * max(0.0, t - 0.55)
    motor = zeros(d)
    for k, a in [(1, 1.0), (2, 0.5), (3, 0.3), (4, 0.2)]:
        add(motor, tone(d, lambda t, k=k: k * motor_f(t)), 0.0, a)
    add(out, lp(motor, 1200), 0.0, 0.12)
    return mul(out, env_points(d, [(0, 0), (0.35, 1.0), (0.55, 0.8),
                                   (0.88, 0)]))


def fx_soft(rng):
    """A soft plush thump, like a cushion landing."""
    d = 0.35
    nz = burst(d, rng, 0.045, 0.006)
    out = scale(lp(lp(nz, 600), 600), 2.0)
    add(out, bp(nz, 320, 1.2), 0.0, 1.6)
    add(out, tone(d, exp_sweep(150, 90, 0.15), env_exp(d, 0.004, 0.05)), 0.0,
        0.5)
    add(out, bp(burst(0.1, rng, 0.02, 0.003), 1200, 0.8), 0.0, 0.12)
    return out


def fx_cutlery(rng):
    """Cutlery clinking: a fork and a spoon touching twice."""
    d = 0.6
    out = zeros(d)
    fork = [(1320, 0.08, 0.3), (2450, 0.18, 1.0), (4120, 0.11, 0.7),
            (6100, 0.07, 0.45), (7900, 0.05, 0.3)]
    spoon = [(3150, 0.15, 1.0), (5030, 0.09, 0.6), (7300, 0.05, 0.35)]
    for t, a in [(0.0, 1.0), (0.085, 0.75), (0.21, 0.35)]:
        ex = burst(0.003, rng, 0.0004)
        add(out, modal(ex, jitter(fork, rng, 0.01), d - t), t, a)
        add(out, modal(ex, jitter(spoon, rng, 0.01), d - t), t, a * 0.8)
    return lp(out, 9000)


def fx_can(rng):
    """A drink can: tab snap, fizzing hiss, the tab clanking back."""
    d = 0.65
    out = zeros(d)
    snap = modal(burst(0.004, rng, 0.0006),
                 [(900, 0.02, 0.6), (2600, 0.01, 1.0), (4300, 0.007, 0.6)],
                 0.08)
    add(out, snap, 0.0, 1.0)
    hd = 0.4
    hiss = bp(hp(white(hd, rng), 3000), 5000, 0.6)
    add(out, mul(hiss, env_exp(hd, 0.004, 0.1)), 0.01, 0.9)
    clank = modal(burst(0.004, rng, 0.0008),
                  [(620, 0.12, 1.0), (1480, 0.09, 0.7), (2750, 0.06, 0.5),
                   (4100, 0.04, 0.3)], d - 0.28)
    add(out, clank, 0.28, 0.6)
    return out


def fx_vending(rng):
    """A vending machine: motor whirr, mechanism clunk, a can drops in."""
    d = 1.3
    out = zeros(d)
    md = 0.36
    whirr = zeros(md)
    for k, a in [(1, 1.0), (2, 0.6), (3, 0.4), (5, 0.2)]:
        add(whirr, tone(md, 95.0 * k), 0.0, a)
    add(whirr, bp(white(md, rng), 400, 0.8), 0.0, 0.6)
    whirr = mul(lp(whirr, 900), env_points(md, [(0, 0), (0.08, 1), (0.3, 1),
                                                (0.36, 0)]))
    add(out, whirr, 0.0, 0.25)
    clunk = modal(lp(burst(0.02, rng, 0.004), 1500),
                  [(75, 0.1, 1.0), (130, 0.08, 0.8), (240, 0.05, 0.6),
                   (510, 0.03, 0.4), (900, 0.04, 0.25), (1700, 0.02, 0.15)],
                  0.4)
    add(out, clunk, 0.32, 1.2)
    tray = [(85, 0.08, 1.0), (310, 0.12, 0.8), (690, 0.1, 0.7),
            (1180, 0.07, 0.5), (1950, 0.05, 0.35), (2900, 0.03, 0.2)]
    for t, a in [(0.72, 1.0), (0.86, 0.35), (0.93, 0.12)]:
        ex = burst(0.01, rng, 0.0015)
        add(out, modal(ex, jitter(tray, rng, 0.02), d - t), t, a)
    return out


def fx_blow(rng):
    """Blowing out a candle: a breathy 'fff' with a soft puff."""
    d = 0.6
    nz = white(d, rng)
    breath = bp(nz, 1100, 0.5)
    add(breath, lp(nz, 600), 0.0, 0.8)
    env = env_points(d, [(0, 0), (0.04, 0.7), (0.1, 1.0), (0.3, 0.45),
                         (0.58, 0)])
    out = mul(mul(breath, env), smooth_random(d, rng, 25.0, 0.2))
    add(out, lp(burst(0.1, rng, 0.02, 0.004), 200), 0.0, 1.0)
    return out


def fx_match(rng):
    """A match: a scratchy strike, the flare, a short crackling burn."""
    d = 1.2
    out = zeros(d)
    times = [0.13 * rng.random() ** 0.7 for _ in range(150)]
    strike = grains(d, rng, times, (0.0004, 0.0015))
    strike = mul(strike, env_points(d, [(0, 0.3), (0.1, 1.0), (0.13, 0.6),
                                        (0.15, 0)]))
    strike = hp(bp(strike, 3000, 0.8), 900)
    add(out, strike, 0.0, 1.0)
    add(out, burst(0.05, rng, 0.01), 0.12, 0.45)
    fd = d - 0.12
    flare = lp(white(fd, rng), lambda t: 1500 * (600 / 1500) ** min(t / 0.5,
                                                                    1.0))
    flare = mul(flare, env_exp(fd, 0.03, 0.25))
    add(out, flare, 0.12, 1.2)
    crackle = grains(d, rng, [rng.uniform(0.3, 1.05) for _ in range(14)],
                     (0.0003, 0.001), (0.1, 0.35))
    add(out, bp(crackle, 2500, 0.8), 0.0, 1.0)
    return out


def fx_fridge(rng):
    """A fridge door: the seal pops, air flows, the compressor hums."""
    d = 1.5
    out = zeros(d)
    add(out, bp(burst(0.06, rng, 0.02, 0.002), 700, 3.0), 0.02, 0.35)
    pop = tone(0.1, exp_sweep(300, 90, 0.06), env_exp(0.1, 0.002, 0.03))
    add(out, pop, 0.03, 1.0)
    add(out, lp(burst(0.06, rng, 0.015), 600), 0.03, 0.6)
    air = lp(white(0.6, rng), 800)
    add(out, mul(air, env_points(0.6, [(0, 0), (0.12, 1), (0.6, 0)])), 0.05,
        0.35)
    hum = zeros(d)
    for k in range(1, 9):
        add(hum, tone(d, 100.0 * k, phase=k * 0.7), 0.0, 1.0 / k)
    add(hum, lp(white(d, rng), 300), 0.0, 0.3)
    hum = mul(lp(hum, 600), env_points(d, [(0, 0), (0.15, 0), (0.45, 1.0),
                                           (1.3, 1.0), (1.5, 0)]))
    add(out, hum, 0.0, 0.12)
    return out


def fx_elev(rng):
    """An elevator arriving: a soft motor slowing down, then a ding."""
    d = 2.3
    out = zeros(d)
    md = 1.3

    def mf(t):
        return 85 - 15 * max(0.0, (t - 0.7) / 0.6)
    motor = zeros(md)
    for k, a in [(1, 1.0), (2, 0.6), (3, 0.35), (4, 0.2)]:
        add(motor, tone(md, lambda t, k=k: k * mf(t)), 0.0, a)
    add(motor, bp(white(md, rng), 300, 0.7), 0.0, 0.5)
    motor = mul(lp(motor, 500), env_points(md, [(0, 0), (0.2, 1), (0.85, 1),
                                                (1.3, 0)]))
    add(out, motor, 0.0, 0.2)
    bell = [(1.0, 1.0, 0.6), (1.0016, 0.5, 0.6), (2.0, 0.35, 0.4),
            (2.76, 0.2, 0.35), (5.4, 0.08, 0.12)]
    add(out, partials_tone(d - 0.85, 880.0, bell, 0.003), 0.85, 0.9)
    return out


def fx_wheel(rng):
    """A crank turned a full run: a ratchet clicking over its teeth."""
    d = 1.0
    out = zeros(d)
    t, gap = 0.0, 0.085
    teeth = [(800, 0.01, 0.5), (1900, 0.006, 1.0), (3300, 0.004, 0.6)]
    while t < 0.92:
        a = rng.uniform(0.7, 1.0)
        ex = burst(0.004, rng, 0.0006)
        add(out, modal(ex, jitter(teeth, rng, 0.03), 0.06), t, a)
        add(out, modal(ex, [(420, 0.02, 1.0)], 0.08), t, a * 0.4)
        t += gap
        gap = max(0.066, gap * 0.93)
    fr = bp(white(d, rng), 500, 1.0)
    fr = mul(fr, env_points(d, [(0, 0), (0.05, 1), (0.9, 1), (1.0, 0)]))
    add(out, fr, 0.0, 0.05)
    return out


def fx_pop(rng):
    """A balloon pop: a sharp crack, a low boom, a rubbery flutter."""
    d = 0.3
    out = burst(d, rng, 0.012, 0.0005)
    add(out, lp(burst(0.1, rng, 0.012, 0.0005), 1500), 0.015, 0.3)
    add(out, tone(0.2, exp_sweep(110, 60, 0.1), env_exp(0.2, 0.002, 0.05)),
        0.0, 0.5)
    add(out, bp(burst(0.15, rng, 0.03, 0.001), 400, 1.5), 0.0, 0.6)
    return out


EFFECTS = [
    ("Locked", fx_locked), ("Click", fx_click), ("Item", fx_item),
    ("Unlock", fx_unlock), ("Door", fx_door), ("Slide", fx_slide),
    ("Water", fx_water), ("Paper", fx_paper), ("Cabi", fx_cabi),
    ("Keyboard", fx_keyboard), ("Bite1", fx_bite1), ("Spray", fx_spray),
    ("Cloth", fx_cloth), ("Gulp", fx_gulp), ("Vac", fx_vac),
    ("Soft", fx_soft), ("Cutlery", fx_cutlery), ("Can", fx_can),
    ("Vending", fx_vending), ("Blow", fx_blow), ("Match", fx_match),
    ("Fridge", fx_fridge), ("Elev", fx_elev), ("Wheel", fx_wheel),
    ("Pop", fx_pop),
]


# ---------------------------------------------------------------------------
# Music: 16 bars of 4/4 at 64 bpm in F major (exactly 60 s), a loop
# ---------------------------------------------------------------------------

BPM = 64
BEAT = 60.0 / BPM
BAR = 4 * BEAT
TAIL = 8.0  # seconds rendered past the loop end, wrapped onto the start


def hz(m):
    return 440.0 * 2.0 ** ((m - 69) / 12.0)


# (bass root, [(beat, upper voicing), ...]) per bar
CHORDS = [
    # first half
    (41, [(0, [53, 57, 60, 64])]),                        # Fmaj7
    (45, [(0, [52, 55, 60, 64])]),                        # Am7
    (46, [(0, [50, 53, 57, 60])]),                        # Bbmaj9
    (48, [(0, [53, 55, 60, 62]), (2, [52, 55, 60, 62])]),  # Csus4 - Cadd9
    (38, [(0, [53, 57, 60, 64])]),                        # Dm9
    (43, [(0, [53, 55, 58, 62])]),                        # Gm7
    (46, [(0, [50, 53, 57, 60])]),                        # Bbmaj9
    (48, [(0, [53, 55, 58, 62]), (2, [52, 55, 58, 62])]),  # C9sus4 - C9
    # second half
    (41, [(0, [55, 57, 60, 64])]),                        # Fmaj9
    (45, [(0, [52, 55, 60, 64])]),                        # Am7
    (46, [(0, [50, 53, 57, 60])]),                        # Bbmaj9
    (46, [(0, [49, 53, 55, 58])]),                        # Bbm6
    (45, [(0, [52, 55, 60, 64])]),                        # Am7
    (38, [(0, [53, 57, 60, 64])]),                        # Dm9
    (43, [(0, [53, 57, 58, 62])]),                        # Gm9
    (48, [(0, [53, 55, 58, 62]), (2, [52, 55, 58, 62])]),  # C9sus4 - C9
]

# melody per bar: (beat, midi note, length in beats)
MELODY = [
    [(0, 81, 1.5), (1.5, 79, 0.5), (2, 76, 1), (3, 72, 1)],
    [(0, 76, 1.5), (1.5, 72, 0.5), (2, 79, 2)],
    [(0, 77, 1), (1, 81, 1), (2, 84, 1.5), (3.5, 82, 0.5)],
    [(0, 77, 1.5), (1.5, 79, 0.5), (2, 76, 2)],
    [(0, 77, 1.5), (1.5, 76, 0.5), (2, 74, 1), (3, 69, 1)],
    [(0, 70, 1), (1, 74, 1), (2, 77, 2)],
    [(0, 81, 1.5), (1.5, 77, 0.5), (2, 74, 1), (3, 72, 1)],
    [(0, 77, 1.5), (1.5, 79, 0.5), (2, 82, 1.5), (3.5, 79, 0.5)],
    [(0, 84, 1), (1, 81, 0.5), (1.5, 79, 0.5), (2, 76, 1), (3, 77, 0.5),
     (3.5, 79, 0.5)],
    [(0, 81, 1.5), (1.5, 79, 0.5), (2, 76, 2)],
    [(0, 74, 1), (1, 77, 1), (2, 81, 1), (3, 84, 1)],
    [(0, 82, 2), (2, 77, 1), (3, 73, 1)],
    [(0, 72, 1.5), (1.5, 76, 0.5), (2, 79, 2)],
    [(0, 77, 1), (1, 76, 1), (2, 74, 1), (3, 72, 0.5), (3.5, 74, 0.5)],
    [(0, 70, 1.5), (1.5, 74, 0.5), (2, 81, 2)],
    [(0, 77, 1), (1, 79, 1), (2, 82, 1), (3, 76, 0.5), (3.5, 79, 0.5)],
]


def epiano_note(f, held, vel):
    """Soft electric piano: FM with a decaying index and a faint tine."""
    release = 0.35
    dur = held + release
    n = n_of(dur)
    nh = n_of(held)
    tau = 1.6 * (260.0 / f) ** 0.35
    wc = TWO_PI * f / SR
    wt = TWO_PI * f * 7.0 / SR
    out = [0.0] * n
    na = n_of(0.004)
    for i in range(n):
        t = i / SR
        index = vel * (1.6 * math.exp(-t / 0.2) + 0.3)
        a = math.exp(-t / tau)
        if i < na:
            a *= 0.5 - 0.5 * math.cos(math.pi * i / na)
        if i > nh:
            a *= math.exp(-(i - nh) / (0.09 * SR))
        s = math.sin(wc * i + index * math.sin(wc * i))
        if wt < math.pi * 0.9:
            s += 0.08 * vel * math.sin(wt * i) * math.exp(-t / 0.03)
        out[i] = a * s
    return out


MBOX = [(1.0, 1.0, 1.3), (2.0, 0.22, 0.6), (4.07, 0.1, 0.22),
        (6.3, 0.035, 0.08)]


def music_box_note(f, held):
    dur = min(2.6, held + 1.6)
    return partials_tone(dur, f, MBOX, 0.002)


def bass_note(f, held, vel):
    release = 0.12
    dur = held + release
    n = n_of(dur)
    nh = n_of(held)
    w = TWO_PI * f / SR
    na = n_of(0.02)
    out = [0.0] * n
    for i in range(n):
        a = vel * math.exp(-i / (1.6 * SR))
        if i < na:
            a *= 0.5 - 0.5 * math.cos(math.pi * i / na)
        if i > nh:
            a *= math.exp(-(i - nh) / (0.04 * SR))
        p = w * i
        out[i] = a * (math.sin(p) + 0.28 * math.sin(2 * p)
                      + 0.1 * math.sin(3 * p))
    return out


def pad_note(f, dur):
    """A very soft, slowly breathing pad note (detuned pair + octave)."""
    attack, release = 0.9, 1.1
    total = dur + release
    n = n_of(total)
    w1, w2, w3 = (TWO_PI * f * 0.9985 / SR, TWO_PI * f * 1.0015 / SR,
                  TWO_PI * f * 2.0 / SR)
    na, nd = n_of(attack), n_of(dur)
    out = [0.0] * n
    for i in range(n):
        if i < na:
            a = 0.5 - 0.5 * math.cos(math.pi * i / na)
        elif i < nd:
            a = 1.0
        else:
            a = 0.5 + 0.5 * math.cos(math.pi * (i - nd) / (n - nd))
        out[i] = a * (math.sin(w1 * i) + math.sin(w2 * i)
                      + 0.25 * math.sin(w3 * i))
    return out


def place(buf, start, x, gain):
    o = n_of(start)
    for i, v in enumerate(x):
        buf[o + i] += gain * v


def reverb(x, wet=0.22):
    """Small Schroeder reverb: four damped combs and two allpasses."""
    combs = [(558, 0.80), (594, 0.79), (638, 0.78), (678, 0.77)]
    damp = 0.35
    n = len(x)
    acc = [0.0] * n
    for delay, fb in combs:
        line = [0.0] * delay
        k = 0
        store = 0.0
        for i in range(n):
            y = line[k]
            store = y * (1.0 - damp) + store * damp
            line[k] = x[i] + store * fb
            k += 1
            if k == delay:
                k = 0
            acc[i] += y
    for delay, g in [(278, 0.5), (220, 0.5)]:
        line = [0.0] * delay
        k = 0
        for i in range(n):
            b = line[k]
            v = acc[i]
            y = -v + b
            line[k] = v + b * g
            acc[i] = y
            k += 1
            if k == delay:
                k = 0
    return [d + wet * 0.25 * w for d, w in zip(x, acc)]


def make_music():
    rng = random.Random(6464)
    bars = len(CHORDS)
    length = n_of(bars * BAR)
    total = length + n_of(TAIL)
    ep = [0.0] * total
    mel = [0.0] * total
    bass = [0.0] * total
    pad = [0.0] * total

    def human(t):
        # a few ms of looseness; the very first note stays at the loop start
        return max(0.0, t + rng.uniform(-0.008, 0.008))

    for b, (root, changes) in enumerate(CHORDS):
        t0 = b * BAR
        second_half = b >= 8
        # chord strikes: (beat, held beats, velocity, which chord)
        if len(changes) == 1:
            strikes = [(0, 1.5, 0.8, 0), (1.5, 1.5, 0.42, 0), (3, 1.0, 0.55, 0)]
            if second_half:
                strikes = [(0, 1.5, 0.8, 0), (1.5, 1.0, 0.42, 0),
                           (2.5, 0.5, 0.35, 0), (3, 1.0, 0.55, 0)]
        else:
            strikes = [(0, 1.5, 0.8, 0), (1.5, 0.5, 0.4, 0), (2, 1.0, 0.7, 1),
                       (3, 1.0, 0.5, 1)]
        for beat, held, vel, which in strikes:
            notes = changes[which][1]
            for j, m in enumerate(notes):
                roll = 0.012 * j if beat == 0 else 0.006 * j
                v = vel * rng.uniform(0.9, 1.05)
                place(ep, human(t0 + beat * BEAT) + roll,
                      epiano_note(hz(m), held * BEAT, v), 0.16 * v)
        # pad: the whole bar's first voicing, very soft
        for m in changes[0][1]:
            place(pad, t0, pad_note(hz(m), BAR), 0.018)
        # bass: root, then fifth, with a passing note in the second half
        fifth = root + 7
        nxt = CHORDS[(b + 1) % bars][0]
        line = [(0, root, 2.5, 0.9), (2.5, fifth, 1.5, 0.6)]
        if second_half and b % 2 == 1:
            step = nxt + (2 if nxt < root else -1)
            line = [(0, root, 2.0, 0.9), (2, fifth, 1.5, 0.6),
                    (3.5, step, 0.5, 0.5)]
        for beat, m, held, vel in line:
            place(bass, human(t0 + beat * BEAT),
                  bass_note(hz(m), held * BEAT, vel), 0.27)
        # melody: music box; doubled softly an octave up in the second half
        for beat, m, held in MELODY[b]:
            t = human(t0 + beat * BEAT)
            v = rng.uniform(0.85, 1.0)
            place(mel, t, music_box_note(hz(m), held * BEAT), 0.2 * v)
            if second_half:
                place(mel, t + 0.01, music_box_note(hz(m + 12), held * BEAT),
                      0.06 * v)

    # gentle tremolo on the piano, with a whole number of cycles in the loop
    trem_cycles = round(3.2 * bars * BAR)
    for i in range(total):
        ph = TWO_PI * trem_cycles * (i % length) / length
        ep[i] *= 1.0 + 0.12 * math.sin(ph)
    dry = [a + b + c + d for a, b, c, d in zip(ep, mel, bass, pad)]
    # wrap the ringing tails of the last bar onto the start
    loop = dry[:length]
    for i in range(length, total):
        loop[i - length] += dry[i]
    # run the room over the end of the loop first, so its tail is already
    # present at the start: the loop point is seamless
    # (the filters too, so their state at the start matches the end)
    pre = n_of(TAIL)
    wet = reverb(loop[-pre:] + loop)
    wet = highpass1(lowpass1(wet, 7000), 25)[pre:]
    # loudness: RMS target; the few piano-attack peaks above the knee are
    # rounded off smoothly so nothing goes above the ceiling
    rms = math.sqrt(sum(v * v for v in wet) / len(wet))
    wet = scale(wet, undb(MUSIC_RMS_DB) / rms)
    knee, ceil = undb(MUSIC_KNEE_DB), undb(MUSIC_PEAK_DB)
    span = ceil - knee
    for i, v in enumerate(wet):
        a = abs(v)
        if a > knee:
            a = knee + span * math.tanh((a - knee) / span)
            wet[i] = a if v > 0 else -a
    return wet


# ---------------------------------------------------------------------------
# Report
# ---------------------------------------------------------------------------

def read_wav(path):
    with wave.open(path, "rb") as w:
        assert w.getnchannels() == 1 and w.getsampwidth() == 2
        assert w.getframerate() == SR
        raw = w.readframes(w.getnframes())
    n = len(raw) // 2
    return [v / 32768.0 for v in struct.unpack("<%dh" % n, raw)]


def describe(name, path, envelope=False, loop=False):
    x = read_wav(path)
    dur = len(x) / SR
    peak = max(abs(v) for v in x)
    clipped = sum(1 for v in x if abs(v) >= 32767 / 32768.0)
    rms = math.sqrt(sum(v * v for v in x) / len(x))
    loud = max(window_rms(x))
    line = ("%-9s %6.3f s  peak %6.2f dBFS  rms %6.1f dB  loudest50ms %6.1f"
            " dB  ends %+.4f %+.4f  clipped %d"
            % (name, dur, db(peak), db(rms), db(loud), x[0], x[-1], clipped))
    if loop:
        steps = [abs(x[i + 1] - x[i]) for i in range(len(x) - 1)]
        line += "\n          loop seam step %.4f (median step %.4f, max %.4f)" % (
            abs(x[0] - x[-1]), sorted(steps)[len(steps) // 2], max(steps))
    print(line)
    if envelope:
        env = window_rms(x, 0.05)
        if loop:
            env = window_rms(x, 1.0)
            print("          RMS dB per 1 s:")
        else:
            print("          RMS dB per 50 ms:")
        print("          " + " ".join("%.0f" % db(v) for v in env))


def main(argv):
    check = "--check" in argv
    music = "--no-music" not in argv
    names = [a for a in argv if not a.startswith("--")]
    os.makedirs(OUT_DIR, exist_ok=True)
    for index, (name, fn) in enumerate(EFFECTS):
        if names and name not in names:
            continue
        rng = random.Random(7100 + index)
        x = finish_effect(fn(rng))
        path = os.path.join(OUT_DIR, name + ".wav")
        write_wav(path, x)
        describe(name, path, check)
    if music and not names:
        with tempfile.TemporaryDirectory() as tmp:
            wav = os.path.join(tmp, "music.wav")
            write_wav(wav, make_music())
            describe("music", wav, check, loop=True)
            write_ogg(wav, os.path.join(OUT_DIR, "music.ogg"))


if __name__ == "__main__":
    main(sys.argv[1:])
