"""The plant pictures: one drawing per species, built from the kit's leaves,
stems and foliage clouds and the shared pots. PLANTS maps the catalogue's file
name (without .png) to a function that returns the SVG text."""

import math

from kit import (CX, table_profile, GROUND, Leaf, Picture, curve, foliage, frond, heading_on, inside, leaf, lumpy, mix, point_on,
                 rng, shade, stem, tint, towards_ground, trunk, unit)
from pots import draw_pot

# Greens from deep to light; every plant takes three or four of a row.
GREEN = ("#234a33", "#2f6342", "#3f7d4c", "#5b9657")
FOREST = ("#1f4331", "#2a5a3d", "#397449", "#538c55")
BRIGHT = ("#2f6a3c", "#3f8445", "#5c9e4e", "#86b864")
SAGE = ("#55755e", "#6f9172", "#8fae8a", "#afc8a6")
BLUEGREEN = ("#4f7a72", "#6a968b", "#8cb3a6", "#b3cfc4")
OLIVE = ("#4c5f3f", "#667a52", "#879a6d", "#a9b98f")
STEM = "#4a6b3c"
BARK = ("#8a6a50", "#6b5140")
GREYBARK = ("#9c9488", "#77706a")


def picture(name, pot, draw, top=None, **kw):
    pic = Picture(name)
    pic.target_top = top
    r = rng(name)
    o = draw_pot(pic, pot)
    pic.use("back")
    draw(pic, r, o, **kw)
    return pic.svg()


# ------------------------------------------------------------------ species

def _sign(u):
    return 1 if u >= 0 else -1


def monstera(pic, r, o, n=8, reach=1.0):
    dark, mid, light, lighter = FOREST
    leaves = []
    for i in range(n):
        u = -1 + 2 * (i + 0.5) / n + r.uniform(-0.06, 0.06)
        leaves.append((-abs(u) + r.uniform(-0.35, 0.35), u))
    leaves.sort()
    for k, (_, u) in enumerate(leaves):
        front = k >= len(leaves) - 3
        ang = -90 + u * 42 + r.uniform(-5, 5)
        plen = (50 + (1 - abs(u)) * r.uniform(60, 130)) * reach
        start = o.spot(u * 0.3, r.uniform(-0.4, 0.5))
        for attempt in range(10):
            pet = curve(start, ang, plen, curl=u * 30, n=10)
            h = heading_on(pet, 1)
            blade = h + _sign(u) * (8 + 20 * abs(u))
            size = (92 + r.uniform(-6, 8)) * reach * (0.97 ** attempt)
            notches = [0.3 + 0.1 * j + r.uniform(-0.015, 0.015) for j in range(6)]
            lf = Leaf(pet[-1], blade, size, size * 0.86, "cordate", curl=_sign(u) * 16, n=52, notches=notches,
                      notch_depth=0.58, notch_gap=0.026, back=0.2, cleft=0.2)
            if inside(lf.outline()):
                break
            plen *= 0.93
        stem(pic, pet, 4.0, 2.8, shade(mid, 0.15))
        lit, dk = (lighter, mix(lighter, light, 0.7)) if front else \
            ((light, mix(light, mid, 0.7)) if k % 2 else (mix(mid, light, 0.3), dark))
        lf.draw(pic, lit, dk, rib=tint(dk, 0.3), rib_width=1.5)


def snake_plant(pic, r, o, n=9, height=1.0, edge="#d6c66a"):
    dark, mid, light, _ = GREEN
    blades = []
    for i in range(n):
        u = -1 + 2 * (i + 0.5) / n + r.uniform(-0.06, 0.06)
        ln = (165 + r.uniform(-25, 35)) * height * (1 - abs(u) * 0.3)
        blades.append((abs(u) + r.uniform(-0.15, 0.15), u, ln))
    blades.sort(reverse=True)
    for _, u, ln in blades:
        base = o.spot(u * 0.75, r.uniform(-0.3, 0.4))
        ang = -90 + u * 16 + r.uniform(-3, 3)
        w = 20 + r.uniform(-3, 4)
        curl = u * 12 + r.uniform(-5, 5)
        bl = Leaf(base, ang, ln, w, "blade", curl=curl, n=24)
        if edge:
            pic.blob(bl.outline(), edge)
        lit_c, dk_c = (light, mid) if u < 0.25 else (mid, dark)
        inner = Leaf(base, ang, ln * 0.975, w * (0.8 if edge else 1), "blade", curl=curl, n=24)
        inner.draw(pic, lit_c, dk_c)
        for j in range(3, 22, 2):
            t = j / 24 + r.uniform(-0.012, 0.012)
            p = point_on(bl.mid, t)
            hh = heading_on(bl.mid, t)
            nx, ny = -math.sin(math.radians(hh)), math.cos(math.radians(hh))
            hw = w * 0.36 * math.sin(math.pi * t) ** 0.45
            zig = [(p[0] + nx * hw * sgn, p[1] + ny * hw * sgn + (1.5 if k % 2 else -1.5))
                   for k, sgn in enumerate((-1, -0.5, 0, 0.5, 1))]
            pic.line(zig, shade(dk_c, 0.35), 1.5, opacity=0.5, smooth=False)


def fiddle_fig(pic, r, o, height=1.0):
    dark, mid, light, lighter = GREEN
    top_y = 36 + (1 - height) * 140
    tr = curve(o.spot(0.05, 0), -88, (o.y - top_y) * 0.86, curl=-8, n=14)
    trunk(pic, tr, 9, 4.5, *BARK)
    nodes = []
    for i in range(16):
        t = 0.38 + 0.62 * (i / 15) ** 0.85
        p = point_on(tr, t)
        side = 1 if i % 2 else -1
        ang = -90 + side * (48 + r.uniform(-8, 30)) * (1.1 - t * 0.45)
        nodes.append((t, p, ang, side))
    for t, p, ang, side in nodes:
        ln = 56 + r.uniform(-6, 10) - (t - 0.6) * 14
        lit, dk = (lighter, light) if side < 0 else (light, mid)
        if r.random() < 0.3:
            lit, dk = mid, dark
        Leaf(p, ang, ln, ln * 0.74, "paddle", curl=side * r.uniform(8, 30), n=22, wave=0.06, waves=5,
             cleft=0.02).draw(pic, lit, dk, rib=tint(dk, 0.45), rib_width=1.3)
    Leaf(tr[-1], -93, 44, 30, "paddle", curl=8, n=18).draw(pic, lighter, light, rib=tint(light, 0.45))


def rubber_plant(pic, r, o, stems=2, height=1.0, tones=FOREST, sheath="#b4505a"):
    dark, mid, light, lighter = tones
    for sidx in range(stems):
        u = (sidx - (stems - 1) / 2) * 0.5
        top_y = (40 if sidx == 0 else 95) + (1 - height) * 140
        st = curve(o.spot(u * 0.6, 0), -90 + u * 12, (o.y - top_y) * 0.9, curl=-u * 10, n=12)
        trunk(pic, st, 6, 3.5, "#6f7e50", "#55633d")
        k = 0
        t = 0.25
        while t < 0.97:
            p = point_on(st, t)
            side = 1 if k % 2 else -1
            ang = -90 + side * (58 + r.uniform(-10, 20))
            ln = 46 + r.uniform(-4, 8) - t * 10
            pet = curve(p, ang, 8, n=3)
            stem(pic, pet, 2.2, 1.6, "#55633d")
            lit_c, dk_c = (lighter, light) if side < 0 else (light, mid)
            if r.random() < 0.25:
                lit_c, dk_c = mid, dark
            lf = Leaf(pet[-1], ang, ln, ln * 0.5, "oval", curl=towards_ground(ang, 0.35), n=18)
            lf.draw(pic, lit_c, dk_c, rib=tint(lit_c, 0.5), rib_width=1.2)
            pic.line([point_on(lf.side_a, 0.35), point_on(lf.side_a, 0.55)], tint(lit_c, 0.55), 1.2, opacity=0.5)
            t += 0.11 + r.uniform(-0.02, 0.02)
            k += 1
        tip = curve(st[-1], heading_on(st, 1), 20, n=4)
        Leaf(st[-1], heading_on(st, 1), 22, 7, "lance", n=8).draw(pic, sheath, shade(sheath, 0.25))


def zz_plant(pic, r, o, n=7, height=1.0):
    dark, mid, light, lighter = GREEN
    order = sorted(range(n), key=lambda i: abs(i - (n - 1) / 2), reverse=True)
    for i in order:
        u = -1 + 2 * (i + 0.5) / n + r.uniform(-0.05, 0.05)
        ln = (120 + r.uniform(-15, 25) * (1 - abs(u))) * height
        st = curve(o.spot(u * 0.5, r.uniform(-0.3, 0.3)), -90 + u * 38, ln, curl=u * 28, n=16)
        stem(pic, st, 7, 2.2, "#4d6b35")
        stem(pic, [(x - 1, y) for x, y in st[:6]], 3, 1.6, "#6a8a45")
        t = 0.22
        while t < 0.95:
            p = point_on(st, t)
            h = heading_on(st, t)
            for side in (-1, 1):
                ang = h + side * 52
                lit_c, dk_c = (lighter, light) if side * (1 if u < 0.3 else -1) < 0 else (light, mid)
                lf = Leaf(p, ang, 21 - t * 4, 11, "oval", curl=side * 8, n=10)
                lf.draw(pic, lit_c, dk_c)
                pic.line([point_on(lf.mid, 0.25), point_on(lf.side_a, 0.6)], tint(lit_c, 0.6), 1.0, opacity=0.45)
            t += 0.095
        Leaf(st[-1], heading_on(st, 1), 20, 10, "oval", n=10).draw(pic, light, mid)


