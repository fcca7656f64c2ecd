"""The dial pictures of the twelve dial locks (assets/art/dials/).

The game's SVG loader draws no <text>, so digits and letters are drawn as strokes from a
small built-in stroke font on a 10 x 14 grid (y down). Each lock has its own picture set;
which set a lock uses is the table LOCKS below (the order is the order of the lock's values,
value 0 first).
"""
import math

from art.palette import OL, TONES, DIAL_COLOURS
from art.places import write_text
from art.svg import Svg

# Strokes per glyph: each stroke is a list of (x, y) points on the 10 x 14 grid.
GLYPHS = {
    "0": [[(2, 1), (8, 1), (8, 13), (2, 13), (2, 1)], [(8, 1), (2, 13)]],
    "1": [[(3, 3), (5, 1), (5, 13)], [(3, 13), (7, 13)]],
    "2": [[(2, 3), (3, 1), (7, 1), (8, 3), (8, 5), (2, 13), (8, 13)]],
    "3": [[(2, 1), (8, 1), (5, 6), (8, 8), (8, 11), (6, 13), (3, 13), (2, 12)]],
    "4": [[(7, 13), (7, 1), (1, 9), (9, 9)]],
    "5": [[(8, 1), (2, 1), (2, 6), (6, 6), (8, 8), (8, 11), (6, 13), (2, 13)]],
    "6": [[(7, 1), (4, 1), (2, 4), (2, 11), (4, 13), (6, 13), (8, 11), (8, 8), (6, 7), (2, 7)]],
    "7": [[(2, 1), (8, 1), (4, 13)]],
    "8": [[(5, 7), (3, 6), (2, 4), (3, 1), (7, 1), (8, 4), (7, 6), (5, 7), (8, 9), (8, 12), (6, 13), (4, 13), (2, 12), (2, 9), (5, 7)]],
    "9": [[(8, 7), (4, 7), (2, 5), (2, 3), (4, 1), (6, 1), (8, 3), (8, 10), (6, 13), (3, 13)]],
    "A": [[(1, 13), (5, 1), (9, 13)], [(3, 8), (7, 8)]],
    "B": [[(2, 13), (2, 1), (7, 1), (8, 3), (8, 5), (6, 7), (2, 7)], [(6, 7), (8, 9), (8, 11), (7, 13), (2, 13)]],
    "C": [[(8, 2), (6, 1), (4, 1), (2, 3), (2, 11), (4, 13), (6, 13), (8, 12)]],
    "D": [[(2, 1), (2, 13), (6, 13), (8, 10), (8, 4), (6, 1), (2, 1)]],
    "E": [[(8, 1), (2, 1), (2, 13), (8, 13)], [(2, 7), (7, 7)]],
    "F": [[(8, 1), (2, 1), (2, 13)], [(2, 7), (7, 7)]],
    "G": [[(8, 2), (6, 1), (4, 1), (2, 3), (2, 11), (4, 13), (7, 13), (8, 11), (8, 8), (5, 8)]],
    "H": [[(2, 1), (2, 13)], [(8, 1), (8, 13)], [(2, 7), (8, 7)]],
    "I": [[(3, 1), (7, 1)], [(5, 1), (5, 13)], [(3, 13), (7, 13)]],
    "J": [[(8, 1), (8, 11), (6, 13), (4, 13), (2, 11)]],
    "K": [[(2, 1), (2, 13)], [(8, 1), (2, 8)], [(4, 6), (8, 13)]],
    "L": [[(2, 1), (2, 13), (8, 13)]],
    "M": [[(1, 13), (1, 1), (5, 8), (9, 1), (9, 13)]],
    "N": [[(2, 13), (2, 1), (8, 13), (8, 1)]],
    "O": [[(4, 1), (6, 1), (8, 3), (8, 11), (6, 13), (4, 13), (2, 11), (2, 3), (4, 1)]],
    "P": [[(2, 13), (2, 1), (7, 1), (8, 3), (8, 5), (7, 7), (2, 7)]],
    "Q": [[(4, 1), (6, 1), (8, 3), (8, 11), (6, 13), (4, 13), (2, 11), (2, 3), (4, 1)], [(6, 10), (9, 14)]],
    "R": [[(2, 13), (2, 1), (7, 1), (8, 3), (8, 5), (7, 7), (2, 7)], [(5, 7), (8, 13)]],
    "S": [[(8, 2), (6, 1), (4, 1), (2, 3), (2, 5), (8, 9), (8, 11), (6, 13), (4, 13), (2, 12)]],
    "T": [[(1, 1), (9, 1)], [(5, 1), (5, 13)]],
    "U": [[(2, 1), (2, 11), (4, 13), (6, 13), (8, 11), (8, 1)]],
    "V": [[(1, 1), (5, 13), (9, 1)]],
    "W": [[(1, 1), (3, 13), (5, 6), (7, 13), (9, 1)]],
    "X": [[(2, 1), (8, 13)], [(8, 1), (2, 13)]],
    "Y": [[(1, 1), (5, 7), (9, 1)], [(5, 7), (5, 13)]],
    "Z": [[(2, 1), (8, 1), (2, 13), (8, 13)]],
}

