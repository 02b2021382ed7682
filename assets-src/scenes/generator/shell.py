"""Rooms and yards: the architecture every scene stands in (walls, floors,
windows, sky) and the floor model handed to the composer."""

import math

from kit import HEIGHT, WIDTH, SHADOW, Camera, Scene, clip, ccw, lit, mix, shade

CREAM = "#f3ece0"
OAK = "#c9a77c"
WHITE = "#fbf8f2"
TERRACOTTA = "#c8744e"
OLIVE = "#a9a335"
SKY = "#a2cfdb"
SAGE = "#9db68c"
DEEP_GREEN = "#2f5d3a"
CONCRETE = "#b9b5ad"
RATTAN = "#c9a46a"
INK = "#4a4440"         # darkest tone used in the scenes: never a black outline

# Light falls in through the window on the left: towards +x, downwards, a little away.
SUN = (1.0, -1.05, 0.32)

FRAME = [(0, 0), (WIDTH, 0), (WIDTH, HEIGHT), (0, HEIGHT)]

# Look photos are shown cover-scaled above a toolbar 178 units high, which on a
# 16:9 screen hides the rows below 991; plants stand above that, with margin.
LOOK_BASE_LIMIT = 960


class Spot:
    """A place on the floor where a look's plant can stand: its base point in
    world metres and the tallest plant that looks right there."""

    def __init__(self, x, z, max_height):
        self.x, self.z, self.max_height = x, z, max_height


