#!/usr/bin/python3
# Draws every picture of the resource bundle into resources/img/.
#
# Needs Debian's python3-pil (Pillow). Run from anywhere:
#     /usr/bin/python3 tools/make_images.py
# The output is committed, so building the program needs only Qt; run this
# again only after changing a drawing below, and commit the new pictures.
#
# All artwork is plain geometry drawn here: no fonts, no outside pictures.
# Shapes are drawn at a multiple of the final size and scaled down, which
# gives smooth edges without any anti-aliasing support in ImageDraw.

import io
import os
import sys

from PIL import Image, ImageDraw

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "resources", "img")

WHITE = (255, 255, 255, 255)
BLACK = (0, 0, 0, 255)
BLUE = (0, 151, 251, 255)
DEEP_BLUE = (24, 116, 205, 255)
LIGHT_BLUE = (93, 204, 255, 255)
GREY = (150, 150, 150, 255)
DARK = (64, 64, 64, 255)
GREEN = (0, 200, 60, 255)
ORANGE = (255, 140, 0, 255)
RED = (220, 40, 40, 255)
CLEAR = (0, 0, 0, 0)


class Canvas:
    """A transparent drawing surface in final-size coordinates."""

    def __init__(self, w, h, background=CLEAR):
        self.w, self.h = w, h
        # Large pictures are drawn at a smaller factor to keep memory modest.
        self.s = 4 if max(w, h) <= 600 else 2 if max(w, h) <= 1000 else 1
        self.img = Image.new("RGBA", (w * self.s, h * self.s), background)
        self.d = ImageDraw.Draw(self.img)

    def _p(self, pts):
        return [(x * self.s, y * self.s) for x, y in pts]

    def _box(self, box):
        x0, y0, x1, y1 = box
        return [x0 * self.s, y0 * self.s, x1 * self.s, y1 * self.s]

    def rect(self, box, fill=None, outline=None, width=1, radius=0):
        w = max(1, round(width * self.s))
        if radius:
            self.d.rounded_rectangle(self._box(box), radius * self.s, fill=fill,
                                     outline=outline, width=w)
        else:
            self.d.rectangle(self._box(box), fill=fill, outline=outline, width=w)

    def ellipse(self, box, fill=None, outline=None, width=1):
        self.d.ellipse(self._box(box), fill=fill, outline=outline,
                       width=max(1, round(width * self.s)))

    def polygon(self, pts, fill):
        self.d.polygon(self._p(pts), fill=fill)

    def line(self, pts, fill, width):
        w = max(1, round(width * self.s))
        self.d.line(self._p(pts), fill=fill, width=w, joint="curve")
        # round caps
        r = w / 2
        for x, y in self._p([pts[0], pts[-1]]):
            self.d.ellipse([x - r, y - r, x + r, y + r], fill=fill)

    def arc(self, box, start, end, fill, width):
        self.d.arc(self._box(box), start, end, fill=fill,
                   width=max(1, round(width * self.s)))

    def image(self):
        if self.s == 1:
            return self.img
        return self.img.resize((self.w, self.h), Image.LANCZOS)


# A picture of at most this many colours may be stored with a palette.
FLAT_COLOURS = 16


def flat(img):
    """The same pixels as a palette image, or None when there are too many colours."""
    colours = img.getcolors(FLAT_COLOURS)
    if img.mode != "RGBA" or colours is None:
        return None
    palette = [colour for _, colour in sorted(colours, key=lambda c: c[1])]
    index = {colour: i for i, colour in enumerate(palette)}
    out = Image.new("P", img.size)
    out.putpalette([v for colour in palette for v in colour[:3]])
    out.putdata([index[pixel] for pixel in img.getdata()])
    return out, bytes(colour[3] for colour in palette)


