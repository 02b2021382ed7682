"""Drawing kit for the catalogue pictures: an SVG document with named layers,
smooth outlines, leaves lit from the left, tapered stems, foliage clouds and the
contact shadow. Every picture is drawn on a 274 x 344 canvas (twice the
137 x 172 box of the lists) with the ground line at GROUND."""

import math
import random
import zlib

WIDTH = 274
HEIGHT = 344
CX = WIDTH / 2
GROUND = 334

# Direction towards the window on the left (slightly above), as a unit vector.
LIGHT = (-0.62, -0.78)


def rng(name):
    """A random source that gives the same picture on every build."""
    return random.Random(zlib.crc32(name.encode()))


def f(v):
    return f"{v:.1f}".rstrip("0").rstrip(".") if abs(v - round(v)) > 1e-6 else str(int(round(v)))


def mix(c1, c2, t):
    """Blend two #rrggbb colours; t = 0 gives c1."""
    a = [int(c1[i:i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(a, b))


def shade(c, t):
    return mix(c, "#1b2419", t)


def tint(c, t):
    return mix(c, "#ffffff", t)


def poly_d(pts, closed=True):
    d = "M" + " L".join(f"{f(x)},{f(y)}" for x, y in pts)
    return d + ("Z" if closed else "")


def smooth_d(pts, closed=True, tension=1.0):
    """Catmull-Rom spline through the points, written as cubic Beziers."""
    n = len(pts)
    if n < 3:
        return poly_d(pts, closed)
    d = [f"M{f(pts[0][0])},{f(pts[0][1])}"]
    rng_ = range(n) if closed else range(n - 1)
    for i in rng_:
        p0 = pts[(i - 1) % n] if closed or i > 0 else pts[0]
        p1 = pts[i]
        p2 = pts[(i + 1) % n]
        p3 = pts[(i + 2) % n] if closed or i + 2 < n else pts[-1]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6 * tension, p1[1] + (p2[1] - p0[1]) / 6 * tension)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6 * tension, p2[1] - (p3[1] - p1[1]) / 6 * tension)
        d.append(f"C{f(c1[0])},{f(c1[1])} {f(c2[0])},{f(c2[1])} {f(p2[0])},{f(p2[1])}")
    return " ".join(d) + ("Z" if closed else "")


