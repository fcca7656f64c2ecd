"""The car's trunk opened (`Roomtrunk`): what the lifted lid shows under it, a lined and empty
boot with its mat, the spare wheel's cover and a folded blanket, drawn where the lunch floor's
trunk picture leaves its inside."""
from art.kit import *  # noqa: F401,F403

save = saver("butter")
O = 4
LINING = sbox((0, -20), (412, 272))      # inside the lid's edge, so the shut lid hides it all


def trunk_inside():
    s = Svg(box=LINING)
    x, y, w, h = LINING
    s.shape(rr(x, y, w, h, 24), s.lin([(0, "#2f3a3d", 1), (1, "#4a585c", 1)], 0, y, 0, y + h), sw=O)
    # the boot's floor, seen from above its sill: a ribbed rubber mat
    fy = y + 90
    s.shape(poly((x + 20, fy), (x + w - 20, fy), (x + w - 8, y + h - 16), (x + 8, y + h - 16)), "#55656a", sw=O * 0.8)
    for i in range(1, 9):
        gx = x + 20 + i * (w - 40) / 9
        s.line([(gx, fy + 8), (gx + (gx - (x + w / 2)) * 0.06, y + h - 24)], c="#3d4a4e", sw=3)
    # the spare wheel's round cover in the floor
    s.shape(el(x + w * 0.62, fy + 96, 80, 34), "#46555a", sw=O * 0.8)
    s.fill(el(x + w * 0.62, fy + 92, 20, 9), "#3a474b")
    # a folded tartan blanket in the left corner
    bx, by = x + 36, fy + 56
    s.shape(rr(bx, by, 120, 70, 10), TONES["red"], sw=O * 0.8)
    for i in range(1, 4):
        s.line([(bx + i * 30, by + 4), (bx + i * 30, by + 66)], c=TONES["red_dk"], sw=5)
        s.line([(bx + 4, by + i * 18), (bx + 116, by + i * 18)], c=CREAM, sw=2.5, op=0.7)
    s.shape(rr(bx, by - 8, 120, 18, 8), lt(TONES["red"], 0.15), sw=O * 0.7)
    # the sill's rubber seal along the bottom
    s.shape(rr(x + 6, y + h - 20, w - 12, 14, 6), "#2a3134", sw=O * 0.6)
    save(s, "trunk_inside", "Roomtrunk")


def build():
    trunk_inside()


def wiring():
    return {"Roomtrunk_lining": drawn("trunk_inside")}


LEFTOVERS = []
