#!/usr/bin/env python3
"""Writes the six room-size pictures of the size question: an indoor room and
an outdoor terrace, each small (3 x 3 m), medium (4 x 5 m) and large (8 x 8 m),
drawn as isometric dioramas whose floor grid counts the metres. The pictures
grow with the room while the wall height and the potted plant in the corner
keep one size, so the three read as one scale.

The SVG files it writes are the committed sources; run it again after a change:
    python3 tools/assetbuild/room_art.py assets-src/images
"""
import math
import os
import sys

COS, SIN = math.cos(math.radians(30)), math.sin(math.radians(30))

# name suffix, metres along the right edge, metres along the left edge, picture width
SIZES = [("s", 3, 3, 300), ("m", 5, 4, 380), ("l", 8, 8, 460)]
WALL = 104          # wall height in picture units, the same in all three
SLAB = 14           # thickness of the floor slab
MARGIN = 8


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def poly(points, fill, extra=""):
    return '<path d="M%s Z" fill="%s"%s/>' % (" L".join("%s %s" % (f(x), f(y)) for x, y in points), fill, extra)


def line(a, b, stroke, width, extra=""):
    return ('<path d="M%s %s L%s %s" stroke="%s" stroke-width="%s" stroke-linecap="round"%s/>'
            % (f(a[0]), f(a[1]), f(b[0]), f(b[1]), stroke, f(width), extra))


class Plate:
    """The floor rhombus: front corner F, x axis up-right (a metres), y axis up-left (b metres)."""

    def __init__(self, a, b, width):
        self.a, self.b = a, b
        self.u = (width - 2 * MARGIN) / ((a + b) * COS)
        self.width = width
        floor_h = (a + b) * self.u * SIN
        self.height = int(math.ceil((floor_h + WALL + SLAB + 2 * MARGIN) / 2.0)) * 2
        self.front = (MARGIN + b * self.u * COS, self.height - MARGIN - SLAB)

    def p(self, x, y, z=0.0):
        fx, fy = self.front
        return (fx + (x - y) * self.u * COS, fy - (x + y) * self.u * SIN - z)

    def corners(self):
        return self.p(0, 0), self.p(self.a, 0), self.p(self.a, self.b), self.p(0, self.b)


def slab(pl, left_face, right_face):
    f0, r, _, l = pl.corners()
    down = lambda pt: (pt[0], pt[1] + SLAB)
    return (poly([l, f0, down(f0), down(l)], left_face) + poly([f0, r, down(r), down(f0)], right_face))


def grid(pl, floor, joint, joint_w):
    out = poly(list(pl.corners()), floor)
    for i in range(1, pl.a):
        out += line(pl.p(i, 0), pl.p(i, pl.b), joint, joint_w)
    for j in range(1, pl.b):
        out += line(pl.p(0, j), pl.p(pl.a, j), joint, joint_w)
    return out


def contact_shadow(cx, cy, rx):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#231f20" fill-opacity="0.16"/>'
            % (f(cx), f(cy), f(rx), f(rx * 0.36)))


def pot_plant(x, y):
    """A small terracotta pot with a leafy plant, standing at (x, y)."""
    return ('<g transform="translate(%s %s)">' % (f(x), f(y)) + contact_shadow(0, 0, 17)
            + '<path d="M-12 -26 H12 L9 -2 Q8.5 0 6.5 0 H-6.5 Q-8.5 0 -9 -2 Z" fill="#c8744e"/>'
            + '<path d="M0 -26 H12 L9 -2 Q8.5 0 6.5 0 H0 Z" fill="#b4633f"/>'
            + '<rect x="-13.5" y="-30" width="27" height="6" rx="2" fill="#d3835c"/>'
            + '<path d="M0 -30 C-4 -44 -20 -52 -24 -48 C-22 -38 -10 -32 0 -30 Z" fill="#6f9a5a"/>'
            + '<path d="M0 -30 C2 -50 -6 -64 -10 -66 C-14 -56 -8 -38 0 -30 Z" fill="#2f5d3a"/>'
            + '<path d="M0 -30 C6 -46 20 -58 26 -54 C24 -42 12 -34 0 -30 Z" fill="#4e7d4a"/>'
            + '<path d="M0 -30 C4 -40 12 -44 14 -42 C12 -36 6 -32 0 -30 Z" fill="#9db68c"/>'
            + '</g>')


def window(pl, width):
    """A window in the left back wall (the plane y = b), width picture units wide."""
    wm = width / pl.u
    x0, x1 = pl.a * 0.5 - wm / 2, pl.a * 0.5 + wm / 2
    z0, z1 = WALL * 0.3, WALL * 0.84
    b = pl.b
    a, bb, c, d = pl.p(x0, b, z0), pl.p(x1, b, z0), pl.p(x1, b, z1), pl.p(x0, b, z1)
    frame = poly([a, bb, c, d], "#ffffff")
    t = 3.5
    glass = poly([(a[0] + t, a[1] - t), (bb[0] - t, bb[1] - t), (c[0] - t, c[1] + t), (d[0] + t, d[1] + t)], "#cfe5ec")
    glint = poly([pl.p(x0 + wm * 0.18, b, z0 + 6), pl.p(x0 + wm * 0.3, b, z0 + 6),
                  pl.p(x0 + wm * 0.52, b, z1 - 6), pl.p(x0 + wm * 0.4, b, z1 - 6)], "#ffffff", ' fill-opacity="0.55"')
    xm = (x0 + x1) / 2
    bar = line(pl.p(xm, b, z0 + t), pl.p(xm, b, z1 - t), "#ffffff", 3)
    sill = line(pl.p(x0 - 0.05 * wm, b, z0 - 1), pl.p(x1 + 0.05 * wm, b, z0 - 1), "#ffffff", 4)
    # Daylight falling through it onto the floor.
    depth = min(pl.b * 0.7, 2.4 * 57.0 / pl.u + 0.2)
    shift = depth * 0.35
    light = poly([pl.p(x0, b), pl.p(x1, b), pl.p(x1 + shift, b - depth), pl.p(x0 + shift, b - depth)],
                 "#ffffff", ' fill-opacity="0.2"')
    return frame + glass + glint + bar + sill, light


