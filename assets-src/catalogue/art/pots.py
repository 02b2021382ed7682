"""Containers shared by the plant and object pictures: round pots seen from a
little above (the opening shows as an ellipse), a wooden tub, square and corner
planters, a pot on legs and a shallow bonsai tray. Each draws its opening (rim
top, dark inside, soil) into the 'opening' layer and its body into 'pot', and
returns where the soil is so that the plant can grow out of it."""

import math

from kit import GROUND, mix, poly_d, shade, tint

POTS = {
    # name: (lit, shade, rim lit, rim shade)
    "terracotta": ("#c8744e", "#a55b3b", "#d5845d", "#b0623f"),
    "ceramic": ("#f4f1eb", "#d6d0c6", "#fbf9f5", "#ddd7cd"),
    "concrete": ("#bdb8b0", "#98938b", "#c9c5be", "#a29d95"),
    "charcoal": ("#4c4947", "#353230", "#5a5755", "#3d3a38"),
    "blush": ("#e5bfae", "#c99d8b", "#ecccbe", "#d2a897"),
    "rattan": ("#d4b07a", "#b28b55", "#dcbb88", "#b89260"),
    "oak": ("#c9a77c", "#a6845b", "#d4b48b", "#ad8b62"),
    "sage": ("#a9b79a", "#8a9a7b", "#b6c3a8", "#91a183"),
    "cream": ("#efe4cf", "#d3c5aa", "#f5ecdb", "#d8cbb1"),
    "galvanised": ("#b9c1c4", "#8f989c", "#c8cfd1", "#9aa2a6"),
}
SOIL = "#5b4333"
SOIL_DARK = "#3e2d22"
INSIDE = "#2e2520"


class Opening:
    def __init__(self, cx, y, rx, ry, top):
        self.cx, self.y, self.rx, self.ry, self.top = cx, y, rx, ry, top

    def spot(self, u, v=0.0):
        """A point on the soil: u from -1 (left) to 1 (right), v from -1 (back) to 1 (front)."""
        return self.cx + u * self.rx * 0.85, self.y + v * self.ry * 0.6


def _hw(y, y0, y1, w0, w1, bulge):
    s = (y - y0) / (y1 - y0) if y1 != y0 else 0
    return w0 + (w1 - w0) * s + bulge * math.sin(math.pi * s) * w0


def revolved(pic, cx, y0, y1, w0, w1, lit, dark, bulge=0.0, depth=0.17, split=0.3, n=16,
             highlight=None, round_bottom=0.0):
    """A round body from y0 (top) to y1 (bottom), half widths w0 and w1, lit on
    the left and shaded from `split` (fraction of the half width) to the right."""
    ys = [y0 + (y1 - y0) * i / n for i in range(n + 1)]
    right = [(cx + _hw(y, y0, y1, w0, w1, bulge), y) for y in ys]
    left = [(cx - _hw(y, y0, y1, w0, w1, bulge), y) for y in reversed(ys)]
    bottom_depth = depth + round_bottom
    wb = _hw(y1, y0, y1, w0, w1, bulge)
    bottom = [(cx + wb * math.cos(math.radians(a)), y1 + wb * bottom_depth * math.sin(math.radians(a)))
              for a in [i * 180 / 24 for i in range(25)]]
    top_front = [(cx + w0 * math.cos(math.radians(a)), y0 + w0 * depth * math.sin(math.radians(a)))
                 for a in [180 - i * 180 / 24 for i in range(25)]]
    outline = top_front + right + bottom + left
    pic.poly(outline, lit)

    # Shade: everything right of the split line.
    a_split = math.degrees(math.acos(split))
    top_arc = [(cx + w0 * math.cos(math.radians(a)), y0 + w0 * depth * math.sin(math.radians(a)))
               for a in [a_split - i * a_split / 12 for i in range(13)]]
    bot_arc = [(cx + wb * math.cos(math.radians(a)), y1 + wb * bottom_depth * math.sin(math.radians(a)))
               for a in [i * a_split / 12 for i in range(13)]]
    split_line = [(cx + split * _hw(y, y0, y1, w0, w1, bulge), y) for y in reversed(ys[1:-1])]
    shade_poly = top_arc + right + bot_arc + split_line
    pic.poly(shade_poly, dark)
    if highlight:
        hl = [(cx - 0.62 * _hw(y, y0, y1, w0, w1, bulge), y) for y in ys[2:-3]]
        hr = [(cx - 0.5 * _hw(y, y0, y1, w0, w1, bulge), y) for y in reversed(ys[2:-3])]
        pic.poly(hl + hr, highlight, 0.55)
    return outline


