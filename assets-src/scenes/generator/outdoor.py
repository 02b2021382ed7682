"""The three outdoor scenes: balcony, courtyard, garden terrace."""

import math

from kit import HEIGHT, WIDTH, Camera, lit, shade
from shell import DEEP_GREEN, INK, OLIVE, RATTAN, SAGE, SKY, TERRACOTTA, WHITE, Room, Spot
from indoor import IndoorRoom

METAL = "#5f6d67"          # painted steel of railings and café furniture
RENDER = "#efe3d1"         # rendered masonry
PAVING = "#d9cfbf"


class Outdoor(Room):
    def __init__(self, name, keywords, camera, back_z, outline):
        super().__init__(name, "outdoor", camera, keywords)
        self.back_z = back_z
        self.floor_outline = outline

    # borrow the furniture helpers of the indoor rooms
    round_table = IndoorRoom.round_table
    rug = IndoorRoom.rug
    vase = IndoorRoom.vase
    books = IndoorRoom.books

    def lantern(self, x, z, h=0.45, colour=WHITE, frame=METAL):
        self.round_shadow(x, z, 0.16, 0.2)
        self.box(x - 0.1, x + 0.1, 0, 0.03, z - 0.1, z + 0.1, frame)
        self.box(x - 0.09, x + 0.09, 0.03, h - 0.06, z - 0.09, z + 0.09, "#fbf3dc", front="#fff7e2")
        for dx in (-0.09, 0.07):
            self.box(x + dx, x + dx + 0.02, 0.03, h - 0.06, z - 0.091, z - 0.089, frame)
        self.box(x - 0.11, x + 0.11, h - 0.06, h, z - 0.11, z + 0.11, frame)
        self.cylinder(x, z, 0.035, 0.035, h, h + 0.06, frame)
        self.cylinder(x, z, 0.03, 0.04, 0.05, 0.22, "#f6e7c1")

    def cafe_chair(self, x, z, back="left", colour=METAL):
        self.soft_shadow(x - 0.2, x + 0.2, z - 0.2, z + 0.2, 0.18, spread=0.08)
        bx = x - 0.21 if back == "left" else x + 0.18
        # a back farther from the line of sight than the seat is hidden behind it
        back_first = abs(bx + 0.015) > abs(x)

        def backrest():
            self.box(bx, bx + 0.03, 0.45, 0.88, z - 0.19, z + 0.19, colour, round_px=5)
            for k in range(4):
                sz = z - 0.15 + k * 0.09
                self.box(bx - 0.002, bx + 0.032, 0.52, 0.84, sz, sz + 0.035, lit(colour, 0.22))

        for lx, lz in ((x - 0.18, z + 0.16), (x + 0.15, z + 0.16)):
            self.box(lx, lx + 0.025, 0, 0.45, lz, lz + 0.025, shade(colour, 0.12))
        if back_first:
            backrest()
        for lx, lz in ((x - 0.18, z - 0.18), (x + 0.15, z - 0.18)):
            self.box(lx, lx + 0.025, 0, 0.45, lz, lz + 0.025, colour)
        self.box(x - 0.21, x + 0.21, 0.43, 0.46, z - 0.2, z + 0.2, colour, round_px=4)
        if not back_first:
            backrest()

    def tree(self, x, z, trunk_h, crown_r, colour):
        P = self.cam.p
        s = self.cam.scale_at(z)
        bx, by = P(x, 0, z)
        tx, ty = P(x, trunk_h, z)
        self.c.rect(bx - 0.07 * s, ty, 0.14 * s, by - ty, "#8c7257")
        self.c.rect(bx + 0.01 * s, ty, 0.06 * s, by - ty, shade("#8c7257", 0.15))
        self.canopy(tx, ty - crown_r * s * 0.55, crown_r * s, colour)


