"""The decorative object pictures, drawn in the manner of the plants: flat
tones lit from the left, standing on the ground line with a contact shadow.
OBJECTS maps the catalogue's file name (without .png) to a function that
returns the SVG text."""

import math

from kit import CX, GROUND, Picture, curve, lumpy, mix, rng, shade, stem, tint
from pots import POTS, basket, corner_planter, revolved, round_pot, square_planter

OAK = ("#c9a77c", "#a6845b", "#8a6a45")
TEAK = ("#b08159", "#8c6342", "#6e4c33")
IRON = ("#3b3938", "#2a2827", "#555250")
LINEN = ("#f1ebdf", "#d9d0c0")
JUTE = ("#d2b88c", "#b89c6e", "#a58a5e")


def _picture(name, draw):
    pic = Picture(name)
    pic.use("pot")
    draw(pic, rng(name))
    return pic.svg()


def box(pic, x0, y0, x1, y1, lit, dark, side=0.0, top=None, top_depth=0.0):
    """A block seen straight on with its right side (side wide) in shade and
    optionally its top (top_depth high)."""
    if top_depth:
        pic.poly([(x0, y0), (x1, y0), (x1 + side, y0 - top_depth), (x0 + side, y0 - top_depth)], top or tint(lit, 0.2))
    pic.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], lit)
    if side:
        pic.poly([(x1, y0), (x1 + side, y0 - top_depth), (x1 + side, y1 - top_depth), (x1, y1)], dark)


def terracotta_pot(pic, r):
    round_pot(pic, "terracotta", w=128, h=112, rim_h=22, taper=0.74, empty=True)


def ceramic_planter(pic, r):
    round_pot(pic, "ceramic", w=118, h=124, taper=0.86, empty=True, round_bottom=0.03,
              band=(86, 10, POTS["sage"][0]))


def concrete_planter(pic, r):
    o = square_planter(pic, w=124, h=150, kind="concrete", depth=12)
    # pale pebbles on the soil
    for _ in range(26):
        x = o.cx + r.uniform(-o.rx * 0.9, o.rx * 0.9)
        y = o.y + r.uniform(-o.ry * 0.8, o.ry * 0.6)
        pic.use("opening")
        pic.ellipse(x, y, 2.6, 1.6, r.choice(("#e7e2d8", "#cfc8bb", "#f2eee6")))
    pic.use("pot")


def belly_basket(pic, r):
    basket(pic, w=134, h=116, kind="rattan", handles=True, empty=True)


def plant_stand(pic, r):
    lit, dark, deep = OAK
    pic.contact_shadow(CX, 82, 7)
    top_y = 206
    for x_top, x_bot, col in ((CX - 34, CX - 70, lit), (CX + 34, CX + 72, dark), (CX + 2, CX + 4, deep),
                              (CX - 10, CX - 18, mix(lit, dark, 0.5))):
        pic.poly([(x_top - 3.5, top_y), (x_top + 3.5, top_y), (x_bot + 2.5, GROUND), (x_bot - 2.5, GROUND)], col)
    pic.line([(CX - 52, 272), (CX + 54, 272)], dark, 3.4, smooth=False)
    pic.line([(CX - 50, 272), (CX - 2, 272)], lit, 1.4, smooth=False)
    # the ring that holds a pot, seen from a little above
    revolved(pic, CX, top_y - 12, top_y, 54, 52, lit, dark, depth=0.17, n=3)
    pic.ellipse(CX, top_y - 12, 54, 54 * 0.17, tint(lit, 0.15))
    pic.ellipse(CX, top_y - 12, 47, 47 * 0.15, shade(dark, 0.35))