def encoded(img):
    """The PNG file of a picture. A flat picture (the large slider handles are
    three colours) is stored with a palette, one byte a pixel, when that makes
    the file smaller: the program then inflates a quarter of the bytes when it
    first paints a handle, and gets exactly the same pixels. (Fewer bits a
    pixel would be smaller still, but unpacking them costs more than the
    bytes saved.)"""
    out = io.BytesIO()
    img.save(out, format="PNG", optimize=True)
    best = out.getvalue()
    palette = flat(img)
    if palette is not None:
        out = io.BytesIO()
        palette[0].save(out, format="PNG", optimize=True, bits=8,
                        transparency=palette[1])
        if len(out.getvalue()) < len(best):
            best = out.getvalue()
    return best


def save(img, name):
    path = os.path.join(OUT, name)
    with open(path, "wb") as f:
        f.write(encoded(img))
    return path


# ---- title-bar glyphs (12 x 12) -------------------------------------------

def title_glyph(kind, colour):
    c = Canvas(12, 12)
    if kind == "min":
        c.rect((1.5, 8.5, 10.5, 9.7), fill=colour)
    elif kind == "max":
        c.rect((1.5, 1.5, 10.5, 10.5), outline=colour, width=1.2)
    elif kind == "close":
        c.line([(2, 2), (10, 10)], colour, 1.3)
        c.line([(10, 2), (2, 10)], colour, 1.3)
    elif kind == "restore":
        c.rect((1.5, 4.0, 8.0, 10.5), outline=colour, width=1.2)
        c.line([(4.0, 4.0), (4.0, 1.5), (10.5, 1.5), (10.5, 8.0), (8.0, 8.0)], colour, 1.2)
    return c.image()


# ---- logo ------------------------------------------------------------------

def logo(size):
    """A blue rounded tile with three level bars and a wave: the panel's mark."""
    c = Canvas(size, size)
    u = size / 16.0
    c.rect((0.5 * u, 0.5 * u, 15.5 * u, 15.5 * u), fill=DEEP_BLUE, radius=3.2 * u)
    c.rect((1.3 * u, 1.3 * u, 14.7 * u, 8.0 * u), fill=(41, 140, 230, 255), radius=2.6 * u)
    for i, top in enumerate((6.0, 3.5, 7.5)):
        x = 3.4 * u + i * 3.4 * u
        c.rect((x, top * u, x + 2.2 * u, 12.8 * u), fill=WHITE, radius=0.6 * u)
    c.line([(2.6 * u, 13.4 * u), (13.4 * u, 13.4 * u)], LIGHT_BLUE, max(1.0, 0.9 * u))
    return c.image()


def logo_banner():
    """Wide logo picture: the tile and a row of bars in place of lettering."""
    c = Canvas(540, 102)
    tile = logo(96)
    bars = Canvas(540, 102)
    for i in range(14):
        h = 18 + (i * 37) % 50
        x = 120 + i * 29
        bars.rect((x, 84 - h, x + 18, 84), fill=(0, 151, 251, 255 - i * 8), radius=4)
    img = bars.image()
    img.alpha_composite(tile, (3, 3))
    return img


# ---- connect indicator and link pictures (48 x 48) ---------------------------

def plug(colour, connected):
    c = Canvas(48, 48)
    c.ellipse((2, 2, 46, 46), outline=colour, width=3)
    if connected:
        # two halves joined
        c.rect((14, 20, 34, 28), fill=colour, radius=3)
        c.rect((10, 17, 16, 31), fill=colour, radius=2)
        c.rect((32, 17, 38, 31), fill=colour, radius=2)
    else:
        c.rect((8, 19, 19, 29), fill=colour, radius=2)
        c.rect((29, 19, 40, 29), fill=colour, radius=2)
        c.line([(15, 35), (33, 13)], colour, 3)
    return c.image()


def wifi(size, colour, crossed):
    c = Canvas(size, size)
    u = size / 48.0
    cx, base = 24 * u, 38 * u
    for r in (30, 21, 12):
        c.arc((cx - r * u, base - r * u, cx + r * u, base + r * u), 225, 315, colour, 4 * u)
    c.ellipse((cx - 3.5 * u, base - 3.5 * u, cx + 3.5 * u, base + 3.5 * u), fill=colour)
    if crossed:
        c.line([(8 * u, 8 * u), (40 * u, 42 * u)], RED, 4 * u)
    return c.image()


