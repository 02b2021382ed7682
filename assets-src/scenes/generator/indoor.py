"""The four indoor scenes: living room, bedroom, home office, kitchen corner."""

import math

from kit import SHADOW, lit, mix, shade
from shell import (CREAM, DEEP_GREEN, INK, OAK, OLIVE, SAGE, SKY, TERRACOTTA, WHITE, Room, Spot,
                   standard_camera)


class IndoorRoom(Room):
    """A box room seen from its open front: back wall, a window in the left wall
    letting in the daylight, a right wall, oak floor and ceiling."""

    def __init__(self, name, keywords, width, depth, height=2.7, cx=1000, focal=1300, window=(3.5, 5.4),
                 sill=0.45, window_top=2.35, floor=OAK, walls=CREAM):
        super().__init__(name, "indoor", standard_camera(cx, focal), keywords)
        self.W, self.D, self.H = width, depth, height
        self.window = window
        self.sill, self.window_top = sill, window_top
        self.floor_colour = floor
        self.walls = walls
        self.back_z = depth
        left, right = -width / 2, width / 2
        self.floor_outline = [(left + 0.05, 1.0), (right - 0.05, 1.0), (right - 0.05, depth - 0.05),
                              (left + 0.05, depth - 0.05)]

    @property
    def left(self):
        return -self.W / 2

    @property
    def right(self):
        return self.W / 2

    def shell(self):
        c = self.c
        c.layer("room")
        L, R, D, H = self.left, self.right, self.D, self.H
        zn = 0.3
        walls = self.walls
        # ceiling, slightly darker than the walls it rests on
        self.quad([(L, H, zn), (R, H, zn), (R, H, D), (L, H, D)], mix(walls, "#d9cdb9", 0.35))
        # the left wall holds the window, so it faces away from its own light
        self.wall_left(L, zn, D, 0, H, shade(walls, 0.07))
        # the right wall catches the daylight
        self.quad([(R, 0, zn), (R, 0, D), (R, H, D), (R, H, zn)], lit(walls, 0.22))
        self.wall_back(L, R, D, 0, H, walls)
        # cornice shadow along the ceiling line
        self.wall_back(L, R, D - 0.001, H - 0.06, H, shade(walls, 0.05))
        self.planks_along_z(L, R, zn, D, 0.19, self.floor_colour, shade(self.floor_colour, 0.16))
        self.skirting(L, R, D, zn)
        z0, z1 = self.window
        self.side_window(L, z0, z1, self.sill, self.window_top)
        # daylight on the right wall, high up, and on the floor
        self.window_light(L, z0, z1, self.sill, self.window_top, opacity=0.32)

    # -- furniture pieces --------------------------------------------------------
    def sofa(self, x0, x1, z0, z1, colour, cushions):
        self.soft_shadow(x0, x1, z0, z1, 0.26)
        arm = 0.2
        # legs
        for lx in (x0 + 0.1, x1 - 0.14):
            self.box(lx, lx + 0.04, 0, 0.1, z0 + 0.08, z0 + 0.12, INK)
        self.box(x0, x1, 0.1, 0.86, z1 - 0.24, z1, shade(colour, 0.06), round_px=10)            # back
        self.box(x0, x1, 0.1, 0.4, z0 + 0.04, z1 - 0.2, colour, round_px=8)                    # base
        n = len(cushions)
        seat_w = (x1 - x0 - 2 * arm) / 3
        for i in range(3):
            sx = x0 + arm + i * seat_w
            self.box(sx + 0.01, sx + seat_w - 0.01, 0.4, 0.5, z0 + 0.02, z1 - 0.22, lit(colour, 0.05),
                     round_px=10)
        for i, col in enumerate(cushions):
            cx = x0 + arm + (i + 0.5) * (x1 - x0 - 2 * arm) / n
            self.box(cx - 0.2, cx + 0.2, 0.5, 0.88, z1 - 0.34, z1 - 0.22, col, round_px=14)
        self.box(x0, x0 + arm, 0.1, 0.64, z0, z1, shade(colour, 0.03), round_px=10)             # arms
        self.box(x1 - arm, x1, 0.1, 0.64, z0, z1, shade(colour, 0.03), round_px=10)

    def round_table(self, x, z, r, h, top_colour, leg_colour, top_thick=0.04):
        self.round_shadow(x, z, r * 0.9, 0.2)
        for a in (0.8, 2.4, 3.9, 5.5):
            lx, lz = x + r * 0.6 * math.cos(a), z + r * 0.6 * math.sin(a)
            if lz < z:
                continue
            self.box(lx - 0.018, lx + 0.018, 0, h - top_thick, lz - 0.018, lz + 0.018, shade(leg_colour, 0.1))
        for a in (0.8, 2.4, 3.9, 5.5):
            lx, lz = x + r * 0.6 * math.cos(a), z + r * 0.6 * math.sin(a)
            if lz >= z:
                continue
            self.box(lx - 0.02, lx + 0.02, 0, h - top_thick, lz - 0.02, lz + 0.02, leg_colour)
        self.cylinder(x, z, r, r, h - top_thick, h, shade(top_colour, 0.12), top=top_colour)

    def floor_lamp(self, x, z, h=1.6, shade_colour=WHITE, metal=INK):
        self.round_shadow(x, z, 0.2, 0.2)
        self.cylinder(x, z, 0.15, 0.15, 0, 0.03, metal)
        self.box(x - 0.012, x + 0.012, 0.03, h - 0.2, z - 0.012, z + 0.012, metal)
        self.cylinder(x, z, 0.22, 0.15, h - 0.3, h, shade_colour)

    def table_lamp(self, x, y, z, colour=WHITE, base=TERRACOTTA):
        self.cylinder(x, z, 0.07, 0.09, y, y + 0.22, base)
        self.box(x - 0.008, x + 0.008, y + 0.22, y + 0.3, z - 0.008, z + 0.008, INK)
        self.cylinder(x, z, 0.15, 0.1, y + 0.28, y + 0.5, colour)

    def books(self, x, y, z, depth=0.2, heights=(0.24, 0.2, 0.27, 0.22, 0.18), colours=None, width=0.035):
        colours = colours or [SAGE, TERRACOTTA, WHITE, OLIVE, SKY, "#e3c9a0", DEEP_GREEN]
        bx = x
        for i, h in enumerate(heights):
            col = colours[i % len(colours)]
            self.box(bx, bx + width, y, y + h, z, z + depth, col)
            bx += width + 0.004
        return bx

    def rug(self, x0, x1, z0, z1, colour, border, stripes=None):
        self.floor_poly([(x0, z0), (x1, z0), (x1, z1), (x0, z1)], shade(colour, 0.12), y=0.004)
        self.floor_poly([(x0 + 0.02, z0 + 0.03), (x1 - 0.02, z0 + 0.03), (x1 - 0.02, z1), (x0 + 0.02, z1)],
                        colour, y=0.012)
        b = 0.12
        inner = [(x0 + b, z0 + b), (x1 - b, z0 + b), (x1 - b, z1 - b), (x0 + b, z1 - b)]
        outer = [(x0 + b - 0.05, z0 + b - 0.05), (x1 - b + 0.05, z0 + b - 0.05), (x1 - b + 0.05, z1 - b + 0.05),
                 (x0 + b - 0.05, z1 - b + 0.05)]
        self.floor_poly(outer, border, y=0.013)
        self.floor_poly(inner, colour, y=0.014)
        if stripes:
            n = len(stripes)
            for i, col in enumerate(stripes):
                za = z0 + b + 0.15 + i * (z1 - z0 - 2 * b - 0.3) / n
                self.floor_poly([(x0 + b + 0.15, za), (x1 - b - 0.15, za), (x1 - b - 0.15, za + 0.06),
                                 (x0 + b + 0.15, za + 0.06)], col, y=0.015)

    def frame_art_side(self, x, z0, z1, y0, y1):
        """A framed print on the right wall, seen at a slant."""
        self.quad([(x - 0.005, y0 - 0.03, z0 + 0.03), (x - 0.005, y0 - 0.03, z1 + 0.04),
                   (x - 0.005, y1 - 0.02, z1 + 0.04), (x - 0.005, y1 - 0.02, z0 + 0.03)], SHADOW, opacity=0.08)
        self.quad([(x - 0.01, y0, z0), (x - 0.01, y0, z1), (x - 0.01, y1, z1), (x - 0.01, y1, z0)], "#e7d9c2")
        self.quad([(x - 0.012, y0 + 0.04, z0 + 0.04), (x - 0.012, y0 + 0.04, z1 - 0.04),
                   (x - 0.012, y1 - 0.04, z1 - 0.04), (x - 0.012, y1 - 0.04, z0 + 0.04)], WHITE)
        zm = (z0 + z1) / 2
        self.quad([(x - 0.014, y0 + 0.12, z0 + 0.12), (x - 0.014, y0 + 0.12, z1 - 0.12),
                   (x - 0.014, y0 + 0.4, zm + 0.1), (x - 0.014, y0 + 0.5, zm - 0.15)], SAGE)
        self.quad([(x - 0.015, y0 + 0.12, zm), (x - 0.015, y0 + 0.12, z1 - 0.12),
                   (x - 0.015, y0 + 0.3, z1 - 0.2)], "#e2b79a")

    def vase(self, x, y, z, colour=WHITE, h=0.22, r=0.06):
        self.cylinder(x, z, r * 0.8, r, y, y + h, colour)

    def art_abstract(self, palette):
        def draw(x, y, w, h):
            c = self.c
            c.rect(x, y, w, h, palette[0])
            c.circle(x + w * 0.36, y + h * 0.42, min(w, h) * 0.26, palette[1])
            c.path("M%.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f Z" % (x + w * 0.3, y + h, w * 0.35, w * 0.35,
                                                                   x + w, y + h), palette[2])
            c.rect(x + w * 0.62, y + h * 0.16, w * 0.08, h * 0.5, palette[3])
        return draw

    def art_arches(self, palette):
        def draw(x, y, w, h):
            c = self.c
            c.rect(x, y, w, h, palette[0])
            for i, col in enumerate(palette[1:4]):
                r = w * (0.42 - i * 0.12)
                cx, base = x + w * 0.5, y + h * 0.86
                c.path("M%.1f %.1f A %.1f %.1f 0 0 1 %.1f %.1f Z" % (cx - r, base, r, r, cx + r, base), col)
            c.rect(x + w * 0.1, y + h * 0.86, w * 0.8, h * 0.03, palette[3])
        return draw

    def art_lines(self, palette):
        def draw(x, y, w, h):
            c = self.c
            c.rect(x, y, w, h, palette[0])
            for i in range(5):
                c.rect(x + w * 0.12, y + h * (0.18 + i * 0.14), w * (0.76 - 0.1 * (i % 2)), h * 0.05, palette[1 + i % 3])
        return draw