def heart_vine_leaf(pic, p, ang, ln, tones, variegate=None, r=None):
    lit_c, dk_c = tones
    lf = Leaf(p, ang, ln, ln * 0.8, "egg", curl=towards_ground(ang, 0.25, 25), n=14, back=0.14, cleft=0.14)
    lf.draw(pic, lit_c, dk_c, rib=tint(dk_c, 0.3), rib_width=0.9)
    if variegate:
        for _ in range(2):
            a = r.uniform(0.25, 0.75)
            pic.line([point_on(lf.mid, a), point_on(lf.side_a if r.random() < 0.5 else lf.side_b, a + 0.12)],
                     variegate, 1.3, opacity=0.8)
    return lf


def trailing(pic, r, o, tones=BRIGHT, leaf_len=22, variegate=None, vines=4, mound=14, vine_len=(70, 150),
             pearls=False):
    dark, mid, light, lighter = tones
    pic.use("back")
    for i in range(mound):
        u = -1 + 2 * (i + 0.5) / mound + r.uniform(-0.08, 0.08)
        base = o.spot(u * 0.6, r.uniform(-0.6, 0.2))
        ang = -90 + u * 85 + r.uniform(-10, 10)
        st = curve(base, ang, 16 + r.uniform(0, 14) * (1 - abs(u) * 0.5), curl=u * 20, n=4)
        if pearls:
            _pearl_strand(pic, st + curve(st[-1], ang, 18, towards_ground(ang, 0.8), 4)[1:], tones, r)
            continue
        stem(pic, st, 1.8, 1.4, STEM)
        heart_vine_leaf(pic, st[-1], ang + r.uniform(-15, 15), leaf_len * r.uniform(0.85, 1.1),
                        (light, mid) if u < 0.2 else (mid, dark), variegate, r)
    pic.use("front")
    for v in range(vines):
        side = -1 if v % 2 == 0 else 1
        start = (o.cx + side * o.rx * r.uniform(0.55, 0.95), o.top + r.uniform(-2, 3))
        ln = r.uniform(*vine_len)
        path = curve(start, 90 - side * r.uniform(50, 70), ln, curl=side * r.uniform(30, 55), n=20)
        path = [(x, min(y, GROUND - 6)) for x, y in path]
        if pearls:
            _pearl_strand(pic, path, tones, r)
            continue
        pic.line(path, STEM, 1.4)
        t = 0.06
        k = 0
        while t < 0.98:
            p = point_on(path, t)
            h = heading_on(path, t)
            sgn = 1 if k % 2 else -1
            ang = h + sgn * 55
            lit_c, dk_c = (lighter, light) if side < 0 else (light, mid)
            heart_vine_leaf(pic, p, ang, leaf_len * (0.9 - t * 0.3) * r.uniform(0.9, 1.1), (lit_c, dk_c),
                            variegate, r)
            t += 0.13 + r.uniform(-0.02, 0.03)
            k += 1


def _pearl_strand(pic, path, tones, r):
    dark, mid, light, lighter = tones
    pic.line(path, "#7d8f5a", 1.0)
    t = 0.05
    while t < 1.0:
        x, y = point_on(path, t)
        pic.circle(x + 0.4, y + 0.4, 3.6, mid)
        pic.circle(x - 0.6, y - 0.6, 2.6, light)
        pic.circle(x - 1.3, y - 1.2, 0.9, lighter)
        t += 0.07


def peace_lily(pic, r, o, n=14, flowers=4, height=1.0):
    dark, mid, light, lighter = FOREST
    items = []
    for i in range(n):
        u = -1 + 2 * (i + 0.5) / n + r.uniform(-0.06, 0.06)
        items.append((r.uniform(0, 1), u))
    items.sort()
    for depth, u in items:
        ang = -90 + u * 62
        pet = curve(o.spot(u * 0.4, r.uniform(-0.4, 0.4)), ang, (48 + r.uniform(0, 28) * (1 - abs(u))) * height,
                    curl=u * 20, n=8)
        stem(pic, pet, 2.6, 1.8, mid)
        h = heading_on(pet, 1)
        ln = (58 + r.uniform(-6, 10)) * height
        lit_c, dk_c = (lighter, light) if depth > 0.6 else ((light, mid) if depth > 0.3 else (mid, dark))
        Leaf(pet[-1], h, ln, ln * 0.36, "lance", curl=towards_ground(h, 0.55, 60), n=18).draw(
            pic, lit_c, dk_c, rib=tint(dk_c, 0.35), rib_width=1.1)
    for k in range(flowers):
        u = -0.7 + 1.4 * (k + 0.5) / flowers + r.uniform(-0.1, 0.1)
        st = curve(o.spot(u * 0.3, 0), -90 + u * 24, (118 + r.uniform(-10, 22)) * height, curl=u * 10, n=10)
        pic.line(st, "#6d8b4f", 2.0)
        tip = st[-1]
        ang = heading_on(st, 1) + r.uniform(-10, 10)
        Leaf(tip, ang, 34, 20, "egg", curl=u * 20, n=14, back=0.05).draw(pic, "#fbfaf3", "#dedbcc", rib="#e9e6d8")
        dx, dy = unit(ang)
        sp = [(tip[0] + dx * 3, tip[1] + dy * 3), (tip[0] + dx * 14, tip[1] + dy * 14)]
        stem(pic, sp, 4.2, 3.0, "#e8d98f")


def pilea(pic, r, o, n=13, height=1.0):
    dark, mid, light, lighter = BRIGHT
    st = curve(o.spot(0, 0), -90, 62 * height, curl=r.uniform(-6, 6), n=8)
    trunk(pic, st, 4.2, 3.0, "#7b8c4f", "#5d6d3a")
    items = []
    for i in range(n):
        t = 0.15 + 0.85 * i / (n - 1)
        u = (-1 if i % 2 else 1) * r.uniform(0.3, 1.0)
        items.append((r.random(), t, u))
    items.sort()
    for depth, t, u in items:
        p = point_on(st, t)
        ang = -90 + u * 80
        pet = curve(p, ang, 18 + r.uniform(0, 18) * (1 - t * 0.5), curl=towards_ground(ang, 0.3, 30), n=6)
        pic.line(pet, "#6e8a45", 1.5)
        d = 26 + r.uniform(-3, 6) - t * 4
        lit_c, dk_c = (lighter, light) if depth > 0.5 else (light, mid)
        lf = Leaf(pet[-1], heading_on(pet, 1) + r.uniform(-20, 20), d, d * 0.95, "round", n=16, back=0.42)
        lf.draw(pic, lit_c, dk_c)
        c = point_on(lf.mid, 0.45)
        pic.circle(c[0], c[1], 1.6, tint(lit_c, 0.35))
    Leaf(st[-1], -90, 20, 19, "round", n=14, back=0.4).draw(pic, lighter, light)


def spider_plant(pic, r, o, n=30, runners=2, stripe="#f0ecd0"):
    dark, mid, light, lighter = BRIGHT
    items = []
    for i in range(n):
        u = -1 + 2 * (i + 0.5) / n + r.uniform(-0.04, 0.04)
        items.append((abs(u) * -1 + r.uniform(-0.25, 0.25), u))
    items.sort()
    for _, u in items:
        ang = -90 + u * 70
        ln = 62 + r.uniform(-12, 18) * (1 - abs(u) * 0.4)
        lf = Leaf(o.spot(u * 0.3, r.uniform(-0.3, 0.3)), ang, ln, 7.2, "needle", curl=_sign(u) * (40 + 80 * abs(u)),
                  n=16)
        lit_c, dk_c = (lighter, light) if u < 0 else (light, mid)
        lf.draw(pic, lit_c, dk_c)
        pic.line(lf.mid[1:-4], stripe, 1.6, opacity=0.9)
    pic.use("front")
    for k in range(runners):
        side = -1 if k % 2 == 0 else 1
        path = curve(o.spot(side * 0.5, 0), -90 + side * 55, 96 + r.uniform(-10, 20), curl=side * 150, n=16)
        path = [(x, min(y, GROUND - 20)) for x, y in path]
        pic.line(path, "#9aa86a", 1.3)
        tip = path[-1]
        for j in range(7):
            a = -90 + (j - 3) * 28
            lf = Leaf(tip, a, 16 + r.uniform(-3, 3), 4.2, "needle", curl=towards_ground(a, 0.6), n=8)
            lf.draw(pic, lighter if j < 3 else light, light if j < 3 else mid)


def feather_palm(pic, r, o, stems=6, height=1.0, frond_len=(0.55, 0.75), tones=GREEN, trunk_h=0, trunk_w=14,
                 leaflet=32, leaflet_w=4.4, spread=60, stem_col="#6b7b45", arch=1.0):
    dark, mid, light, lighter = tones
    base_y = o.y
    if trunk_h:
        tr = curve(o.spot(0, 0), -90, trunk_h, curl=r.uniform(-4, 4), n=8)
        trunk(pic, tr, trunk_w, trunk_w * 0.8, *BARK)
        for j in range(2, 8):
            x, y = point_on(tr, j / 8)
            pic.line([(x - trunk_w * 0.45, y + 1), (x + trunk_w * 0.45, y - 1)], BARK[1], 1.6, opacity=0.8)
        crown = tr[-1]
    order = sorted(range(stems), key=lambda i: abs(i - (stems - 1) / 2), reverse=True)
    for i in order:
        u = -1 + 2 * (i + 0.5) / stems + r.uniform(-0.05, 0.05)
        start = crown if trunk_h else o.spot(u * 0.35, r.uniform(-0.3, 0.3))
        ln = (base_y - 18) * r.uniform(*frond_len) * height * (1 - abs(u) * 0.25)
        ang = -90 + u * (40 if not trunk_h else 85)
        rach = curve(start, ang, ln, curl=u * 90 * arch + r.uniform(-8, 8), n=24)
        pic.line(rach, stem_col, 2.2)
        tones3 = (dark, mid, light) if abs(u) > 0.5 else (mid, light, lighter)
        frond(pic, rach, tones3, t0=0.3 if not trunk_h else 0.08, length=leaflet, width=leaflet_w, spacing=0.036,
              spread=spread, droop=0.5, r=r)