def corner_shelf(pic, r):
    """Three quarter-round shelves between two uprights, to stand in a corner."""
    lit, dark, deep = OAK
    pic.contact_shadow(CX, 110, 8, y=GROUND - 2)
    w = 112
    back = GROUND - 262
    # the vertical edge in the corner and the two front uprights
    pic.poly([(CX - 2.5, back), (CX + 2.5, back), (CX + 2.5, GROUND - 40), (CX - 2.5, GROUND - 40)], deep)
    for k, y in enumerate((GROUND - 20, GROUND - 100, GROUND - 180, GROUND - 258)):
        d = 36
        front = [(CX - w + 6 + 4 * i, y - d + i) for i in range(0)]
        arc = [(CX + w * math.cos(math.radians(a)), y - d + d * 1.55 * math.sin(math.radians(a)))
               for a in range(180, -1, -10)]
        shelf_top = [(CX - w, y - d), (CX, y - d * 2)] + [(CX + w, y - d)] + arc[::-1][1:-1][::-1]
        shelf_top = [(CX - w, y - d), (CX, y - d * 2), (CX + w, y - d)] + \
                    [(CX + w * math.cos(math.radians(a)), y - d + d * 1.2 * math.sin(math.radians(a)))
                     for a in range(0, 181, 10)]
        pic.poly(shelf_top, tint(lit, 0.18))
        edge_top = [(CX + w * math.cos(math.radians(a)), y - d + d * 1.2 * math.sin(math.radians(a)))
                    for a in range(0, 181, 10)]
        edge_bot = [(x, yy + 7) for x, yy in edge_top][::-1]
        pic.poly(edge_top + edge_bot, lit)
        pic.poly([p for p in edge_top if p[0] > CX + w * 0.3] +
                 [p for p in edge_bot if p[0] > CX + w * 0.3], dark)
        del front
    for s_ in (-1, 1):
        x = CX + s_ * (w - 4)
        pic.poly([(x - 3, GROUND - 258 - 36), (x + 3, GROUND - 258 - 36), (x + 3, GROUND - 2), (x - 3, GROUND - 2)],
                 lit if s_ < 0 else dark)


def jute_rug(pic, r):
    lit, mid, dark = JUTE
    cy = GROUND - 22
    pic.contact_shadow(CX, 134, 30, y=cy + 6, strength=0.16)
    pic.ellipse(CX, cy + 2.5, 130, 30, dark)
    rings = 9
    for k in range(rings):
        s_ = 1 - k / rings
        col = lit if k % 2 == 0 else mid
        pic.ellipse(CX, cy, 130 * s_, 28 * s_, col)
        # braid texture along each ring
        for j in range(0, 360, 14 if s_ > 0.5 else 24):
            a = math.radians(j + k * 7)
            x = CX + math.cos(a) * 130 * s_ * 0.94
            y = cy + math.sin(a) * 28 * s_ * 0.94
            pic.ellipse(x, y, 3.2, 1.2, mix(col, dark, 0.5), 0.55)
    # soft light from the window falls on the left half
    pic.poly([(CX - 130, cy), (CX - 40, cy - 27), (CX - 10, cy - 28), (CX - 60, cy + 26), (CX - 100, cy + 18)],
             "#fff8e8", 0.12)


def floor_lamp(pic, r):
    lit, dark, deep = OAK
    pic.contact_shadow(CX, 72, 7)
    hub = (CX, 118)
    for foot, col in (((CX - 62, GROUND), lit), ((CX + 64, GROUND), dark), ((CX + 6, GROUND - 6), deep)):
        stem(pic, [hub, foot], 5.5, 4.2, col)
    pic.line([(CX + 2, 122), (CX + 8, 200), (CX + 24, 300), (CX + 58, GROUND - 2)], "#3a3430", 1.2)
    # linen drum shade, glowing a little inside
    revolved(pic, CX, 26, 104, 50, 62, LINEN[0], LINEN[1], depth=0.16, split=0.25)
    pic.ellipse(CX, 104 + 62 * 0.16 * 0.2, 58, 62 * 0.16 * 0.8, "#fff1c9", 0.9)
    pic.ellipse(CX, 26, 50, 8, mix(LINEN[1], "#fff1c9", 0.4))
    pic.ellipse(CX, 26, 46, 6.6, "#f6e6c0")
    stem(pic, [(CX, 108), hub], 4, 4, IRON[0])
    pic.circle(CX, hub[1], 4.4, IRON[0])