def opening(pic, cx, y, rx, rim, inside=INSIDE, soil=SOIL, depth=0.17, rim_col=None):
    """Rim top, dark inside and the soil surface."""
    pic.use("opening")
    ry = rx * depth
    if rim_col:
        pic.ellipse(cx, y, rx, ry, rim_col)
    pic.ellipse(cx, y, rx - rim, ry - rim * depth * 1.2, inside)
    if soil:
        pic.ellipse(cx + 1, y + ry * 0.22, rx - rim - 2, (ry - rim * depth) * 0.72, soil)
    else:
        # An empty pot: the far inside wall catches the light.
        pic.ellipse(cx + rx * 0.12, y - ry * 0.12, (rx - rim) * 0.82, (ry - rim * depth) * 0.62, tint(inside, 0.12))
    pic.use("pot")
    return Opening(cx, y + ry * 0.2, rx - rim - 2, ry * 0.72, y)


def lip(pic, cx, y, rx, rim, lit, dark, depth=0.17):
    """The near half of the rim ring, drawn over the stems that go into the soil."""
    ry = rx * depth
    ir, iry = rx - rim, ry - rim * depth * 1.2
    outer = [(cx + rx * math.cos(math.radians(a)), y + ry * math.sin(math.radians(a))) for a in range(0, 181, 10)]
    inner = [(cx + ir * math.cos(math.radians(a)), y + iry * math.sin(math.radians(a))) for a in range(180, -1, -10)]
    pic.poly(outer + inner, lit)
    right_o = [p for p in outer if p[0] > cx + rx * 0.3]
    right_i = [p for p in inner if p[0] > cx + ir * 0.3]
    if right_o and right_i:
        pic.poly(right_o + right_i, dark)


def round_pot(pic, kind="terracotta", w=96, h=84, cx=137, bottom=GROUND, rim_h=None, taper=0.76,
              bulge=0.0, rim_out=4, shadow=True, band=None, round_bottom=0.0, empty=False):
    """A classic pot: body tapering to the foot, optionally with a rim band."""
    lit, dark, rlit, rdark = POTS[kind]
    pic.use("pot")
    top = bottom - h
    hw = w / 2
    if shadow:
        pic.contact_shadow(cx, hw * taper * 1.45 + 8, 7)
    if rim_h:
        revolved(pic, cx, top + rim_h, bottom, hw - rim_out, (hw - rim_out) * taper, lit, dark, bulge,
                 round_bottom=round_bottom)
        revolved(pic, cx, top, top + rim_h, hw, hw - 0.5, rlit, rdark, 0, depth=0.17, n=4)
        pic.poly([(cx - hw + 1, top + rim_h + 0.6), (cx + hw - 1, top + rim_h + 0.6),
                  (cx + hw - 3, top + rim_h + 2.6), (cx - hw + 3, top + rim_h + 2.6)], shade(dark, 0.25), 0.35)
    else:
        revolved(pic, cx, top, bottom, hw, hw * taper, lit, dark, bulge, highlight=tint(lit, 0.35)
                 if kind in ("ceramic", "blush", "sage", "charcoal", "cream") else None,
                 round_bottom=round_bottom)
    if band:
        by, bh, bcol = band
        revolved(pic, cx, top + by, top + by + bh, _hw(top + by, top, bottom, hw, hw * taper, bulge),
                 _hw(top + by + bh, top, bottom, hw, hw * taper, bulge), bcol, shade(bcol, 0.2), n=2)
    o = opening(pic, cx, top, hw, 3.2 if rim_h else 2.2, rim_col=rlit,
                soil=None if empty else SOIL, inside=mix(dark, INSIDE, 0.55) if empty else INSIDE)
    lip(pic, cx, top, hw, 3.2 if rim_h else 2.2, rlit, rdark)
    return o


def basket(pic, w=100, h=82, cx=137, bottom=GROUND, kind="rattan", handles=False, empty=False):
    """A woven belly basket: bulging body with rows of weave."""
    lit, dark, rlit, rdark = POTS[kind]
    pic.use("pot")
    top = bottom - h
    hw = w / 2
    pic.contact_shadow(cx, hw * 1.25 + 6, 7)
    revolved(pic, cx, top, bottom, hw, hw * 0.82, lit, dark, bulge=0.08, round_bottom=0.02)
    rows = 9
    for i in range(1, rows):
        y = top + h * i / rows
        w_y = _hw(y, top, bottom, hw, hw * 0.82, 0.08)
        ry = w_y * 0.17
        for j in range(12):
            a0 = 180 - (j + (i % 2) * 0.5) * 15
            pts = [(cx + w_y * math.cos(math.radians(a)), y + ry * math.sin(math.radians(a)) - 2.2)
                   for a in (a0, a0 - 8)]
            if pts[0][0] < cx - w_y + 1 or a0 - 8 < 0:
                continue
            x_rel = (pts[0][0] - cx) / w_y
            col = shade(dark, 0.18) if x_rel > 0.3 else shade(lit, 0.16)
            pic.line(pts, col, 2.4, opacity=0.75, smooth=False)
    if handles:
        for s in (-1, 1):
            pic.line([(cx + s * (hw - 2), top + 10), (cx + s * (hw + 5), top + 14), (cx + s * (hw + 1), top + 22)],
                     rdark if s > 0 else shade(rlit, 0.2), 3.2)
    o = opening(pic, cx, top, hw, 3.0, rim_col=rlit, soil=None if empty else SOIL,
                inside=mix(dark, INSIDE, 0.45) if empty else INSIDE)
    lip(pic, cx, top, hw, 3.0, rlit, rdark)
    # a braided rim
    for j in range(16):
        a = 180 - j * 180 / 15
        x = cx + hw * math.cos(math.radians(a))
        y = top + hw * 0.17 * math.sin(math.radians(a))
        pic.ellipse(x, y + 0.8, 3.2, 2.0, rdark if x > cx + hw * 0.3 else shade(rlit, 0.08), 0.8)
    return o