# ---- prompt icons ------------------------------------------------------------

def warning(size):
    c = Canvas(size, size)
    u = size / 256.0
    c.polygon([(128 * u, 14 * u), (246 * u, 226 * u), (10 * u, 226 * u)], ORANGE)
    c.polygon([(128 * u, 44 * u), (221 * u, 210 * u), (35 * u, 210 * u)], (255, 200, 60, 255))
    c.rect((116 * u, 88 * u, 140 * u, 166 * u), fill=DARK, radius=8 * u)
    c.ellipse((115 * u, 178 * u, 141 * u, 204 * u), fill=DARK)
    return c.image()


def device(size, tick):
    """A processor box with three knobs; with a green tick when done."""
    c = Canvas(size, size)
    u = size / 512.0
    c.rect((40 * u, 150 * u, 472 * u, 390 * u), fill=(70, 70, 70, 255), radius=28 * u)
    c.rect((64 * u, 174 * u, 448 * u, 246 * u), fill=(20, 20, 20, 255), radius=10 * u)
    c.rect((80 * u, 196 * u, 300 * u, 224 * u), fill=BLUE, radius=6 * u)
    for i in range(3):
        x = 120 * u + i * 120 * u
        c.ellipse((x - 34 * u, 280 * u, x + 34 * u, 348 * u), fill=(180, 180, 180, 255))
        c.line([(x, 290 * u), (x, 314 * u)], DARK, 8 * u)
    if tick:
        c.ellipse((316 * u, 262 * u, 500 * u, 446 * u), fill=GREEN)
        c.line([(356 * u, 356 * u), (396 * u, 396 * u), (460 * u, 318 * u)], WHITE, 22 * u)
    return c.image()


def small_device(shade):
    c = Canvas(12, 12)
    c.rect((1, 3, 11, 9), fill=shade, radius=1.5)
    c.rect((2.5, 4.5, 6.5, 5.5), fill=BLUE)
    c.ellipse((7.5, 6, 9.5, 8), fill=WHITE)
    return c.image()


def down_arrow(size):
    c = Canvas(size, size)
    u = size / 256.0
    c.ellipse((8 * u, 8 * u, 248 * u, 248 * u), fill=BLUE)
    c.rect((108 * u, 52 * u, 148 * u, 146 * u), fill=WHITE)
    c.polygon([(64 * u, 136 * u), (192 * u, 136 * u), (128 * u, 206 * u)], WHITE)
    return c.image()


# ---- slider handles ----------------------------------------------------------

def handle(w, h, lit):
    """A wide rounded grip; the slider style scales it into its handle box."""
    c = Canvas(w, h)
    r = h / 2.0
    body = (0, 151, 251, 255) if lit else (69, 155, 237, 255)
    rim = (255, 255, 255, 255) if lit else (203, 203, 203, 255)
    c.rect((h * 0.05, h * 0.05, w - h * 0.05, h * 0.95), fill=rim, radius=r * 0.9)
    c.rect((h * 0.14, h * 0.14, w - h * 0.14, h * 0.86), fill=body, radius=r * 0.72)
    for i in (-1, 0, 1):
        x = w / 2.0 + i * h * 0.35
        c.rect((x - h * 0.06, h * 0.3, x + h * 0.06, h * 0.7), fill=rim, radius=h * 0.05)
    return c.image()


# ---- remaining pictures -------------------------------------------------------

def line_picture():
    c = Canvas(16, 16)
    c.rect((0, 7.5, 16, 8.5), fill=(100, 100, 100, 255))
    return c.image()


def car():
    c = Canvas(181, 370)
    c.rect((20, 20, 161, 350), fill=(60, 60, 60, 255), radius=50)
    c.rect((38, 70, 143, 140), fill=(120, 180, 230, 255), radius=16)
    c.rect((38, 250, 143, 300), fill=(120, 180, 230, 255), radius=16)
    for x, y in ((8, 70), (155, 70), (8, 250), (155, 250)):
        c.rect((x, y, x + 18, y + 60), fill=(25, 25, 25, 255), radius=6)
    return c.image()