def side_table(pic, r):
    lit, dark, deep = OAK
    pic.contact_shadow(CX, 74, 8)
    top = 196
    for x_top, x_bot, col in ((CX - 30, CX - 54, lit), (CX + 30, CX + 56, dark), (CX + 2, CX + 3, deep)):
        pic.poly([(x_top - 4, top + 8), (x_top + 4, top + 8), (x_bot + 3, GROUND), (x_bot - 3, GROUND)], col)
    revolved(pic, CX, top, top + 9, 76, 75, lit, dark, depth=0.2, n=2)
    pic.ellipse(CX, top, 76, 76 * 0.2, tint(lit, 0.22))
    for k in range(3):
        pic.ellipse(CX - 6, top - 1, 60 - k * 17, (60 - k * 17) * 0.17, "none" if False else tint(lit, 0.3), 0.35)
    # a small book and a cup
    box(pic, CX - 40, top - 9, CX + 2, top - 1, "#7f9a83", "#62806a", side=6, top="#e9e3d6", top_depth=4)
    revolved(pic, CX + 30, top - 22, top - 4, 9, 8, "#f4f1eb", "#d6d0c6", depth=0.25, n=3)
    pic.ellipse(CX + 30, top - 22, 9, 2.2, "#6b4a35")
    pic.line([(CX + 39, top - 18), (CX + 45, top - 15), (CX + 39, top - 9)], "#d6d0c6", 2.2)


def garden_bench(pic, r):
    lit, dark, deep = TEAK
    pic.contact_shadow(CX, 128, 8)
    x0, x1 = 10, 264
    seat = 248
    # back legs and back rest
    for x in (x0 + 14, x1 - 20):
        box(pic, x, 150, x + 8, seat, dark, deep)
    for k, y in enumerate((156, 174, 192)):
        box(pic, x0 + 8, y, x1 - 8, y + 12, lit, dark, side=4, top=tint(lit, 0.15), top_depth=2)
    # seat slats seen a little from above
    for k in range(3):
        y = seat - 14 + k * 6
        pic.poly([(x0 + 2, y + 6), (x1 - 2, y + 6), (x1 - 6, y), (x0 + 6, y)], tint(lit, 0.12 - k * 0.05))
    box(pic, x0, seat + 4, x1, seat + 12, lit, dark)
    pic.poly([(x1 - 60, seat + 4), (x1, seat + 4), (x1, seat + 12), (x1 - 60, seat + 12)], dark, 0.5)
    # front legs and arm rests
    for x, col in ((x0 + 6, lit), (x1 - 16, dark)):
        box(pic, x, seat + 12, x + 10, GROUND, col, deep)
        box(pic, x - 2, 206, x + 12, 214, col, deep)
        box(pic, x + 2, 214, x + 8, seat - 14, col, deep)
    pic.line([(x0 + 16, 304), (x1 - 16, 304)], deep, 3, smooth=False)


def storage_basket(pic, r):
    o = basket(pic, w=150, h=100, kind="rattan", handles=True, empty=True)
    # a folded sage throw spilling over the rim
    pic.use("front")
    cx, top = o.cx, o.top
    pic.blob([(cx - 58, top - 4), (cx - 40, top - 30), (cx - 6, top - 38), (cx + 30, top - 34), (cx + 56, top - 10),
              (cx + 46, top + 6), (cx + 10, top + 2), (cx - 30, top + 6)], "#8fa88a")
    pic.blob([(cx - 54, top - 6), (cx - 38, top - 28), (cx - 8, top - 35), (cx + 4, top - 30), (cx - 14, top - 10),
              (cx - 34, top + 2)], "#a9bfa3")
    pic.blob([(cx + 28, top - 2), (cx + 52, top - 8), (cx + 60, top + 30), (cx + 52, top + 44), (cx + 40, top + 40),
              (cx + 36, top + 12)], "#7d9678")
    for j in range(5):
        x = cx + 42 + j * 3
        pic.line([(x, top + 40 + j * 0.6), (x + 1, top + 47)], "#6f876b", 1.2)
    pic.use("pot")


def watering_can(pic, r):
    lit, dark, rlit, rdark = POTS["galvanised"]
    pic.contact_shadow(CX - 6, 86, 7)
    top = 212
    # spout from the lower right body up to a rose
    spout = [(CX + 30, 300), (CX + 64, 262), (CX + 96, 218)]
    stem(pic, spout, 10, 5, dark)
    stem(pic, [(x - 1.2, y - 1.2) for x, y in spout], 5, 2.4, rlit)
    pic.ellipse(CX + 100, 212, 9, 5.5, rdark)
    pic.ellipse(CX + 101, 211, 6.5, 3.6, shade(rdark, 0.3))
    revolved(pic, CX - 14, top, GROUND, 52, 52, lit, dark, depth=0.2)
    pic.ellipse(CX - 14, top, 52, 10.4, rlit)
    pic.ellipse(CX - 22, top - 1, 26, 5.6, shade(dark, 0.45))
    for y in (top + 28, GROUND - 22):
        revolved(pic, CX - 14, y, y + 4, 52.5, 52.5, rlit, rdark, depth=0.2, n=1)
    # the arched handle over the top and the grip at the back
    pic.line([(CX - 58, top + 6), (CX - 44, top - 52), (CX + 10, top - 58), (CX + 34, top + 4)], rdark, 7)
    pic.line([(CX - 58, top + 6), (CX - 44, top - 52), (CX + 10, top - 58), (CX + 34, top + 4)], rlit, 3)
    pic.line([(CX - 66, top + 20), (CX - 84, top + 34), (CX - 70, top + 70)], rdark, 6)