def indoor(a, b, width):
    pl = Plate(a, b, width)
    f0, r, back, l = pl.corners()
    up = lambda pt: (pt[0], pt[1] - WALL)
    out = slab(pl, "#a8865c", "#b99670")
    # Walls: the left wall carries the window and falls in its own shade.
    out += poly([l, back, up(back), up(l)], "#e6dcca")
    out += poly([back, r, up(r), up(back)], "#f3ece0")
    # The cut tops of the walls, so the room reads on a white screen.
    cap = 5
    out += poly([up(l), up(back), (back[0], back[1] - WALL - cap), (l[0], l[1] - WALL - cap)], "#d9ccb5")
    out += poly([up(back), up(r), (r[0], r[1] - WALL - cap), (back[0], back[1] - WALL - cap)], "#e4d8c3")
    out += line(up(back), (back[0], back[1]), "#d9ccb5", 1.2, ' stroke-opacity="0.8"')
    # Skirting boards.
    out += poly([l, back, (back[0], back[1] - 5), (l[0], l[1] - 5)], "#d8ccb6")
    out += poly([back, r, (r[0], r[1] - 5), (back[0], back[1] - 5)], "#e6dcca")
    out += grid(pl, "#c9a77c", "#b38f63", 1.6)
    win, light = window(pl, 78)
    out += win + light
    bx, by = pl.p(pl.a - 26 / pl.u, pl.b - 26 / pl.u)
    out += pot_plant(bx, by)
    return pl, out


def outdoor(a, b, width):
    pl = Plate(a, b, width)
    f0, r, back, l = pl.corners()
    out = slab(pl, "#8f7f68", "#a39179")
    # A hedge along the left edge, a slatted fence along the right one.
    hedge_h = WALL * 0.62
    up = lambda pt, h: (pt[0], pt[1] - h)
    bumps = max(5, int(round(math.hypot(back[0] - l[0], back[1] - l[1]) / 26)))
    top = "M%s %s" % (f(l[0]), f(l[1]))
    top += " L%s %s" % (f(l[0]), f(l[1] - hedge_h))
    for i in range(bumps):
        t0, t1 = i / bumps, (i + 1) / bumps
        p0 = (l[0] + (back[0] - l[0]) * t0, l[1] + (back[1] - l[1]) * t0 - hedge_h)
        p1 = (l[0] + (back[0] - l[0]) * t1, l[1] + (back[1] - l[1]) * t1 - hedge_h)
        mid = ((p0[0] + p1[0]) / 2, (p0[1] + p1[1]) / 2 - 14)
        top += " Q%s %s %s %s" % (f(mid[0]), f(mid[1]), f(p1[0]), f(p1[1]))
    top += " L%s %s Z" % (f(back[0]), f(back[1]))
    out += ('<defs><linearGradient id="hedge" x1="0" y1="0" x2="0" y2="1">'
            '<stop offset="0" stop-color="#78a263"/><stop offset="1" stop-color="#3f6e44"/>'
            '</linearGradient></defs>')
    out += '<path d="%s" fill="url(#hedge)"/>' % top
    fence_h = WALL * 0.78
    n = max(8, int(a * 4))
    out += poly([back, r, up(r, fence_h * 0.1), up(back, fence_h * 0.1)], "#b08d63")
    for i in range(n):
        t0, t1 = (i + 0.12) / n, (i + 0.88) / n
        p0 = (back[0] + (r[0] - back[0]) * t0, back[1] + (r[1] - back[1]) * t0)
        p1 = (back[0] + (r[0] - back[0]) * t1, back[1] + (r[1] - back[1]) * t1)
        out += poly([p0, p1, up(p1, fence_h), up(p0, fence_h)], "#c9a77c" if i % 2 else "#c3a074")
    out += poly([up(back, fence_h * 0.72), up(r, fence_h * 0.72), up(r, fence_h * 0.72 + 5), up(back, fence_h * 0.72 + 5)], "#a98960")
    # Paving slabs, one a metre.
    out += grid(pl, "#ddd7cc", "#c4bcae", 2.2)
    bx, by = pl.p(pl.a - 26 / pl.u, pl.b - 26 / pl.u)
    out += pot_plant(bx, by)
    return pl, out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets-src/images"
    for kind, draw in (("indoor", indoor), ("outdoor", outdoor)):
        for suffix, a, b, width in SIZES:
            pl, body = draw(a, b, width)
            svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
                   % (pl.width, pl.height, pl.width, pl.height, body))
            with open(os.path.join(root, "btn-space-%s-%s.svg" % (kind, suffix)), "w") as out:
                out.write(svg)


if __name__ == "__main__":
    main()