def tub(pic, w=112, h=78, cx=137, bottom=GROUND):
    """A wooden tub of staves with two dark hoops, for trees."""
    lit, dark, rlit, rdark = POTS["oak"]
    pic.use("pot")
    top = bottom - h
    hw = w / 2
    pic.contact_shadow(cx, hw * 1.2 + 8, 7)
    revolved(pic, cx, top, bottom, hw, hw * 0.86, lit, dark, bulge=0.03)
    for k in range(1, 8):
        u = -1 + 2 * k / 8
        if abs(u) > 0.93:
            continue
        xs = [(cx + u * _hw(y, top, bottom, hw, hw * 0.86, 0.03), y)
              for y in [top + 3 + (h - 4) * i / 6 for i in range(7)]]
        pic.line(xs, shade(lit if u < 0.3 else dark, 0.25), 1.1, opacity=0.7)
    for fy in (0.2, 0.72):
        y0 = top + h * fy
        revolved(pic, cx, y0, y0 + 6, _hw(y0, top, bottom, hw, hw * 0.86, 0.03) + 0.8,
                 _hw(y0 + 6, top, bottom, hw, hw * 0.86, 0.03) + 0.8, "#5f5955", "#423d3a", n=2)
    o = opening(pic, cx, top, hw, 4.5, rim_col=rlit)
    lip(pic, cx, top, hw, 4.5, rlit, rdark)
    return o


def square_planter(pic, w=96, h=86, cx=137, bottom=GROUND, kind="concrete", depth=9, legs=0):
    """A square planter seen straight on: the front face lit, a sliver of the
    right side in shade, the top as a thin band."""
    lit, dark, rlit, rdark = POTS[kind]
    pic.use("pot")
    top = bottom - h - legs
    x0, x1 = cx - w / 2, cx + w / 2
    pic.contact_shadow(cx, w * 0.62 + 4, 6)
    if legs:
        for lx in (x0 + 6, x1 - 10):
            pic.poly([(lx, bottom - legs - 1), (lx + 5, bottom - legs - 1), (lx + 4, bottom), (lx + 1, bottom)],
                     shade(dark, 0.3))
    yb = bottom - legs
    pic.use("opening")
    pic.poly([(x0, top), (x1, top), (x1 + depth * 0.5, top - depth * 0.6), (x0 + depth * 0.5, top - depth * 0.6)], rlit)
    pic.poly([(x0 + 3, top - 0.5), (x1 - 2, top - 0.5), (x1 + depth * 0.5 - 3.5, top - depth * 0.6 + 2.4),
              (x0 + depth * 0.5 + 2.5, top - depth * 0.6 + 2.4)], SOIL)
    pic.use("pot")
    pic.poly([(x0, top), (x1, top), (x1, yb), (x0, yb)], lit)
    pic.poly([(x1, top), (x1 + depth * 0.5, top - depth * 0.6), (x1 + depth * 0.5, yb - depth * 0.6), (x1, yb)], dark)
    pic.poly([(x0, top), (x1, top), (x1, top + 3), (x0, top + 3)], rlit)
    pic.poly([(x0 + w * 0.72, top + 3), (x1, top + 3), (x1, yb), (x0 + w * 0.72, yb)], mix(lit, dark, 0.45), 0.5)
    if kind == "oak":
        for k in range(1, 4):
            y = top + (yb - top) * k / 4
            pic.line([(x0 + 1, y), (x1 - 1, y)], shade(lit, 0.22), 1.0, opacity=0.7, smooth=False)
    return Opening(cx + depth * 0.25, top - depth * 0.3, w / 2 - 4, depth * 0.3, top)


