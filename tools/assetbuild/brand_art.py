#!/usr/bin/env python3
"""Writes the brand pictures that share the two-leaf mark: logo, loading,
ico-leafs, btn-leafs, btn-leafs-add and the intro frames (an atlas).

The SVG files it writes are the committed sources that the asset build
renders; run this again after changing the mark:
    python3 tools/assetbuild/brand_art.py assets-src/images
"""
import math
import os
import sys

OLIVE = "#a9a335"
SKY = "#a2cfdb"
BLACK = "#231f20"
WHITE = "#ffffff"
INTRO_BG = "#f8f5ee"


def _rot(p, a):
    c, s = math.cos(a), math.sin(a)
    return (p[0] * c - p[1] * s, p[0] * s + p[1] * c)


def _f(v):
    return ("%.2f" % v).rstrip("0").rstrip(".")


class Leaf:
    """A leaf from its base along an axis (degrees from straight up, clockwise)."""

    def __init__(self, base, angle, length, width, color):
        self.base, self.angle, self.length, self.width, self.color = base, angle, length, width, color

    def _pt(self, x, y, grow=1.0):
        p = _rot((x * grow, y * grow), math.radians(self.angle))
        return (self.base[0] + p[0], self.base[1] + p[1])

    def outline(self, grow=1.0):
        # An almond: pointed at the base and at the tip, fullest below the middle.
        L, W = self.length, self.width
        pts = [(0, 0), (W * 1.3, -L * 0.15), (W * 0.9, -L * 0.75), (0, -L),
               (-W * 0.9, -L * 0.75), (-W * 1.3, -L * 0.15), (0, 0)]
        q = [self._pt(x, y, grow) for x, y in pts]
        return "M%s %s C%s %s %s %s %s %s C%s %s %s %s %s %s Z" % tuple(_f(v) for p in q for v in p)

    def rib(self, grow=1.0):
        L, W = self.length, self.width
        a, b, c = self._pt(0, -L * 0.1, grow), self._pt(W * 0.1, -L * 0.45, grow), self._pt(0, -L * 0.8, grow)
        return "M%s %s Q%s %s %s %s" % tuple(_f(v) for p in (a, b, c) for v in p)

    def svg(self, grow=1.0, rib_width=0.0, opacity=1.0, rib_color=WHITE):
        if grow <= 0:
            return ""
        out = '<path d="%s" fill="%s"%s/>' % (self.outline(grow), self.color,
                                             '' if opacity >= 1 else ' fill-opacity="%s"' % _f(opacity))
        if rib_width > 0:
            out += ('<path d="%s" fill="none" stroke="%s" stroke-width="%s" stroke-linecap="round"/>'
                    % (self.rib(grow), rib_color, _f(rib_width * grow)))
        return out


# The mark in its own 264 x 264 box. The left leaf stays left of column 132 and
# the right leaf right of it: the loading wipe cuts the picture there.
MARK_SIZE = 264
LEFT = Leaf((115, 236), -25, 226, 52, OLIVE)
RIGHT = Leaf((149, 236), 27, 202, 46, SKY)
RIB = 7


def mark(left=1.0, right=1.0, rib=RIB):
    return LEFT.svg(left, rib) + RIGHT.svg(right, rib)


def doc(w, h, body, extra=""):
    return ('<svg xmlns="http://www.w3.org/2000/svg" width="%d" height="%d" viewBox="0 0 %d %d"%s>\n%s\n</svg>\n'
            % (w, h, w, h, extra, body))


def placed(body, x, y, scale):
    return '<g transform="translate(%s %s) scale(%s)">%s</g>' % (_f(x), _f(y), _f(scale), body)


# Wordmark: capitals, semi-bold, with air between the letters.
WORD = "VERDANTA"


def wordmark(x, y, size, color=BLACK):
    return ('<text x="%s" y="%s" font-family="Montserrat" font-weight="600" font-size="%s" '
            'letter-spacing="%s" fill="%s">%s</text>' % (_f(x), _f(y), _f(size), _f(size * 0.16), color, WORD))


def write(root, name, text):
    path = os.path.join(root, name)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w") as f:
        f.write(text)


def logo():
    # 1444 x 516 at 2x: shown 722 wide in the about popup, on white.
    body = placed(mark(), 40, 52, 1.56)
    body += wordmark(470, 304, 132)
    return doc(1444, 516, body)


def loading():
    return doc(MARK_SIZE, MARK_SIZE, mark())


def ico_leafs():
    # The home screen's about button: the mark on a white disc, lifted off the photo.
    body = '<circle cx="68" cy="66" r="54" fill="%s"/>' % WHITE
    body += placed(mark(rib=9), 68 - 132 * 0.3, 66 - 132 * 0.3, 0.3)
    return doc(136, 136, body, ' data-shadow="soft"')


# A flatter, wider pair of leaves for the small button icons.
SPRIG_LEFT = Leaf((33, 42), -40, 42, 16, OLIVE)
SPRIG_RIGHT = Leaf((41, 42), 40, 42, 16, SKY)


