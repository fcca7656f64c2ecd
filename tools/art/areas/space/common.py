"""What the space views and the finale share: the night's stars, the moon's stone, the happy
pieces with their dots (the happy lock's places and the brick wall's clue draw them alike),
the tassels with their beads, and a daisy."""
from art.kit import *  # noqa: F401,F403
from art.screens.items import ITEMS

SP = ACCENTS["space"]
O = 3.4
# The happy lock's four places, each with its piece and its count of dots: the dots are what
# the brick wall's bricks show beside their faces, so no piece is told by colour alone.
PIECES = {"H1": ("Hred", 1), "H2": ("Hblu", 2), "H3": ("Hpink", 3), "H4": ("Hcon", 4)}
# The tassels: colour and the bead each carries on its cord, the postcard draws the same.
TASSELS = {"tasselOR": ("OR", "round"), "tasselYEL": ("YEL", "star"), "tasselPUR": ("PUR", "diamond")}


def rng(seed):
    """A small fixed sequence of numbers in [0, 1), so every redraw scatters the same stars."""
    state = [seed * 2654435761 % 4294967296 or 1]

    def nxt():
        state[0] = (1103515245 * state[0] + 12345) % 2147483648
        return state[0] / 2147483648
    return nxt


def stars(s, box, n, seed, big=0.12, colours=(STAR, "#ffffff", SP["nebula_lt"])):
    x0, y0, w, h = box
    r = rng(seed)
    for i in range(n):
        x, y, size = x0 + r() * w, y0 + r() * h, r()
        c = colours[i % len(colours)]
        if size < big:
            s.fill(star(x, y, 9 + size * 40, 2.4, 4), c, op=0.95)
        else:
            s.fill(el(x, y, 1.2 + size * 2.2), c, op=0.5 + size * 0.5)


def space_sky(s, box, seed, n=70):
    x0, y0, w, h = box
    s.fill(rr(x0, y0, w, h, 0), s.lin([(0, SP["deep_dk"], 1), (0.55, SP["deep"], 1), (1, SP["night"], 1)], 0, y0, 0, y0 + h))
    stars(s, box, n, seed)


def moon_disc(s, cx, cy, r, o=O, face=False):
    """The pale moon with its craters, lit from the top left; face: the moon view's smile."""
    s.shape(el(cx, cy, r), s.two(SP["moon"], SP["moon_dk"], cx - r, cy - r, cx + r, cy + r, 0.66), sw=o)
    for dx, dy, rr_ in ((-0.35, -0.3, 0.2), (0.3, 0.25, 0.26), (-0.2, 0.42, 0.13), (0.42, -0.3, 0.12), (0.02, 0.05, 0.09)):
        s.shape(el(cx + dx * r, cy + dy * r, rr_ * r, rr_ * r * 0.85), SP["crater"], stroke=SP["moon_dk"], sw=o * 0.6)
    s.curve(f"M{fm(cx - r * 0.75)},{fm(cy - r * 0.25)} A{fm(r * 0.8)},{fm(r * 0.8)} 0 0 1 {fm(cx - r * 0.2)},{fm(cy - r * 0.78)}",
            c="#ffffff", sw=max(2, r * 0.06), op=0.7)
    if face:
        for ex in (-0.28, 0.18):
            s.fill(el(cx + ex * r, cy - 0.02 * r, r * 0.06, r * 0.09), INK)
        s.curve(f"M{fm(cx - r * 0.22)},{fm(cy + r * 0.22)} C{fm(cx - r * 0.1)},{fm(cy + r * 0.34)} {fm(cx + r * 0.08)},{fm(cy + r * 0.34)} "
                f"{fm(cx + r * 0.16)},{fm(cy + r * 0.22)}", c=INK, sw=max(2, r * 0.05))


def piece(s, name, cx, cy, r):
    """Happy piece NAME (the item's own drawing) as a disc of radius r centred on (cx, cy)."""
    k = r / 38.0
    ow, big = s.ow, getattr(s, "big", False)
    s.ow, s.big = O / k, True
    s.g(f"translate({fm(cx - 50 * k)},{fm(cy - 52 * k)}) scale({fm(k)})")
    ITEMS[name](s)
    s.end()
    s.ow, s.big = ow, big


def dots(s, n, cx, cy, r, c=INK, gap=2.6, ring=None):
    """n dots in a row centred on (cx, cy), each of radius r, on a light ring if given."""
    step = r * gap
    x = cx - step * (n - 1) / 2
    for i in range(n):
        if ring:
            s.shape(el(x + i * step, cy, r * 1.45), ring, sw=r * 0.35)
        s.fill(el(x + i * step, cy, r), c)


def bead(s, kind, cx, cy, r, c, dark, o=O):
    """A tassel's bead: round, star or diamond."""
    if kind == "round":
        d = el(cx, cy, r)
    elif kind == "star":
        d = star(cx, cy, r * 1.25, r * 0.55)
    else:
        d = poly((cx, cy - r * 1.3), (cx + r, cy), (cx, cy + r * 1.3), (cx - r, cy))
    s.shape(d, s.two(c, dark, cx - r, cy - r, cx + r, cy + r, 0.6), sw=o)
    s.fill(el(cx - r * 0.35, cy - r * 0.4, r * 0.22), "#ffffff", op=0.7)


def tassel(s, key, x, top, length, o=O):
    """A tassel hanging from (x, top): its cord, the bead, the cap and the fringe."""
    colour, kind = TASSELS[key]
    c, dark = SP["tassel"][colour]
    bead_y = top + length * 0.3
    s.tube(f"M{fm(x)},{fm(top)} L{fm(x)},{fm(bead_y)}", o * 1.2, SP["cord"], sw=o * 0.6)
    bead(s, kind, x, bead_y, length * 0.1, c, dark, o)
    cap_y = top + length * 0.44
    s.shape(rr(x - length * 0.09, cap_y, length * 0.18, length * 0.11, length * 0.04), s.two(SP["cord"], SP["cord_dk"], x - 20, 0, x + 20, 0, 0.55), sw=o)
    fy, fw = cap_y + length * 0.1, length * 0.16
    d = f"M{fm(x - fw * 0.55)},{fm(fy)} L{fm(x + fw * 0.55)},{fm(fy)} L{fm(x + fw)},{fm(top + length)} L{fm(x - fw)},{fm(top + length)} Z"
    s.shape(d, s.two(c, dark, x - fw, 0, x + fw, 0, 0.55), sw=o)
    for i in range(1, 6):
        fx = x - fw * 0.55 + i * fw * 1.1 / 6
        s.line([(fx, fy + 6), (x + (fx - x) * 1.7, top + length - 4)], c=dark, sw=o * 0.6)


def daisy(s, x, y, r, centre=None):
    for a in range(0, 360, 30):
        ca, sa = math.cos(math.radians(a)), math.sin(math.radians(a))
        s.shape(el(x + r * 0.62 * ca, y + r * 0.62 * sa, r * 0.42, r * 0.42), WHITE, stroke=OL, sw=max(1.2, r * 0.08))
    s.shape(el(x, y, r * 0.36), centre or TONES["gold"], sw=max(1.2, r * 0.08))
    s.fill(el(x - r * 0.1, y - r * 0.12, r * 0.12), "#fff3c8", op=0.8)


def inside(name, parent):
    """Drawing NAME, placed where it was drawn, for an object whose parent sits at PARENT
    (scene units): its position is the parent's local one."""
    e = drawn(name)
    e["pos"] = (e["pos"][0] - parent[0], e["pos"][1] - parent[1])
    return e