class LivingRoom(IndoorRoom):
    def __init__(self):
        super().__init__("living-room", ["living", "lounge", "sofa", "relax"], width=4.9, depth=6.2,
                         window=(3.3, 5.1))

    def build(self):
        self.shell()
        L, R, D = self.left, self.right, self.D
        c = self.c
        self.curtain(L, 5.15, 5.75, 0.02, 2.45, rod_from=3.2)
        # art above the sofa
        self.frame_art(-0.2, 0.8, 1.3, 2.05, D, self.art_abstract(["#efe3cf", SKY, TERRACOTTA, OLIVE]))
        self.frame_art(1.0, 1.55, 1.42, 1.97, D, self.art_arches(["#f6efe4", SAGE, "#e2b79a", DEEP_GREEN]))
        # pendant light
        self.box(0.64, 0.66, 2.15, self.H, 4.5, 4.52, INK)
        self.cylinder(0.65, 4.5, 0.24, 0.07, 1.98, 2.16, "#e8dcc6")
        self.frame_art_side(R, 3.5, 4.5, 1.2, 1.95)
        c.layer("furnishing")
        self.rug(-1.05, 2.0, 3.55, D - 0.45, "#efe6d6", SAGE)
        # sideboard against the right wall
        sx = R - 0.44
        z0, z1 = 3.3, 4.8
        with self.item("sideboard", sx, R, z0, z1):
            self.soft_shadow(sx, R, z0, z1, 0.22)
            for lz in (z0 + 0.06, z1 - 0.08):
                self.box(sx + 0.05, sx + 0.08, 0, 0.14, lz, lz + 0.03, shade(OAK, 0.3))
            self.box(sx, R - 0.01, 0.14, 0.72, z0, z1, "#e9dcc6", side_lit="#efe4d0", top=OAK)
            for k in range(3):
                zc = z0 + (k + 0.5) * (z1 - z0) / 3
                self.quad([(sx - 0.001, 0.2, zc - 0.22), (sx - 0.001, 0.2, zc + 0.22), (sx - 0.001, 0.66, zc + 0.22),
                           (sx - 0.001, 0.66, zc - 0.22)], "#e4d6bf")
                self.quad([(sx - 0.002, 0.42, zc - 0.015), (sx - 0.002, 0.42, zc + 0.015), (sx - 0.002, 0.5, zc + 0.015),
                           (sx - 0.002, 0.5, zc - 0.015)], shade(OAK, 0.2))
            self.books(sx + 0.06, 0.72, 4.1, depth=0.3, heights=(0.045, 0.045, 0.045), width=0.28,
                       colours=[SAGE, WHITE, TERRACOTTA])
            self.cylinder(sx + 0.2, 3.7, 0.14, 0.09, 0.72, 0.8, OLIVE)
            self.vase(sx + 0.22, 0.72, 4.45, WHITE, 0.3, 0.07)
        # side table by the sofa, with a vase
        with self.item("side-table", -1.24, -0.76, D - 0.74, D - 0.26):
            self.round_table(-1.0, D - 0.5, 0.24, 0.55, OAK, shade(OAK, 0.3))
            self.vase(-1.04, 0.55, D - 0.46, TERRACOTTA, 0.2, 0.06)
        # sofa against the back wall
        with self.item("sofa", -0.6, 1.8, D - 0.98, D - 0.06):
            self.sofa(-0.6, 1.8, D - 0.98, D - 0.06, "#8ea7b1", [OLIVE, "#f1e7d6", TERRACOTTA])
        # floor lamp in the right-hand corner
        with self.item("floor-lamp", 1.9, 2.2, D - 0.5, D - 0.2):
            self.floor_lamp(2.05, D - 0.35, 1.62)
        # coffee table on the rug
        with self.item("coffee-table", 0.09, 1.01, D - 2.46, D - 1.54):
            self.round_table(0.55, D - 2.0, 0.46, 0.4, "#ece2d2", OAK)
            self.books(0.36, 0.4, D - 2.08, depth=0.16, heights=(0.03, 0.03), width=0.24,
                       colours=[TERRACOTTA, SAGE])
            self.vase(0.78, 0.4, D - 1.95, WHITE, 0.16, 0.05)
        self.spots = [
            Spot(-1.9, D - 0.5, 2.0),       # corner by the window
            Spot(2.15, 5.3, 1.7),           # right of the sofa, before the lamp
            Spot(-1.5, D - 0.75, 1.0),      # beside the side table
            Spot(-1.95, 4.3, 1.4),          # under the window
            Spot(1.7, 3.8, 1.0),            # in front of the sideboard
            Spot(-1.3, 3.8, 0.9),           # front left of the rug
            Spot(1.55, 4.9, 0.8),           # between the sofa and the sideboard
            Spot(-0.45, 3.85, 0.6),
        ]
        return self