def strelitzia(pic, r, o, n=9, height=1.0, flowers=2, tears=0, tones=GREEN, blade=(58, 24)):
    dark, mid, light, lighter = tones
    items = []
    for i in range(n):
        u = -1 + 2 * (i + 0.5) / n + r.uniform(-0.05, 0.05)
        items.append((abs(u) * -1 + r.uniform(-0.2, 0.2), u))
    items.sort()
    for k, (_, u) in enumerate(items):
        ang = -90 + u * 34
        plen = (o.y - 30) * (0.55 + r.uniform(0, 0.2)) * height * (1 - abs(u) * 0.3)
        pet = curve(o.spot(u * 0.3, r.uniform(-0.3, 0.3)), ang, plen, curl=u * 18, n=10)
        stem(pic, pet, 3.6, 2.6, "#5f7a4a")
        h = heading_on(pet, 1)
        ln = blade[0] * r.uniform(0.9, 1.12) * (height ** 0.5)
        lit_c, dk_c = (lighter, light) if k >= n - 3 else ((light, mid) if k % 2 else (mid, dark))
        notches = sorted(r.uniform(0.3, 0.85) for _ in range(tears)) if tears else ()
        lf = Leaf(pet[-1], h + u * 10, ln, blade[1] * r.uniform(0.9, 1.1), "oblong", curl=u * 24, n=30,
                  notches=notches, notch_depth=0.92, notch_gap=0.02)
        lf.draw(pic, lit_c, dk_c, rib=tint(lit_c, 0.45), rib_width=1.6)
        for j in range(3, 9):
            t = j / 10
            pic.line([point_on(lf.mid, t), point_on(lf.side_a, t + 0.07)], tint(dk_c, 0.18), 0.8, opacity=0.5)
    for k in range(flowers):
        side = -1 if k == 0 else 1
        st = curve(o.spot(side * 0.2, 0), -90 + side * 10, (o.y - 30) * 0.62 * height, curl=side * 8, n=8)
        pic.line(st, "#6f8753", 2.4)
        tip = st[-1]
        a0 = 0 if side > 0 else 180
        a0 += -side * 12
        Leaf(tip, a0, 32, 9, "lance", curl=side * 10, n=10).draw(pic, "#7e8f6a", "#6a5a55")
        for j, da in enumerate((-70, -52, -36)):
            p = point_on(curve(tip, a0, 32, side * 10, 6), 0.42)
            Leaf(p, a0 - side * (-da) if side < 0 else a0 + da, 26 - j * 3, 6, "lance", n=8).draw(
                pic, "#f59a2e", "#e0701f")
        p = point_on(curve(tip, a0, 32, side * 10, 6), 0.5)
        Leaf(p, a0 + (-30 if side > 0 else 30 - 180 + 180), 18, 4.5, "lance", n=6).draw(pic, "#4a63b8", "#33478f")


def aloe(pic, r, o, n=13, size=1.0, tones=("#5f8466", "#779b7a", "#96b796", "#b4ceb0"), spots="#d7e6d3"):
    dark, mid, light, lighter = tones
    items = []
    for i in range(n):
        u = -1 + 2 * (i + 0.5) / n + r.uniform(-0.05, 0.05)
        items.append((abs(u) * -1 + r.uniform(-0.15, 0.15), u))
    items.sort()
    for _, u in items:
        ang = -90 + u * 70
        ln = (66 + r.uniform(-8, 10)) * size * (1 - abs(u) * 0.35)
        lf = Leaf(o.spot(u * 0.3, r.uniform(-0.2, 0.3)), ang, ln, 14 * size, "sword",
                  curl=_sign(u) * (6 + 30 * abs(u)), n=16)
        lit_c, dk_c = (lighter, light) if u < 0 else (light, mid)
        if abs(u) > 0.75:
            lit_c, dk_c = mid, dark
        lf.draw(pic, lit_c, dk_c)
        for j in range(3):
            t = 0.2 + j * 0.2 + r.uniform(-0.04, 0.04)
            x, y = point_on(lf.side_a if j % 2 else lf.side_b, t)
            mx, my = point_on(lf.mid, t)
            pic.ellipse((x + mx) / 2, (y + my) / 2, 1.5, 1.0, spots, 0.8)
        for j in range(2, 12, 2):
            x, y = point_on(lf.side_a, j / 14)
            pic.circle(x, y, 0.8, tint(lit_c, 0.5))


def _spread(n, r, jitter=0.06):
    """n positions from -1 to 1, each with a random depth, back ones first."""
    items = [(-abs(-1 + 2 * (i + 0.5) / n) + r.uniform(-0.3, 0.3), -1 + 2 * (i + 0.5) / n + r.uniform(-jitter, jitter))
             for i in range(n)]
    items.sort()
    return [u for _, u in items]


def calathea(pic, r, o, n=9, height=1.0, stripe="#cfdfc2"):
    dark, mid, light = "#3f6b48", "#527f57", "#6a9767"
    for k, u in enumerate(_spread(n, r)):
        ang = -90 + u * 58
        pet = curve(o.spot(u * 0.3, r.uniform(-0.3, 0.3)), ang, (40 + (1 - abs(u)) * r.uniform(20, 45)) * height,
                    curl=u * 30, n=8)
        stem(pic, pet, 2.6, 2.0, "#6c8c56")
        h = heading_on(pet, 1)
        d = (48 + r.uniform(-5, 6)) * height ** 0.5
        front = k >= n - 3
        lit_c, dk_c = (tint(light, 0.1), light) if front else (light, mid) if k % 2 else (mid, dark)
        lf = Leaf(pet[-1], h + u * 20, d, d * 0.86, "round", curl=u * 18, n=20, back=0.05)
        lf.draw(pic, lit_c, dk_c, rib=stripe, rib_width=1.4)
        for j in range(2, 9):
            t = j / 10
            for side in (lf.side_a, lf.side_b):
                pic.line([point_on(lf.mid, t), point_on(side, min(0.98, t + 0.1))], stripe, 2.0, opacity=0.6)


def fern(pic, r, o, n=20, length=(62, 92), tones=BRIGHT, pinna=10.5, pinna_w=4.2, front_share=0.35):
    dark, mid, light, lighter = tones
    us = _spread(n, r, 0.05)
    for k, u in enumerate(us):
        if k >= n * (1 - front_share):
            pic.use("front")
        ang = -90 + u * 92
        ln = r.uniform(*length) * (1 - abs(u) * 0.2)
        rach = curve(o.spot(u * 0.4, r.uniform(-0.3, 0.5)), ang, ln, curl=_sign(u) * (40 + 90 * abs(u)), n=20)
        rach = [(x, min(y, GROUND - 4)) for x, y in rach]
        pic.line(rach, "#5a7b3a", 1.4)
        tones3 = (mid, light, lighter) if u < 0.2 else (dark, mid, light)
        frond(pic, rach, tones3, t0=0.08, length=pinna, width=pinna_w, spacing=0.05, spread=72, droop=0.2,
              profile="oval", r=r, taper=0.3)
    pic.use("back")


def birds_nest(pic, r, o, n=12, height=1.0):
    dark, mid, light, lighter = "#3f7f3a", "#58994a", "#77b25c", "#96c673"
    for k, u in enumerate(_spread(n, r)):
        ang = -90 + u * 56
        ln = (92 + r.uniform(-10, 14)) * height * (1 - abs(u) * 0.3)
        lf = Leaf(o.spot(u * 0.25, r.uniform(-0.3, 0.3)), ang, ln, 20, "oblong", curl=_sign(u) * (8 + 36 * abs(u)),
                  n=26, wave=0.07, waves=11)
        front = k >= n - 4
        lf.draw(pic, lighter if front else light, light if front else mid, rib="#4a3f2c", rib_width=1.6)


def tree_fern(pic, r, o, trunk_h=150, n=10):
    dark, mid, light, lighter = GREEN
    tr = curve(o.spot(0, 0), -90, trunk_h, curl=r.uniform(-5, 5), n=10)
    trunk(pic, tr, 26, 22, "#7a5b43", "#5a4232")
    for j in range(26):
        t = r.uniform(0.05, 0.95)
        x, y = point_on(tr, t)
        dx = r.uniform(-9, 8)
        pic.line([(x + dx, y), (x + dx + r.uniform(-3, 3), y + r.uniform(4, 8))], "#4a3528", 1.5, opacity=0.7)
    crown = tr[-1]
    for k, u in enumerate(_spread(n, r)):
        ang = -90 + u * 95
        rach = curve(crown, ang, r.uniform(92, 112) * (1 - abs(u) * 0.15), curl=_sign(u) * (40 + 80 * abs(u)), n=24)
        pic.line(rach, "#5f6b35", 2.0)
        tones3 = (mid, light, lighter) if u < 0.1 else (dark, mid, light)
        frond(pic, rach, tones3, t0=0.08, length=20, width=4.6, spacing=0.032, spread=78, droop=0.12, r=r,
              profile="lance", taper=0.4)
    for j in range(3):
        a = -90 + (j - 1) * 25
        pic.line(curve(crown, a, 14, curl=(j - 1) * 40, n=5), "#8a7a45", 2.4)
        x, y = curve(crown, a, 14, curl=(j - 1) * 40, n=5)[-1]
        pic.circle(x, y, 2.6, "#8a7a45")


