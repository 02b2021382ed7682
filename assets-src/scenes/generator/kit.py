"""Drawing kit for the scene generator: a pinhole camera, colour mixing and
flat-shaded solids written as SVG polygons.

World units are metres: x to the right, y up from the floor, z away from the
camera. The camera looks along +z with its eye at height `eye`; the horizon
(eye level) is the image row `horizon`.
"""

import math

WIDTH = 1920
HEIGHT = 1080
SHADOW = "#3a2a1c"      # warm dark used to build every shade tone
LIGHT = "#fffaf0"       # warm white used to build every lit tone


def _rgb(hex_colour):
    h = hex_colour.lstrip("#")
    return tuple(int(h[i:i + 2], 16) for i in (0, 2, 4))


def _hex(rgb):
    return "#%02x%02x%02x" % tuple(max(0, min(255, round(c))) for c in rgb)


def mix(a, b, t):
    """Colour a moved a fraction t towards colour b."""
    ra, rb = _rgb(a), _rgb(b)
    return _hex([ra[i] + (rb[i] - ra[i]) * t for i in range(3)])


def lit(colour, t=0.12):
    return mix(colour, LIGHT, t)


def shade(colour, t=0.22):
    return mix(colour, SHADOW, t)


def fmt(v):
    s = "%.1f" % v
    return s[:-2] if s.endswith(".0") else s


def points(pts):
    return " ".join("%s,%s" % (fmt(x), fmt(y)) for x, y in pts)


def hull(pts):
    """Convex hull (monotone chain), counter-clockwise."""
    pts = sorted(set((round(x, 2), round(y, 2)) for x, y in pts))
    if len(pts) <= 2:
        return pts

    def cross(o, a, b):
        return (a[0] - o[0]) * (b[1] - o[1]) - (a[1] - o[1]) * (b[0] - o[0])

    lower, upper = [], []
    for p in pts:
        while len(lower) >= 2 and cross(lower[-2], lower[-1], p) <= 0:
            lower.pop()
        lower.append(p)
    for p in reversed(pts):
        while len(upper) >= 2 and cross(upper[-2], upper[-1], p) <= 0:
            upper.pop()
        upper.append(p)
    return lower[:-1] + upper[:-1]


def clip(poly, clipper):
    """Sutherland-Hodgman: the part of poly inside the convex, counter-clockwise clipper."""
    def inside(p, a, b):
        return (b[0] - a[0]) * (p[1] - a[1]) - (b[1] - a[1]) * (p[0] - a[0]) >= 0

    def cut(p, q, a, b):
        x1, y1, x2, y2 = p[0], p[1], q[0], q[1]
        x3, y3, x4, y4 = a[0], a[1], b[0], b[1]
        den = (x1 - x2) * (y3 - y4) - (y1 - y2) * (x3 - x4)
        t = ((x1 - x3) * (y3 - y4) - (y1 - y3) * (x3 - x4)) / den
        return (x1 + t * (x2 - x1), y1 + t * (y2 - y1))

    out = list(poly)
    for i in range(len(clipper)):
        a, b = clipper[i], clipper[(i + 1) % len(clipper)]
        src, out = out, []
        for j in range(len(src)):
            p, q = src[j], src[(j + 1) % len(src)]
            if inside(q, a, b):
                if not inside(p, a, b):
                    out.append(cut(p, q, a, b))
                out.append(q)
            elif inside(p, a, b):
                out.append(cut(p, q, a, b))
        if not out:
            break
    return out


def ccw(poly):
    area = sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly)))
    return list(poly) if area > 0 else list(reversed(poly))


def clip_x(poly, x_min):
    """The part of poly right of the vertical line x = x_min."""
    big = 1e5
    return clip(poly, ccw([(x_min, -big), (big, -big), (big, big), (x_min, big)]))


