#!/usr/bin/env python3
"""Writes the three plant-size pictures of the plant-count question: a snake
plant in a small pot (under 50 cm), a monstera in a ceramic pot (50 cm to a
metre) and a fiddle-leaf fig in a rattan basket (over a metre). All three share
one canvas and stand on its bottom, so the columns line up and the plants grow.

The SVG files it writes are the committed sources; run it again after a change:
    python3 tools/assetbuild/plant_art.py assets-src/images
"""
import math
import os
import sys

W, H = 300, 330
GROUND = 318
DEEP, MID, LEAF, SAGE = "#2f5d3a", "#4e7d4a", "#6f9a5a", "#9db68c"


def f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


def pts(points):
    return " L".join("%s %s" % (f(x), f(y)) for x, y in points)


def shadow(cx, rx):
    return ('<ellipse cx="%s" cy="%s" rx="%s" ry="%s" fill="#231f20" fill-opacity="0.14"/>'
            % (f(cx), f(GROUND), f(rx), f(rx * 0.16)))


def pot(cx, top, height, top_w, bottom_w, lit, shade, rim, rim_h=12):
    """A tapered pot with a rim, lit from the left."""
    y0, y1 = top + rim_h - 2, top + height
    body = ('<path d="M%s %s L%s %s Q%s %s %s %s L%s %s Q%s %s %s %s Z" fill="%s"/>'
            % (f(cx - top_w / 2), f(y0), f(cx + top_w / 2), f(y0), f(cx + bottom_w / 2 + 1), f(y1),
               f(cx + bottom_w / 2 - 4), f(y1), f(cx - bottom_w / 2 + 4), f(y1), f(cx - bottom_w / 2 - 1), f(y1),
               f(cx - top_w / 2), f(y0), lit))
    # The right third in shade.
    shade_part = ('<path d="M%s %s L%s %s Q%s %s %s %s L%s %s Z" fill="%s"/>'
                  % (f(cx + top_w * 0.16), f(y0), f(cx + top_w / 2), f(y0), f(cx + bottom_w / 2 + 1), f(y1),
                     f(cx + bottom_w / 2 - 4), f(y1), f(cx + bottom_w * 0.16), f(y1), shade))
    lip = ('<rect x="%s" y="%s" width="%s" height="%s" rx="3" fill="%s"/>'
           % (f(cx - top_w / 2 - 5), f(top), f(top_w + 10), f(rim_h), rim))
    return body + shade_part + lip


def rot(p, a, c=(0, 0)):
    s, co = math.sin(a), math.cos(a)
    x, y = p[0] - c[0], p[1] - c[1]
    return (c[0] + x * co - y * s, c[1] + x * s + y * co)


def blade(base_x, base_w, height, lean, color, edge=None):
    """An upright snake-plant blade from the soil line."""
    y0 = 262
    tip = (base_x + lean, y0 - height)
    l, r = base_x - base_w / 2, base_x + base_w / 2
    d = ("M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z"
         % (f(l), f(y0), f(l - 4 + lean * 0.2), f(y0 - height * 0.45), f(tip[0] - base_w * 0.45), f(tip[1] + height * 0.25),
            f(tip[0]), f(tip[1]), f(tip[0] + base_w * 0.5), f(tip[1] + height * 0.3), f(r + 3 + lean * 0.2),
            f(y0 - height * 0.4), f(r), f(y0)))
    out = '<path d="%s" fill="%s"/>' % (d, color)
    if edge:
        out += '<path d="%s" fill="none" stroke="%s" stroke-width="2.2"/>' % (d, edge)
    # Cross bands, lighter, as the real leaves have.
    for k in range(1, 4):
        yy = y0 - height * k / 4.3
        out += ('<path d="M%s %s q%s %s %s %s" stroke="%s" stroke-width="3" stroke-linecap="round" fill="none" '
                'stroke-opacity="0.55"/>' % (f(base_x - base_w * 0.25 + lean * k / 5), f(yy), f(base_w * 0.25), "-4",
                                              f(base_w * 0.5), "0", SAGE))
    return out