def rosette(pic, center, r, rings, tones, tip=None, profile="spoon"):
    """A succulent rosette seen from the side: rings of fleshy leaves from the
    outside in, each with a darker rim so that the overlaps read."""
    dark, mid, light, lighter = tones
    for ring, (count, spread_deg, ln, w) in enumerate(rings):
        angs = [-90 + spread_deg * (-1 + 2 * (i + 0.5) / count) for i in range(count)]
        angs.sort(key=lambda a: -abs(a + 90))
        for a in angs:
            a += r.uniform(-4, 4)
            ln_ = ln * r.uniform(0.92, 1.06)
            curl = -towards_ground(a, 0.15, 12)
            Leaf(center, a, ln_ + 1.2, w + 2.2, profile, curl=curl, n=14).draw(pic, dark, dark)
            lf = Leaf(center, a, ln_, w, profile, curl=curl, n=14)
            lit = a < -90
            lf.draw(pic, lighter if lit else light, light if lit else mid)
            if tip:
                h = heading_on(lf.mid, 0.85)
                Leaf(point_on(lf.mid, 0.8), h, ln_ * 0.21, w * 0.34, "lance", n=6).draw(pic, tip, shade(tip, 0.15))


def echeveria(pic, r, o, clumps=((0, 1.7), (-0.8, 0.95), (0.82, 0.8))):
    tones = ("#6f9690", "#8fb2aa", "#aac8c0", "#c6dcd5")
    for u, k in sorted(clumps, key=lambda c: c[1]):
        x, y = o.spot(u, -0.1)
        rosette(pic, (x, y + 2), r, [(9, 84, 30 * k, 15 * k), (7, 60, 26 * k, 13 * k), (5, 36, 20 * k, 11 * k),
                                     (3, 14, 13 * k, 8 * k)], tones, tip="#d5939a")


def agave(pic, r, o, n=15, size=1.0):
    dark, mid, light, lighter = "#587a77", "#6f928e", "#8eaea8", "#a8c4be"
    for k, u in enumerate(_spread(n, r, 0.04)):
        ang = -90 + u * 84
        ln = (88 + r.uniform(-10, 14)) * size * (1 - abs(u) * 0.35)
        lf = Leaf(o.spot(u * 0.25, r.uniform(-0.2, 0.3)), ang, ln, 24 * size, "sword",
                  curl=_sign(u) * (4 + 22 * abs(u)) + r.uniform(-6, 6), n=18)
        lit = u < -0.1
        lf.draw(pic, lighter if lit else light, light if lit else mid)
        tipx, tipy = lf.mid[-1]
        h = heading_on(lf.mid, 1)
        dx, dy = unit(h)
        pic.line([(tipx - dx * 2, tipy - dy * 2), (tipx + dx * 5, tipy + dy * 5)], "#4a3a2e", 1.6)
        for j in range(2, 14, 2):
            x, y = point_on(lf.side_a if j % 4 else lf.side_b, j / 16)
            pic.circle(x, y, 0.9, "#5a4a3a", 0.8)


def column(pic, pts, w, tones, ribs=4, areole="#f3efd9"):
    dark, mid, light = tones
    stem(pic, pts, w, w * 0.92, mid)
    stem(pic, [(x - w * 0.18, y) for x, y in pts], w * 0.5, w * 0.46, light)
    stem(pic, [(x + w * 0.3, y) for x, y in pts], w * 0.3, w * 0.28, dark)
    # rounded tip
    x, y = pts[-1]
    pic.ellipse(x, y, w * 0.46, w * 0.3, mid)
    pic.ellipse(x - w * 0.14, y - 0.5, w * 0.26, w * 0.2, light)
    for j in range(ribs):
        off = (-0.5 + (j + 0.5) / ribs) * w * 0.8
        pic.line([(px + off, py) for px, py in pts[:-1]] + [(x + off * 0.8, y + 1)], shade(mid, 0.3), 0.9,
                 opacity=0.55)
        for t in range(1, 12):
            px, py = point_on(pts, t / 12)
            pic.circle(px + off, py, 1.1, areole, 0.9)


def cereus(pic, r, o, height=1.0):
    tones = ("#3f6f5a", "#55876f", "#72a287")
    top = 40 + (1 - height) * 140
    main = curve(o.spot(0.1, 0), -90, o.y - top, curl=r.uniform(-4, 4), n=10)
    arm1 = [point_on(main, 0.3)] + curve((point_on(main, 0.3)[0] - 26, point_on(main, 0.3)[1] - 10), -90,
                                         (o.y - top) * 0.45, n=6)
    arm1 = [point_on(main, 0.3), (arm1[0][0] - 14, arm1[0][1] - 2)] + arm1[1:]
    arm2 = [point_on(main, 0.45), (point_on(main, 0.45)[0] + 22, point_on(main, 0.45)[1] - 6)]
    arm2 += curve((arm2[-1][0] + 6, arm2[-1][1] - 10), -90, (o.y - top) * 0.3, n=5)
    column(pic, arm1, 24, tones)
    column(pic, arm2, 22, tones)
    column(pic, main, 32, tones, ribs=5)


def opuntia(pic, r, o):
    dark, mid, light = "#5d8a4c", "#77a35b", "#93bb72"
    pads = [((o.cx - 8, o.y - 30), 18, 27, -8), ((o.cx + 16, o.y - 26), 14, 22, 18),
            ((o.cx - 26, o.y - 72), 14, 20, -28), ((o.cx + 4, o.y - 80), 15, 21, 8),
            ((o.cx + 30, o.y - 60), 12, 17, 34), ((o.cx - 14, o.y - 110), 11, 15, -14),
            ((o.cx + 16, o.y - 112), 10, 14, 18)]
    for (x, y), rx, ry, rot in pads:
        c, s_ = math.cos(math.radians(rot)), math.sin(math.radians(rot))
        pts = [(x + rx * math.cos(a) * c - ry * math.sin(a) * s_, y + rx * math.cos(a) * s_ + ry * math.sin(a) * c)
               for a in [i * math.tau / 30 for i in range(30)]]
        pic.blob(pts, mid)
        lit = [(x + (px - x) * 0.72 - rx * 0.22, y + (py - y) * 0.8 - 1) for px, py in pts]
        pic.blob(lit, light)
        for i in range(-2, 3):
            for j in range(-3, 4):
                if (i * i) / 5.5 + (j * j) / 11 > 1:
                    continue
                px = x + i * rx * 0.36 + (j % 2) * rx * 0.18
                py = y + j * ry * 0.27
                rx2 = px - x
                ry2 = py - y
                pic.circle(x + rx2 * c - ry2 * s_, y + rx2 * s_ + ry2 * c, 1.3, "#f4e7a8")


def ponytail(pic, r, o, height=1.0):
    dark, mid, light, lighter = GREEN
    bx, by = o.spot(0, -0.2)
    pic.blob([(bx - 30, by), (bx - 28, by - 20), (bx - 14, by - 38), (bx - 5, by - 48), (bx + 5, by - 48),
              (bx + 16, by - 36), (bx + 30, by - 18), (bx + 31, by)], "#8c7a64")
    pic.blob([(bx - 27, by - 1), (bx - 24, by - 20), (bx - 12, by - 36), (bx - 4, by - 46), (bx + 1, by - 44),
              (bx - 3, by - 30), (bx - 6, by - 10), (bx - 4, by)], "#a8967c")
    tr = curve((bx, by - 44), -90, 86 * height, curl=r.uniform(-8, 8), n=8)
    trunk(pic, tr, 9, 7, "#a8967c", "#8c7a64")
    top = tr[-1]
    for k, u in enumerate(_spread(34, r, 0.03)):
        ang = -90 + u * 100
        lf = Leaf(top, ang, r.uniform(70, 108), 4.6, "needle", curl=_sign(u) * r.uniform(110, 170), n=18)
        lf.draw(pic, lighter if u < 0 else light, light if u < 0 else mid)


def jade(pic, r, o, height=1.0):
    dark, mid, light, lighter = ("#3f6e48", "#55885a", "#72a26f", "#92bb88")
    edge = "#b8585a"
    base = o.spot(0, 0)
    branches = []

    def grow(p, ang, ln, w, depth):
        pts = curve(p, ang, ln, curl=r.uniform(-20, 20), n=5)
        branches.append((pts, w))
        if depth == 0:
            return
        for da in (-34, 30) if depth > 1 else (-28, 26, 0):
            grow(pts[-1], ang + da + r.uniform(-10, 10), ln * 0.68, w * 0.66, depth - 1)

    grow(base, -90, 52 * height, 14, 3)
    for pts, w in branches:
        trunk(pic, pts, w, w * 0.72, "#8d8457", "#6e6643")
    tips = [pts[-1] for pts, w in branches if w < 6]
    for x, y in tips:
        for j in range(7):
            a = -90 + (j - 3) * 40 + r.uniform(-10, 10)
            lf = Leaf((x, y), a, 15 * r.uniform(0.85, 1.15), 10, "egg", n=10)
            pic.blob(lf.outline(), edge)
            Leaf((x, y), a, 14 * r.uniform(0.9, 1.0), 8.4, "egg", n=10).draw(
                pic, lighter if a < -90 else light, light if a < -90 else mid)