class Bedroom(IndoorRoom):
    def __init__(self):
        super().__init__("bedroom", ["bed", "sleep", "calm", "rest"], width=5.0, depth=6.2,
                         window=(3.3, 4.9), cx=1010)

    def build(self):
        self.shell()
        L, R, D = self.left, self.right, self.D
        c = self.c
        # two-tone back wall: a soft sage band behind the bed
        self.wall_back(L, R, D - 0.001, 0.08, 1.05, "#e3e5d2")
        self.wall_back(L, R, D - 0.0015, 1.05, 1.075, "#d6d9c2")
        self.curtain(L, 4.95, 5.55, 0.02, 2.45, colour="#f4ede2", rod_from=3.2)
        self.frame_art(-0.05, 1.35, 1.42, 2.02, D, self.art_lines(["#f3ead9", SAGE, "#e2b79a", SKY]))
        c.layer("furnishing")
        self.rug(-1.1, 2.1, 2.95, D - 0.9, "#e8d8c0", TERRACOTTA)
        bx0, bx1 = -0.55, 1.05
        z0, z1 = D - 2.05, D - 0.06
        # nightstands
        with self.item("nightstands", bx0 - 0.58, bx1 + 0.58, D - 0.48, D - 0.06):
            for nx in (bx0 - 0.58, bx1 + 0.13):
                self.soft_shadow(nx, nx + 0.45, D - 0.48, D - 0.06, 0.2)
                for lx in (nx + 0.03, nx + 0.39):
                    self.box(lx, lx + 0.03, 0, 0.2, D - 0.44, D - 0.41, shade(OAK, 0.3))
                self.box(nx, nx + 0.45, 0.2, 0.54, D - 0.48, D - 0.06, OAK)
                self.quad([(nx + 0.03, 0.24, D - 0.481), (nx + 0.42, 0.24, D - 0.481), (nx + 0.42, 0.5, D - 0.481),
                           (nx + 0.03, 0.5, D - 0.481)], lit(OAK, 0.1))
                self.box(nx + 0.19, nx + 0.26, 0.36, 0.39, D - 0.485, D - 0.48, shade(OAK, 0.35))
            self.table_lamp(bx0 - 0.36, 0.54, D - 0.28, colour="#f6efe4", base=SAGE)
            self.table_lamp(bx1 + 0.35, 0.54, D - 0.28, colour="#f6efe4", base=SAGE)
            self.books(bx1 + 0.15, 0.54, D - 0.4, depth=0.14, heights=(0.03, 0.03), width=0.18,
                       colours=[TERRACOTTA, WHITE])
        # bed
        with self.item("bed", bx0 - 0.06, bx1 + 0.06, z0 - 0.03, D - 0.04):
            self.soft_shadow(bx0, bx1, z0, z1, 0.28)
            self.box(bx0 - 0.06, bx1 + 0.06, 0.0, 1.22, D - 0.12, D - 0.04, "#7f9c80", round_px=12)   # headboard
            self.box(bx0, bx1, 0.08, 0.32, z0, z1 - 0.05, OAK)                                        # frame
            for lx in (bx0 + 0.02, bx1 - 0.07):
                self.box(lx, lx + 0.05, 0, 0.08, z0 + 0.02, z0 + 0.07, shade(OAK, 0.3))
            self.box(bx0 + 0.03, bx1 - 0.03, 0.32, 0.56, z0 + 0.03, z1 - 0.1, WHITE, round_px=8)      # mattress
            for px in (bx0 + 0.1, bx0 + 0.82):
                self.box(px, px + 0.68, 0.56, 0.76, D - 0.5, D - 0.2, "#fdfaf4", round_px=16)           # pillows
            self.box(bx0 + 0.5, bx0 + 1.1, 0.62, 0.88, D - 0.6, D - 0.5, TERRACOTTA, round_px=14)       # cushion
            self.box(bx0 - 0.02, bx1 + 0.02, 0.3, 0.62, z0 - 0.02, D - 0.66, "#efe6d8", round_px=10)    # duvet
            self.box(bx0 - 0.02, bx1 + 0.02, 0.62, 0.64, D - 0.95, D - 0.66, lit("#efe6d8", 0.3), round_px=6)
            self.box(bx0 - 0.03, bx1 + 0.03, 0.28, 0.645, z0 - 0.03, z0 + 0.5, SAGE, round_px=10)       # throw
        self.spots = [
            Spot(-1.95, D - 0.4, 2.0),      # corner by the window
            Spot(2.1, D - 0.5, 1.8),        # right of the nightstand
            Spot(-1.45, D - 0.9, 1.0),      # before the left nightstand
            Spot(-2.0, 4.2, 1.4),           # under the window
            Spot(2.0, 3.85, 1.0),           # front right
            Spot(1.5, 3.85, 0.7),           # by the foot of the bed
            Spot(-1.35, 3.8, 0.9),
            Spot(-0.7, 3.9, 0.6),
        ]
        return self