class Picture:
    """One SVG document. Drawing goes to the current layer; layers are written
    in the order 'shadow', 'back', 'pot', 'front', 'top' so that a plant can put
    leaves behind or in front of its pot."""

    ORDER = ("shadow", "opening", "back", "pot", "front", "top")

    def __init__(self, name):
        self.name = name
        self.layers = {k: [] for k in self.ORDER}
        self.layer = "back"
        self.defs = []
        self.bounds = None
        self.target_top = None

    def _grow(self, pts, pad=0.0):
        if self.layer == "shadow":
            return
        xs = [p[0] for p in pts]
        ys = [p[1] for p in pts]
        b = (min(xs) - pad, min(ys) - pad, max(xs) + pad, max(ys) + pad)
        self.bounds = b if self.bounds is None else (min(self.bounds[0], b[0]), min(self.bounds[1], b[1]),
                                                     max(self.bounds[2], b[2]), max(self.bounds[3], b[3]))

    def fit_scale(self, margin=3.0):
        """The uniform scale about the foot of the picture that keeps the
        drawing on the canvas and, with a target top, makes it that tall."""
        if self.bounds is None:
            return 1.0
        x0, y0, x1, _ = self.bounds
        limits = [(GROUND - margin) / max(1e-6, GROUND - y0)]
        if x0 < margin:
            limits.append((CX - margin) / (CX - x0))
        if x1 > WIDTH - margin:
            limits.append((WIDTH - margin - CX) / (x1 - CX))
        s = min(limits)
        if self.target_top is None:
            return min(1.0, s)
        return min(s, (GROUND - self.target_top) / max(1e-6, GROUND - y0))

    def use(self, layer):
        self.layer = layer
        return self

    def add(self, element):
        self.layers[self.layer].append(element)

    def path(self, d, fill, opacity=None):
        op = f' fill-opacity="{opacity}"' if opacity is not None else ""
        self.add(f'<path d="{d}" fill="{fill}"{op}/>')

    def poly(self, pts, fill, opacity=None):
        self._grow(pts)
        self.path(poly_d(pts), fill, opacity)

    def blob(self, pts, fill, opacity=None):
        self._grow(pts, 0.8)
        self.path(smooth_d(pts), fill, opacity)

    def line(self, pts, stroke, width, opacity=None, smooth=True):
        self._grow(pts, width / 2)
        d = smooth_d(pts, closed=False) if smooth and len(pts) > 2 else poly_d(pts, closed=False)
        op = f' stroke-opacity="{opacity}"' if opacity is not None else ""
        self.add(f'<path d="{d}" fill="none" stroke="{stroke}" stroke-width="{f(width)}" '
                 f'stroke-linecap="round" stroke-linejoin="round"{op}/>')

    def ellipse(self, cx, cy, rx, ry, fill, opacity=None):
        self._grow([(cx - rx, cy - ry), (cx + rx, cy + ry)])
        op = f' fill-opacity="{opacity}"' if opacity is not None else ""
        self.add(f'<ellipse cx="{f(cx)}" cy="{f(cy)}" rx="{f(rx)}" ry="{f(ry)}" fill="{fill}"{op}/>')

    def circle(self, cx, cy, r, fill, opacity=None):
        self.ellipse(cx, cy, r, r, fill, opacity)

    def contact_shadow(self, cx, rx, ry=7.0, y=GROUND, strength=0.30):
        if not any("contactShadow" in d for d in self.defs):
            self.defs.append(
                '<radialGradient id="contactShadow" cx="0.5" cy="0.5" r="0.5">'
                f'<stop offset="0" stop-color="#2a2118" stop-opacity="{strength}"/>'
                f'<stop offset="0.55" stop-color="#2a2118" stop-opacity="{strength * 0.55:.3f}"/>'
                '<stop offset="1" stop-color="#2a2118" stop-opacity="0"/></radialGradient>')
        prev = self.layer
        self.use("shadow")
        # Offset a little to the right: the light comes from the left.
        self.add(f'<ellipse cx="{f(cx + rx * 0.08)}" cy="{f(y)}" rx="{f(rx)}" ry="{f(ry)}" '
                 'fill="url(#contactShadow)"/>')
        self.use(prev)

    def svg(self):
        body = "\n".join(e for k in self.ORDER for e in self.layers[k])
        s = self.fit_scale()
        if abs(s - 1) > 0.005:
            body = (f'<g transform="translate({f(CX)},{GROUND}) scale({s:.4f}) translate({f(-CX)},{-GROUND})">\n'
                    f"{body}\n</g>")
        defs = f"<defs>{''.join(self.defs)}</defs>\n" if self.defs else ""
        return (f'<svg xmlns="http://www.w3.org/2000/svg" version="1.2" baseProfile="tiny" '
                f'width="{WIDTH}" height="{HEIGHT}" viewBox="0 0 {WIDTH} {HEIGHT}">\n'
                f"<title>{self.name}</title>\n{defs}{body}\n</svg>\n")


# ---------------------------------------------------------------- geometry

def unit(a_deg):
    a = math.radians(a_deg)
    return math.cos(a), math.sin(a)


def lit_amount(nx, ny):
    return nx * LIGHT[0] + ny * LIGHT[1]


def curve(start, angle, length, curl=0.0, n=16):
    """A path that starts at `start` heading `angle` degrees (0 = right,
    -90 = up) and turns by `curl` degrees along its length."""
    pts = [start]
    x, y = start
    step = length / n
    for i in range(n):
        a = angle + curl * (i + 0.5) / n
        dx, dy = unit(a)
        x += dx * step
        y += dy * step
        pts.append((x, y))
    return pts


def point_on(pts, t):
    """Point at fraction t of a polyline (by index, good enough for even steps)."""
    t = max(0.0, min(1.0, t))
    k = t * (len(pts) - 1)
    i = min(int(k), len(pts) - 2)
    u = k - i
    (x0, y0), (x1, y1) = pts[i], pts[i + 1]
    return x0 + (x1 - x0) * u, y0 + (y1 - y0) * u