def euphorbia_trigona(pic, r, o, height=1.0):
    tones = ("#2f5a3a", "#3f7148", "#5b8c5a")
    stems_ = [(-0.45, 0.58, -4), (0.5, 0.7, 5), (0.0, 1.0, -1), (-0.2, 0.8, -3), (0.25, 0.85, 3)]
    for u, k, lean in sorted(stems_, key=lambda s_: s_[1]):
        st = curve(o.spot(u, 0), -90 + lean, (o.y - 40) * k * height, n=8)
        column(pic, st, 20, tones, ribs=3, areole="#c9d6a8")
        for t in range(2, 12):
            for side in (-1, 1):
                x, y = point_on(st, t / 12)
                Leaf((x + side * 9, y), -90 + side * 55, 7, 3.4, "oval", n=6).draw(pic, "#7ea860", "#a9584e")


def tree(pic, r, o, trunk_h=110, canopy=(88, 62), tones=OLIVE, bark=GREYBARK, leaf_len=10, leaf_w=2.8,
         count=260, profile="lance", fruit=None, fruits=0, twist=False, clouds=3, body=True, rib=None,
         fruit_r=4.5):
    """A small tree: trunk (twisted for an olive) and a canopy of leaf clouds."""
    base = o.spot(0, 0)
    tr = curve(base, -90, trunk_h, curl=r.uniform(-10, 10), n=10)
    if twist:
        tr2 = [(x + 5 * math.sin(i * 0.7), y) for i, (x, y) in enumerate(tr)]
        tr3 = [(x - 5 * math.sin(i * 0.7 + 1.2), y) for i, (x, y) in enumerate(tr)]
        trunk(pic, tr3, 10, 6, *bark)
        trunk(pic, tr2, 11, 6, *bark)
    else:
        trunk(pic, tr, 9, 6, *bark)
    top = tr[-1]
    cw, ch = canopy
    for a in (-40, 36, -10):
        br = curve(top, -90 + a, ch * 0.45, curl=-a * 0.3, n=5)
        trunk(pic, br, 5, 2.5, *bark)
    centres = []
    for i in range(clouds):
        u = -1 + 2 * (i + 0.5) / clouds if clouds > 1 else 0
        centres.append((top[0] + u * cw * 0.42, top[1] - ch * (0.42 + 0.18 * (1 - abs(u))) + r.uniform(-6, 6),
                        cw * (0.5 if clouds > 1 else 0.95), ch * (0.55 if clouds > 1 else 0.9)))
    if clouds > 1:
        centres.append((top[0], top[1] - ch * 0.9, cw * 0.45, ch * 0.45))
    for cx, cy, rx, ry in centres:
        foliage(pic, cx, cy, rx, ry, r, tones[:3], leaf_len, leaf_w, count // len(centres), profile, body=body,
                rib=rib)
    if fruit:
        for _ in range(fruits):
            cx, cy, rx, ry = r.choice(centres)
            a = r.uniform(0, math.tau)
            d = math.sqrt(r.uniform(0.2, 0.85))
            x, y = cx + math.cos(a) * rx * d, cy + math.sin(a) * ry * d
            pic.ellipse(x, y, fruit_r * 1.05, fruit_r, shade(fruit, 0.18))
            pic.ellipse(x - fruit_r * 0.25, y - fruit_r * 0.25, fruit_r * 0.7, fruit_r * 0.62, fruit)
            pic.circle(x - fruit_r * 0.45, y - fruit_r * 0.45, fruit_r * 0.22, tint(fruit, 0.55))


def lavender(pic, r, o, spikes=26, height=1.0, flower=("#6d56a3", "#8b72bf", "#a995d6")):
    dark, mid, light, lighter = SAGE
    for k, u in enumerate(_spread(34, r, 0.04)):
        ang = -90 + u * 80
        Leaf(o.spot(u * 0.6, r.uniform(-0.3, 0.3)), ang, r.uniform(24, 36), 3.4, "needle",
             curl=_sign(u) * 30, n=8).draw(pic, light if u < 0 else mid, mid if u < 0 else dark)
    for k, u in enumerate(_spread(spikes, r, 0.03)):
        st = curve(o.spot(u * 0.5, r.uniform(-0.2, 0.2)), -90 + u * 34, r.uniform(80, 108) * height,
                   curl=u * 14 + r.uniform(-5, 5), n=8)
        pic.line(st, "#7f9a72", 1.3)
        for j in range(9):
            t = 0.72 + j * 0.035
            x, y = point_on(st, t)
            col = flower[2] if (u < 0 and j % 2) else flower[1] if j % 3 else flower[0]
            pic.ellipse(x - 1.1, y, 2.6, 2.1, col)
            pic.ellipse(x + 1.3, y + 0.8, 2.2, 1.8, flower[0])


def rosemary(pic, r, o, stems=13, height=1.0):
    dark, mid, light = "#3c5a45", "#52735a", "#6d8f72"
    for k, u in enumerate(_spread(stems, r, 0.04)):
        st = curve(o.spot(u * 0.6, r.uniform(-0.3, 0.3)), -90 + u * 30, r.uniform(70, 100) * height,
                   curl=u * 20 + r.uniform(-8, 8), n=10)
        pic.line(st, "#7c6a55", 1.8)
        t = 0.12
        while t < 0.99:
            x, y = point_on(st, t)
            h = heading_on(st, t)
            for side in (-1, 1):
                a = h + side * (40 + r.uniform(-8, 10))
                dx, dy = unit(a)
                col = light if (side < 0 and u < 0.3) else mid if side < 0 else dark
                pic.line([(x, y), (x + dx * 8, y + dy * 8)], col, 2.2)
            t += 0.04
        if r.random() < 0.5:
            x, y = point_on(st, r.uniform(0.6, 0.9))
            pic.circle(x + 2, y, 1.9, "#9fb3e3")


def bay_standard(pic, r, o, stem_h=104, ball=46):
    tr = curve(o.spot(0, 0), -90, stem_h, n=8)
    trunk(pic, tr, 6, 5, *GREYBARK)
    x, y = tr[-1]
    foliage(pic, x, y - ball * 0.85, ball, ball * 0.95, r, ("#2c4d35", "#3d6545", "#568259"), 10, 5, 300, "oval",
            bumps=11)


def bougainvillea(pic, r, o, height=1.0):
    dark, mid, light, lighter = GREEN
    for k, u in enumerate(_spread(9, r)):
        br = curve(o.spot(u * 0.4, 0), -90 + u * 50, r.uniform(90, 140) * height, curl=u * 50 + r.uniform(-10, 10),
                   n=12)
        pic.line(br, "#7b6046", 2.0)
        t = 0.2
        while t < 1.0:
            x, y = point_on(br, t)
            foliage(pic, x, y, 13, 10, r, (dark, mid, light), 9, 5.5, 9, "egg", body=False)
            if r.random() < 0.75:
                for _ in range(5):
                    bx, by = x + r.uniform(-10, 10), y + r.uniform(-9, 7)
                    a = r.uniform(0, 360)
                    col = r.choice(("#d6337f", "#e4579a", "#b9246a", "#ec7db0"))
                    for j in range(3):
                        Leaf((bx, by), a + j * 120, 6.5, 5.5, "egg", n=6).draw(pic, col, shade(col, 0.15))
            t += 0.14


def herb_bush(pic, r, o, stems=9, height=1.0, tones=BRIGHT, leaf=(20, 14), profile="egg", teeth=0, spacing=0.16,
              flowers=None, fruit=None, fruit_shape=None):
    dark, mid, light, lighter = tones
    fruits = []
    for k, u in enumerate(_spread(stems, r, 0.05)):
        st = curve(o.spot(u * 0.55, r.uniform(-0.3, 0.3)), -90 + u * 38, r.uniform(60, 90) * height,
                   curl=u * 22 + r.uniform(-6, 6), n=10)
        pic.line(st, "#6e8a45", 1.8)
        t = 0.22
        j = 0
        while t < 1.0:
            x, y = point_on(st, t)
            h = heading_on(st, t)
            for side in (-1, 1):
                a = h + side * (58 + r.uniform(-10, 10))
                ln = leaf[0] * (1.05 - t * 0.35) * r.uniform(0.9, 1.1)
                lit = side < 0 or u < -0.3
                lf = Leaf((x, y), a, ln, leaf[1] * (1.05 - t * 0.35), profile, towards_ground(a, 0.3, 30), n=14,
                          serrate=0.12 if teeth else 0, teeth=teeth)
                lf.draw(pic, lighter if lit else light, light if lit else mid, rib=tint(mid, 0.2), rib_width=0.7)
            if fruit and j % 2 and r.random() < 0.8:
                fruits.append((x + r.uniform(-4, 4), y + 3, r.choice(fruit)))
            t += spacing
            j += 1
        x, y = st[-1]
        for a in (-120, -60, -90):
            Leaf((x, y), a, leaf[0] * 0.55, leaf[1] * 0.55, profile, n=10).draw(pic, lighter, light)
        if flowers:
            for _ in range(4):
                pic.circle(x + r.uniform(-5, 5), y + r.uniform(-6, 2), 1.8, r.choice(flowers))
    for fx, fy, col in fruits:
        fruit_shape(pic, fx, fy, col)