def phase(inverted):
    c = Canvas(31, 30)
    colour = ORANGE if inverted else GREY
    c.ellipse((6, 5, 25, 24), outline=colour, width=2.5)
    c.line([(8, 26), (23, 3)], colour, 2.5)
    return c.image()


def knob():
    c = Canvas(833, 833)
    c.ellipse((16, 16, 817, 817), fill=(40, 40, 40, 255))
    c.ellipse((80, 80, 753, 753), fill=(90, 90, 90, 255))
    c.ellipse((140, 140, 693, 693), fill=(120, 120, 120, 255))
    c.line([(416, 170), (416, 360)], BLUE, 40)
    return c.image()


def speaker(muted):
    c = Canvas(43, 42)
    colour = GREY if muted else BLUE
    c.rect((5, 15, 13, 27), fill=colour)
    c.polygon([(12, 15), (22, 7), (22, 35), (12, 27)], colour)
    if muted:
        c.line([(27, 15), (37, 27)], RED, 3)
        c.line([(37, 15), (27, 27)], RED, 3)
    else:
        c.arc((14, 11, 34, 31), 300, 60, colour, 3)
        c.arc((10, 5, 40, 37), 300, 60, colour, 3)
    return c.image()


def eq_pass(on):
    c = Canvas(78, 35)
    c.rect((1, 1, 77, 34), fill=(48, 48, 48, 255), outline=BLUE if on else GREY,
           width=1.5, radius=7)
    colour = BLUE if on else GREY
    for i, h in enumerate((10, 18, 24, 14, 8)):
        x = 14 + i * 11
        c.rect((x, 28 - h, x + 6, 28), fill=colour, radius=1.5)
    if not on:
        c.line([(10, 30), (68, 5)], ORANGE, 2)
    return c.image()


def make_ico():
    sizes = [16, 20, 24, 32, 40, 48, 64, 96, 128, 256]
    big = logo(256)
    # Each size is drawn on its own rather than shrunk from the largest,
    # so the small sizes keep crisp bars.
    frames = {s: logo(s) for s in sizes}
    path = os.path.join(OUT, "LogoIco.ico")
    big.save(path, format="ICO", sizes=[(s, s) for s in sizes],
             append_images=[frames[s] for s in sizes if s != 256])
    return path


def main():
    os.makedirs(OUT, exist_ok=True)
    pictures = {
        "white_min.png": title_glyph("min", WHITE),
        "white_max.png": title_glyph("max", WHITE),
        "white_close.png": title_glyph("close", WHITE),
        "white_restore.png": title_glyph("restore", WHITE),
        "black_min.png": title_glyph("min", BLACK),
        "black_max.png": title_glyph("max", BLACK),
        "black_close.png": title_glyph("close", BLACK),
        "black_restore.png": title_glyph("restore", BLACK),
        "on.png": plug(GREEN, True),
        "off.png": plug(ORANGE, False),
        "error1.png": warning(256),
        "devices1.png": device(512, True),
        "devices2.png": small_device((90, 90, 90, 255)),
        "devices3.png": small_device((0, 120, 200, 255)),
        "devices4.png": small_device((200, 110, 0, 255)),
        "false.png": handle(1974, 450, False),
        "true.png": handle(2650, 622, True),
        "line.png": line_picture(),
        "wifion.png": wifi(48, BLUE, False),
        "wifioff.png": wifi(48, GREY, True),
        "wifi_off.png": wifi(100, GREY, True),
        "Logo.png": logo_banner(),
        "down.png": down_arrow(256),
        "CAR.png": car(),
        "phase1.png": phase(False),
        "phase2.png": phase(True),
        "butt_1.png": knob(),
        "mute1.png": speaker(False),
        "mute2.png": speaker(True),
        "EQPass1.png": eq_pass(True),
        "EQPass2.png": eq_pass(False),
    }
    for name, img in sorted(pictures.items()):
        print(save(img, name), img.size)
    print(make_ico())
    return 0


if __name__ == "__main__":
    sys.exit(main())