def heading_on(pts, t):
    k = max(0, min(len(pts) - 2, int(t * (len(pts) - 1))))
    (x0, y0), (x1, y1) = pts[k], pts[k + 1]
    return math.degrees(math.atan2(y1 - y0, x1 - x0))


def table_profile(points):
    """A leaf outline from (t, half width) pairs, eased between them."""
    def prof(t):
        for i, ((t0, w0), (t1, w1)) in enumerate(zip(points, points[1:])):
            if t0 <= t <= t1:
                u = (t - t0) / (t1 - t0)
                # Catmull-Rom through the neighbours keeps the outline free of kinks.
                wp = points[i - 1][1] if i > 0 else w0 - (w1 - w0)
                wn = points[i + 2][1] if i + 2 < len(points) else w1 + (w1 - w0)
                m0 = (w1 - wp) / 2
                m1 = (wn - w0) / 2
                u2, u3 = u * u, u * u * u
                return max(0.0, (2 * u3 - 3 * u2 + 1) * w0 + (u3 - 2 * u2 + u) * m0 + (-2 * u3 + 3 * u2) * w1
                           + (u3 - u2) * m1)
        return 0.0
    return prof


# Leaf outlines: half width (0..1) along the midrib (t from base 0 to tip 1).
PROFILES = {
    "cordate": table_profile([(0, 0), (0.03, 0.42), (0.1, 0.78), (0.22, 0.96), (0.36, 1.0), (0.58, 0.86),
                              (0.8, 0.52), (0.93, 0.2), (1, 0)]),
    "lance": lambda t: (math.sin(math.pi * t ** 0.8)) ** 0.9,
    "oval": lambda t: math.sin(math.pi * t ** 0.75) ** 0.7,
    "egg": lambda t: math.sin(math.pi * t ** 0.62) ** 0.6,
    "round": lambda t: math.sqrt(max(0.0, 1 - (2 * t - 1) ** 2)),
    "heart": lambda t: math.sin(math.pi * (0.16 + 0.84 * t) ** 1.15) ** 0.55 * (1 - 0.35 * (t < 0.05)),
    "paddle": lambda t: min(1.0, (t ** 1.3) * ((1 - t) ** 0.38) / 0.5),
    "strap": lambda t: min(1.0, t / 0.08) * min(1.0, (1 - t) / 0.22) ** 0.7,
    "blade": lambda t: math.sin(math.pi * t) ** 0.45 * min(1.0, (1 - t) / 0.3) ** 0.4,
    "sword": lambda t: min(1.0, 0.55 + t * 3) * (1 - t) ** 0.8,
    "spoon": lambda t: math.sin(math.pi * t ** 0.55) ** 0.5 * min(1.0, (1 - t) / 0.12) ** 0.6,
    "needle": lambda t: min(1.0, t / 0.1) * (1 - t) ** 0.4,
    "arrow": lambda t: min(1.0, (0.18 + t) ** 0.3) * (1 - t) ** 0.75,
    "oblong": lambda t: min(1.0, t / 0.18) ** 0.6 * min(1.0, (1 - t) / 0.28) ** 0.7,
}