def corner_planter(pic, w=112, h=92, cx=137, bottom=GROUND, kind="concrete"):
    """A square planter turned 45 degrees, its front edge pointing at the
    viewer, the shape that sits in the corner of a room."""
    lit, dark, rlit, rdark = POTS[kind]
    pic.use("pot")
    hw = w / 2
    d = hw * 0.36
    top = bottom - h
    pic.contact_shadow(cx, hw * 1.25, 8, y=bottom - 2)
    pic.use("opening")
    pic.poly([(cx - hw, top), (cx, top - d), (cx + hw, top), (cx, top + d)], rlit)
    pic.poly([(cx - hw + 6, top), (cx, top - d + 3.2), (cx + hw - 6, top), (cx, top + d - 3.2)], SOIL)
    pic.use("pot")
    pic.poly([(cx - hw, top), (cx, top + d), (cx, bottom), (cx - hw, bottom - d)], lit)
    pic.poly([(cx, top + d), (cx + hw, top), (cx + hw, bottom - d), (cx, bottom)], dark)
    pic.poly([(cx - hw, top), (cx, top + d), (cx, top + d + 3), (cx - hw, top + 3)], rlit)
    pic.poly([(cx, top + d), (cx + hw, top), (cx + hw, top + 3), (cx, top + d + 3)], rdark)
    pic.poly([(cx - hw + 6, top), (cx, top + d - 3.2), (cx, top + d), (cx - hw, top)], tint(rlit, 0.2))
    return Opening(cx, top + 1, hw * 0.62, d * 0.6, top)


def legs_pot(pic, kind="ceramic", w=80, h=60, leg_h=46, cx=137, bottom=GROUND):
    """A mid-century pot raised on three splayed oak legs."""
    oak_l, oak_d = POTS["oak"][0], POTS["oak"][1]
    pic.use("pot")
    pic.contact_shadow(cx, w * 0.72, 6)
    pb = bottom - leg_h
    for x_top, x_bot, col in ((cx - w * 0.22, cx - w * 0.44, oak_l), (cx + w * 0.22, cx + w * 0.46, oak_d),
                              (cx + 0.02 * w, cx + 0.04 * w, shade(oak_d, 0.2))):
        pic.poly([(x_top - 2.4, pb - 6), (x_top + 2.4, pb - 6), (x_bot + 1.6, bottom), (x_bot - 1.6, bottom)], col)
    pic.line([(cx - w * 0.33, pb + leg_h * 0.45), (cx + w * 0.34, pb + leg_h * 0.45)], oak_d, 2.2, smooth=False)
    return round_pot(pic, kind, w, h, cx, pb, taper=0.72, shadow=False, round_bottom=0.05)


def tray(pic, w=120, h=20, cx=137, bottom=GROUND, kind="charcoal"):
    """A shallow rectangular bonsai tray on two little feet."""
    lit, dark, rlit, rdark = POTS[kind]
    pic.use("pot")
    top = bottom - h
    x0, x1 = cx - w / 2, cx + w / 2
    pic.contact_shadow(cx, w * 0.6, 6)
    pic.use("opening")
    pic.poly([(x0 + 2, top), (x1 - 2, top), (x1 - 8, top - 9), (x0 + 8, top - 9)], rlit)
    pic.poly([(x0 + 6, top - 1), (x1 - 6, top - 1), (x1 - 10, top - 7.5), (x0 + 10, top - 7.5)], SOIL)
    pic.use("pot")
    pic.poly([(x0, top), (x1, top), (x1 - 6, bottom - 4), (x0 + 6, bottom - 4)], lit)
    pic.poly([(cx + w * 0.2, top), (x1, top), (x1 - 6, bottom - 4), (cx + w * 0.2 - 2, bottom - 4)], dark)
    pic.poly([(x0, top), (x1, top), (x1 - 0.6, top + 2.6), (x0 + 0.6, top + 2.6)], rlit)
    for fx in (x0 + 12, x1 - 22):
        pic.poly([(fx, bottom - 4), (fx + 10, bottom - 4), (fx + 9, bottom), (fx + 1, bottom)], shade(dark, 0.2))
    return Opening(cx, top - 4, w / 2 - 12, 3, top)


def draw_pot(pic, spec):
    """Draws a container from a spec dict: {'kind': ..., other args}."""
    spec = dict(spec)
    shape = spec.pop("shape", "round")
    fn = {"round": round_pot, "basket": basket, "tub": tub, "square": square_planter,
          "corner": corner_planter, "legs": legs_pot, "tray": tray}[shape]
    return fn(pic, **spec)


__all__ = ["POTS", "draw_pot", "round_pot", "basket", "tub", "square_planter", "corner_planter", "legs_pot",
           "tray", "revolved", "opening", "lip", "Opening", "poly_d", "SOIL", "SOIL_DARK"]