def _cypress(self, x, z, h):
    P = self.cam.p
    s = self.cam.scale_at(z)
    bx, by = P(x, 0, z)
    tx, ty = P(x, h, z)
    w = 0.55 * s
    d = "M%.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f Z" % (
        bx - w, by, bx - w * 1.15, by - (by - ty) * 0.55, bx - w * 0.3, ty + (by - ty) * 0.1, bx, ty,
        bx + w * 0.3, ty + (by - ty) * 0.1, bx + w * 1.15, by - (by - ty) * 0.55, bx + w, by)
    self.c.path(d, "#5d8660")
    d2 = "M%.1f %.1f C %.1f %.1f %.1f %.1f %.1f %.1f L %.1f %.1f Z" % (
        bx + w * 0.15, by, bx + w * 1.1, by - (by - ty) * 0.55, bx + w * 0.3, ty + (by - ty) * 0.1, bx, ty,
        bx + w * 0.1, by)
    self.c.path(d2, shade("#5d8660", 0.15))


Outdoor.cypress = _cypress


class Balcony(Outdoor):
    def __init__(self):
        cam = Camera(1000, 980, 1.3)
        self.W, self.D = 4.3, 4.6
        L, R, D = -self.W / 2, self.W / 2, self.D
        super().__init__("balcony", ["balcony", "city", "urban", "apartment", "small space"], cam, D,
                         [(L + 0.05, 1.0), (R - 0.08, 1.0), (R - 0.08, D - 0.08), (L + 0.05, D - 0.08)])

    def build(self):
        c = self.c
        c.layer("room")
        L, R, D = -self.W / 2, self.W / 2, self.D
        P = self.cam.p
        self.sky("#93c4dc", "#e5f0ec")
        self.cloud(1350, 120, 40, 0.8)
        self.cloud(620, 210, 28, 0.7)
        self.cloud(1750, 300, 24, 0.6)
        # the view: far hills, town roofs, near tree tops, all below the horizon
        hz = self.cam.horizon
        hills = [(0, hz + 20)] + [(x, hz - 14 - 22 * math.sin(x / 260.0) - 10 * math.sin(x / 90.0))
                                  for x in range(0, WIDTH + 40, 40)] + [(WIDTH, hz + 20)]
        c.poly(hills + [(WIDTH, HEIGHT), (0, HEIGHT)], "#bcd3cf")
        blocks = [(560, 70, 120), (640, 90, 70), (735, 60, 150), (800, 110, 95), (925, 75, 60), (1005, 95, 130),
                  (1110, 70, 85), (1185, 120, 110), (1310, 80, 70), (1395, 95, 140), (1500, 70, 90),
                  (1575, 120, 75), (1700, 85, 120), (1790, 100, 95), (1895, 70, 60)]
        for i, (bx, bw, bh) in enumerate(blocks):
            col = ["#e9ddcc", "#dcd3c6", "#e6d2bd", "#d6dad3"][i % 4]
            top = hz + 40 - bh * 0.55
            c.rect(bx, top, bw, HEIGHT - top, col)
            c.rect(bx + bw * 0.62, top, bw * 0.38, HEIGHT - top, shade(col, 0.08))
            for wy in range(int(top) + 14, int(hz + 120), 26):
                for wx in range(int(bx) + 10, int(bx + bw) - 14, 22):
                    c.rect(wx, wy, 9, 12, "#b9cdd2", opacity=0.8)
            if i % 3 == 0:
                c.poly([(bx - 6, top), (bx + bw / 2, top - 26), (bx + bw + 6, top)], TERRACOTTA)
        for i in range(14):
            cx = 530 + i * 105 + (i % 3) * 18
            self.canopy(cx, hz + 150 + (i % 2) * 30, 58 + (i % 4) * 9, [SAGE, "#86a577", "#7c9d6f"][i % 3])
        # the building: soffit of the balcony above and the wall on the left
        self.quad([(L, 2.85, 0.3), (R + 0.3, 2.85, 0.3), (R + 0.3, 2.85, D + 0.25), (L, 2.85, D + 0.25)],
                  "#ddd5c8")
        self.box(L, R + 0.3, 2.7, 2.85, D + 0.05, D + 0.25, "#ece6dc", bottom="#d3cabc")
        self.quad([(L, 0, 0.3), (L, 0, D + 0.25), (L, 2.85, D + 0.25), (L, 2.85, 0.3)], shade(RENDER, 0.07))
        self.quad([(L, 0, D + 0.249), (L - 0.3, 0, D + 0.249), (L - 0.3, 2.85, D + 0.249), (L, 2.85, D + 0.249)],
                  RENDER)
        self.side_window(L, 2.55, 3.95, 0.03, 2.3, frame="#f4f0e8", bars=2, view="none")
        # wall lamp by the door
        self.box(L, L + 0.08, 1.75, 2.0, 4.25, 4.35, "#5f6d67")
        self.box(L + 0.02, L + 0.1, 1.78, 1.95, 4.26, 4.34, "#fbf0d2")
        # deck boards, edge and railing
        self.planks_across(L, R, 0.5, D, 0.14, "#bd9c77", shade("#bd9c77", 0.18))
        self.box(L, R, -0.14, 0.0, D, D + 0.22, "#e4ddd1")
        self.railing_back(L, R, D)
        self.railing_side(R, 0.6, D)
        # string lights under the soffit
        for k in range(11):
            t = k / 10
            x = L + 0.3 + t * (self.W - 0.5)
            y = 2.55 - 0.18 * math.sin(math.pi * t)
            px, py = P(x, y, D - 0.1)
            c.circle(px, py, 5, "#fff2c4")
            c.circle(px, py, 10, "#fff2c4", 0.3)
        prev = None
        for k in range(41):
            t = k / 40
            x = L + 0.3 + t * (self.W - 0.5)
            pt = P(x, 2.55 - 0.18 * math.sin(math.pi * t) + 0.03, D - 0.1)
            if prev:
                c.line(prev, pt, "#6a5d52", 2)
            prev = pt
        c.layer("furnishing")
        self.rug(-1.1, 1.3, 2.4, 4.1, "#f0e6d6", TERRACOTTA, stripes=[SAGE, TERRACOTTA, SAGE])
        tx, tz = 0.1, 3.5
        with self.item("bistro", tx - 0.81, tx + 0.81, tz - 0.4, tz + 0.4):
            self.cafe_chair(tx - 0.6, tz, "left", colour="#7d9b84")
            self.round_table(tx, tz, 0.34, 0.74, "#7d9b84", "#6f8a76")
            self.cylinder(tx - 0.1, tz, 0.045, 0.045, 0.74, 0.84, WHITE)
            self.cylinder(tx + 0.12, tz + 0.08, 0.1, 0.1, 0.74, 0.77, "#f1e7d6")
            self.cafe_chair(tx + 0.6, tz, "right", colour="#7d9b84")
        with self.item("lantern", 1.69, 1.91, 2.79, 3.01):
            self.lantern(1.8, 2.9, 0.5)
        self.spots = [
            Spot(-1.75, D - 0.3, 1.6),      # back corner by the wall
            Spot(1.75, D - 0.3, 1.6),       # corner of the railing
            Spot(1.75, 3.4, 1.3),           # along the side railing
            Spot(-1.7, 2.85, 1.1),          # by the window
            Spot(-0.85, D - 0.3, 0.9),
            Spot(1.05, D - 0.3, 0.9),
            Spot(-1.0, 2.85, 0.7),
            Spot(0.75, 2.85, 0.6),
        ]
        return self

    def railing_back(self, x0, x1, z):
        P = self.cam.p
        self.box(x0, x1, 0.0, 0.06, z - 0.04, z, METAL)
        n = int((x1 - x0) / 0.12)
        for i in range(n + 1):
            x = x0 + i * (x1 - x0) / n
            self.c.line(P(x, 0.06, z - 0.02), P(x, 1.0, z - 0.02), METAL, 4, cap="butt")
        self.box(x0, x1 + 0.02, 1.0, 1.06, z - 0.06, z, "#a58a68", top="#b89b76")

    def railing_side(self, x, z0, z1):
        P = self.cam.p
        self.box(x - 0.04, x, 0.0, 0.06, z0, z1, METAL)
        k = z0
        while k <= z1 + 1e-6:
            w = max(2.0, 4 * 3.6 / k)
            self.c.line(P(x - 0.02, 0.06, k), P(x - 0.02, 1.0, k), METAL, w, cap="butt")
            k += 0.12
        self.box(x - 0.06, x, 1.0, 1.06, z0, z1, "#a58a68", top="#b89b76", side_lit="#b89b76")