class Canvas:
    """Collects SVG elements, grouped into layers, and writes the document.

    Inside the furnishing layer each piece of furniture is its own group, an
    item, so the composer can draw it again over a plant standing behind it;
    the piece's floor shadow is marked class="shadow" and left out then."""

    def __init__(self):
        self.defs = []
        self.layers = {}
        self.order = []
        self.current = None
        self._ids = 0
        self.items = []          # finished items: (id, bounds [x0, y0, x1, y1], footprint)
        self._item = None
        self.shadow_mode = False

    def begin_item(self, name, footprint):
        self._item = ["item-" + name, [1e9, 1e9, -1e9, -1e9], footprint]
        self.layers[self.current].append('<g id="%s">' % self._item[0])

    def end_item(self):
        self.layers[self.current].append("</g>")
        self.items.append(tuple(self._item))
        self._item = None

    def _track(self, pts, grow=0.0):
        """Widens the open item's bounds by what is drawn; strokes reach `grow` beyond their points."""
        if self._item is None or self.shadow_mode:
            return
        b = self._item[1]
        for x, y in pts:
            b[0], b[1] = min(b[0], x - grow), min(b[1], y - grow)
            b[2], b[3] = max(b[2], x + grow), max(b[3], y + grow)

    def layer(self, name):
        if name not in self.layers:
            self.layers[name] = []
            self.order.append(name)
        self.current = name
        return self

    def add(self, element):
        if self.shadow_mode:
            element = element.replace("<polygon ", '<polygon class="shadow" ', 1).replace(
                "<ellipse ", '<ellipse class="shadow" ', 1)
        self.layers[self.current].append(element)

    def new_id(self, prefix):
        self._ids += 1
        return "%s%d" % (prefix, self._ids)

    def poly(self, pts, fill, opacity=None, round_px=None, extra=""):
        self._track(pts, (round_px or 0) / 2 + 1)
        attrs = 'points="%s" fill="%s"' % (points(pts), fill)
        if opacity is not None:
            attrs += ' fill-opacity="%.3f"' % opacity
        if round_px:
            # Soft furniture: a same-coloured round-joined stroke rounds the corners.
            attrs += (' stroke="%s" stroke-width="%s" stroke-linejoin="round"'
                      % (fill, fmt(round_px)))
            if opacity is not None:
                attrs += ' stroke-opacity="%.3f"' % opacity
        self.add("<polygon %s%s/>" % (attrs, extra))

    def line(self, a, b, colour, width, opacity=None, cap="round"):
        self._track([a, b], width / 2 + 1)
        attrs = ('x1="%s" y1="%s" x2="%s" y2="%s" stroke="%s" stroke-width="%s" stroke-linecap="%s"'
                 % (fmt(a[0]), fmt(a[1]), fmt(b[0]), fmt(b[1]), colour, fmt(width), cap))
        if opacity is not None:
            attrs += ' stroke-opacity="%.3f"' % opacity
        self.add("<line %s/>" % attrs)

    def path(self, d, fill, opacity=None, extra=""):
        attrs = 'd="%s" fill="%s"' % (d, fill)
        if opacity is not None:
            attrs += ' fill-opacity="%.3f"' % opacity
        self.add("<path %s%s/>" % (attrs, extra))

    def rect(self, x, y, w, h, fill, rx=0, opacity=None):
        attrs = 'x="%s" y="%s" width="%s" height="%s" fill="%s"' % (fmt(x), fmt(y), fmt(w), fmt(h), fill)
        if rx:
            attrs += ' rx="%s"' % fmt(rx)
        if opacity is not None:
            attrs += ' fill-opacity="%.3f"' % opacity
        self.add("<rect %s/>" % attrs)

    def circle(self, cx, cy, r, fill, opacity=None):
        self._track([(cx - r, cy - r), (cx + r, cy + r)], 1)
        attrs = 'cx="%s" cy="%s" r="%s" fill="%s"' % (fmt(cx), fmt(cy), fmt(r), fill)
        if opacity is not None:
            attrs += ' fill-opacity="%.3f"' % opacity
        self.add("<circle %s/>" % attrs)

    def ellipse(self, cx, cy, rx, ry, fill, opacity=None):
        attrs = 'cx="%s" cy="%s" rx="%s" ry="%s" fill="%s"' % (fmt(cx), fmt(cy), fmt(rx), fmt(ry), fill)
        if opacity is not None:
            attrs += ' fill-opacity="%.3f"' % opacity
        self.add("<ellipse %s/>" % attrs)

    def linear_gradient(self, stops, x1=0, y1=0, x2=0, y2=1):
        gid = self.new_id("g")
        body = "".join('<stop offset="%s" stop-color="%s"%s/>'
                       % (fmt(o), c, (' stop-opacity="%.3f"' % a) if a is not None else "")
                       for o, c, a in stops)
        self.defs.append('<linearGradient id="%s" x1="%s" y1="%s" x2="%s" y2="%s">%s</linearGradient>'
                         % (gid, fmt(x1), fmt(y1), fmt(x2), fmt(y2), body))
        return "url(#%s)" % gid

    def radial_gradient(self, stops):
        gid = self.new_id("r")
        body = "".join('<stop offset="%s" stop-color="%s" stop-opacity="%.3f"/>' % (fmt(o), c, a)
                       for o, c, a in stops)
        self.defs.append('<radialGradient id="%s" cx="0.5" cy="0.5" r="0.5">%s</radialGradient>'
                         % (gid, body))
        return "url(#%s)" % gid

    def svg(self, title):
        out = ['<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">'
               % (WIDTH, HEIGHT, WIDTH, HEIGHT),
               "<title>%s</title>" % title]
        if self.defs:
            out.append("<defs>%s</defs>" % "".join(self.defs))
        for name in self.order:
            out.append('<g id="%s">' % name)
            out.extend(self.layers[name])
            out.append("</g>")
        out.append("</svg>")
        return "\n".join(out) + "\n"


