"""The twelve dial locks' zoom panels: each lock is a big padlock whose body holds its dials
in recessed wells (the dial pictures themselves come from dials.py), and the pantry
lock's arrow buttons. Drawn by panels.py.

LOCKS gives each panel its dial layout in the panel's units (y up, as in the scene) and its
colours. plate_layout() tells where the plate picture goes and where the close button sits.
"""
from art.kit import *  # noqa: F401,F403

DIAL = 96           # a dial picture (dials.py draws them at this size)
STEP = 102          # dial spacing, in a row and between rows
TROUGH = 10         # the dark window around the dials reaches this far past them
MARGIN = 26         # body edge to the window
SHACKLE = 132       # how far the shackle rises above the body
PAD = 12            # room for the drop shadow
ARROW = 100         # the pantry lock's arrow buttons sit this far above and below its dials


def row(n, y=0):
    return [((i - (n - 1) / 2) * STEP, y) for i in range(n)]


LOCKS = {
    # panel: (lock code, dial centres, body colour, shackle colour, decoration)
    "cabilockBig": ("CA", row(4, STEP / 2) + row(4, -STEP / 2), TONES["gold"], TONES["steel"], "rivets"),
    "fridgelockBig": ("FR", row(6), TONES["mint"], TONES["steel"], "rivets"),
    "panlockBig": ("PA", row(6), TONES["wood"], TONES["steel"], "arrows"),
    "lidlockBig": ("LI", row(3, STEP) + row(3, 0) + row(3, -STEP), TONES["sky"], TONES["steel"], "rivets"),
    "bathlockBig": ("BA", row(4), TONES["blue"], TONES["steel"], "bubbles"),
    "drawerlockBig": ("DR", row(5), TONES["pink"], TONES["steel"], "hearts"),
    "greenlock1Big": ("G", row(3), TONES["green"], TONES["steel"], "leaves"),
    "greenlock2Big": ("GGB", row(4, STEP / 2) + row(4, -STEP / 2), TONES["sage"], TONES["steel"], "leaves"),
    "chairlockBig": ("CR", row(5), TONES["orange"], TONES["steel"], "rivets"),
    "spicelockBig": ("SP", row(6), TONES["maple"], TONES["steel"], "rivets"),
    "fridgelockBig2": ("CK", row(6), TONES["lilac"], TONES["steel"], "stars"),
    "giftlockBig": ("GF", row(5), TONES["pink_lt"], TONES["gold"], "ribbon"),
}

ARROW_H = 88        # the pantry lock's arrow buttons are 96 x 88


def trough_box(panel):
    code, dials, *_ = LOCKS[panel]
    xs = [x for x, _ in dials]
    ys = [y for _, y in dials]
    half = DIAL / 2 + TROUGH
    return min(xs) - half, max(xs) + half, max(ys) + half, min(ys) - half


def body_box(panel):
    code = LOCKS[panel][0]
    left, right, top, bottom = trough_box(panel)
    if code == "PA":
        top = ARROW + ARROW_H / 2
        bottom = -ARROW - ARROW_H / 2
    return left - MARGIN, right + MARGIN, top + MARGIN, bottom - MARGIN


def plate_layout(panel):
    """(size, pos) of the plate picture in the panel, and the close button's position."""
    left, right, top, bottom = body_box(panel)
    w = right - left + 2 * PAD
    h = top - bottom + SHACKLE + 2 * PAD
    cx = (left + right) / 2
    cy = (top + SHACKLE + bottom) / 2
    close = (right - 36, top + 10)
    return (round(w), round(h)), (round(cx), round(cy)), (round(close[0]), round(close[1]))