def chilli_pod(pic, x, y, col):
    lean = 1 if x > CX else -1
    pts = [(x - 3.4, y), (x + 3.4, y), (x + 3.0, y + 11), (x + 0.6 * lean + 1, y + 22), (x - 2.4, y + 11)]
    pic.blob(pts, shade(col, 0.12))
    pic.blob([(x - 2.8, y + 0.8), (x + 0.2, y + 0.8), (x - 0.4, y + 15), (x - 2.0, y + 10)], tint(col, 0.18))
    pic.line([(x, y - 4), (x + 0.4, y + 0.8)], "#4f6b30", 2.0)


def thyme(pic, r, o):
    foliage(pic, o.cx, o.y - 24, o.rx * 1.25, 32, r, ("#4d6a45", "#66835a", "#84a175"), 5.5, 2.8, 600, "oval",
            bumps=13)
    for _ in range(60):
        a = r.uniform(math.pi, math.tau)
        d = math.sqrt(r.uniform(0.1, 1))
        pic.circle(o.cx + math.cos(a) * o.rx * 1.15 * d, o.y - 24 + math.sin(a) * 30 * d, 1.6,
                   r.choice(("#d9a7c7", "#c58bb6", "#e6c2da")))


def palmate(pic, base, ang, size, lobes, tones, r, width=0.34, arc=200, rib=None):
    """A hand-shaped leaf: lobes fanned out from one point (maple, fatsia)."""
    lit, dark = tones
    for j in range(lobes):
        s_ = -1 + 2 * (j + 0.5) / lobes
        a = ang + s_ * arc / 2
        ln = size * (1 - 0.38 * abs(s_) ** 1.6)
        Leaf(base, a, ln, ln * width, "lance", curl=towards_ground(a, 0.1, 12), n=10).draw(pic, lit, dark, rib, 0.8)


def maple(pic, r, o, height=1.0, tones=("#7d2520", "#a3322a", "#c44a36", "#dc6a4a")):
    dark, mid, light, lighter = tones
    base = o.spot(0, 0)
    trunks = [curve(base, -90 + a, 70 * height, curl=-a * 0.6, n=8) for a in (-22, 4, 26)]
    for tr in trunks:
        trunk(pic, tr, 5, 2.5, *GREYBARK)
    tiers = [(0.0, -160, 96, 30), (0.0, -125, 86, 26), (0.0, -95, 76, 22), (0, -190, 64, 20)]
    for u, dy, w, h in sorted(tiers, key=lambda t_: t_[1]):
        cy = base[1] + dy * height
        for _ in range(int(w * 0.9)):
            x = base[0] + r.uniform(-w, w) * 0.95
            y = cy + r.uniform(-h, h) * (1 - ((x - base[0]) / w) ** 2) ** 0.5
            lk = -(x - base[0]) / w * 0.6 - (y - cy) / h * 0.5 + r.uniform(-0.4, 0.4)
            col = (lighter, light) if lk > 0.35 else (light, mid) if lk > -0.3 else (mid, dark)
            palmate(pic, (x, y), r.uniform(-120, -60), r.uniform(8, 11), 7, col, r, width=0.3, arc=250)


def bamboo(pic, r, o, canes=6, height=1.0):
    dark, mid, light, lighter = BRIGHT
    cane_lit, cane_dark = "#c2b457", "#9a8f3e"
    items = []
    for i in range(canes):
        u = -1 + 2 * (i + 0.5) / canes
        items.append(u)
    for u in items:
        ln = (o.y - 20) * r.uniform(0.78, 0.98) * height
        c = curve(o.spot(u * 0.5, r.uniform(-0.3, 0.3)), -90 + u * 9, ln, curl=u * 6 + r.uniform(-3, 3), n=12)
        trunk(pic, c, 6, 4.5, cane_lit, cane_dark)
        t = 0.08
        while t < 0.98:
            x, y = point_on(c, t)
            pic.line([(x - 3.6, y), (x + 3.6, y)], shade(cane_dark, 0.2), 1.4, smooth=False)
            if t > 0.35:
                for side in (-1, 1):
                    tw = curve((x, y), -90 + side * 60, 16, curl=side * 30, n=4)
                    pic.line(tw, cane_dark, 0.9)
                    for j in range(3):
                        a = -90 + side * (70 + j * 25) + r.uniform(-10, 10)
                        lf = Leaf(tw[-1], a, r.uniform(22, 30), 4.6, "lance", towards_ground(a, 0.4, 40), n=8)
                        lit = side < 0
                        lf.draw(pic, lighter if lit else light, light if lit else mid)
            t += 0.11 + r.uniform(-0.01, 0.01)


def cloud_pad(pic, cx, cy, rx, ry, r, tones):
    dark, mid, light = tones
    pic.blob(lumpy(cx, cy + ry * 0.15, rx, ry * 0.8, r, 7, 0.12), dark)
    pic.blob(lumpy(cx - rx * 0.1, cy - ry * 0.05, rx * 0.88, ry * 0.62, r, 7, 0.12), mid)
    for _ in range(int(rx * 1.6)):
        x = cx + r.uniform(-rx * 0.8, rx * 0.6)
        y = cy + r.uniform(-ry * 0.55, ry * 0.2)
        pic.ellipse(x, y, 2.4, 1.6, light if x < cx else mid)


def bonsai(pic, r, o, kind="juniper"):
    if kind == "juniper":
        base = o.spot(-0.1, 0)
        tr = [base, (base[0] + 10, base[1] - 24), (base[0] - 8, base[1] - 52), (base[0] + 18, base[1] - 80),
              (base[0] + 6, base[1] - 104)]
        trunk(pic, tr, 13, 5, "#8b6b57", "#6a4e3f")
        br = [tr[2], (tr[2][0] - 24, tr[2][1] - 4), (tr[2][0] - 48, tr[2][1] + 4)]
        trunk(pic, br, 5, 2.6, "#8b6b57", "#6a4e3f")
        tones = ("#2f4f3f", "#436a52", "#5f8868")
        for cx, cy, rx, ry in ((base[0] - 52, tr[2][1] - 4, 30, 13), (base[0] + 34, base[1] - 76, 34, 14),
                               (base[0] - 8, base[1] - 108, 38, 16), (base[0] + 8, base[1] - 136, 24, 12)):
            cloud_pad(pic, cx, cy, rx, ry, r, tones)
    else:  # ficus ginseng: a fat root trunk under a dome of glossy leaves
        bx, by = o.spot(0, 0)
        pic.blob([(bx - 30, by + 2), (bx - 22, by - 16), (bx - 16, by - 40), (bx - 8, by - 58), (bx + 8, by - 58),
                  (bx + 18, by - 36), (bx + 26, by - 14), (bx + 34, by + 2), (bx + 12, by - 4), (bx, by - 10),
                  (bx - 12, by - 4)], "#8a7968")
        pic.blob([(bx - 26, by + 1), (bx - 18, by - 16), (bx - 12, by - 40), (bx - 4, by - 56), (bx, by - 50),
                  (bx - 4, by - 30), (bx - 6, by - 8), (bx - 14, by - 3)], "#a6937f")
        for a in (-50, -10, 30):
            br = curve((bx, by - 54), -90 + a, 30, curl=a * 0.2, n=4)
            trunk(pic, br, 5, 2.4, "#a6937f", "#8a7968")
        foliage(pic, bx, by - 102, 62, 34, r, ("#2c5a36", "#3d7343", "#5a9152"), 9, 5.2, 320, "egg", bumps=9)


def hosta(pic, r, o, n=11, tones=("#4c7570", "#5f8a83", "#7ea39b", "#9dbcb3")):
    dark, mid, light, lighter = tones
    for k, u in enumerate(_spread(n, r)):
        ang = -90 + u * 80
        pet = curve(o.spot(u * 0.3, r.uniform(-0.3, 0.3)), ang, 28 + (1 - abs(u)) * r.uniform(14, 30),
                    curl=_sign(u) * 24, n=6)
        stem(pic, pet, 3.6, 2.6, "#7b9a77")
        h = heading_on(pet, 1)
        ln = r.uniform(54, 64)
        front = k >= n - 4
        lf = Leaf(pet[-1], h + _sign(u) * 14, ln, ln * 0.7, "cordate", curl=towards_ground(h, 0.35, 40), n=22,
                  back=0.1, cleft=0.1)
        lit_c, dk_c = (lighter, light) if front else (light, mid) if k % 2 else (mid, dark)
        lf.draw(pic, lit_c, dk_c, rib=tint(lit_c, 0.35), rib_width=1.2)
        for j in (0.35, 0.65):
            for side in (lf.side_a, lf.side_b):
                pts = [point_on(lf.mid, 0.12)] + [((point_on(lf.mid, t)[0] * (1 - j) + point_on(side, t)[0] * j),
                                                  (point_on(lf.mid, t)[1] * (1 - j) + point_on(side, t)[1] * j))
                                                 for t in (0.3, 0.55, 0.8)] + [point_on(lf.mid, 0.98)]
                pic.line(pts, shade(dk_c, 0.15), 0.8, opacity=0.5)