class Leaf:
    """A leaf as two halves either side of a (possibly curled) midrib."""

    def __init__(self, base, angle, length, width, profile="lance", curl=0.0, n=22,
                 wave=0.0, waves=0, serrate=0.0, teeth=0, notches=(), notch_depth=0.6, notch_gap=0.035,
                 back=0.0, cleft=0.0):
        if back:
            # Heart-shaped leaves: the lobes reach back past the stalk.
            dx, dy = unit(angle)
            base = (base[0] - dx * length * back, base[1] - dy * length * back)
        self.mid = curve(base, angle, length, curl, n)
        prof = PROFILES[profile] if isinstance(profile, str) else profile
        side_a, side_b = [], []
        for i, (x, y) in enumerate(self.mid):
            t = i / n
            h = heading_on(self.mid, t)
            nx, ny = -math.sin(math.radians(h)), math.cos(math.radians(h))
            hw = width / 2 * prof(t)
            if waves:
                hw *= 1 + wave * math.sin(t * waves * math.pi)
            if teeth:
                hw *= 1 + serrate * (1 if i % 2 else -1) * min(1.0, t * 4) * (t < 0.97)
            side_a.append((x + nx * hw, y + ny * hw))
            side_b.append((x - nx * hw, y - ny * hw))
        self.side_a, self.side_b = side_a, side_b
        self.cleft = cleft
        if cleft:
            c = point_on(self.mid, cleft)
            side_a[0] = side_b[0] = c
        if notches:
            self.side_a = self._notch(side_a, notches, notch_depth, n, notch_gap)
            self.side_b = self._notch(side_b, notches, notch_depth, n, notch_gap)
        self.notched = bool(notches)
        h = heading_on(self.mid, 0.5)
        nax, nay = -math.sin(math.radians(h)), math.cos(math.radians(h))
        self.a_lit = lit_amount(nax, nay) > 0

    def _notch(self, side, notches, depth, n, gap):
        """Cut slits from the edge towards the midrib (split leaves): the edge
        between c and c + gap is replaced by a V that reaches inside."""
        pts = [(i / n, p) for i, p in enumerate(side) if not any(c < i / n < c + gap for c in notches)]
        for c in notches:
            m = point_on(self.mid, max(0.0, c - 0.05))
            e = point_on(side, c)
            inner = (e[0] + (m[0] - e[0]) * depth, e[1] + (m[1] - e[1]) * depth)
            pts += [(c, e), (c + gap * 0.5, inner), (c + gap, point_on(side, c + gap))]
        pts.sort(key=lambda tp: tp[0])
        return [p for _, p in pts]

    def outline(self):
        return self.side_a + list(reversed(self.side_b))

    def half(self, lit):
        side = self.side_a if (self.a_lit == lit) else self.side_b
        k = int(self.cleft * (len(self.mid) - 1) + 0.999) if self.cleft else 0
        return side + list(reversed(self.mid[k:]))

    def draw(self, pic, lit, dark, rib=None, rib_width=1.2, smooth=True, both=False):
        smooth = smooth and not self.notched
        """Dark tone for the whole leaf, the lit tone for the half facing the light."""
        draw = pic.blob if smooth else pic.poly
        draw(self.outline(), dark)
        draw(self.half(True), lit)
        if both:
            draw(self.half(False), dark)
        if rib:
            start = max(1, int(self.cleft * (len(self.mid) - 1)) + 1)
            pic.line(self.mid[start:-2], rib, rib_width, opacity=0.8)
        return self


def leaf(pic, base, angle, length, width, lit, dark, profile="lance", curl=0.0, rib=None,
         rib_width=1.2, **kw):
    return Leaf(base, angle, length, width, profile, curl, **kw).draw(pic, lit, dark, rib, rib_width)


def stem(pic, pts, w0, w1, fill, smooth=True):
    """A stem or trunk along pts, w0 wide at the start and w1 at the end."""
    left, right = [], []
    n = len(pts) - 1
    for i, (x, y) in enumerate(pts):
        t = i / n if n else 0
        j0, j1 = max(0, i - 1), min(n, i + 1)
        dx, dy = pts[j1][0] - pts[j0][0], pts[j1][1] - pts[j0][1]
        ln = math.hypot(dx, dy) or 1
        nx, ny = -dy / ln, dx / ln
        w = (w0 + (w1 - w0) * t) / 2
        left.append((x + nx * w, y + ny * w))
        right.append((x - nx * w, y - ny * w))
    pts_all = left + list(reversed(right))
    (pic.blob if smooth else pic.poly)(pts_all, fill)
    return left, right


def trunk(pic, pts, w0, w1, lit, dark, smooth=True):
    """A stem with a shaded right side: the whole in dark, a narrower lit strip
    on the side towards the light."""
    stem(pic, pts, w0, w1, dark, smooth)
    shifted = [(x - w0 * 0.12, y) for x, y in pts]
    stem(pic, shifted, w0 * 0.55, w1 * 0.55, lit, smooth)