class Camera:
    def __init__(self, focal, cx, eye, horizon=0.45 * HEIGHT):
        self.f = focal
        self.cx = cx
        self.eye = eye
        self.horizon = horizon

    def p(self, x, y, z):
        z = max(z, 0.05)
        return (self.cx + self.f * x / z, self.horizon - self.f * (y - self.eye) / z)

    def scale_at(self, z):
        """Pixels per metre at depth z."""
        return self.f / z

    def floor_z(self, row):
        """Depth of the floor point shown on image row `row` (below the horizon)."""
        return self.f * self.eye / (row - self.horizon)


class Scene:
    """A canvas plus a camera, with the solids every room is built from."""

    def __init__(self, camera):
        self.cam = camera
        self.c = Canvas()

    # -- flat pieces on planes ----------------------------------------------
    def quad(self, corners, fill, opacity=None, round_px=None):
        self.c.poly([self.cam.p(*q) for q in corners], fill, opacity, round_px)

    def floor_poly(self, xz, fill, y=0.0, opacity=None):
        self.c.poly([self.cam.p(x, y, z) for x, z in xz], fill, opacity)

    def disc(self, x, y, z, r, n=48):
        return [self.cam.p(x + r * math.cos(2 * math.pi * i / n), y, z + r * math.sin(2 * math.pi * i / n))
                for i in range(n)]

    def item(self, name, x0, x1, z0, z1):
        """Groups what is drawn inside the with-block as one piece of furniture
        standing on the floor rectangle x0..x1, z0..z1."""
        scene = self
        footprint = [self.cam.p(x, 0, z) for x, z in ((x0, z0), (x1, z0), (x1, z1), (x0, z1))]

        class _Item:
            def __enter__(self):
                scene.c.begin_item(name, footprint)

            def __exit__(self, *exc):
                scene.c.end_item()
                return False
        return _Item()

    def soft_shadow(self, x0, x1, z0, z1, strength=0.22, spread=0.12, dx=0.08):
        """One soft floor shadow under a footprint, pushed away from the left window."""
        self.c.shadow_mode = True
        self._soft_shadow(x0, x1, z0, z1, strength, spread, dx)
        self.c.shadow_mode = False

    def _soft_shadow(self, x0, x1, z0, z1, strength, spread, dx):
        steps = 9
        for i in range(steps):
            g = spread * (1 - i / (steps - 1))
            self.floor_poly([(x0 - g * 0.6 + dx, z0 - g * 0.5), (x1 + g + dx * 2, z0 - g * 0.5),
                             (x1 + g + dx * 2, z1 + g * 0.3), (x0 - g * 0.6 + dx, z1 + g * 0.3)], SHADOW,
                            y=0.002, opacity=strength / steps)

    def round_shadow(self, x, z, r, strength=0.24, dx=0.06):
        self.c.shadow_mode = True
        self._round_shadow(x, z, r, strength, dx)
        self.c.shadow_mode = False

    def _round_shadow(self, x, z, r, strength, dx):
        ring = self.disc(x + dx, 0.002, z + 0.02, r * 1.5, 36)
        xs = [p[0] for p in ring]
        ys = [p[1] for p in ring]
        fill = self.c.radial_gradient([(0, SHADOW, strength * 1.3), (0.55, SHADOW, strength * 0.7),
                                       (1, SHADOW, 0.0)])
        self.c.ellipse((min(xs) + max(xs)) / 2, (min(ys) + max(ys)) / 2, (max(xs) - min(xs)) / 2,
                       (max(ys) - min(ys)) / 2, fill)

    # -- solids ---------------------------------------------------------------
    def box(self, x0, x1, y0, y1, z0, z1, colour, top=None, front=None, side_lit=None,
            side_shade=None, bottom=None, round_px=None):
        """An axis-aligned box, lit from the left: the face towards the window and
        the top take the lit tone, the face away from it the shade tone."""
        cam = self.cam
        front = front or colour
        top = top or lit(colour, 0.14)
        side_lit = side_lit or lit(colour, 0.06)
        side_shade = side_shade or shade(colour, 0.2)
        bottom = bottom or shade(colour, 0.3)
        P = cam.p
        if x0 > 0:   # left face visible: it faces the window side
            self.c.poly([P(x0, y0, z0), P(x0, y0, z1), P(x0, y1, z1), P(x0, y1, z0)], side_lit,
                        round_px=round_px)
        if x1 < 0:   # right face visible: turned away from the light
            self.c.poly([P(x1, y0, z0), P(x1, y0, z1), P(x1, y1, z1), P(x1, y1, z0)], side_shade,
                        round_px=round_px)
        if y1 < cam.eye:
            self.c.poly([P(x0, y1, z0), P(x1, y1, z0), P(x1, y1, z1), P(x0, y1, z1)], top,
                        round_px=round_px)
        if y0 > cam.eye:
            self.c.poly([P(x0, y0, z0), P(x1, y0, z0), P(x1, y0, z1), P(x0, y0, z1)], bottom,
                        round_px=round_px)
        self.c.poly([P(x0, y0, z0), P(x1, y0, z0), P(x1, y1, z0), P(x0, y1, z0)], front,
                    round_px=round_px)

    def cylinder(self, x, z, r0, r1, y0, y1, colour, top=None, n=40):
        """A vertical cylinder or cone frustum: radius r0 at y0, r1 at y1."""
        bottom_ring = self.disc(x, y0, z, r0, n)
        top_ring = self.disc(x, y1, z, r1, n)
        body = hull(bottom_ring + top_ring)
        # The half towards the window stays lit; the far side takes the shade tone.
        self.c.poly(body, colour)
        cut = self.cam.p(x + 0.3 * max(r0, r1), 0, z)[0]
        shaded = clip_x(body, cut)
        if len(shaded) >= 3:
            self.c.poly(shaded, shade(colour, 0.16))
        if y1 < self.cam.eye:
            self.c.poly(top_ring, top or lit(colour, 0.12))
        elif y0 > self.cam.eye:
            self.c.poly(bottom_ring, shade(colour, 0.25))