class Room(Scene):
    """Base of every scene: a camera, the floor polygon in image space and the
    plant spots, plus the drawing steps that indoor and outdoor scenes share."""

    def __init__(self, name, space, camera, keywords):
        super().__init__(camera)
        self.name = name
        self.space = space
        self.keywords = keywords
        self.spots = []
        self.floor_outline = []     # world (x, z) corners of the floor plants may stand on
        self.back_z = None

    # -- manifest --------------------------------------------------------------
    def floor_image_polygon(self):
        pts = ccw([self.cam.p(x, 0, z) for x, z in self.floor_outline])
        inside = clip(pts, ccw(FRAME))
        return [(round(x, 1), round(y, 1)) for x, y in inside]

    def manifest(self):
        for s in self.spots:
            x, y = self.cam.p(s.x, 0, s.z)
            if not (self.cam.horizon < y <= LOOK_BASE_LIMIT and 0 < x < WIDTH):
                raise ValueError("%s: spot (%.2f, %.2f) lies outside the picture at (%.0f, %.0f)"
                                 % (self.name, s.x, s.z, x, y))
        return {
            "name": self.name,
            "svg": self.name + ".svg",
            "space": self.space,
            "keywords": self.keywords,
            "horizon": round(self.cam.horizon, 1),
            "eyeHeight": self.cam.eye,
            "floorLine": round(self.cam.p(0, 0, self.back_z)[1], 1),
            "floor": [list(p) for p in self.floor_image_polygon()],
            "occluders": self.occluders(),
            "spots": [{"x": round(self.cam.p(s.x, 0, s.z)[0], 1),
                       "y": round(self.cam.p(s.x, 0, s.z)[1], 1),
                       "maxHeight": s.max_height} for s in self.spots],
        }

    def occluders(self):
        out = []
        for ident, (x0, y0, x1, y1), footprint in self.c.items:
            x0, y0, x1, y1 = max(0, x0), max(0, y0), min(WIDTH, x1), min(HEIGHT, y1)
            if x1 <= x0 or y1 <= y0:
                continue
            out.append({"id": ident,
                        "bounds": [round(x0, 1), round(y0, 1), round(x1 - x0, 1), round(y1 - y0, 1)],
                        "footprint": [[round(px, 1), round(py, 1)] for px, py in footprint]})
        return out

    # -- shared pieces ---------------------------------------------------------
    def wall_left(self, x, z0, z1, y0, y1, colour):
        self.quad([(x, y0, z0), (x, y0, z1), (x, y1, z1), (x, y1, z0)], colour)

    def wall_back(self, x0, x1, z, y0, y1, colour):
        self.quad([(x0, y0, z), (x1, y0, z), (x1, y1, z), (x0, y1, z)], colour)

    def planks_along_z(self, x0, x1, z0, z1, width, colour, seam, joints=True, seed=3):
        """Floor boards running away from the camera: seams converge on the
        vanishing point; staggered butt joints across each board."""
        self.floor_poly([(x0, z0), (x1, z0), (x1, z1), (x0, z1)], colour)
        n = int(round((x1 - x0) / width))
        for i in range(n + 1):
            x = x0 + i * width
            self.floor_poly([(x - 0.005, z0), (x + 0.005, z0), (x + 0.005, z1), (x - 0.005, z1)], seam,
                            y=0.001)
            if i < n and i % 3 == 1:
                # a board of a slightly different tone breaks the stripes up
                self.floor_poly([(x + 0.006, z0), (x + width - 0.006, z0), (x + width - 0.006, z1),
                                 (x + 0.006, z1)], mix(colour, seam, 0.22), y=0.0005)
        if joints:
            for i in range(n):
                x = x0 + i * width
                z = z0 + ((i * 7 + seed) % 5) * 0.41
                while z < z1:
                    self.floor_poly([(x, z - 0.008), (x + width, z - 0.008), (x + width, z + 0.008),
                                     (x, z + 0.008)], seam, y=0.001)
                    z += 1.9

    def planks_across(self, x0, x1, z0, z1, depth, colour, seam):
        """Deck boards running across the view: horizontal seams."""
        self.floor_poly([(x0, z0), (x1, z0), (x1, z1), (x0, z1)], colour)
        z = z0
        k = 0
        while z < z1 - 1e-6:
            z2 = min(z1, z + depth)
            if k % 4 == 2:
                self.floor_poly([(x0, z + 0.01), (x1, z + 0.01), (x1, z2 - 0.01), (x0, z2 - 0.01)],
                                mix(colour, seam, 0.25), y=0.0005)
            self.floor_poly([(x0, z2 - 0.012), (x1, z2 - 0.012), (x1, z2 + 0.012), (x0, z2 + 0.012)], seam,
                            y=0.001)
            z = z2
            k += 1

    def window_light(self, x_wall, z0, z1, y0, y1, opacity=0.2, x_limit=None, z_limit=None):
        """The patch of daylight the left window throws on the floor."""
        dx, dy, dz = SUN
        corners = []
        for y, z in ((y0, z0), (y0, z1), (y1, z1), (y1, z0)):
            t = y / -dy
            corners.append((x_wall + dx * t, z + dz * t))
        poly = [self.cam.p(x, 0.0015, z) for x, z in corners]
        if x_limit is not None or z_limit is not None:
            xl = x_limit if x_limit is not None else 1e3
            zl = z_limit if z_limit is not None else 1e3
            box = ccw([self.cam.p(-1e3 if False else x_wall, 0, 0.3), self.cam.p(xl, 0, 0.3),
                       self.cam.p(xl, 0, zl), self.cam.p(x_wall, 0, zl)])
            poly = clip(ccw(poly), box)
        if len(poly) >= 3:
            for k, a in enumerate((opacity * 0.45, opacity * 0.55)):
                # two passes, the inner one narrower: a soft edge without blur
                if k == 0:
                    self.c.poly(poly, "#fffbea", a)
                else:
                    cxm = sum(p[0] for p in poly) / len(poly)
                    cym = sum(p[1] for p in poly) / len(poly)
                    inner = [(cxm + (px - cxm) * 0.9, cym + (py - cym) * 0.9) for px, py in poly]
                    self.c.poly(inner, "#fffbea", a)

    def side_window(self, x, z0, z1, y0, y1, frame=WHITE, bars=2, view="garden"):
        """A window in the left wall (the plane x = const), seen at a slant."""
        P = self.cam.p
        t = 0.07
        # reveal: the wall's thickness, in the wall's shade tone
        self.quad([(x, y0, z0), (x, y0, z1), (x, y1, z1), (x, y1, z0)], shade(CREAM, 0.1))
        self.quad([(x, y1 - 0.001, z0), (x, y1 - 0.001, z1), (x - 0.08, y1 - 0.001, z1),
                   (x - 0.08, y1 - 0.001, z0)], shade(CREAM, 0.16))
        glass = [P(x - 0.12, y0 + t, z0 + t), P(x - 0.12, y0 + t, z1 - t), P(x - 0.12, y1 - t, z1 - t),
                 P(x - 0.12, y1 - t, z0 + t)]
        sky = self.c.linear_gradient([(0, "#cfe6ee", None), (0.7, "#e9f3f2", None), (1, "#f1f1e6", None)])
        self.c.poly(glass, sky)
        if view == "garden":
            # rolling far hills, then rounded tree tops, seen through the glass
            za, zb = z0 + t, z1 - t
            n = 48
            zs = [za + (zb - za) * k / n for k in range(n + 1)]
            hills = [P(x - 0.12, y0 + (y1 - y0) * (0.36 + 0.05 * math.sin(k * 0.22 + 0.6)), zs[k])
                     for k in range(n + 1)]
            self.c.poly(hills + [P(x - 0.12, y0 + t, zb), P(x - 0.12, y0 + t, za)], mix(SAGE, "#e9f3f2", 0.55))
            tops = [P(x - 0.12, y0 + (y1 - y0) * (0.2 + 0.07 * abs(math.sin(k * 0.42))), zs[k]) for k in range(n + 1)]
            self.c.poly(tops + [P(x - 0.12, y0 + t, zb), P(x - 0.12, y0 + t, za)], mix(SAGE, "#e9f3f2", 0.25))
        # a bright streak across the glass
        zm = (z0 + z1) / 2
        self.quad([(x - 0.12, y0 + t, zm - 0.05), (x - 0.12, y0 + t, zm + 0.14), (x - 0.12, y1 - t, zm - 0.25),
                   (x - 0.12, y1 - t, zm - 0.44)], "#ffffff", opacity=0.25)
        # frame: four bars round the glass plus the mullions
        def bar(za, zb, ya, yb):
            self.quad([(x - 0.1, ya, za), (x - 0.1, ya, zb), (x - 0.1, yb, zb), (x - 0.1, yb, za)], frame)
        bar(z0, z1, y0, y0 + t)
        bar(z0, z1, y1 - t, y1)
        bar(z0, z0 + t, y0, y1)
        bar(z1 - t, z1, y0, y1)
        for k in range(1, bars):
            zc = z0 + (z1 - z0) * k / bars
            bar(zc - 0.025, zc + 0.025, y0, y1)
        ym = y0 + (y1 - y0) * 0.62
        bar(z0, z1, ym - 0.02, ym + 0.02)
        # sill
        self.box(x, x + 0.09, y0 - 0.04, y0, z0 - 0.06, z1 + 0.06, frame)

    def curtain(self, x, z0, z1, y0, y1, colour=WHITE, folds=6, opacity=0.94, rod_from=None):
        """A sheer curtain hanging beside the window, its folds in a lit and a shade tone."""
        w = (z1 - z0) / folds
        self.quad([(x + 0.11, y0, z0), (x + 0.11, y0, z1), (x + 0.11, y1, z1), (x + 0.11, y1, z0)], colour,
                  opacity=opacity)
        for k in range(folds):
            za = z0 + (k + 0.45) * w
            # each fold: a shaded hollow and a lit crest beside it
            self.quad([(x + 0.109, y0, za), (x + 0.109, y0, za + w * 0.35), (x + 0.109, y1, za + w * 0.35),
                       (x + 0.109, y1, za)], shade(colour, 0.09))
            self.quad([(x + 0.108, y0, za - w * 0.25), (x + 0.108, y0, za - w * 0.05), (x + 0.108, y1, za - w * 0.05),
                       (x + 0.108, y1, za - w * 0.25)], "#ffffff", opacity=0.5)
        # the rod runs over the window to the curtain
        start = rod_from if rod_from is not None else z0 - 1.0
        self.box(x + 0.1, x + 0.13, y1 + 0.02, y1 + 0.05, start, z1 + 0.06, "#b59a72")

    def skirting(self, x0, x1, z_back, z_near, colour=WHITE, right=True):
        P = self.cam.p
        h = 0.085
        self.quad([(x0, 0, z_back - 0.012), (x1, 0, z_back - 0.012), (x1, h, z_back - 0.012),
                   (x0, h, z_back - 0.012)], colour)
        self.quad([(x0 + 0.012, 0, z_near), (x0 + 0.012, 0, z_back), (x0 + 0.012, h, z_back),
                   (x0 + 0.012, h, z_near)], shade(colour, 0.06))
        if right:
            self.quad([(x1 - 0.012, 0, z_near), (x1 - 0.012, 0, z_back), (x1 - 0.012, h, z_back),
                       (x1 - 0.012, h, z_near)], lit(colour, 0.1))
        del P

    def frame_art(self, x0, x1, y0, y1, z, art, frame="#e7d9c2", mat=WHITE):
        """A framed print on a wall parallel to the image: art(left, top, w, h)
        draws in image space inside the mat."""
        P = self.cam.p
        self.soft_wall_shadow(x0, x1, y0, y1, z)
        self.wall_back(x0, x1, z - 0.01, y0, y1, frame)
        m = 0.03
        self.wall_back(x0 + m, x1 - m, z - 0.012, y0 + m, y1 - m, mat)
        a = P(x0 + m * 3, y1 - m * 3, z - 0.013)
        b = P(x1 - m * 3, y0 + m * 3, z - 0.013)
        art(a[0], a[1], b[0] - a[0], b[1] - a[1])

    def soft_wall_shadow(self, x0, x1, y0, y1, z):
        for k in range(3):
            g = 0.012 * (k + 1)
            self.wall_back(x0 + 0.02 - g / 2, x1 + 0.035 + g, z - 0.002, y0 - 0.03 - g, y1 - 0.01 + g / 2,
                           SHADOW, opacity=0.04)

    def wall_back(self, x0, x1, z, y0, y1, colour, opacity=None):
        self.quad([(x0, y0, z), (x1, y0, z), (x1, y1, z), (x0, y1, z)], colour, opacity=opacity)

    def sky(self, top="#9fcbe0", bottom="#e6f1ee"):
        fill = self.c.linear_gradient([(0, top, None), (1, bottom, None)])
        self.c.rect(0, 0, WIDTH, self.cam.horizon + 160, fill)

    def cloud(self, cx, cy, s, opacity=0.85):
        for dx, dy, r in ((-1.1, 0.25, 0.55), (-0.4, -0.15, 0.8), (0.5, -0.05, 0.7), (1.2, 0.3, 0.5)):
            self.c.circle(cx + dx * s, cy + dy * s, r * s, "#ffffff", opacity)
        self.c.rect(cx - 1.6 * s, cy + 0.1 * s, 3.3 * s, 0.7 * s, "#ffffff", rx=0.35 * s, opacity=opacity)

    def canopy(self, cx, cy, r, colour, light_side=True):
        """A tree crown seen from afar: a cluster of round leaf masses, the shade
        tone low on the right, the lit tone high on the left."""
        blobs = [(-0.55, 0.18, 0.5), (-0.15, -0.32, 0.58), (0.38, -0.18, 0.55), (0.62, 0.22, 0.46),
                 (0.12, 0.3, 0.6), (-0.35, 0.45, 0.42), (0.4, 0.5, 0.4)]
        dark = shade(colour, 0.2)
        for dx, dy, k in blobs:
            self.c.circle(cx + dx * r + 0.08 * r, cy + dy * r + 0.1 * r, k * r, dark)
        for dx, dy, k in blobs:
            self.c.circle(cx + dx * r, cy + dy * r, k * r * 0.94, colour)
        if light_side:
            for dx, dy, k in blobs[:3]:
                self.c.circle(cx + dx * r - 0.1 * r, cy + dy * r - 0.1 * r, k * r * 0.55, lit(colour, 0.18))

def standard_camera(cx=1000, focal=1300, eye=1.35):
    return Camera(focal, cx, eye)