def decorate(s, kind, x0, y0, x1, y1, base):
    dark = dk(base, 0.3)
    if kind in ("rivets", "arrows"):
        for x, y in ((x0 + 18, y0 + 18), (x1 - 18, y0 + 18), (x0 + 18, y1 - 18), (x1 - 18, y1 - 18)):
            s.dot(x + 1, y + 1.5, 6, INK, op=0.3)
            s.dot(x, y, 6, lt(base, 0.35))
            s.path(ellipse(x, y, 6), stroke=OL, sw=2.5)
            s.dot(x - 1.5, y - 1.5, 2, "#ffffff", op=0.7)
    elif kind == "bubbles":
        for x, y, r in ((x0 + 20, y0 + 22, 8), (x0 + 34, y0 + 12, 4), (x1 - 22, y1 - 20, 9), (x1 - 40, y1 - 12, 5),
                        (x1 - 20, y0 + 18, 6), (x0 + 22, y1 - 18, 6)):
            s.path(ellipse(x, y, r), fill="#ffffff", op=0.35)
            s.path(ellipse(x, y, r), stroke="#ffffff", sw=2, op=0.8)
    elif kind == "hearts":
        for x, y in ((x0 + 20, y0 + 20), (x1 - 20, y0 + 20), (x0 + 20, y1 - 20), (x1 - 20, y1 - 20)):
            s.path(f"M{x},{y + 7} C{x - 11},{y} {x - 7},{y - 8} {x},{y - 3} C{x + 7},{y - 8} {x + 11},{y} {x},{y + 7} Z",
                   fill=TONES["white"], stroke=OL, sw=2.5)
    elif kind == "leaves":
        for x, y, a in ((x0 + 22, y0 + 20, -30), (x1 - 22, y0 + 20, 30), (x0 + 22, y1 - 20, -150), (x1 - 22, y1 - 20, 150)):
            s.g(f"rotate({a} {x} {y})")
            s.path(f"M{x},{y - 12} C{x + 9},{y - 4} {x + 9},{y + 6} {x},{y + 12} C{x - 9},{y + 6} {x - 9},{y - 4} {x},{y - 12} Z",
                   fill=lt(base, 0.45), stroke=OL, sw=2.5)
            s.path(f"M{x},{y - 8} L{x},{y + 10}", stroke=OL, sw=1.8)
            s.end()
    elif kind == "stars":
        for x, y, r in ((x0 + 20, y0 + 20, 9), (x1 - 20, y0 + 20, 7), (x0 + 20, y1 - 20, 7), (x1 - 20, y1 - 20, 9)):
            s.path(poly(*star_pts(x, y, r, r * 0.45, 5)), fill=TONES["butter"], stroke=OL, sw=2.2)
    elif kind == "ribbon":
        pass


def window(s, x0, y0, x1, y1, base):
    """The dark window the dials turn in: shaded along its top and left edges."""
    inner = dk(base, 0.45)
    d = rr(x0, y0, x1 - x0, y1 - y0, 22)
    s.path(d, fill=inner)
    s.path(f"M{x0 + 4},{y1 - 22} L{x0 + 4},{y0 + 22} C{x0 + 4},{y0 + 10} {x0 + 10},{y0 + 4} {x0 + 22},{y0 + 4} "
           f"L{x1 - 22},{y0 + 4} L{x1 - 26},{y0 + 9} L{x0 + 22},{y0 + 9} C{x0 + 14},{y0 + 9} {x0 + 9},{y0 + 14} {x0 + 9},{y0 + 22} Z",
           fill=dk(inner, 0.4))
    s.path(f"M{x0 + 26},{y1 + 3} L{x1 - 26},{y1 + 3}", stroke=lt(base, 0.45), sw=3)
    s.path(d, stroke=OL, sw=4)