def small():
    out = shadow(150, 44)
    blades = [(-20, 24, 120, -18, MID), (20, 24, 112, 16, MID), (-6, 28, 160, -6, DEEP), (10, 26, 146, 8, DEEP),
              (-30, 18, 84, -26, LEAF), (30, 18, 90, 24, LEAF)]
    # Back to front: the tall dark blades behind, the short light ones in front.
    for dx, bw, h, lean, c in sorted(blades, key=lambda b: -b[2]):
        out += blade(150 + dx, bw, h, lean, c, edge="#b9c36a")
    out += pot(150, 258, 60, 84, 62, "#c8744e", "#b4633f", "#d3835c")
    # Drawn at full size, then shrunk about its foot so it reads as the small one.
    return '<g transform="translate(150 %s) scale(0.8) translate(-150 -%s)">%s</g>' % (GROUND, GROUND, out)


def lobed_leaf(cx, cy, length, width, angle, color, vein):
    """A monstera leaf: a heart-shaped blade with deep slanted splits from the edge."""
    a = math.radians(angle)
    place = lambda q: (cx + rot(q, a)[0], cy + rot(q, a)[1])
    centre = (0, -length * 0.5)

    def radius(phi):
        # An ellipse around the centre, dented at the stem into a heart.
        ax, by = width / 2, length / 2
        r = ax * by / math.hypot(by * math.sin(phi), ax * math.cos(phi))
        dent = math.exp(-((abs(phi) - math.pi) / 0.3) ** 2)
        tip = math.exp(-(phi / 0.35) ** 2)
        return r * (1 - 0.24 * dent + 0.12 * tip)

    def at(phi, r):
        return place((centre[0] + r * math.sin(phi), centre[1] - r * math.cos(phi)))

    splits = [0.7, 1.2, 1.7, 2.25]
    outline = []
    steps = 72
    for i in range(steps):
        phi = -math.pi + 2 * math.pi * i / steps
        # A V-shaped cut wherever a split meets the edge; it slants towards the tip.
        for sp in splits:
            for side in (-1, 1):
                s0 = side * sp
                if abs(phi - s0) < math.pi / steps:
                    outline.append(at(s0 - 0.055, radius(s0 - 0.055)))
                    outline.append(at(s0 - side * 0.16, radius(s0) * 0.34))
                    outline.append(at(s0 + 0.055, radius(s0 + 0.055)))
        outline.append(at(phi, radius(phi)))
    out = '<path d="M%s Z" fill="%s"/>' % (pts(outline), color)
    out += ('<path d="M%s" stroke="%s" stroke-width="2.6" fill="none" stroke-linecap="round" stroke-opacity="0.85"/>'
            % (pts([place((0, -length * 0.06)), place((0, -length * 0.9))]), vein))
    return out


def medium():
    out = shadow(150, 70)
    stem_base = (150, 252)
    leaves = [
        # cx, cy (stem end), length, width, angle, colour
        (116, 198, 100, 80, -62, MID), (186, 194, 102, 82, 60, MID),
        (140, 152, 110, 86, -16, DEEP), (172, 140, 100, 80, 26, LEAF),
        (106, 242, 80, 64, -94, LEAF), (196, 240, 82, 66, 92, DEEP),
    ]
    for cx, cy, L, wdt, ang, c in leaves:
        out += ('<path d="M%s %s Q%s %s %s %s" stroke="#5c7f45" stroke-width="5" fill="none" stroke-linecap="round"/>'
                % (f(stem_base[0]), f(stem_base[1]), f((stem_base[0] + cx) / 2), f(stem_base[1] - 6), f(cx), f(cy)))
    for cx, cy, L, wdt, ang, c in leaves:
        out += lobed_leaf(cx, cy, L, wdt, ang, c, SAGE)
    out += pot(150, 246, 72, 112, 88, "#ebe6dd", "#d3ccbf", "#f4f1eb")
    return out