class HomeOffice(IndoorRoom):
    def __init__(self):
        super().__init__("home-office", ["office", "work", "study", "desk", "focus"], width=4.7, depth=6.0,
                         window=(3.2, 4.8), cx=990)

    def build(self):
        self.shell()
        L, R, D = self.left, self.right, self.D
        c = self.c
        self.curtain(L, 4.85, 5.4, 0.02, 2.45, colour="#f4ede2", rod_from=3.1)
        # cork board with notes above the desk
        self.wall_back(-0.45, 0.85, D - 0.006, 1.3, 1.95, "#d9bb93")
        self.wall_back(-0.43, 0.83, D - 0.007, 1.32, 1.93, "#dcc09a")
        for nx, ny, col in ((-0.35, 1.72, "#f7f1e6"), (-0.1, 1.5, SKY), (0.2, 1.7, "#f3d9c9"),
                            (0.5, 1.45, "#f7f1e6"), (0.55, 1.75, SAGE), (-0.3, 1.4, OLIVE)):
            self.wall_back(nx, nx + 0.2, D - 0.008, ny - 0.02, ny + 0.16, SHADOW, opacity=0.08)
            self.wall_back(nx, nx + 0.19, D - 0.009, ny, ny + 0.17, col)
            self.wall_back(nx + 0.085, nx + 0.105, D - 0.01, ny + 0.13, ny + 0.15, TERRACOTTA)
        # clock
        self.clock(-1.35, 1.85, D)
        c.layer("furnishing")
        self.rug(-0.8, 1.5, 3.9, D - 0.3, "#dfe4de", "#9fb3b8")
        # bookcase
        bx0, bx1 = 1.45, 2.3
        with self.item("bookcase", bx0, bx1, D - 0.4, D - 0.04):
            self.soft_shadow(bx0, bx1, D - 0.4, D - 0.04, 0.22)
            self.box(bx0, bx1, 0, 2.0, D - 0.4, D - 0.04, WHITE, side_lit="#f7f2ea")
            self.quad([(bx0 + 0.03, 0.08, D - 0.401), (bx1 - 0.03, 0.08, D - 0.401), (bx1 - 0.03, 1.97, D - 0.401),
                       (bx0 + 0.03, 1.97, D - 0.401)], "#ece4d8")
            shelves = (0.08, 0.52, 0.98, 1.46, 1.97)
            fills = [
                ((0.3, 0.26, 0.32, 0.28, 0.34, 0.3), [SAGE, TERRACOTTA, "#e3c9a0", SKY, OLIVE, WHITE]),
                ((0.26, 0.3, 0.22, 0.3, 0.25), [WHITE, DEEP_GREEN, "#e2b79a", SAGE, TERRACOTTA]),
                ((0.32, 0.28, 0.3, 0.26), [SKY, "#e3c9a0", OLIVE, WHITE]),
                ((0.24, 0.28, 0.22), [TERRACOTTA, SAGE, "#f1e7d6"]),
            ]
            for k in range(4):
                y = shelves[k]
                heights, colours = fills[k]
                end = self.books(bx0 + 0.06 + 0.05 * (k % 2), y, D - 0.36, depth=0.26, heights=heights,
                                 colours=colours, width=0.045)
                if k in (1, 3):
                    self.box(end + 0.08, end + 0.3, y, y + 0.18, D - 0.34, D - 0.1, "#d8c3a0")
                if k == 2:
                    self.vase(end + 0.14, y, D - 0.22, TERRACOTTA, 0.2, 0.06)
            for y in shelves[1:4]:
                self.box(bx0 + 0.03, bx1 - 0.03, y - 0.03, y, D - 0.4, D - 0.06, WHITE, front="#f2ece2")
        # desk
        dx0, dx1 = -0.75, 1.15
        with self.item("desk", dx0, dx1, D - 0.75, D - 0.05):
            self.soft_shadow(dx0, dx1, D - 0.75, D - 0.05, 0.2)
            self.box(dx1 - 0.45, dx1 - 0.05, 0.02, 0.7, D - 0.68, D - 0.1, WHITE)        # drawers
            for k in range(3):
                y = 0.06 + k * 0.22
                self.quad([(dx1 - 0.43, y, D - 0.681), (dx1 - 0.07, y, D - 0.681), (dx1 - 0.07, y + 0.19, D - 0.681),
                           (dx1 - 0.43, y + 0.19, D - 0.681)], "#f3eee6")
                self.box(dx1 - 0.3, dx1 - 0.2, y + 0.14, y + 0.16, D - 0.686, D - 0.681, shade(OAK, 0.3))
            self.box(dx0 + 0.05, dx0 + 0.09, 0, 0.7, D - 0.7, D - 0.1, WHITE)             # left leg panel
            self.box(dx0, dx1, 0.7, 0.745, D - 0.75, D - 0.05, OAK)                         # top
            # monitor, keyboard, lamp, mug
            self.box(0.16, 0.28, 0.745, 0.77, D - 0.3, D - 0.18, "#d7d2cb")
            self.box(0.205, 0.235, 0.77, 0.98, D - 0.24, D - 0.22, "#d7d2cb")
            self.box(-0.2, 0.64, 0.92, 1.38, D - 0.27, D - 0.24, "#e2ddd6")
            self.wall_back(-0.18, 0.62, D - 0.271, 0.94, 1.36, "#50605c")
            self.wall_back(-0.18, 0.62, D - 0.272, 0.94, 1.36, self.c.linear_gradient(
                [(0, "#a8c6c9", None), (1, "#7e9f92", None)], 0, 0, 1, 1))
            self.box(0.0, 0.48, 0.745, 0.765, D - 0.6, D - 0.45, "#ece8e2")
            self.desk_lamp(-0.55, 0.745, D - 0.25)
            self.cylinder(0.75, D - 0.5, 0.04, 0.04, 0.745, 0.85, TERRACOTTA)
            self.box(0.82, 1.08, 0.745, 0.76, D - 0.6, D - 0.35, SAGE)
        # chair, turned to the desk
        with self.item("chair", -0.05, 0.55, D - 1.37, D - 0.73):
            self.office_chair(0.25, D - 1.05)
        self.spots = [
            Spot(-1.85, D - 0.45, 2.0),     # corner by the window
            Spot(-1.2, D - 0.5, 1.2),       # left of the desk
            Spot(2.0, 4.7, 1.5),            # along the right wall
            Spot(1.3, D - 0.9, 0.8),        # by the bookcase
            Spot(-1.9, 4.1, 1.4),           # under the window
            Spot(1.9, 3.8, 1.0),            # front right
            Spot(-1.3, 3.8, 0.9),
            Spot(1.05, 3.85, 0.7),
            Spot(-0.55, 3.9, 0.6),
        ]
        return self

    def clock(self, x, y, z):
        P = self.cam.p
        cx, cy = P(x, y, z)
        r = self.cam.scale_at(z) * 0.17
        self.c.circle(cx + 4, cy + 5, r, SHADOW, 0.08)
        self.c.circle(cx, cy, r, TERRACOTTA)
        self.c.circle(cx, cy, r * 0.86, "#fbf6ee")
        self.c.line((cx, cy), (cx, cy - r * 0.6), INK, 4)
        self.c.line((cx, cy), (cx + r * 0.45, cy + r * 0.1), INK, 4)
        self.c.circle(cx, cy, 4, TERRACOTTA)

    def desk_lamp(self, x, y, z):
        P = self.cam.p
        self.cylinder(x, z, 0.07, 0.07, y, y + 0.02, INK)
        a, b, e = P(x, y + 0.02, z), P(x + 0.08, y + 0.34, z), P(x + 0.26, y + 0.42, z)
        self.c.line(a, b, INK, 5)
        self.c.line(b, e, INK, 5)
        self.cylinder(x + 0.3, z, 0.04, 0.1, y + 0.32, y + 0.44, OLIVE)

    def office_chair(self, x, z):
        P = self.cam.p
        self.round_shadow(x, z, 0.3, 0.22)
        for a in range(5):
            ang = math.pi / 2 + a * 2 * math.pi / 5
            ex, ez = x + 0.3 * math.cos(ang), z + 0.3 * math.sin(ang)
            self.c.line(P(x, 0.06, z), P(ex, 0.05, ez), INK, 9)
            self.c.circle(*P(ex, 0.03, ez), 7, INK)
        self.box(x - 0.025, x + 0.025, 0.06, 0.44, z - 0.025, z + 0.025, "#6b625b")
        self.box(x - 0.24, x + 0.24, 0.44, 0.52, z - 0.24, z + 0.22, TERRACOTTA, round_px=10)
        self.box(x - 0.025, x + 0.025, 0.5, 0.62, z - 0.3, z - 0.26, "#6b625b")
        self.box(x - 0.23, x + 0.23, 0.6, 1.02, z - 0.32, z - 0.26, TERRACOTTA, round_px=14)