def hydrangea(pic, r, o, flower=("#6f8fd0", "#8eaae0", "#b2c6ee", "#5c78b8")):
    dark, mid, light, lighter = FOREST
    for k, u in enumerate(_spread(8, r)):
        br = curve(o.spot(u * 0.5, 0), -90 + u * 45, r.uniform(60, 90), curl=u * 30, n=8)
        pic.line(br, "#6b5a45", 2.2)
        for t in (0.45, 0.7, 0.95):
            x, y = point_on(br, t)
            for side in (-1, 1):
                a = heading_on(br, t) + side * 60
                Leaf((x, y), a, 24, 14, "egg", towards_ground(a, 0.3), n=14, serrate=0.08, teeth=14).draw(
                    pic, light if side < 0 else mid, mid if side < 0 else dark, rib=tint(mid, 0.3), rib_width=0.7)
    heads = [(-34, -96, 24), (30, -92, 23), (-2, -128, 26), (-48, -64, 18), (46, -60, 17)]
    for dx, dy, rad in sorted(heads, key=lambda h_: h_[1]):
        cx, cy = o.cx + dx, o.y + dy
        pic.blob(lumpy(cx, cy, rad, rad * 0.92, r, 9, 0.08), flower[3])
        for _ in range(int(rad * 2.2)):
            a = r.uniform(0, math.tau)
            d = math.sqrt(r.uniform(0, 1)) * 0.88
            x, y = cx + math.cos(a) * rad * d, cy + math.sin(a) * rad * 0.9 * d
            lk = -(x - cx) * 0.7 - (y - cy) * 0.6
            col = flower[2] if lk > rad * 0.25 else flower[1] if lk > -rad * 0.3 else flower[0]
            for j in range(4):
                Leaf((x, y), j * 90 + 45 + r.uniform(-10, 10), 4.6, 4.2, "round", n=6).draw(pic, col, shade(col, 0.1))
            pic.circle(x, y, 0.7, "#f3f0e6")


def fatsia(pic, r, o, n=8):
    dark, mid, light, lighter = FOREST
    for k, u in enumerate(_spread(n, r)):
        ang = -90 + u * 66
        pet = curve(o.spot(u * 0.3, r.uniform(-0.3, 0.3)), ang, 40 + (1 - abs(u)) * r.uniform(30, 70), curl=u * 30,
                    n=8)
        stem(pic, pet, 3.2, 2.4, "#7a9a5a")
        h = heading_on(pet, 1)
        front = k >= n - 3
        col = (lighter, light) if front else (light, mid) if k % 2 else (mid, dark)
        palmate(pic, pet[-1], h + u * 10, r.uniform(44, 52), 7, col, r, width=0.5, arc=210, rib=tint(col[1], 0.3))


def box_ball(pic, r, o, ball=52):
    foliage(pic, o.cx, o.y - ball * 0.86, ball, ball * 0.92, r, ("#2e5533", "#40703f", "#5d8c4f"), 7, 4.2, 520,
            "oval", bumps=14)


def banana(pic, r, o, n=6, height=1.0):
    dark, mid, light, lighter = BRIGHT
    st = curve(o.spot(0, 0), -90, 120 * height, curl=r.uniform(-4, 4), n=8)
    trunk(pic, st, 18, 12, "#7c8a4b", "#5f6b38")
    crown = st[-1]
    for k, u in enumerate(_spread(n, r)):
        ang = -90 + u * 85
        pet = curve(crown, ang, 18, curl=u * 20, n=4)
        stem(pic, pet, 4, 3, "#6f8044")
        tears = sorted(r.uniform(0.25, 0.9) for _ in range(r.randint(3, 6)))
        ln = r.uniform(86, 104) * height
        lf = Leaf(pet[-1], heading_on(pet, 1), ln, 34, "oblong", curl=_sign(u) * (30 + 60 * abs(u)), n=36,
                  notches=tears, notch_depth=0.9, notch_gap=0.018)
        front = k >= n - 2
        lf.draw(pic, lighter if front else light, light if front else mid, rib="#c3d08e", rib_width=2.0)


def alocasia(pic, r, o, n=6, height=1.0):
    dark, mid, light = "#1e3a2b", "#2a4d39", "#3b644a"
    vein = "#dfe9da"
    for k, u in enumerate(_spread(n, r)):
        ang = -90 + u * 44
        pet = curve(o.spot(u * 0.3, r.uniform(-0.3, 0.3)), ang, (58 + (1 - abs(u)) * r.uniform(20, 60)) * height,
                    curl=u * 24, n=8)
        stem(pic, pet, 3.4, 2.4, "#6f7e5a")
        h = heading_on(pet, 1)
        ln = r.uniform(62, 74) * height ** 0.5
        lf = Leaf(pet[-1], h + _sign(u) * (40 + 50 * abs(u)), ln, ln * 0.62, ARROW, curl=_sign(u) * 10, n=26,
                  wave=0.09, waves=9, back=0.24, cleft=0.24)
        front = k >= n - 2
        lf.draw(pic, light if front else mid, mid if front else dark, rib=vein, rib_width=1.8)
        for j in range(3, 9):
            t = j / 10
            for side in (lf.side_a, lf.side_b):
                pic.line([point_on(lf.mid, t - 0.08), point_on(side, min(0.97, t + 0.02))], vein, 1.0, opacity=0.85)


def bromeliad(pic, r, o, bract=("#c92e2b", "#e24a36", "#f07a52")):
    dark, mid, light, lighter = BRIGHT
    for k, u in enumerate(_spread(14, r)):
        ang = -90 + u * 80
        lf = Leaf(o.spot(u * 0.2, r.uniform(-0.3, 0.3)), ang, r.uniform(56, 70) * (1 - abs(u) * 0.2), 13, "strap",
                  curl=_sign(u) * (20 + 70 * abs(u)), n=16)
        lf.draw(pic, lighter if u < 0 else light, light if u < 0 else mid)
    cx, cy = o.spot(0, 0)
    for ring, (cnt, spread_, ln, w) in enumerate([(7, 100, 40, 11), (5, 70, 48, 10), (3, 30, 54, 9)]):
        for j in range(cnt):
            a = -90 + spread_ * (-1 + 2 * (j + 0.5) / cnt)
            lf = Leaf((cx, cy - 22), a, ln, w, "lance", curl=0, n=10)
            lf.draw(pic, bract[2] if a < -90 else bract[1], bract[0])
            x, y = lf.mid[-2]
            pic.circle(x, y, 1.6, "#f3e38a")
    pic.line([(cx, cy), (cx, cy - 24)], "#7c9a4a", 4)


def spiky_head(pic, center, r, n, ln, w, tones, edge=None, spread_deg=180):
    dark, mid, light = tones
    for j, u in enumerate(_spread(n, r, 0.03)):
        a = -90 + u * spread_deg / 2
        lf = Leaf(center, a, ln * r.uniform(0.85, 1.1), w, "needle", towards_ground(a, 0.3, 40), n=10)
        if edge:
            pic.blob(lf.outline(), edge)
            Leaf(center, a, ln * 0.97, w * 0.78, "needle", towards_ground(a, 0.3, 40), n=10).draw(
                pic, light if u < 0 else mid, mid if u < 0 else dark)
        else:
            lf.draw(pic, light if u < 0 else mid, mid if u < 0 else dark)


def dracaena_marginata(pic, r, o):
    canes = [(-0.3, 170, -12, 14), (0.2, 130, 14, -10), (0.0, 95, -4, 8)]
    for u, ln, ang, curl in canes:
        c = curve(o.spot(u, 0), -90 + ang, ln, curl=curl, n=12)
        trunk(pic, c, 5.5, 4, "#9b8a74", "#7a6a56")
        for t in range(2, 12):
            x, y = point_on(c, t / 12)
            pic.line([(x - 2.6, y), (x + 2.6, y - 0.6)], "#6a5a48", 0.8, opacity=0.7)
        spiky_head(pic, c[-1], r, 26, 42, 4.6, ("#2a4a32", "#3b6341", "#57854f"), edge="#a3353c", spread_deg=330)


def yucca(pic, r, o):
    canes = [(-0.35, 110, -8), (0.3, 80, 9), (0.0, 150, 1)]
    for u, ln, ang in canes:
        c = curve(o.spot(u * 0.8, 0), -90 + ang, ln, n=8)
        trunk(pic, c, 14, 12, "#b9a386", "#93805f")
        for t in range(1, 8):
            x, y = point_on(c, t / 8)
            pic.line([(x - 6, y), (x + 6, y - 1)], "#8a7658", 1.0, opacity=0.6)
        for j, uu in enumerate(_spread(18, r, 0.03)):
            a = -90 + uu * 120
            Leaf(c[-1], a, r.uniform(40, 54), 7.5, "sword", towards_ground(a, 0.15, 30), n=10).draw(
                pic, "#6d9a5e" if uu < 0 else "#557f4b", "#557f4b" if uu < 0 else "#3d6440")


def fan_leaf(pic, hub, ang, size, tones, r, segments=19, arc=170):
    lit, dark = tones
    for j in range(segments):
        s_ = -1 + 2 * (j + 0.5) / segments
        a = ang + s_ * arc / 2
        lf = Leaf(hub, a, size * (1 - 0.15 * abs(s_)), size * 0.13, "lance", towards_ground(a, 0.25, 35), n=8)
        lf.draw(pic, lit if s_ < 0.2 else mix(lit, dark, 0.5), dark)


def windmill_palm(pic, r, o, trunk_h=100):
    dark, mid, light, lighter = GREEN
    tr = curve(o.spot(0, 0), -90, trunk_h, curl=r.uniform(-4, 4), n=8)
    trunk(pic, tr, 18, 15, "#7a5c44", "#5b4333")
    for j in range(30):
        t = r.uniform(0.05, 0.98)
        x, y = point_on(tr, t)
        dx = r.uniform(-8, 7)
        pic.line([(x + dx, y), (x + dx + r.uniform(-4, 4), y + r.uniform(5, 9))], "#4b3628", 1.6, opacity=0.7)
    crown = tr[-1]
    for k, u in enumerate(_spread(7, r)):
        ang = -90 + u * 110
        pet = curve(crown, ang, r.uniform(30, 46), curl=u * 30, n=6)
        pic.line(pet, "#6b7a45", 2.0)
        front = k >= 4
        fan_leaf(pic, pet[-1], heading_on(pet, 1), r.uniform(40, 48), (lighter, light) if front else (light, mid), r)