class Courtyard(Outdoor):
    def __init__(self):
        cam = Camera(1300, 960, 1.35)
        self.L, self.R, self.D = -3.0, 3.5, 6.5
        L, R, D = self.L, self.R, self.D
        super().__init__("courtyard", ["courtyard", "paving", "patio", "mediterranean", "stone"], cam, D,
                         [(L + 0.05, 1.0), (R - 0.05, 1.0), (R - 0.05, D - 0.06), (L + 0.05, D - 0.06)])

    def build(self):
        c = self.c
        c.layer("room")
        L, R, D = self.L, self.R, self.D
        P = self.cam.p
        self.sky("#94c5dd", "#eaf2ec")
        self.cloud(1400, 110, 42, 0.85)
        self.cloud(700, 190, 30, 0.7)
        # trees behind the wall
        for x, z, h, r, col in ((-2.6, 12.0, 2.6, 1.35, "#7c9d6f"), (1.6, 14.0, 3.0, 1.6, SAGE),
                                (4.6, 12.5, 2.5, 1.3, "#6d9067"), (-5.4, 13.0, 2.8, 1.5, SAGE)):
            self.tree(x, z, h, r, col)
        for x, z, h in ((-0.6, 11.0, 5.2), (0.1, 11.6, 4.4), (3.3, 10.5, 4.8)):
            self.cypress(x, z, h)
        # back garden wall with coping and an arched gate
        wall_h = 2.15
        self.wall_back(L, R + 1.0, D, 0, wall_h, RENDER)
        self.box(L, R + 1.0, wall_h, wall_h + 0.08, D - 0.06, D + 0.06, "#dccab2")
        gx0, gx1 = -1.75, -0.65
        a, b = P(gx0, 0, D - 0.001), P(gx1, 1.75, D - 0.001)
        w = b[0] - a[0]
        arch = "M%.1f %.1f L%.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f L%.1f %.1f Z" % (
            a[0] - 10, a[1], a[0] - 10, b[1], w / 2 + 10, w / 2 + 10, b[0] + 10, b[1], b[0] + 10, a[1])
        c.path(arch, "#dccab2")
        arch2 = "M%.1f %.1f L%.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f L%.1f %.1f Z" % (
            a[0], a[1], a[0], b[1], w / 2, w / 2, b[0], b[1], b[0], a[1])
        c.path(arch2, "#a57a55")
        for k in range(1, 6):
            x = a[0] + w * k / 6
            c.line((x, b[1] - (w / 2) * math.sqrt(max(0, 1 - ((x - a[0] - w / 2) / (w / 2)) ** 2)) + 4),
                   (x, a[1]), shade("#a57a55", 0.18), 3, cap="butt")
        c.circle(b[0] - w * 0.16, (a[1] + b[1]) / 2 + 20, 6, "#6a5d52")
        # the wall lantern and a pair of tiles on the wall
        self.wall_back(1.0, 1.12, D - 0.01, 1.55, 1.85, METAL)
        self.wall_back(1.02, 1.1, D - 0.012, 1.58, 1.8, "#fbf0d2")
        # house wall on the left with a door and a window
        self.quad([(L, 0, 0.3), (L, 0, D), (L, 3.3, D), (L, 3.3, 0.3)], shade(RENDER, 0.06))
        self.box(L, L + 0.001, 3.3, 3.4, 0.3, D, "#dccab2")
        self.door_left(L, 3.6, 4.5)
        self.side_window(L, 5.0, 5.9, 0.95, 2.25, frame="#9fb3b8", bars=2, view="none")
        # side wall on the right, lower, catching the sun
        self.quad([(R, 0, 0.3), (R, 0, D), (R, 1.6, D), (R, 1.6, 0.3)], lit(RENDER, 0.2))
        self.box(R - 0.12, R + 0.05, 1.6, 1.68, 0.3, D + 0.06, "#dccab2", side_lit="#e6d7c2")
        self.paving(L, R, 0.6, D, 0.6)
        c.layer("furnishing")
        # bench against the wall, table and chairs, lantern
        bx0, bx1, bz = 0.2, 1.9, D - 0.5
        with self.item("bench", bx0, bx1, bz, D - 0.05):
            self.soft_shadow(bx0, bx1, bz, D - 0.05, 0.24)
            for lx in (bx0 + 0.1, bx1 - 0.16):
                self.box(lx, lx + 0.06, 0, 0.42, bz + 0.04, D - 0.08, "#8c6a4d")
            for k in range(4):
                z0 = bz + k * 0.1
                self.box(bx0, bx1, 0.42, 0.46, z0, z0 + 0.08, "#b07f55", top="#c39066")
            self.box(bx0, bx1, 0.5, 0.9, D - 0.1, D - 0.06, "#b07f55", round_px=4)
            self.box(bx0 + 0.15, bx0 + 0.55, 0.46, 0.78, D - 0.3, D - 0.14, SKY, round_px=12)
            self.box(bx0 + 0.65, bx0 + 1.05, 0.46, 0.76, D - 0.3, D - 0.14, "#f1e7d6", round_px=12)
        with self.item("lantern", 2.14, 2.36, D - 0.41, D - 0.19):
            self.lantern(2.25, D - 0.3, 0.5)
        tx, tz = 1.45, 4.3
        with self.item("cafe", tx - 0.83, tx + 0.83, tz - 0.4, tz + 0.4):
            self.cafe_chair(tx - 0.62, tz, "left", colour="#c8744e")
            self.round_table(tx, tz, 0.36, 0.74, "#e7ddd0", "#6f8a76")
            self.cylinder(tx + 0.08, tz - 0.05, 0.05, 0.045, 0.74, 0.85, TERRACOTTA)
            self.cafe_chair(tx + 0.62, tz, "right", colour="#c8744e")
        self.spots = [
            Spot(-2.55, D - 0.35, 1.9),     # corner of the house and the wall
            Spot(3.05, D - 0.4, 1.9),       # far right corner
            Spot(-0.05, D - 0.45, 1.1),     # between gate and bench
            Spot(-2.5, 5.3, 1.6),           # along the house, under the window
            Spot(3.0, 5.2, 1.5),            # along the side wall
            Spot(-1.25, 4.1, 1.0),
            Spot(2.6, 3.85, 1.2),
            Spot(-2.3, 3.85, 1.3),
        ]
        return self

    def paving(self, x0, x1, z0, z1, size):
        self.floor_poly([(x0, z0), (x1, z0), (x1, z1), (x0, z1)], "#c9bea9")
        nx = int(math.ceil((x1 - x0) / size))
        nz = int(math.ceil((z1 - z0) / size))
        tones = [PAVING, "#d2c7b5", "#ddd4c5"]
        for j in range(nz):
            za = z1 - (j + 1) * size
            zb = z1 - j * size
            off = (size / 2) if j % 2 else 0
            for i in range(-1, nx + 1):
                xa = x0 + i * size + off
                xb = xa + size
                xa, xb = max(xa, x0), min(xb, x1)
                if xb <= xa:
                    continue
                g = 0.018
                col = tones[(i * 7 + j * 3) % 3]
                self.floor_poly([(xa + g, max(za, z0) + g), (xb - g, max(za, z0) + g), (xb - g, zb - g),
                                 (xa + g, zb - g)], col, y=0.001)

    def door_left(self, x, z0, z1):
        self.quad([(x, 0, z0 - 0.08), (x, 0, z1 + 0.08), (x, 2.2, z1 + 0.08), (x, 2.2, z0 - 0.08)], "#dccab2")
        self.quad([(x + 0.001, 0, z0), (x + 0.001, 0, z1), (x + 0.001, 2.12, z1), (x + 0.001, 2.12, z0)], "#7d9b84")
        for ya, yb in ((0.15, 0.95), (1.1, 1.95)):
            self.quad([(x + 0.002, ya, z0 + 0.1), (x + 0.002, ya, z1 - 0.1), (x + 0.002, yb, z1 - 0.1),
                       (x + 0.002, yb, z0 + 0.1)], lit("#7d9b84", 0.12))
        self.box(x, x + 0.04, 1.0, 1.04, z1 - 0.2, z1 - 0.08, "#c9a46a")
        self.box(x, x + 0.25, 0, 0.12, z0 - 0.15, z1 + 0.15, "#cfc4b1")