def ring_points(cx, cy, rx, ry, n=40, start=0, end=360, jitter=0.0, r=None):
    pts = []
    for i in range(n):
        a = math.radians(start + (end - start) * i / n)
        k = 1 + (r.uniform(-jitter, jitter) if r and jitter else 0)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def lumpy(cx, cy, rx, ry, r, bumps=9, depth=0.12, n=54):
    """An irregular rounded outline, like a clipped shrub or a cloud of leaves."""
    phases = [r.uniform(0, math.tau) for _ in range(3)]
    pts = []
    for i in range(n):
        a = math.tau * i / n
        k = 1 + depth * (math.sin(a * bumps + phases[0]) * 0.6 + math.sin(a * (bumps + 3) + phases[1]) * 0.4)
        pts.append((cx + math.cos(a) * rx * k, cy + math.sin(a) * ry * k))
    return pts


def foliage(pic, cx, cy, rx, ry, r, tones, leaf_len=9, leaf_w=4.5, count=110, profile="oval",
            body=True, bumps=8, spread=1.0, rib=None, angle_jitter=60):
    """A cloud of small leaves: a dark body, then leaves whose tone follows the
    light, darker ones first so the lit side ends up on top."""
    dark, mid, light = tones
    if body:
        pic.blob(lumpy(cx, cy, rx * 0.92, ry * 0.9, r, bumps), shade(dark, 0.15))
    leaves = []
    for _ in range(count):
        a = r.uniform(0, math.tau)
        d = math.sqrt(r.uniform(0, 1)) * spread
        x = cx + math.cos(a) * rx * d
        y = cy + math.sin(a) * ry * d
        lx, ly = (x - cx) / rx, (y - cy) / ry
        light_k = -(lx * 0.75 + ly * 0.65) + r.uniform(-0.35, 0.35)
        out = math.degrees(math.atan2(y - cy, x - cx))
        ang = out + r.uniform(-angle_jitter, angle_jitter)
        leaves.append((light_k, x, y, ang))
    leaves.sort()
    for light_k, x, y, ang in leaves:
        if light_k > 0.45:
            lit_c, dark_c = tint(light, 0.12), light
        elif light_k > -0.25:
            lit_c, dark_c = light, mid
        else:
            lit_c, dark_c = mid, dark
        ln = leaf_len * r.uniform(0.8, 1.2)
        Leaf((x, y), ang, ln, leaf_w * r.uniform(0.85, 1.15), profile, r.uniform(-20, 20), n=8).draw(
            pic, lit_c, dark_c, rib, 0.6)


def inside(pts, margin=3.0):
    """Whether all points stay on the canvas."""
    return all(margin <= x <= WIDTH - margin and margin <= y <= GROUND for x, y in pts)


def towards_ground(angle, amount=0.5, limit=50.0):
    """A curl that bends something heading `angle` down towards the ground."""
    diff = ((90 - angle + 540) % 360) - 180
    return max(-limit, min(limit, diff * amount))


def frond(pic, rachis, tones, t0=0.25, length=30.0, width=4.0, spacing=0.035, spread=62.0, droop=0.45,
          profile="lance", r=None, taper=0.5):
    """A feather frond: narrow leaflets both sides of a rachis, drooping, the
    ones facing the light lighter."""
    dark, mid, light = tones
    items = []
    t = t0
    while t <= 0.985:
        p = point_on(rachis, t)
        h = heading_on(rachis, t)
        s = (t - t0) / (1 - t0)
        scale = (math.sin(math.pi * (0.15 + 0.85 * s)) ** taper) * (1 - 0.35 * s)
        for side in (-1, 1):
            ang = h + side * spread + (r.uniform(-6, 6) if r else 0)
            ln = length * scale * (r.uniform(0.88, 1.08) if r else 1)
            dx, dy = unit(ang)
            items.append((lit_amount(dx, dy), p, ang, ln))
        t += spacing
    items.sort(key=lambda e: e[0])
    for lk, p, ang, ln in items:
        lit_c, dk_c = (light, mid) if lk > -0.1 else (mid, dark)
        Leaf(p, ang, ln, width, profile, towards_ground(ang, droop), n=8).draw(pic, lit_c, dk_c)