INK = TONES["black"]    # the glyphs and the clock hands

SIZE = 96  # canvas units of a dial tile as the lock panels show it; drawn on a 120 grid


def tile(inner):
    """A cream tile with a dark rim and a highlight; inner is its picture's element lines."""
    s = Svg(SIZE, SIZE, declaration=False)
    for line in (f'<g transform="scale({SIZE / 120:.6f})">',
                 f'  <rect x="3" y="3" width="114" height="114" rx="22" fill="{OL}"/>',
                 '  <rect x="9" y="8" width="102" height="102" rx="16" fill="#fff4e2"/>',
                 '  <rect x="9" y="72" width="102" height="38" rx="16" fill="#f3e1c4"/>',
                 '  <path d="M16,34 C16,20 22,14 36,14" fill="none" stroke="#ffffff" stroke-width="5" '
                 'stroke-linecap="round" opacity="0.9"/>'):
        s.raw(line)
    for line in inner.splitlines():
        s.raw(line)
    s.raw("</g>")
    return s.text()


def glyph(ch, colour=INK):
    scale, ox, oy = 5.6, 32, 19
    paths = []
    for stroke in GLYPHS[ch]:
        d = "M " + " L ".join(f"{ox + x * scale:.1f} {oy + y * scale:.1f}" for x, y in stroke)
        paths.append(f'  <path d="{d}" fill="none" stroke="{colour}" stroke-width="9" '
                     f'stroke-linecap="round" stroke-linejoin="round"/>\n')
    return "".join(paths)


def swatch(name):
    return (f'  <circle cx="60" cy="58" r="34" fill="{DIAL_COLOURS[name]}" stroke="{OL}" stroke-width="4"/>\n'
            f'  <circle cx="49" cy="46" r="9" fill="#ffffff" opacity="0.45"/>\n')


# The chair lock's colours each carry the emblem its bottle cap shows (a heart on red, a drop
# on blue, a leaf on green, a star on yellow), so the caps are read by shape as well as colour.
CAP_EMBLEMS = {
    "red": "M 60 76 C 36 62 38 40 50 40 C 55 40 58 43 60 47 C 62 43 65 40 70 40 C 82 40 84 62 60 76 Z",
    "blue": "M 60 36 C 66 46 74 54 74 62 A 14 14 0 0 1 46 62 C 46 54 54 46 60 36 Z",
    "green": "M 42 76 C 42 52 58 40 78 40 C 78 62 64 76 42 76 Z",
    "yellow": "M 60 38 L 65.5 51.5 L 80 52.5 L 69 62 L 72.5 76 L 60 68.5 L 47.5 76 L 51 62 L 40 52.5 L 54.5 51.5 Z",
}


def cap(name):
    return swatch(name) + f'  <path d="{CAP_EMBLEMS[name]}" fill="#fffaf2" stroke="{OL}" stroke-width="2.5" stroke-linejoin="round"/>\n'


