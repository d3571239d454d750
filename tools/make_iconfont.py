#!/usr/bin/python3
# Builds the icon font resources/form/iconfont.ttf (family "iconfont").
#
# Needs Debian's python3-fonttools. Run from anywhere:
#     /usr/bin/python3 tools/make_iconfont.py
# The output is committed, so building the program needs only Qt; run this
# again only after changing an outline below, and commit the new font.
#
# The control strip draws its mute, save, load and settings buttons with
# this font by code point, so every code point listed in GLYPHS must stay.
# The outlines are our own simple geometry on a 1024-unit em, made to read
# at about 13 pixels: few, thick strokes and open counters.

import math
import os
import sys

from fontTools.fontBuilder import FontBuilder
from fontTools.pens.ttGlyphPen import TTGlyphPen

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "form",
                   "iconfont.ttf")

EM = 1024
ASCENT = 896
DESCENT = 128
ADVANCE = 1024
# Glyphs sit between these heights, centred on the text's middle.
BOTTOM = -64
TOP = 832
MID = (BOTTOM + TOP) / 2

# A fixed date keeps the file identical from one run to the next.
FIXED_TIME = 3849984000  # seconds since 1904-01-01 (2026-01-01)


# ---- contour helpers -------------------------------------------------------
# TrueType fills with the non-zero rule; outer contours run clockwise (in
# font units, y up) and holes anticlockwise.

def signed_area(pts):
    a = 0.0
    for i in range(len(pts)):
        x0, y0 = pts[i]
        x1, y1 = pts[(i + 1) % len(pts)]
        a += x0 * y1 - x1 * y0
    return a / 2.0


def oriented(pts, hole=False):
    clockwise = signed_area(pts) < 0
    if clockwise == hole:
        pts = list(reversed(pts))
    return pts


def rect(x0, y0, x1, y1):
    return [(x0, y0), (x0, y1), (x1, y1), (x1, y0)]


def circle(cx, cy, r, steps=48):
    return [(cx + r * math.cos(2 * math.pi * i / steps),
             cy + r * math.sin(2 * math.pi * i / steps)) for i in range(steps)]


def rounded_rect(x0, y0, x1, y1, r, steps=6):
    pts = []
    corners = [(x1 - r, y1 - r, 0), (x0 + r, y1 - r, 90), (x0 + r, y0 + r, 180),
               (x1 - r, y0 + r, 270)]
    for cx, cy, start in corners:
        for i in range(steps + 1):
            a = math.radians(start + 90.0 * i / steps)
            pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def arc_band(cx, cy, r_out, r_in, start_deg, end_deg, steps=20):
    """A thick arc from start to end angle (degrees, anticlockwise)."""
    outer = []
    inner = []
    for i in range(steps + 1):
        a = math.radians(start_deg + (end_deg - start_deg) * i / steps)
        outer.append((cx + r_out * math.cos(a), cy + r_out * math.sin(a)))
        inner.append((cx + r_in * math.cos(a), cy + r_in * math.sin(a)))
    return outer + list(reversed(inner))


def bar(x0, y0, x1, y1, width):
    """A straight stroke of the given width between two points."""
    dx, dy = x1 - x0, y1 - y0
    n = math.hypot(dx, dy)
    ox, oy = -dy / n * width / 2, dx / n * width / 2
    return [(x0 + ox, y0 + oy), (x1 + ox, y1 + oy), (x1 - ox, y1 - oy), (x0 - ox, y0 - oy)]


def polygon(points):
    return list(points)


# ---- the glyphs ------------------------------------------------------------

def speaker():
    # box and cone of a loudspeaker, left half of the em
    return [rect(96, MID - 150, 280, MID + 150),
            [(250, MID - 150), (250, MID + 150), (500, MID + 360), (500, MID - 360)]]


def sound_on():
    return speaker() + [arc_band(500, MID, 250, 160, -50, 50),
                        arc_band(500, MID, 430, 340, -50, 50)]


def muted():
    return speaker() + [bar(600, MID - 190, 940, MID + 190, 100),
                        bar(600, MID + 190, 940, MID - 190, 100)]


def save():
    # a floppy disk: body with a label window and a shutter notch
    outer = [(112, BOTTOM + 48), (112, TOP - 48), (760, TOP - 48), (912, TOP - 200),
             (912, BOTTOM + 48)]
    return [(outer, False),
            (rect(256, TOP - 300, 704, TOP - 110), True),
            (rect(240, BOTTOM + 130, 784, MID - 30), True)]


def load():
    # an open folder with an arrow going in
    return [(polygon([(96, BOTTOM + 64), (96, TOP - 96), (400, TOP - 96), (470, TOP - 190),
                      (880, TOP - 190), (880, MID + 40), (800, MID + 40), (800, TOP - 270),
                      (176, TOP - 270), (176, BOTTOM + 144), (928, BOTTOM + 144),
                      (928, BOTTOM + 64)]), False),
            (rect(472, MID - 40, 552, MID + 300), False),
            (polygon([(352, MID), (672, MID), (512, MID - 190)]), False)]


def gear():
    cx, cy = 512, MID
    contours = [(circle(cx, cy, 300), False), (circle(cx, cy, 130), True)]
    for k in range(8):
        a = 2 * math.pi * k / 8
        ux, uy = math.cos(a), math.sin(a)
        px, py = -uy, ux
        w = 85
        r0, r1 = 250, 440
        tooth = [(cx + ux * r0 + px * w, cy + uy * r0 + py * w),
                 (cx + ux * r1 + px * w, cy + uy * r1 + py * w),
                 (cx + ux * r1 - px * w, cy + uy * r1 - py * w),
                 (cx + ux * r0 - px * w, cy + uy * r0 - py * w)]
        contours.append((tooth, False))
    return contours