def sprig():
    # At this size a white midrib reads as a cut; a darker one reads as a vein.
    return SPRIG_LEFT.svg(1, 2.4, rib_color="#7f7b25") + SPRIG_RIGHT.svg(1, 2.4, rib_color="#6fa5b6")


def btn_leafs():
    return doc(74, 44, sprig())


def btn_leafs_add():
    body = placed(sprig(), 0, 4, 1)
    body += '<circle cx="90" cy="26" r="14" fill="%s"/>' % OLIVE
    body += ('<path d="M90 19 V33 M83 26 H97" fill="none" stroke="%s" stroke-width="3.5" '
             'stroke-linecap="round"/>' % WHITE)
    return doc(106, 52, body)


# Intro: 18 frames of 1280 x 720, shown to cover the stage; everything that
# matters stays inside the middle 960 x 590 so 4:3 tablets and tall phones see it.
IW, IH = 1280, 720
MARK_SCALE = 0.8
WORD_SIZE = 80
WORD_WIDTH = 610            # measured from the render of the wordmark at WORD_SIZE
GAP = 38
GROUP_W = MARK_SIZE * MARK_SCALE + GAP + WORD_WIDTH
FINAL_X = (IW - GROUP_W) / 2
CENTRE_X = (IW - MARK_SIZE * MARK_SCALE) / 2
MARK_Y = (IH - MARK_SIZE * MARK_SCALE) / 2
WORD_X = FINAL_X + MARK_SIZE * MARK_SCALE + GAP
WORD_BASELINE = IH / 2 + WORD_SIZE * 0.36


def ease_out(t):
    return 1 - (1 - t) ** 3


def intro_frame(i):
    """Seed, left leaf, right leaf, settle, slide left, wordmark wipe, rule."""
    seed = {0: 0, 1: 1}.get(i, 0)
    left = {0: 0, 1: 0, 2: 0.38, 3: 0.78, 4: 1.0, 5: 1.0, 6: 1.0}.get(i, 1.0)
    right = {0: 0, 1: 0, 2: 0, 3: 0, 4: 0.3, 5: 0.72, 6: 1.05}.get(i, 1.0)
    rib = 0 if i < 6 else RIB
    slide = {8: 0.35, 9: 0.78}.get(i, 0 if i < 8 else 1.0)
    wipe = {10: 0.12, 11: 0.3, 12: 0.5, 13: 0.68, 14: 0.86}.get(i, 0 if i < 10 else 1.0)
    rule = {16: 0.45}.get(i, 1.0 if i >= 17 else 0)

    x = CENTRE_X + (FINAL_X - CENTRE_X) * ease_out(slide)
    body = '<rect width="%d" height="%d" fill="%s"/>' % (IW, IH, INTRO_BG)
    if wipe > 0:
        body += wordmark(WORD_X, WORD_BASELINE, WORD_SIZE)
        if wipe < 1:
            # A soft-edged cover in the background colour slides off the word.
            edge = WORD_X - 60 + (WORD_WIDTH + 120) * wipe
            body += ('<defs><linearGradient id="wipe" x1="0" y1="0" x2="1" y2="0">'
                     '<stop offset="0" stop-color="%s" stop-opacity="0"/>'
                     '<stop offset="1" stop-color="%s" stop-opacity="1"/></linearGradient></defs>'
                     % (INTRO_BG, INTRO_BG))
            body += '<rect x="%s" y="%s" width="90" height="%s" fill="url(#wipe)"/>' % (
                _f(edge), _f(WORD_BASELINE - WORD_SIZE * 1.1), _f(WORD_SIZE * 1.5))
            body += '<rect x="%s" y="%s" width="%s" height="%s" fill="%s"/>' % (
                _f(edge + 89), _f(WORD_BASELINE - WORD_SIZE * 1.1), _f(IW), _f(WORD_SIZE * 1.5), INTRO_BG)
    if rule > 0:
        y = WORD_BASELINE + 40
        half = WORD_WIDTH / 2 * rule
        mid = WORD_X + WORD_WIDTH / 2
        body += ('<path d="M%s %s H%s" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
                 % (_f(mid - half), _f(y), _f(mid), OLIVE))
        body += ('<path d="M%s %s H%s" stroke="%s" stroke-width="6" stroke-linecap="round"/>'
                 % (_f(mid), _f(y), _f(mid + half), SKY))
    if seed:
        bx, by = x + 132 * MARK_SCALE, MARK_Y + 236 * MARK_SCALE
        body += '<circle cx="%s" cy="%s" r="9" fill="%s"/>' % (_f(bx), _f(by - 8), OLIVE)
    body += placed(mark(left, right, rib), x, MARK_Y, MARK_SCALE)
    return doc(IW, IH, body)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else "assets-src/images"
    write(root, "logo.svg", logo())
    write(root, "loading.svg", loading())
    write(root, "ico-leafs.svg", ico_leafs())
    write(root, "btn-leafs.svg", btn_leafs())
    write(root, "btn-leafs-add.svg", btn_leafs_add())
    for i in range(18):
        write(root, "atlas/intro/intro-%02d.svg" % i, intro_frame(i))


if __name__ == "__main__":
    main()