class GardenTerrace(Outdoor):
    def __init__(self):
        cam = Camera(1200, 1000, 1.35)
        self.L, self.R, self.D = -2.6, 3.0, 5.6
        L, R, D = self.L, self.R, self.D
        super().__init__("garden-terrace", ["garden", "terrace", "deck", "lawn", "backyard"], cam, D,
                         [(L + 0.05, 1.0), (R - 0.08, 1.0), (R - 0.08, D - 0.06), (L + 0.05, D - 0.06)])

    def build(self):
        c = self.c
        c.layer("room")
        L, R, D = self.L, self.R, self.D
        P = self.cam.p
        self.sky("#8fc1dc", "#e8f1ea")
        self.cloud(1250, 120, 44, 0.85)
        self.cloud(480, 230, 30, 0.7)
        self.cloud(1780, 250, 26, 0.7)
        for x, z, h, r, col in ((-1.8, 17, 2.8, 1.8, "#7c9d6f"), (2.6, 19, 3.4, 2.2, SAGE),
                                (6.4, 16, 2.6, 1.7, "#6d9067"), (-6.0, 18, 3.0, 2.0, SAGE),
                                (10.5, 18, 3.0, 1.9, "#86a577")):
            self.tree(x, z, h, r, col)
        # lawn with mowing stripes, beds and the hedge
        far = 10.5
        self.floor_poly([(L - 6, D), (R + 8, D), (R + 8, far), (L - 6, far)], "#a9bf86")
        for k in range(-8, 14):
            if k % 2:
                self.floor_poly([(k * 0.9, D), (k * 0.9 + 0.9, D), (k * 0.9 + 0.9, far), (k * 0.9, far)], "#b2c690")
        self.box(L - 6, R + 8, 0, 1.55, far, far + 0.9, "#5d8660", top="#6f9870", round_px=18)
        for k in range(16):
            x = L - 5 + k * 0.95
            px, py = P(x, 1.55, far)
            self.c.circle(px, py + 4, 0.42 * self.cam.scale_at(far), "#6f9870")
        self.flower_bed(L - 3, R + 6, far - 0.7, far)
        # fence on the right
        self.fence(R + 0.1, 1.2, far)
        # house wall on the left with a glass door
        self.quad([(L, 0, 0.3), (L, 0, D), (L, 3.0, D), (L, 3.0, 0.3)], shade(RENDER, 0.05))
        self.quad([(L, 0, D), (L - 0.35, 0, D), (L - 0.35, 3.0, D), (L, 3.0, D)], RENDER)
        self.side_window(L, 3.5, 5.0, 0.02, 2.3, frame="#f4f0e8", bars=2, view="garden")
        # deck
        self.planks_along_z(L, R, 0.5, D, 0.16, "#b98f62", shade("#b98f62", 0.2))
        self.box(L, R, -0.16, 0.0, D, D + 0.04, shade("#b98f62", 0.1), top="#c79d6f")
        # pergola
        wood = "#a9825c"
        for px in (R - 0.15,):
            self.box(px, px + 0.13, 0, 2.55, D - 0.3, D - 0.17, wood)
        self.box(L, R, 2.55, 2.7, D - 0.32, D - 0.15, wood, bottom=shade(wood, 0.2))
        for bx in (-1.4, -0.2, 1.0, 2.2):
            self.box(bx, bx + 0.08, 2.7, 2.86, 0.4, D + 0.1, wood, bottom=shade(wood, 0.25))
        c.layer("furnishing")
        self.rug(-1.3, 1.9, 3.0, D - 0.5, "#eee3d0", OLIVE, stripes=[OLIVE, "#e2b79a"])
        with self.item("chair-left", -1.34, -0.56, 4.06, 4.84):
            self.lounge_chair(-0.95, 4.45)
        with self.item("table", 0.13, 0.77, 3.68, 4.32):
            self.round_table(0.45, 4.0, 0.32, 0.42, "#e7ddd0", INK)
            self.cylinder(0.38, 4.0, 0.12, 0.1, 0.42, 0.47, "#f1e7d6")
        with self.item("chair-right", 1.31, 2.09, 4.16, 4.94):
            self.lounge_chair(1.7, 4.55, facing_left=True)
        with self.item("lantern", -2.01, -1.79, D - 0.46, D - 0.24):
            self.lantern(-1.9, D - 0.35, 0.55)
        self.spots = [
            Spot(-2.2, D - 0.3, 1.9),       # corner by the house
            Spot(2.55, D - 0.45, 1.9),      # by the pergola post
            Spot(-2.15, 4.3, 1.6),          # beside the glass door
            Spot(2.45, 3.55, 1.5),          # front right
            Spot(0.4, D - 0.3, 1.0),        # deck edge, middle
            Spot(-0.25, 3.6, 0.7),
            Spot(1.2, 3.55, 0.8),
            Spot(-1.75, 3.55, 1.1),
        ]
        return self

    def flower_bed(self, x0, x1, z0, z1):
        self.floor_poly([(x0, z0), (x1, z0), (x1, z1), (x0, z1)], "#8e7558", y=0.01)
        k = 0
        x = x0
        while x < x1:
            P = self.cam.p
            px, py = P(x, 0.25, z0 + 0.35)
            r = self.cam.scale_at(z0) * (0.28 + 0.06 * (k % 3))
            col = [SAGE, "#86a577", DEEP_GREEN][k % 3]
            self.c.circle(px, py, r, col)
            self.c.circle(px - r * 0.3, py - r * 0.3, r * 0.5, lit(col, 0.15))
            if k % 2 == 0:
                for j in range(4):
                    self.c.circle(px - r * 0.5 + j * r * 0.35, py - r * 0.55 + (j % 2) * r * 0.3, r * 0.12,
                                  ["#f0c6a8", "#f7f1e6", "#c7a9d6"][k % 3])
            x += 0.55
            k += 1

    def fence(self, x, z0, z1):
        wood = "#b99671"
        self.quad([(x, 0, z0), (x, 0, z1), (x, 1.8, z1), (x, 1.8, z0)], lit(wood, 0.12))
        y = 0.0
        while y < 1.8 - 0.15:
            self.quad([(x - 0.001, y + 0.13, z0), (x - 0.001, y + 0.13, z1), (x - 0.001, y + 0.15, z1),
                       (x - 0.001, y + 0.15, z0)], shade(wood, 0.15))
            y += 0.15
        z = z0
        while z < z1:
            self.box(x - 0.08, x, 0, 1.85, z, z + 0.08, shade(wood, 0.05))
            z += 1.8

    def lounge_chair(self, x, z, facing_left=False):
        """A low rattan armchair with a cushion, turned slightly towards the table."""
        w, d = 0.78, 0.78
        x0, x1, z0, z1 = x - w / 2, x + w / 2, z - d / 2, z + d / 2
        self.soft_shadow(x0, x1, z0, z1, 0.26)
        for lx, lz in ((x0 + 0.04, z0 + 0.04), (x1 - 0.08, z0 + 0.04)):
            self.box(lx, lx + 0.04, 0, 0.14, lz, lz + 0.04, shade(RATTAN, 0.3))
        self.box(x0, x1, 0.4, 0.82, z1 - 0.16, z1, shade(RATTAN, 0.04), round_px=12)
        self.box(x0, x1, 0.14, 0.4, z0, z1, RATTAN, round_px=8)
        for k in range(9):
            xk = x0 + 0.05 + k * (w - 0.1) / 8
            self.quad([(xk, 0.16, z0 - 0.001), (xk + 0.014, 0.16, z0 - 0.001), (xk + 0.014, 0.38, z0 - 0.001),
                       (xk, 0.38, z0 - 0.001)], shade(RATTAN, 0.14))
        self.box(x0 + 0.1, x1 - 0.1, 0.4, 0.5, z0 + 0.02, z1 - 0.14, "#f4eee3", round_px=10)
        self.box(x0 + 0.14, x1 - 0.14, 0.5, 0.78, z1 - 0.28, z1 - 0.16, OLIVE if facing_left else SKY, round_px=14)
        self.box(x0, x0 + 0.1, 0.14, 0.6, z0, z1, shade(RATTAN, 0.02), round_px=8)
        self.box(x1 - 0.1, x1, 0.14, 0.6, z0, z1, shade(RATTAN, 0.02), round_px=8)


ALL = [Balcony, Courtyard, GardenTerrace]