def corner_planter_obj(pic, r):
    o = corner_planter(pic, w=150, h=112, kind="oak")
    for k in range(1, 5):
        y = o.top + 10 + k * 20
        pic.line([(CX - 74, y - 24), (CX, y + 4)], shade(OAK[0], 0.2), 1.1, opacity=0.6, smooth=False)
        pic.line([(CX, y + 4), (CX + 74, y - 24)], shade(OAK[1], 0.2), 1.1, opacity=0.6, smooth=False)


def lantern(pic, r):
    frame, frame_dark, frame_lit = IRON
    pic.contact_shadow(CX, 56, 6)
    x0, x1 = CX - 40, CX + 40
    y0, y1 = 152, GROUND - 10
    # warm glass with a candle
    pic.poly([(x0, y0), (x1, y0), (x1, y1), (x0, y1)], "#f5e4bc", 0.55)
    pic.ellipse(CX, y1 - 40, 30, 40, "#ffe7a8", 0.45)
    revolved(pic, CX, y1 - 52, y1, 13, 13, "#f7f2e6", "#ddd4c2", depth=0.25, n=3)
    pic.ellipse(CX, y1 - 52, 13, 3.2, "#fbf7ee")
    pic.line([(CX, y1 - 54), (CX, y1 - 58)], "#3a3430", 1.2)
    pic.blob([(CX, y1 - 74), (CX + 4, y1 - 64), (CX, y1 - 58), (CX - 4, y1 - 64)], "#f7b233")
    pic.blob([(CX, y1 - 70), (CX + 2, y1 - 63), (CX, y1 - 60), (CX - 2, y1 - 63)], "#fff2b0")
    # frame: base, posts, roof and ring
    box(pic, x0 - 6, y1, x1 + 6, GROUND, frame, frame_dark, side=4, top=frame_lit, top_depth=2)
    for x in (x0, CX - 1.5, x1 - 3):
        box(pic, x, y0, x + 3.5, y1, frame if x < CX else frame_dark, frame_dark)
    pic.poly([(x0 - 8, y0), (x1 + 8, y0), (CX + 14, y0 - 34), (CX - 14, y0 - 34)], frame)
    pic.poly([(CX + 6, y0), (x1 + 8, y0), (CX + 14, y0 - 34), (CX + 2, y0 - 34)], frame_dark)
    box(pic, CX - 16, y0 - 40, CX + 16, y0 - 34, frame_lit, frame_dark)
    pic.line([(CX - 12, y0 - 42), (CX - 14, y0 - 66), (CX + 14, y0 - 66), (CX + 12, y0 - 42)], frame, 3.4)


OBJECTS = {
    "terracotta-pot": lambda name: _picture(name, terracotta_pot),
    "ceramic-planter": lambda name: _picture(name, ceramic_planter),
    "concrete-planter": lambda name: _picture(name, concrete_planter),
    "belly-basket": lambda name: _picture(name, belly_basket),
    "plant-stand": lambda name: _picture(name, plant_stand),
    "corner-shelf": lambda name: _picture(name, corner_shelf),
    "jute-rug": lambda name: _picture(name, jute_rug),
    "floor-lamp": lambda name: _picture(name, floor_lamp),
    "side-table": lambda name: _picture(name, side_table),
    "garden-bench": lambda name: _picture(name, garden_bench),
    "storage-basket": lambda name: _picture(name, storage_basket),
    "watering-can": lambda name: _picture(name, watering_can),
    "corner-planter": lambda name: _picture(name, corner_planter_obj),
    "lantern": lambda name: _picture(name, lantern),
}