def cordyline(pic, r, o, tones=("#3e5a3b", "#577549", "#7a9459", "#9db172")):
    dark, mid, light, lighter = tones
    tr = curve(o.spot(0, 0), -90, 106, curl=r.uniform(-8, 8), n=8)
    trunk(pic, tr, 8, 6, *GREYBARK)
    head = tr[-1]
    for j, u in enumerate(_spread(40, r, 0.02)):
        a = -90 + u * 170
        lf = Leaf(head, a, r.uniform(52, 74), 5.4, "needle", towards_ground(a, 0.35, 70), n=14)
        lf.draw(pic, lighter if u < -0.2 else light, light if u < -0.2 else mid)


ARROW = table_profile([(0, 0.1), (0.1, 0.62), (0.26, 0.95), (0.34, 1.0), (0.55, 0.74), (0.8, 0.38), (1, 0)])


# ------------------------------------------------------------------ table

def _p(pot, fn, top=None, **kw):
    """A table entry; `top` makes the drawing exactly that tall (the y of its top)."""
    return lambda name: picture(name, pot, fn, top, **kw)


def _lemon(pic, r, o):
    tree(pic, r, o, trunk_h=92, canopy=(84, 60), tones=("#1f4a2e", "#2f6340", "#467f4f"), bark=BARK, leaf_len=12,
         leaf_w=6.5, count=280, profile="oval", fruit="#f1cd3a", fruits=11, clouds=1, fruit_r=5.2)


def _olive(pic, r, o):
    tree(pic, r, o, trunk_h=128, canopy=(100, 74), tones=("#5b6f56", "#7c9273", "#a4b898"), leaf_len=11,
         leaf_w=2.8, count=560, profile="lance", fruit="#4a3b4f", fruits=10, twist=True, fruit_r=2.6)


def _chilli(pic, r, o):
    herb_bush(pic, r, o, stems=8, height=1.05, tones=GREEN, leaf=(22, 9), profile="lance", spacing=0.15,
              fruit=("#d7382a", "#e2532b", "#f08c2c"), fruit_shape=chilli_pod)


# file name: (container, drawing). Sizes on the canvas follow the size class:
# large plants reach the top, medium ones about three quarters, small ones half.
PLANTS = {
    "monstera-deliciosa": _p(dict(shape="basket", w=104, h=80), monstera),
    "ficus-lyrata": _p(dict(kind="terracotta", w=96, h=82, rim_h=16), fiddle_fig),
    "ficus-elastica": _p(dict(kind="charcoal", w=92, h=80, taper=0.8), rubber_plant),
    "dracaena-trifasciata": _p(dict(kind="ceramic", w=84, h=70, taper=0.8), snake_plant, height=0.9),
    "zamioculcas-zamiifolia": _p(dict(kind="concrete", w=86, h=70, taper=0.85), zz_plant, height=0.9),
    "epipremnum-aureum": _p(dict(shape="legs", kind="ceramic", w=82, h=58, leg_h=70), trailing,
                            variegate="#e3d88a"),
    "philodendron-hederaceum": _p(dict(kind="sage", w=80, h=66, taper=0.8), trailing, tones=BRIGHT, leaf_len=20,
                                  vine_len=(60, 110)),
    "curio-rowleyanus": _p(dict(shape="legs", kind="blush", w=70, h=52, leg_h=84), trailing, tones=BLUEGREEN,
                           pearls=True, mound=18, vines=6, vine_len=(60, 120)),
    "spathiphyllum-wallisii": _p(dict(kind="blush", w=84, h=68, taper=0.8), peace_lily, height=0.85),
    "pilea-peperomioides": _p(dict(kind="terracotta", w=70, h=56, rim_h=12), pilea, height=0.8),
    "chlorophytum-comosum": _p(dict(shape="legs", kind="cream", w=74, h=56, leg_h=62), spider_plant),
    "howea-forsteriana": _p(dict(shape="basket", w=104, h=78), feather_palm),
    "chamaedorea-elegans": _p(dict(kind="ceramic", w=80, h=66, taper=0.82), feather_palm, stems=7, height=0.72,
                              leaflet=22, leaflet_w=4.0, tones=BRIGHT),
    "phoenix-roebelenii": _p(dict(kind="terracotta", w=100, h=80, rim_h=16), feather_palm, stems=10, trunk_h=70,
                             frond_len=(0.34, 0.44), leaflet=26, leaflet_w=3.4, spread=55, arch=1.2),
    "strelitzia-reginae": _p(dict(kind="terracotta", w=96, h=78, rim_h=15), strelitzia, height=0.85),
    "strelitzia-nicolai": _p(dict(shape="corner", kind="concrete", w=116, h=88), strelitzia, n=10, height=1.12,
                             flowers=0, tears=3, blade=(74, 30), tones=FOREST),
    "goeppertia-orbifolia": _p(dict(kind="ceramic", w=86, h=68, taper=0.8), calathea, height=0.9),
    "nephrolepis-exaltata": _p(dict(shape="legs", kind="charcoal", w=84, h=58, leg_h=64), fern, n=24),
    "asplenium-nidus": _p(dict(kind="terracotta", w=76, h=60, rim_h=13), birds_nest, height=0.85),
    "dicksonia-antarctica": _p(dict(shape="corner", kind="concrete", w=110, h=84), tree_fern),
    "aloe-vera": _p(dict(kind="terracotta", w=74, h=58, rim_h=12), aloe, size=0.9),
    "echeveria-elegans": _p(dict(kind="terracotta", w=94, h=52, rim_h=12, taper=0.8), echeveria, top=196),
    "agave-americana": _p(dict(kind="concrete", w=104, h=76, taper=0.86), agave),
    "cereus-repandus": _p(dict(kind="concrete", w=92, h=76, taper=0.86), cereus),
    "opuntia-microdasys": _p(dict(kind="terracotta", w=78, h=58, rim_h=12), opuntia),
    "beaucarnea-recurvata": _p(dict(kind="concrete", w=96, h=62, taper=0.86), ponytail),
    "crassula-ovata": _p(dict(kind="cream", w=80, h=56, taper=0.8), jade, height=0.9),
    "euphorbia-trigona": _p(dict(kind="charcoal", w=88, h=72, taper=0.82), euphorbia_trigona, height=0.78),
    "olea-europaea": _p(dict(shape="tub", w=116, h=80), _olive),
    "citrus-meyeri": _p(dict(shape="tub", w=104, h=72), _lemon),
    "lavandula-angustifolia": _p(dict(kind="terracotta", w=84, h=60, rim_h=13), lavender),
    "salvia-rosmarinus": _p(dict(kind="terracotta", w=80, h=60, rim_h=13), rosemary),
    "laurus-nobilis": _p(dict(shape="square", kind="oak", w=86, h=74), bay_standard),
    "bougainvillea-glabra": _p(dict(kind="terracotta", w=98, h=80, rim_h=16), bougainvillea),
    "ocimum-basilicum": _p(dict(kind="terracotta", w=74, h=56, rim_h=12), herb_bush),
    "mentha-spicata": _p(dict(kind="galvanised", w=76, h=58, taper=0.9), herb_bush, stems=11, tones=GREEN,
                         leaf=(15, 9), profile="oval", teeth=16, spacing=0.12),
    "thymus-vulgaris": _p(dict(kind="terracotta", w=84, h=60, rim_h=13, taper=0.8), thyme),
    "capsicum-annuum": _p(dict(kind="blush", w=78, h=60, taper=0.8), _chilli),
    "acer-palmatum": _p(dict(kind="charcoal", w=96, h=66, taper=0.82), maple),
    "phyllostachys-aurea": _p(dict(shape="corner", kind="concrete", w=112, h=84), bamboo),
    "juniperus-chinensis": _p(dict(shape="tray", w=124, h=22, kind="charcoal"), bonsai, kind="juniper"),
    "ficus-microcarpa": _p(dict(shape="tray", w=118, h=22, kind="blush"), bonsai, kind="ficus"),
    "hosta-sieboldiana": _p(dict(kind="cream", w=90, h=64, taper=0.82), hosta),
    "hydrangea-macrophylla": _p(dict(kind="ceramic", w=94, h=70, taper=0.8), hydrangea),
    "fatsia-japonica": _p(dict(kind="concrete", w=94, h=72, taper=0.86), fatsia),
    "buxus-sempervirens": _p(dict(shape="square", kind="concrete", w=92, h=76), box_ball),
    "musa-basjoo": _p(dict(kind="concrete", w=108, h=82, taper=0.86), banana),
    "alocasia-amazonica": _p(dict(kind="charcoal", w=84, h=68, taper=0.8), alocasia, height=0.9),
    "guzmania-lingulata": _p(dict(kind="ceramic", w=74, h=58, taper=0.8), bromeliad),
    "dracaena-marginata": _p(dict(shape="corner", kind="ceramic", w=104, h=80), dracaena_marginata),
    "yucca-gigantea": _p(dict(kind="concrete", w=100, h=78, taper=0.86), yucca),
    "trachycarpus-fortunei": _p(dict(kind="terracotta", w=106, h=84, rim_h=16), windmill_palm),
    "cordyline-australis": _p(dict(shape="square", kind="concrete", w=90, h=78), cordyline),
}