# Plain marks for the code points that only need to exist.
def mark_cross():
    return [bar(192, MID - 320, 832, MID + 320, 110), bar(192, MID + 320, 832, MID - 320, 110)]


def mark_dot():
    return [circle(512, MID, 180)]


def mark_ring():
    return [(circle(512, MID, 380), False), (circle(512, MID, 280), True)]


def mark_square():
    return [(rect(160, MID - 352, 864, MID + 352), False),
            (rect(256, MID - 256, 768, MID + 256), True)]


def mark_triangle_up():
    return [[(512, MID + 380), (872, MID - 300), (152, MID - 300)]]


def mark_triangle_down():
    return [[(152, MID + 300), (872, MID + 300), (512, MID - 380)]]


def mark_diamond():
    return [[(512, MID + 420), (892, MID), (512, MID - 420), (132, MID)]]


def mark_plus():
    return [rect(452, MID - 360, 572, MID + 360), rect(152, MID - 60, 872, MID + 60)]


def mark_minus():
    return [rect(152, MID - 60, 872, MID + 60)]


def mark_bars():
    return [rect(160 + i * 256, MID - 340, 288 + i * 256, MID - 340 + 220 * (i + 1))
            for i in range(3)]


def mark_lines():
    return [rect(152, MID + 220 - i * 220 - 50, 872, MID + 220 - i * 220 + 50) for i in range(3)]


def mark_left():
    return [[(760, MID + 380), (760, MID - 380), (240, MID)]]


def mark_right():
    return [[(264, MID + 380), (784, MID), (264, MID - 380)]]


def mark_check():
    return [polygon([(140, MID + 20), (220, MID + 100), (420, MID - 100), (820, MID + 300),
                     (900, MID + 220), (420, MID - 260)])]


def mark_rounded():
    return [(rounded_rect(150, MID - 300, 874, MID + 300, 140), False),
            (rounded_rect(250, MID - 200, 774, MID + 200, 60), True)]


# Code point -> (glyph name, outline function). Exactly these 19 code points.
GLYPHS = {
    0x0078: ("x", mark_cross),
    0xE54B: ("muted", muted),
    0xE604: ("mark_e604", mark_dot),
    0xE60E: ("sound_on", sound_on),
    0xE614: ("save", save),
    0xE61C: ("mark_e61c", mark_ring),
    0xE623: ("mark_e623", mark_square),
    0xE624: ("mark_e624", mark_triangle_up),
    0xE62F: ("mark_e62f", mark_triangle_down),
    0xE635: ("mark_e635", mark_diamond),
    0xE63D: ("mark_e63d", mark_plus),
    0xE65F: ("mark_e65f", mark_minus),
    0xE672: ("mark_e672", mark_bars),
    0xE67B: ("settings", gear),
    0xE6BC: ("mark_e6bc", mark_lines),
    0xE71E: ("mark_e71e", mark_left),
    0xE73C: ("load", load),
    0xE784: ("mark_e784", mark_right),
    0xE80C: ("mark_e80c", mark_check),
}


def draw(contours):
    pen = TTGlyphPen(None)
    for c in contours:
        if isinstance(c, tuple):
            pts, hole = c
        else:
            pts, hole = c, False
        pts = oriented([(round(x), round(y)) for x, y in pts], hole)
        pen.moveTo(pts[0])
        for p in pts[1:]:
            pen.lineTo(p)
        pen.closePath()
    return pen.glyph()


def notdef():
    return draw([(rect(128, BOTTOM, 896, TOP), False), (rect(224, BOTTOM + 96, 800, TOP - 96), True)])


def build():
    order = [".notdef"] + [GLYPHS[cp][0] for cp in sorted(GLYPHS)]
    glyphs = {".notdef": notdef()}
    for cp in sorted(GLYPHS):
        name, fn = GLYPHS[cp]
        glyphs[name] = draw(fn())

    fb = FontBuilder(EM, isTTF=True)
    fb.font.recalcTimestamp = False
    fb.setupGlyphOrder(order)
    fb.setupCharacterMap({cp: GLYPHS[cp][0] for cp in GLYPHS})
    fb.setupGlyf(glyphs)
    metrics = {}
    for name in order:
        g = glyphs[name]
        g.recalcBounds(fb.font["glyf"])
        metrics[name] = (ADVANCE, getattr(g, "xMin", 0))
    fb.setupHorizontalMetrics(metrics)
    fb.setupHorizontalHeader(ascent=ASCENT, descent=-DESCENT)
    fb.setupNameTable({
        "familyName": "iconfont",
        "styleName": "Regular",
        "uniqueFontIdentifier": "iconfont Regular",
        "fullName": "iconfont",
        "psName": "iconfont",
        "version": "Version 1.0",
    })
    fb.setupOS2(sTypoAscender=ASCENT, sTypoDescender=-DESCENT, sTypoLineGap=0,
                usWinAscent=ASCENT, usWinDescent=DESCENT, achVendID="VLMR")
    fb.setupPost()
    fb.updateHead(created=FIXED_TIME, modified=FIXED_TIME)
    os.makedirs(os.path.dirname(OUT), exist_ok=True)
    fb.save(OUT)
    return OUT


def main():
    path = build()
    print(path, "with", len(GLYPHS), "code points")
    return 0


if __name__ == "__main__":
    sys.exit(main())