def plate(panel):
    code, dials, base, metal, deco = LOCKS[panel]
    (w, h), (cx, cy), _ = plate_layout(panel)
    left, right, top, bottom = body_box(panel)
    s = Svg(w, h, ow=4.5)

    # Panel units (y up) to picture units (y down).
    def X(x):
        return x - (cx - w / 2)

    def Y(y):
        return (cy + h / 2) - y

    bx0, bx1, by0, by1 = X(left), X(right), Y(top), Y(bottom)
    bw, bh = bx1 - bx0, by1 - by0
    # The shackle: a thick U rising from the body.
    sx = min(bw * 0.3, 150)
    mid = (bx0 + bx1) / 2
    ytop = by0 - SHACKLE + 34
    u = (f"M{mid - sx},{by0 + 10} L{mid - sx},{ytop + sx * 0.9} C{mid - sx},{ytop - 10} {mid + sx},{ytop - 10} "
         f"{mid + sx},{ytop + sx * 0.9} L{mid + sx},{by0 + 10}")
    s.path(u, stroke=INK, sw=44, op=0.25)
    s.tube(u, 36, metal, sw=4.5)
    s.path(f"M{mid - sx - 8},{by0 - 8} L{mid - sx - 8},{ytop + sx * 0.9}", stroke="#ffffff", sw=6, op=0.6)
    # The body, its drop shadow and bevel.
    body = rr(bx0, by0, bw, bh, 42)
    s.path(rr(bx0 + 6, by0 + 10, bw, bh, 42), fill=INK, op=0.35)
    s.path(body, fill=s.two_tone(base, dk(base, 0.2), at=0.7, x2=0.2, y2=1))
    s.path(rr(bx0 + 10, by0 + 10, bw - 20, bh - 20, 34), stroke=lt(base, 0.4), sw=4, op=0.8)
    s.path(f"M{bx0 + 22},{by0 + 60} C{bx0 + 22},{by0 + 30} {bx0 + 34},{by0 + 20} {bx0 + 70},{by0 + 20}",
           stroke="#ffffff", sw=6, op=0.5)
    if deco == "ribbon":
        rb = TONES["rose"]
        s.path(f"M{bx0 + 2},{Y(0) - 12} L{bx1 - 2},{Y(0) - 12} L{bx1 - 2},{Y(0) + 12} L{bx0 + 2},{Y(0) + 12} Z",
               fill=rb)
        s.path(f"M{bx0 + 2},{Y(0) - 12} L{bx1 - 2},{Y(0) - 12} M{bx0 + 2},{Y(0) + 12} L{bx1 - 2},{Y(0) + 12}",
               stroke=OL, sw=3)
        # A bow on the top edge.
        bxm, bym = mid, by0 + 4
        for side in (-1, 1):
            s.path(f"M{bxm},{bym} C{bxm + side * 40},{bym - 60} {bxm + side * 92},{bym - 30} {bxm + side * 66},{bym + 6} "
                   f"C{bxm + side * 46},{bym + 22} {bxm + side * 14},{bym + 10} {bxm},{bym} Z",
                   fill=rb, stroke=OL, sw=4)
        s.path(ellipse(bxm, bym, 17, 14), fill=dk(rb, 0.15), stroke=OL, sw=4)
    s.path(body, stroke=OL, sw=4.5)
    decorate(s, deco, bx0, by0, bx1, by1, base)
    tl, tr, tt, tb = trough_box(panel)
    window(s, X(tl), Y(tt), X(tr), Y(tb), base)
    if code == "PA":
        for x, y in dials:
            for dy in (ARROW, -ARROW):
                s.path(rr(X(x) - 50, Y(y + dy) - 46, 100, 92, 24), fill=dk(base, 0.3))
                s.path(rr(X(x) - 50, Y(y + dy) - 46, 100, 92, 24), stroke=OL, sw=3)
    return s


def arrow_button(up):
    s = Svg(100, 88, ow=4)
    s.path(rr(7, 9, 88, 76, 22), fill=INK, op=0.3)
    b = rr(5, 5, 88, 76, 22)
    s.solid(b, TONES["cream"], TONES["paper_dk"], at=0.68, x2=0, y2=1)
    tri = "M49,22 L72,58 L26,58 Z" if up else "M49,64 L72,28 L26,28 Z"
    s.solid(tri, TONES["maple"], TONES["maple_dk"], at=0.62, sw=4)
    s.path("M14,30 C14,20 18,15 28,15", stroke="#ffffff", sw=4, op=0.7)
    return s


def main(out):
    for panel in LOCKS:
        plate(panel).write(art_path("locks", f"{panel}_plate.svg"))
    arrow_button(True).write(art_path("locks", "dial_up.svg"))
    arrow_button(False).write(art_path("locks", "dial_down.svg"))


if __name__ == "__main__":
    for panel in LOCKS:
        print(panel, plate_layout(panel))