def paddle(cx, cy, length, angle, color, vein):
    """A fiddle-leaf: broad at the far end, narrow at the stem, wavy edge."""
    a = math.radians(angle)
    place = lambda p: (cx + rot(p, a)[0], cy + rot(p, a)[1])
    L, Wd = length, length * 0.68
    outline = [(0, 0), (Wd * 0.22, -L * 0.12), (Wd * 0.4, -L * 0.45), (Wd * 0.52, -L * 0.72), (Wd * 0.42, -L * 0.93),
               (Wd * 0.12, -L * 1.0), (0, -L * 0.96), (-Wd * 0.14, -L * 1.0), (-Wd * 0.44, -L * 0.92),
               (-Wd * 0.5, -L * 0.7), (-Wd * 0.36, -L * 0.44), (-Wd * 0.2, -L * 0.12)]
    p = [place(q) for q in outline]
    # Smooth closed curve through the points (Catmull-Rom to Bezier).
    d = "M%s %s" % (f(p[0][0]), f(p[0][1]))
    n = len(p)
    for i in range(n):
        p0, p1, p2, p3 = p[(i - 1) % n], p[i], p[(i + 1) % n], p[(i + 2) % n]
        c1 = (p1[0] + (p2[0] - p0[0]) / 6, p1[1] + (p2[1] - p0[1]) / 6)
        c2 = (p2[0] - (p3[0] - p1[0]) / 6, p2[1] - (p3[1] - p1[1]) / 6)
        d += " C%s %s %s %s %s %s" % (f(c1[0]), f(c1[1]), f(c2[0]), f(c2[1]), f(p2[0]), f(p2[1]))
    out = '<path d="%s Z" fill="%s"/>' % (d, color)
    out += ('<path d="M%s" stroke="%s" stroke-width="2.2" fill="none" stroke-linecap="round" stroke-opacity="0.8"/>'
            % (pts([place((0, -L * 0.04)), place((0, -L * 0.86))]), vein))
    return out


def large():
    out = shadow(150, 80)
    trunk = ('<path d="M148 262 C146 220 152 170 150 120 C149 96 152 70 154 50" stroke="#7a5b3e" stroke-width="7" '
             'fill="none" stroke-linecap="round"/>')
    branches = ('<path d="M150 170 C132 160 118 150 108 132 M151 140 C168 128 180 118 190 100 '
                'M150 212 C168 204 182 198 196 186 M150 100 C138 92 130 84 124 70" stroke="#7a5b3e" stroke-width="4.5" '
                'fill="none" stroke-linecap="round"/>')
    out += trunk + branches
    leaves = [
        (108, 134, 66, -66, MID), (124, 72, 62, -36, MID), (190, 102, 64, 60, MID), (196, 188, 60, 78, MID),
        (150, 232, 52, -98, LEAF), (152, 236, 50, 100, DEEP),
        (154, 52, 64, -4, DEEP), (150, 92, 60, 34, LEAF), (150, 124, 58, -42, DEEP), (150, 162, 60, 44, LEAF),
        (112, 132, 56, -118, DEEP), (186, 104, 56, 116, DEEP), (150, 196, 58, -60, MID), (150, 206, 54, 68, LEAF),
        (128, 74, 50, -92, LEAF), (156, 54, 48, 50, MID),
    ]
    for cx, cy, L, ang, c in leaves:
        out += paddle(cx, cy, L, ang, c, SAGE)
    # A woven basket.
    out += pot(150, 250, 68, 132, 112, "#c9a77c", "#b38f63", "#d6b88f", rim_h=12)
    for k in range(5):
        y = 268 + k * 10
        half = 66 - (y - 262) * 10 / 56
        out += ('<path d="M%s %s H%s" stroke="#a98960" stroke-width="3" stroke-opacity="0.55" stroke-linecap="round"/>'
                % (f(150 - half + 3), f(y), f(150 + half - 3)))
    return out


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets-src/images"
    for name, draw in (("small", small), ("medium", medium), ("large", large)):
        svg = ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d">\n%s\n</svg>\n'
               % (W, H, W, H, draw()))
        with open(os.path.join(root, "btn-plant-%s.svg" % name), "w") as out:
            out.write(svg)


if __name__ == "__main__":
    main()