class KitchenCorner(IndoorRoom):
    def __init__(self):
        super().__init__("kitchen", ["kitchen", "cook", "herb", "dining"], width=4.8, depth=5.9,
                         window=(3.1, 4.6), sill=0.95, cx=960)

    def build(self):
        self.shell()
        L, R, D = self.left, self.right, self.D
        c = self.c
        cab = "#dfe6dd"          # pale sage cabinet fronts
        top = "#f4f1ea"
        x_start = -0.55
        # backsplash tiles
        self.wall_back(x_start, R, D - 0.005, 0.9, 1.45, "#f6f3ec")
        tile = 0.15
        for i in range(int((R - x_start) / tile) + 1):
            xk = x_start + i * tile
            self.wall_back(xk - 0.003, xk + 0.003, D - 0.006, 0.9, 1.45, "#e1dbd0")
        for j in range(4):
            yk = 0.9 + j * tile
            self.wall_back(x_start, R, D - 0.006, yk - 0.003, yk + 0.003, "#e1dbd0")
        # open shelf with jars on the back wall, left of the cabinets
        self.box(-1.7, -0.85, 1.5, 1.54, D - 0.25, D - 0.005, OAK)
        for k, (jx, col) in enumerate(((-1.6, "#efe8dc"), (-1.42, TERRACOTTA), (-1.24, "#efe8dc"), (-1.05, SAGE))):
            self.cylinder(jx, D - 0.13, 0.06, 0.06, 1.54, 1.54 + 0.16 + 0.03 * (k % 2), col)
        self.box(-1.7, -0.85, 1.02, 1.06, D - 0.25, D - 0.005, OAK)
        for k, (jx, col) in enumerate(((-1.55, WHITE), (-1.35, "#e2b79a"), (-1.1, WHITE))):
            self.cylinder(jx, D - 0.13, 0.08, 0.08, 1.06, 1.18, col)
        # upper cabinets
        self.box(-0.2, R, 1.6, 2.3, D - 0.35, D, cab, bottom=shade(cab, 0.12))
        for i in range(4):
            ux = -0.2 + i * (R + 0.2) / 4
            self.quad([(ux + 0.02, 1.62, D - 0.351), (ux + (R + 0.2) / 4 - 0.02, 1.62, D - 0.351),
                       (ux + (R + 0.2) / 4 - 0.02, 2.28, D - 0.351), (ux + 0.02, 2.28, D - 0.351)], lit(cab, 0.12))
            hx = ux + ((R + 0.2) / 4) * (0.82 if i % 2 == 0 else 0.18)
            self.box(hx - 0.008, hx + 0.008, 1.66, 1.8, D - 0.36, D - 0.352, "#b59a72")
        c.layer("furnishing")
        # base cabinets along the back wall and the right wall
        self.soft_shadow(x_start, R, D - 0.62, D, 0.2)
        self.soft_shadow(R - 0.62, R, 3.7, D - 0.62, 0.2)
        with self.item("counter-back", x_start - 0.02, R, D - 0.65, D):
            self.base_run_back(x_start, R, D - 0.62, D, cab, top)
            # sink and tap, kettle, board
            self.floor_poly([(0.35, D - 0.5), (0.95, D - 0.5), (0.95, D - 0.12), (0.35, D - 0.12)], "#cfd2cf", y=0.925)
            self.box(0.62, 0.66, 0.925, 1.18, D - 0.1, D - 0.06, "#bfc3c2")
            self.box(0.62, 0.66, 1.14, 1.18, D - 0.25, D - 0.06, "#bfc3c2")
            self.cylinder(1.55, D - 0.3, 0.09, 0.08, 0.925, 1.15, WHITE)
            self.box(1.52, 1.58, 1.15, 1.18, D - 0.32, D - 0.28, INK)
            self.quad([(-0.35, 0.925, D - 0.06), (0.05, 0.925, D - 0.06), (0.05, 1.3, D - 0.1), (-0.35, 1.3, D - 0.1)],
                      OAK)
        with self.item("counter-side", R - 0.65, R, 3.68, D - 0.62):
            self.base_run_right(R - 0.62, R, 3.7, D - 0.62, cab, top)
            self.cylinder(2.05, 4.6, 0.1, 0.1, 0.925, 1.05, TERRACOTTA)
            self.cylinder(2.05, 4.1, 0.07, 0.08, 0.925, 1.17, "#efe8dc")
        # bistro table and two chairs by the window
        tx, tz = -1.3, 4.35
        with self.item("dining", tx - 0.83, tx + 0.83, tz - 0.4, tz + 0.4):
            self.chair_side(tx - 0.62, tz, back="left")
            self.round_table(tx, tz, 0.38, 0.74, WHITE, "#6b625b")
            self.vase(tx + 0.05, 0.74, tz + 0.05, TERRACOTTA, 0.14, 0.05)
            self.cylinder(tx - 0.12, tz - 0.12, 0.05, 0.05, 0.74, 0.83, WHITE)
            self.chair_side(tx + 0.62, tz, back="right")
        self.spots = [
            Spot(-0.3, 4.95, 1.3),          # before the end of the counter
            Spot(-1.95, 5.45, 1.8),         # corner behind the table
            Spot(1.5, 3.8, 1.0),            # in front of the side run
            Spot(-1.95, 3.8, 1.2),          # front left
            Spot(0.3, 3.85, 0.8),
            Spot(-0.1, D - 0.95, 0.6),      # before the cabinets
            Spot(0.95, 3.8, 0.8),
            Spot(-1.0, 3.75, 0.9),
        ]
        return self

    def base_run_back(self, x0, x1, z0, z1, cab, top):
        self.box(x0 + 0.02, x1, 0.0, 0.1, z0 + 0.06, z1, shade(cab, 0.35))
        self.box(x0, x1, 0.1, 0.88, z0, z1, cab)
        n = 4
        for i in range(n):
            ux = x0 + i * (x1 - x0) / n
            w = (x1 - x0) / n
            self.quad([(ux + 0.015, 0.12, z0 - 0.001), (ux + w - 0.015, 0.12, z0 - 0.001),
                       (ux + w - 0.015, 0.86, z0 - 0.001), (ux + 0.015, 0.86, z0 - 0.001)], lit(cab, 0.1))
            hx = ux + w * 0.5
            self.box(hx - 0.1, hx + 0.1, 0.78, 0.8, z0 - 0.008, z0 - 0.001, "#b59a72")
        self.box(x0 - 0.02, x1, 0.88, 0.925, z0 - 0.03, z1, top)

    def base_run_right(self, x0, x1, z0, z1, cab, top):
        self.box(x0 + 0.06, x1, 0.0, 0.1, z0, z1, shade(cab, 0.35))
        self.box(x0, x1, 0.1, 0.88, z0, z1, cab)
        n = 3
        for i in range(n):
            uz = z0 + i * (z1 - z0) / n
            w = (z1 - z0) / n
            self.quad([(x0 - 0.001, 0.12, uz + 0.015), (x0 - 0.001, 0.12, uz + w - 0.015),
                       (x0 - 0.001, 0.86, uz + w - 0.015), (x0 - 0.001, 0.86, uz + 0.015)], lit(cab, 0.16))
            self.box(x0 - 0.008, x0 - 0.001, 0.78, 0.8, uz + w / 2 - 0.1, uz + w / 2 + 0.1, "#b59a72")
        self.box(x0 - 0.03, x1, 0.88, 0.925, z0 - 0.02, z1 + 0.62, top)

    def chair_side(self, x, z, back="left"):
        """A dining chair beside the table, its back away from it."""
        wood = "#b88a5c"
        self.soft_shadow(x - 0.2, x + 0.2, z - 0.2, z + 0.2, 0.18, spread=0.08)
        bx = x - 0.2 if back == "left" else x + 0.17
        # a back farther from the line of sight than the seat is hidden behind it
        back_first = abs(bx + 0.015) > abs(x)

        def backrest():
            self.box(bx, bx + 0.03, 0.45, 0.92, z - 0.19, z + 0.19, wood, round_px=5)
            for k in range(3):
                sz = z - 0.12 + k * 0.1
                self.box(bx - 0.002, bx + 0.032, 0.52, 0.86, sz, sz + 0.04, lit(wood, 0.14))

        for lx, lz in ((x - 0.18, z + 0.15), (x + 0.15, z + 0.15)):
            self.box(lx, lx + 0.03, 0, 0.45, lz, lz + 0.03, shade(wood, 0.15))
        if back_first:
            backrest()
        for lx, lz in ((x - 0.18, z - 0.18), (x + 0.15, z - 0.18)):
            self.box(lx, lx + 0.03, 0, 0.45, lz, lz + 0.03, wood)
        self.box(x - 0.21, x + 0.21, 0.43, 0.47, z - 0.2, z + 0.2, wood, top="#d3a576", round_px=4)
        if not back_first:
            backrest()

ALL = [LivingRoom, Bedroom, HomeOffice, KitchenCorner]