def shape(name):
    c = OL
    if name == "circle":
        return f'  <circle cx="60" cy="58" r="30" fill="{DIAL_COLOURS["orange"]}" stroke="{c}" stroke-width="4"/>\n'
    if name == "square":
        return f'  <rect x="32" y="30" width="56" height="56" rx="6" fill="{DIAL_COLOURS["blue"]}" stroke="{c}" stroke-width="4"/>\n'
    if name == "triangle":
        return f'  <path d="M 60 26 L 94 88 L 26 88 Z" fill="{DIAL_COLOURS["green"]}" stroke="{c}" stroke-width="4" stroke-linejoin="round"/>\n'
    if name == "heart":
        return (f'  <path d="M 60 92 C 20 66 24 30 46 30 C 54 30 58 36 60 42 C 62 36 66 30 74 30 '
                f'C 96 30 100 66 60 92 Z" fill="{DIAL_COLOURS["pink"]}" stroke="{c}" stroke-width="4"/>\n')
    if name == "star":
        pts = []
        for i in range(10):
            r = 34 if i % 2 == 0 else 15
            a = -math.pi / 2 + i * math.pi / 5
            pts.append(f"{60 + r * math.cos(a):.1f} {60 + r * math.sin(a):.1f}")
        return f'  <path d="M {" L ".join(pts)} Z" fill="{DIAL_COLOURS["yellow"]}" stroke="{c}" stroke-width="4" stroke-linejoin="round"/>\n'
    raise ValueError(name)


def clock(hour):
    # A clock face showing hour o'clock: the twelve values of the green cabinet lock.
    a = math.radians(hour * 30 - 90)
    hx, hy = 60 + 20 * math.cos(a), 58 + 20 * math.sin(a)
    ticks = "".join(
        f'  <circle cx="{60 + 30 * math.cos(math.radians(i * 30)):.1f}" cy="{58 + 30 * math.sin(math.radians(i * 30)):.1f}" r="3" fill="{INK}"/>\n'
        for i in range(12))
    return (f'  <circle cx="60" cy="58" r="38" fill="#fffaf0" stroke="{OL}" stroke-width="4"/>\n{ticks}'
            f'  <path d="M 60 58 L {hx:.1f} {hy:.1f}" stroke="{INK}" stroke-width="7" stroke-linecap="round"/>\n'
            f'  <path d="M 60 58 L 60 30" stroke="#b0463c" stroke-width="4" stroke-linecap="round"/>\n'
            f'  <circle cx="60" cy="58" r="5" fill="{INK}"/>\n')


DIGITS = [str(i) for i in range(10)]
LETTERS = [chr(ord("A") + i) for i in range(26)]

# Lock: its picture set, value 0 first.
LOCKS = {
    "CA": [("swatch", "red"), ("swatch", "blue")],
    "BA": [("glyph", d) for d in DIGITS],
    "FR": [("glyph", d) for d in DIGITS[1:]],
    "LI": [("shape", s) for s in ("circle", "triangle", "square")],
    "PA": [("glyph", l) for l in LETTERS],
    "DR": [("glyph", l) for l in LETTERS],
    "G": [("clock", h) for h in range(1, 13)],
    "GGB": [("swatch", "white"), ("swatch", "black")],
    "CR": [("cap", c) for c in ("red", "blue", "green", "yellow")],
    "SP": [("shape", s) for s in ("heart", "star", "circle", "triangle")],
    "CK": [("glyph", d) for d in DIGITS[1:]],
    "GF": [("shape", s) for s in ("heart", "star", "square", "circle")],
}


def draw(kind, value):
    return {"glyph": glyph, "swatch": swatch, "cap": cap, "shape": shape, "clock": clock}[kind](value)


def build():
    for lock, pictures in LOCKS.items():
        for i, (kind, value) in enumerate(pictures):
            write_text(f"dials/{lock}/{i}.svg", tile(draw(kind, value)))
