#!/usr/bin/python3
"""Draws every picture of kidsums and writes it to assets/<resource path>.png.

Needs these Debian packages:
  python3-pil      (Pillow, the drawing)
  fontconfig       (fc-match, to find the fonts)
  fonts-noto-core  (Noto Sans Bold for Latin and Cyrillic words and the digits)
  fonts-noto-cjk   (Noto Sans CJK KR / JP / SC Bold for the Korean, Japanese and Chinese words;
                    Noto Sans Arabic Bold, from fonts-noto-core, for the Arabic ones)
  libraqm0         (Pillow's complex text layout: Arabic is joined and set right to left)
  fonts-dejavu-core is used only as a last fallback for the Latin and Cyrillic words.

Run it with Debian's own python3 (the one python3-pil is installed for), from any directory:
  python3 tools/make_pictures.py [RESOURCE_PATH ...]
(with resource paths, such as ads/house_de, only those pictures are drawn)
It always writes the same files for the same fonts, so it can be re-run at will.

Scale: the reference screen is 800x480 and the camera shows 10 world units in its height,
so one world unit is 48 screen pixels. Pictures are stored at twice that: 96 pixels per
world unit. Every shape is drawn supersampled and scaled down, for smooth edges.
"""

import math
import random
import subprocess
import sys
from pathlib import Path

from PIL import Image, ImageDraw, ImageFilter, ImageFont

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"

PX_PER_UNIT = 96

try:
    LANCZOS = Image.Resampling.LANCZOS
except AttributeError:  # Pillow older than 9.1
    LANCZOS = Image.LANCZOS


def units(u):
    """Pixels in the file for a length in world units."""
    return int(round(u * PX_PER_UNIT))


def hexc(code, alpha=255):
    code = code.lstrip("#")
    return (int(code[0:2], 16), int(code[2:4], 16), int(code[4:6], 16), alpha)


def mix(c1, c2, t):
    """Colour between c1 (t = 0) and c2 (t = 1)."""
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


INK = hexc("#2B2D42")  # the dark outline of every shape
WHITE = hexc("#FFFFFF")
CREAM = hexc("#FFFDF5")
CLEAR = (0, 0, 0, 0)

CORAL = hexc("#FF6B6B")
RED = hexc("#FA5252")
ORANGE = hexc("#FF922B")
YELLOW = hexc("#FFD43B")
GREEN = hexc("#51CF66")
TEAL = hexc("#20C997")
SKY = hexc("#4DABF7")
BLUE = hexc("#339AF0")
PINK = hexc("#F783AC")
VIOLET = hexc("#7950F2")
WOOD = hexc("#C8844A")
GREY = hexc("#ADB5BD")


# ---------------------------------------------------------------------------------------------
# Fonts, found through fontconfig
# ---------------------------------------------------------------------------------------------

# Font roles: the fontconfig patterns to try, best first. A pattern is taken only when
# fontconfig really has that family in a bold style (fc-match always answers something).
FONT_ROLES = {
    "latin": ["Noto Sans:style=Bold", "DejaVu Sans:style=Bold"],
    "ko": ["Noto Sans CJK KR:style=Bold", "Noto Sans KR:style=Bold"],
    "ja": ["Noto Sans CJK JP:style=Bold", "Noto Sans JP:style=Bold"],
    "zh": ["Noto Sans CJK SC:style=Bold", "Noto Sans SC:style=Bold"],
    "ar": ["Noto Sans Arabic:style=Bold"],
}

# How a word of a role is centred vertically: "cap" centres between the baseline and the top
# of a capital letter (descenders hang below), "ink" centres the drawn glyphs themselves.
FONT_VCENTER = {"latin": "cap", "ko": "ink", "ja": "ink", "zh": "ink", "ar": "ink"}

_font_files = {}
_font_cache = {}


def _fc_match(pattern):
    try:
        out = subprocess.run(
            ["fc-match", "-f", "%{file}\t%{index}\t%{family}\t%{style}", pattern],
            check=True, capture_output=True, text=True).stdout
    except (OSError, subprocess.CalledProcessError):
        return None
    parts = out.split("\t")
    if len(parts) != 4:
        return None
    file, index, families, styles = parts
    wanted_family = pattern.split(":")[0]
    if wanted_family not in [f.strip() for f in families.split(",")]:
        return None
    if "bold" not in styles.lower():
        return None
    return file, int(index or 0)


def font_file(role):
    if role not in _font_files:
        for pattern in FONT_ROLES[role]:
            found = _fc_match(pattern)
            if found:
                _font_files[role] = found
                break
        else:
            sys.exit(f"make_pictures: no font for '{role}' (tried {FONT_ROLES[role]}); "
                     "install fonts-noto-core and fonts-noto-cjk")
    return _font_files[role]


def font(role, size):
    key = (role, int(size))
    if key not in _font_cache:
        file, index = font_file(role)
        _font_cache[key] = ImageFont.truetype(file, int(size), index=index)
    return _font_cache[key]


def check_glyphs(role, text):
    """Stops when the font of a role would draw a missing-glyph box for a letter of text."""
    f = font(role, 64)
    missing = f.getmask("\U0010FFFD")
    missing_key = (missing.size, bytes(missing))
    for ch in text:
        if ch.isspace():
            continue
        m = f.getmask(ch)
        if m.size == (0, 0) or (m.size, bytes(m)) == missing_key:
            sys.exit(f"make_pictures: font {font_file(role)} has no glyph for {ch!r} in {text!r}")


# ---------------------------------------------------------------------------------------------
# The canvas: coordinates are pixels of the final file, drawn at ss times that size
# ---------------------------------------------------------------------------------------------
#
# Shapes are tuples:
#   ("ellipse", (x0, y0, x1, y1), fill)
#   ("rrect", (x0, y0, x1, y1), radius, fill)
#   ("poly", [(x, y), ...], fill, corner_round)
#   ("line", [(x, y), ...], width, fill)            round caps and joints
#   ("arc", (x0, y0, x1, y1), start_deg, end_deg, width, fill)
#   ("pie", (x0, y0, x1, y1), start_deg, end_deg, fill)


def circle(cx, cy, r, fill):
    return ("ellipse", (cx - r, cy - r, cx + r, cy + r), fill)


class Pic:
    def __init__(self, w, h, ss=4, background=CLEAR):
        self.w, self.h, self.k = w, h, ss
        self.img = Image.new("RGBA", (w * ss, h * ss), background)
        self.d = ImageDraw.Draw(self.img)

    # -- shapes --------------------------------------------------------------------------------

    def _shape(self, shape, grow, colour=None):
        k, d = self.k, self.d
        kind = shape[0]
        g = grow
        if kind == "ellipse":
            _, (x0, y0, x1, y1), fill = shape
            d.ellipse([(x0 - g) * k, (y0 - g) * k, (x1 + g) * k, (y1 + g) * k], fill=colour or fill)
        elif kind == "rrect":
            _, (x0, y0, x1, y1), r, fill = shape
            d.rounded_rectangle([(x0 - g) * k, (y0 - g) * k, (x1 + g) * k, (y1 + g) * k],
                                radius=(r + g) * k, fill=colour or fill)
        elif kind == "poly":
            _, pts, fill, rnd = shape
            c = colour or fill
            kp = [(x * k, y * k) for x, y in pts]
            d.polygon(kp, fill=c)
            e = g + rnd
            if e > 0:
                d.line(kp + [kp[0]], fill=c, width=int(round(2 * e * k)), joint="curve")
                for x, y in kp:
                    d.ellipse([x - e * k, y - e * k, x + e * k, y + e * k], fill=c)
        elif kind == "line":
            _, pts, width, fill = shape
            c = colour or fill
            kp = [(x * k, y * k) for x, y in pts]
            half = width / 2 + g
            d.line(kp, fill=c, width=int(round(2 * half * k)), joint="curve")
            for x, y in (kp[0], kp[-1]):
                d.ellipse([x - half * k, y - half * k, x + half * k, y + half * k], fill=c)
        elif kind == "arc":
            _, (x0, y0, x1, y1), a0, a1, width, fill = shape
            c = colour or fill
            half = width / 2 + g
            # the stroke runs on the ellipse through the middle of the given box's border
            bx = [x0 + width / 2 - half, y0 + width / 2 - half,
                  x1 - width / 2 + half, y1 - width / 2 + half]
            d.arc([v * k for v in bx], a0, a1, fill=c, width=int(round(2 * half * k)))
            cx, cy = (x0 + x1) / 2, (y0 + y1) / 2
            rx, ry = (x1 - x0 - width) / 2, (y1 - y0 - width) / 2
            for a in (a0, a1):
                px = cx + rx * math.cos(math.radians(a))
                py = cy + ry * math.sin(math.radians(a))
                d.ellipse([(px - half) * k, (py - half) * k, (px + half) * k, (py + half) * k],
                          fill=c)
        elif kind == "pie":
            _, (x0, y0, x1, y1), a0, a1, fill = shape
            d.pieslice([(x0 - g) * k, (y0 - g) * k, (x1 + g) * k, (y1 + g) * k], a0, a1,
                       fill=colour or fill)
        else:
            raise ValueError(kind)

    def group(self, shapes, outline=None, width=0, opacity=None):
        """Draws shapes; with an outline, the whole group first gets one dark rim of width
        pixels around its union, then the shapes are filled in order on top."""
        target = self
        if opacity is not None:
            target = Pic(self.w, self.h, self.k)
        if outline is not None and width > 0:
            for s in shapes:
                target._shape(s, width, outline)
        for s in shapes:
            target._shape(s, 0)
        if opacity is not None:
            alpha = target.img.getchannel("A").point(lambda a: int(a * opacity))
            target.img.putalpha(alpha)
            self.img.alpha_composite(target.img)

    # -- text ----------------------------------------------------------------------------------

    def text(self, cx, cy, text, role, size, fill, stroke=0, stroke_fill=INK):
        k = self.k
        f = font(role, size * k)
        sw = int(round(stroke * k))
        x0, y0, x1, y1 = self.d.textbbox((0, 0), text, font=f, stroke_width=sw)
        if FONT_VCENTER[role] == "cap":
            _, top, _, _ = self.d.textbbox((0, 0), "H", font=f, anchor="ls")
            # anchor "ls": y is the baseline; the cap top lies at "top" (negative)
            x0, _, x1, _ = self.d.textbbox((0, 0), text, font=f, anchor="ls", stroke_width=sw)
            x = cx * k - (x0 + x1) / 2
            y = cy * k - top / 2
            self.d.text((x, y), text, font=f, fill=fill, anchor="ls",
                        stroke_width=sw, stroke_fill=stroke_fill)
        else:
            x = cx * k - (x0 + x1) / 2
            y = cy * k - (y0 + y1) / 2
            self.d.text((x, y), text, font=f, fill=fill, stroke_width=sw, stroke_fill=stroke_fill)

    # -- fills ---------------------------------------------------------------------------------

    def vertical_gradient(self, box, top, bottom):
        k = self.k
        x0, y0, x1, y1 = [int(round(v * k)) for v in box]
        n = max(1, y1 - y0)
        for i in range(n):
            self.d.line([(x0, y0 + i), (x1 - 1, y0 + i)], fill=mix(top, bottom, i / n))

    def result(self):
        if self.k == 1:
            return self.img
        return self.img.resize((self.w, self.h), LANCZOS)


def fit_centred(img, margin):
    """Moves the drawn part of img to the middle, scaled down if it would come closer to an
    edge than margin pixels."""
    box = img.getchannel("A").getbbox()
    part = img.crop(box)
    w, h = img.size
    scale = min(1.0, (w - 2 * margin) / part.width, (h - 2 * margin) / part.height)
    if scale < 1.0:
        part = part.resize((max(1, int(part.width * scale)), max(1, int(part.height * scale))),
                           LANCZOS)
    out = Image.new("RGBA", img.size, CLEAR)
    out.alpha_composite(part, ((w - part.width) // 2, (h - part.height) // 2))
    return out


def fit_size(role, texts, max_w, max_h, stroke, start):
    """The largest font size (final pixels) at which every text fits into max_w x max_h."""
    probe = ImageDraw.Draw(Image.new("RGBA", (1, 1)))
    k = 4
    size = start
    while size > 8:
        f = font(role, size * k)
        ok = True
        for t in texts:
            x0, y0, x1, y1 = probe.textbbox((0, 0), t, font=f, stroke_width=int(stroke * k))
            if (x1 - x0) > max_w * k or (y1 - y0) > max_h * k:
                ok = False
                break
        if ok:
            return size
        size -= 1
    return size


# ---------------------------------------------------------------------------------------------
# Geometry helpers
# ---------------------------------------------------------------------------------------------


def star_points(cx, cy, r_out, r_in, n=5, turn=-90.0):
    pts = []
    for i in range(2 * n):
        a = math.radians(turn + i * 180.0 / n)
        r = r_out if i % 2 == 0 else r_in
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return pts


def heart_points(cx, cy, size, steps=72):
    pts = []
    for i in range(steps):
        t = 2 * math.pi * i / steps
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * size / 34, cy - y * size / 34 - size * 0.04))
    return pts


def leaf_points(p0, p1, width, steps=16):
    """A lens-shaped leaf from p0 to p1."""
    (x0, y0), (x1, y1) = p0, p1
    dx, dy = x1 - x0, y1 - y0
    length = math.hypot(dx, dy)
    nx, ny = -dy / length, dx / length
    side1, side2 = [], []
    for i in range(steps + 1):
        t = i / steps
        bulge = math.sin(math.pi * t) * width / 2
        bx, by = x0 + dx * t, y0 + dy * t
        side1.append((bx + nx * bulge, by + ny * bulge))
        side2.append((bx - nx * bulge, by - ny * bulge))
    return side1 + side2[::-1][1:-1]


def rotate(pts, cx, cy, deg):
    a = math.radians(deg)
    ca, sa = math.cos(a), math.sin(a)
    return [(cx + x * ca - y * sa, cy + x * sa + y * ca) for x, y in pts]


def wavy(x, y0, y1, amp, waves, steps=40):
    return [(x + amp * math.sin(2 * math.pi * waves * i / steps), y0 + (y1 - y0) * i / steps)
            for i in range(steps + 1)]


# ---------------------------------------------------------------------------------------------
# Reusable parts
# ---------------------------------------------------------------------------------------------


def draw_face(pic, cx, cy, s, cheeks=True):
    """A smiling face; s is the distance between the eyes."""
    er = s * 0.16
    shapes = [circle(cx - s / 2, cy, er, INK), circle(cx + s / 2, cy, er, INK),
              circle(cx - s / 2 + er * 0.35, cy - er * 0.35, er * 0.38, WHITE),
              circle(cx + s / 2 + er * 0.35, cy - er * 0.35, er * 0.38, WHITE),
              ("arc", (cx - s * 0.42, cy - s * 0.22, cx + s * 0.42, cy + s * 0.55), 20, 160,
               max(2.0, s * 0.1), INK)]
    if cheeks:
        pic.group([("ellipse", (cx - s * 0.95, cy + s * 0.18, cx - s * 0.55, cy + s * 0.42),
                    hexc("#FF8FAB")),
                   ("ellipse", (cx + s * 0.55, cy + s * 0.18, cx + s * 0.95, cy + s * 0.42),
                    hexc("#FF8FAB"))], opacity=0.7)
    pic.group(shapes)


def draw_highlight(pic, box, opacity=0.45):
    pic.group([("ellipse", box, WHITE)], opacity=opacity)


def draw_stopwatch(pic, cx, cy, r, body, face, rim_width):
    """A stopwatch of radius r with its button on top."""
    pic.group([("rrect", (cx - r * 0.18, cy - r * 1.32, cx + r * 0.18, cy - r * 1.1), r * 0.06, body),
               ("rrect", (cx - r * 0.09, cy - r * 1.18, cx + r * 0.09, cy - r * 0.9), r * 0.04, body),
               ("line", rotate([(0, -r * 1.08), (0, -r * 0.9)], cx, cy, 45), r * 0.16, body),
               circle(cx, cy, r, body)],
              outline=INK, width=rim_width)
    fr = r * 0.78
    pic.group([circle(cx, cy, fr, face)])
    ticks = []
    for i in range(12):
        a = math.radians(i * 30)
        r0 = fr * (0.72 if i % 3 == 0 else 0.82)
        ticks.append(("line", [(cx + r0 * math.sin(a), cy - r0 * math.cos(a)),
                               (cx + fr * 0.9 * math.sin(a), cy - fr * 0.9 * math.cos(a))],
                      r * (0.07 if i % 3 == 0 else 0.04), INK))
    a = math.radians(40)
    ticks.append(("line", [(cx, cy), (cx + fr * 0.62 * math.sin(a), cy - fr * 0.62 * math.cos(a))],
                  r * 0.09, RED))
    ticks.append(circle(cx, cy, r * 0.1, INK))
    pic.group(ticks)


def draw_balloon_shape(pic, box, colour, string_bottom):
    """A balloon filling box (x0, y0, x1, y1), with a knot and a wavy string down to y."""
    x0, y0, x1, y1 = box
    cx = (x0 + x1) / 2
    w = x1 - x0
    knot = [(cx - w * 0.08, y1 + w * 0.1), (cx, y1 - w * 0.02), (cx + w * 0.08, y1 + w * 0.1)]
    pic.group([("line", wavy(cx, y1 + w * 0.08, string_bottom, w * 0.05, 1.5),
                max(1.5, w * 0.025), INK)])
    pic.group([("ellipse", box, colour), ("poly", knot, colour, w * 0.02)],
              outline=INK, width=max(2.0, w * 0.03))
    draw_highlight(pic, (x0 + w * 0.2, y0 + (y1 - y0) * 0.14, x0 + w * 0.38,
                         y0 + (y1 - y0) * 0.4), 0.55)


# ---------------------------------------------------------------------------------------------
# Pictures, one helper per kind
# ---------------------------------------------------------------------------------------------

CARD_PX = units(2.4)
CARD_PALETTE = [CORAL, ORANGE, YELLOW, GREEN, TEAL, SKY, PINK]
SIGN_CARD_COLOUR = VIOLET
CARD_VALUES = range(0, 80)
# sign codes: -1 both sides equal, -2 left side less, -3 left side greater
SIGN_CARDS = {-1: "=", -2: "<", -3: ">"}
CARD_DIGIT_STROKE = 7


def card_base(colour):
    s = CARD_PX
    pic = Pic(s, s)
    m = 7
    pic.group([("rrect", (m, m + 6, s - m, s - m), 38, mix(colour, INK, 0.3)),
               ("rrect", (m, m, s - m, s - m - 6), 38, colour)],
              outline=INK, width=5)
    pic.group([("rrect", (m + 16, m + 10, s - m - 16, m + 44), 17, WHITE)], opacity=0.28)
    return pic


_card_digit_size = None


def draw_number_card(value):
    global _card_digit_size
    if _card_digit_size is None:
        _card_digit_size = fit_size("latin", [str(v) for v in CARD_VALUES], CARD_PX - 52,
                                    CARD_PX - 70, CARD_DIGIT_STROKE, 200)
    pic = card_base(CARD_PALETTE[value % len(CARD_PALETTE)])
    pic.text(CARD_PX / 2, CARD_PX / 2 - 3, str(value), "latin", _card_digit_size, WHITE,
             stroke=CARD_DIGIT_STROKE, stroke_fill=INK)
    return pic.result()


def draw_sign_card(sign):
    pic = card_base(SIGN_CARD_COLOUR)
    c = CARD_PX / 2
    cy = c - 3
    w = 30
    if sign == "=":
        strokes = [("line", [(c - 48, cy - 26), (c + 48, cy - 26)], w, WHITE),
                   ("line", [(c - 48, cy + 26), (c + 48, cy + 26)], w, WHITE)]
    else:
        d = 1 if sign == ">" else -1
        strokes = [("line", [(c - 38 * d, cy - 56), (c + 40 * d, cy), (c - 38 * d, cy + 56)],
                    w, WHITE)]
    pic.group(strokes, outline=INK, width=CARD_DIGIT_STROKE)
    return pic.result()


# The look of a tapped card: code tints both (green for right, red for wrong).
def draw_card_wash():
    """The card's shape, outline included, in white: laid over the card, half transparent."""
    s = CARD_PX
    pic = Pic(s, s)
    m = 7 - 5  # the card's edge and its outline
    pic.group([("rrect", (m, m, s - m, s - m), 43, WHITE)])
    return pic.result()


CARD_GLOW_PX = int(round(CARD_PX * 1.3))


def draw_card_glow():
    """A soft halo, strongest at the card's edge and fading outwards; drawn behind the card."""
    s = CARD_GLOW_PX
    rim = (s - CARD_PX) / 2
    shape = Image.new("L", (s, s), 0)
    ImageDraw.Draw(shape).rounded_rectangle([rim - 4, rim - 4, s - rim + 4, s - rim + 4],
                                            radius=48, fill=255)
    alpha = shape.filter(ImageFilter.GaussianBlur(rim / 2.2))
    img = Image.new("RGBA", (s, s), WHITE)
    img.putalpha(alpha)
    return img


BUTTON_W, BUTTON_H = 300, 120

# resource name, word, font role
PLAY_PICTURES = [
    ("pl", "Играть", "latin"),
    ("plge", "Spielen", "latin"),
    ("pl_fr", "Jouer", "latin"),
    ("pl_po", "Jogar", "latin"),
    ("pl_ko", "시작", "ko"),
    ("pl_ja", "あそぶ", "ja"),
    ("pl_en", "Play", "latin"),
]
EXIT_PICTURES = [
    ("e", "Выход", "latin"),
    ("ege", "Ende", "latin"),
    ("efr", "Sortie", "latin"),
    ("e_po", "Sair", "latin"),
    ("e_ko", "끝내기", "ko"),
    ("e_j", "おわり", "ja"),
    ("e_en", "Exit", "latin"),
]

BUTTON_STYLES = {
    "play": {"face": hexc("#40C057"), "edge": hexc("#2B8A3E"), "word_rim": hexc("#1E5E2B")},
    "exit": {"face": hexc("#FF6B4A"), "edge": hexc("#C92A2A"), "word_rim": hexc("#7A1C1C")},
}


def icon_play(pic, cx, cy, r, colour):
    pic.group([("poly", [(cx - r * 0.32, cy - r * 0.5), (cx + r * 0.55, cy),
                         (cx - r * 0.32, cy + r * 0.5)], colour, r * 0.08)])


def icon_cross(pic, cx, cy, r, colour):
    a = r * 0.4
    pic.group([("line", [(cx - a, cy - a), (cx + a, cy + a)], r * 0.26, colour),
               ("line", [(cx - a, cy + a), (cx + a, cy - a)], r * 0.26, colour)])


BUTTON_ICONS = {"play": icon_play, "exit": icon_cross}


def draw_button(kind, word, role):
    st = BUTTON_STYLES[kind]
    w, h = BUTTON_W, BUTTON_H
    pic = Pic(w, h)
    m = 6
    pic.group([("rrect", (m, m + 8, w - m, h - m), 40, st["edge"]),
               ("rrect", (m, m, w - m, h - m - 8), 40, st["face"])],
              outline=INK, width=4)
    pic.group([("rrect", (m + 22, m + 8, w - m - 22, m + 30), 11, WHITE)], opacity=0.25)
    icx, icy, ir = 56, (h - 8) / 2, 32
    pic.group([circle(icx, icy, ir, WHITE)], outline=INK, width=3)
    BUTTON_ICONS[kind](pic, icx, icy, ir, st["face"])
    check_glyphs(role, word)
    left, right = icx + ir + 12, w - m - 16
    size = fit_size(role, [word], right - left, 62, 4, 54)
    pic.text((left + right) / 2, icy, word, role, size, WHITE, stroke=4, stroke_fill=st["word_rim"])
    return pic.result()


def draw_board():
    w, h = units(14), units(4.2)
    pic = Pic(w, h)
    m = 5
    pic.group([("rrect", (m, m, w - m, h - m), 30, WOOD)], outline=INK, width=4)
    f = 30  # frame width
    pic.group([("rrect", (m + 6, m + 6, w - m - 6, h - m - 6), 25, hexc("#E0A36A"))], opacity=0.8)
    pic.group([("rrect", (m + 10, m + 10, w - m - 10, h - m - 10), 21, WOOD)])
    grain = []
    for i, y in enumerate((m + 13, m + 21)):
        grain.append(("line", [(m + 60 + 40 * i, y), (w / 2 - 120 + 60 * i, y)], 2,
                      hexc("#A86A35")))
        grain.append(("line", [(w / 2 + 80 - 40 * i, h - y), (w - m - 70 - 30 * i, h - y)], 2,
                      hexc("#A86A35")))
    pic.group(grain, opacity=0.7)
    board = (m + f, m + f, w - m - f, h - m - f)
    pic.group([("rrect", board, 14, hexc("#A6DB9C"))], outline=hexc("#8A5528"), width=3)
    pic.group([("ellipse", (board[0] + 60, board[1] + 30, board[0] + 420, board[1] + 140), WHITE),
               ("ellipse", (board[2] - 480, board[3] - 130, board[2] - 90, board[3] - 40), WHITE)],
              opacity=0.16)
    # two pieces of chalk lying on the bottom of the frame
    cy = h - m - f / 2
    pic.group([("rrect", (w - 260, cy - 7, w - 196, cy + 7), 6, CREAM),
               ("rrect", (w - 180, cy - 7, w - 130, cy + 7), 6, YELLOW)],
              outline=INK, width=2)
    nails = [circle(x, y, 5, hexc("#6B4423")) for x in (m + f / 2, w - m - f / 2)
             for y in (m + f / 2, h - m - f / 2)]
    pic.group(nails)
    return pic.result()


def draw_shar():
    w, h = units(1.5), units(2.2)
    pic = Pic(w, h)
    draw_balloon_shape(pic, (10, 6, w - 10, 150), RED, h - 4)
    return pic.result()


def draw_spark():
    """A soft white round spark, fading to transparent at the rim; code tints it."""
    s = 64
    img = Image.new("RGBA", (s, s), CLEAR)
    px = []
    c = (s - 1) / 2
    for y in range(s):
        for x in range(s):
            d = math.hypot(x - c, y - c) / (s / 2)
            a = max(0.0, 1.0 - d) ** 1.8
            core = max(0.0, 1.0 - d * 3.0)
            px.append((255, 255, 255, int(round(255 * min(1.0, a + core * 0.5)))))
    img.putdata(px)
    return img


def draw_le_k1():
    s = units(3)
    pic = Pic(s, s)
    c = s / 2
    sparkles = [("poly", star_points(x, y, r, r * 0.35, 4, 0), col, 1)
                for x, y, r, col in ((34, 48, 22, SKY), (254, 52, 18, PINK), (250, 246, 16, GREEN))]
    pic.group(sparkles, outline=INK, width=3)
    pic.group([("poly", star_points(c, c + 10, 132, 64), YELLOW, 12)], outline=INK, width=6)
    draw_highlight(pic, (c - 66, c - 40, c - 30, c - 4), 0.5)
    draw_face(pic, c, c + 18, 56)
    return pic.result()


def draw_le_k2():
    s = units(3)
    pic = Pic(s, s)
    cx, cy, r = s / 2, s / 2 + 8, 106
    body = SKY
    pic.group([("line", [(cx - 62, cy + 84), (cx - 78, cy + 106)], 16, body),
               ("line", [(cx + 62, cy + 84), (cx + 78, cy + 106)], 16, body),
               circle(cx - 66, cy - 84, 36, YELLOW),
               circle(cx + 66, cy - 84, 36, YELLOW),
               ("rrect", (cx - 14, cy - r - 26, cx + 14, cy - r + 6), 8, body),
               circle(cx, cy, r, body)],
              outline=INK, width=6)
    fr = r * 0.8
    pic.group([circle(cx, cy, fr, CREAM)])
    marks = []
    for i in range(12):
        a = math.radians(i * 30)
        rr = fr * 0.86
        marks.append(circle(cx + rr * math.sin(a), cy - rr * math.cos(a), 5 if i % 3 == 0 else 3, INK))
    marks += [("line", [(cx, cy - 10), (cx, cy - fr * 0.62)], 8, INK),
              ("line", [(cx, cy - 10), (cx + fr * 0.42, cy - fr * 0.36)], 8, INK),
              circle(cx, cy - 10, 8, RED)]
    pic.group(marks)
    draw_face(pic, cx, cy + 26, 52)
    return pic.result()


def draw_paintsplat():
    w, h = units(6), units(5)
    pic = Pic(w, h, ss=3)
    rnd = random.Random(2718)
    cx, cy = w / 2, h / 2

    def splat(x, y, r, colour, lobes, drips, outline):
        shapes = [circle(x, y, r, colour)]
        for i in range(lobes):
            a = 2 * math.pi * (i + rnd.uniform(-0.3, 0.3)) / lobes
            d = r * rnd.uniform(0.75, 1.0)
            lr = r * rnd.uniform(0.28, 0.5)
            shapes.append(circle(x + d * math.cos(a), y + d * math.sin(a), lr, colour))
        for i in range(drips):
            a = 2 * math.pi * (i + rnd.uniform(0, 1)) / drips
            d = r * rnd.uniform(1.35, 1.7)
            ex, ey = x + d * math.cos(a), y + d * math.sin(a)
            width = r * rnd.uniform(0.12, 0.2)
            shapes.append(("line", [(x + r * 0.6 * math.cos(a), y + r * 0.6 * math.sin(a)),
                                    (ex, ey)], width, colour))
            shapes.append(circle(ex, ey, width * 0.9, colour))
        pic.group(shapes, outline=INK if outline else None, width=5)

    splat(cx, cy, 150, hexc("#F06595"), 11, 7, True)
    splat(cx - 30, cy - 10, 92, ORANGE, 8, 0, False)
    splat(cx + 10, cy + 6, 54, YELLOW, 7, 0, False)
    drops = []
    for colour in (SKY, GREEN, VIOLET, hexc("#F06595"), ORANGE, TEAL):
        a = rnd.uniform(0, 2 * math.pi)
        d = rnd.uniform(215, 235)
        drops.append(circle(cx + d * math.cos(a) * 1.05, cy + d * math.sin(a) * 0.9,
                            rnd.uniform(10, 20), colour))
    pic.group(drops, outline=INK, width=4)
    draw_highlight(pic, (cx - 110, cy - 120, cx - 60, cy - 80), 0.35)
    return fit_centred(pic.result(), 8)


def draw_le_k():
    s = units(2)
    pic = Pic(s, s)
    draw_stopwatch(pic, s / 2, s / 2 + 14, 70, ORANGE, CREAM, 5)
    return pic.result()


# Counting objects: one helper each, drawn in a square of COUNT_PX.
COUNT_PX = units(1.6)


def count_apple(pic, s):
    red = RED
    pic.group([("line", [(s * 0.5, s * 0.3), (s * 0.54, s * 0.1)], s * 0.06, hexc("#8B5A2B")),
               ("poly", leaf_points((s * 0.55, s * 0.2), (s * 0.8, s * 0.1), s * 0.11), GREEN, 1),
               ("ellipse", (s * 0.1, s * 0.26, s * 0.62, s * 0.92), red),
               ("ellipse", (s * 0.38, s * 0.26, s * 0.9, s * 0.92), red)],
              outline=INK, width=4)
    draw_highlight(pic, (s * 0.2, s * 0.36, s * 0.32, s * 0.56), 0.55)


def count_star(pic, s):
    pic.group([("poly", star_points(s / 2, s * 0.54, s * 0.46, s * 0.22), YELLOW, 4)],
              outline=INK, width=4)
    draw_highlight(pic, (s * 0.34, s * 0.38, s * 0.44, s * 0.5), 0.55)


def count_ball(pic, s):
    c, r = s / 2, s * 0.43
    box = (c - r, c - r, c + r, c + r)
    pic.group([circle(c, c, r, WHITE)], outline=INK, width=4)
    colours = [RED, WHITE, YELLOW, WHITE, SKY, WHITE]
    pic.group([("pie", box, -90 + i * 60, -30 + i * 60, col) for i, col in enumerate(colours)])
    pic.group([circle(c, c, r * 0.2, WHITE)], outline=INK, width=2)
    draw_highlight(pic, (c - r * 0.62, c - r * 0.62, c - r * 0.22, c - r * 0.3), 0.6)


def count_duck(pic, s):
    y = YELLOW
    pic.group([("ellipse", (s * 0.14, s * 0.46, s * 0.9, s * 0.88), y),
               ("poly", [(s * 0.78, s * 0.56), (s * 0.95, s * 0.36), (s * 0.9, s * 0.66)], y, 3),
               circle(s * 0.36, s * 0.34, s * 0.21, y),
               ("poly", [(s * 0.05, s * 0.38), (s * 0.18, s * 0.3), (s * 0.2, s * 0.44)], ORANGE, 3)],
              outline=INK, width=4)
    pic.group([circle(s * 0.3, s * 0.3, s * 0.04, INK), circle(s * 0.31, s * 0.29, s * 0.013, WHITE),
               ("arc", (s * 0.42, s * 0.56, s * 0.74, s * 0.76), 10, 170, s * 0.035, hexc("#E8A800"))])


def count_fish(pic, s):
    o = ORANGE
    pic.group([("poly", [(s * 0.66, s * 0.5), (s * 0.92, s * 0.28), (s * 0.92, s * 0.72)], o, 4),
               ("poly", [(s * 0.34, s * 0.28), (s * 0.5, s * 0.14), (s * 0.6, s * 0.3)], o, 3),
               ("ellipse", (s * 0.06, s * 0.26, s * 0.8, s * 0.74), o)],
              outline=INK, width=4)
    pic.group([("arc", (s * 0.4, s * 0.3, s * 0.6, s * 0.7), -60, 60, s * 0.04, hexc("#FFC078")),
               ("arc", (s * 0.5, s * 0.34, s * 0.66, s * 0.66), -60, 60, s * 0.04, hexc("#FFC078")),
               circle(s * 0.24, s * 0.44, s * 0.075, WHITE), circle(s * 0.25, s * 0.45, s * 0.04, INK),
               ("arc", (s * 0.1, s * 0.5, s * 0.26, s * 0.62), 20, 120, s * 0.03, INK)])


def count_flower(pic, s):
    cx, cy = s / 2, s * 0.38
    petals = [circle(cx + s * 0.2 * math.cos(math.radians(a)), cy + s * 0.2 * math.sin(math.radians(a)),
                     s * 0.15, PINK) for a in range(-90, 270, 60)]
    pic.group([("line", [(cx, cy), (cx, s * 0.9)], s * 0.07, GREEN),
               ("poly", leaf_points((cx, s * 0.8), (s * 0.8, s * 0.64), s * 0.14), GREEN, 1)]
              + petals + [circle(cx, cy, s * 0.13, YELLOW)],
              outline=INK, width=4)
    draw_face(pic, cx, cy - s * 0.01, s * 0.1, cheeks=False)


def count_car(pic, s):
    body = CORAL
    pic.group([("poly", [(s * 0.24, s * 0.5), (s * 0.34, s * 0.26), (s * 0.66, s * 0.26),
                         (s * 0.8, s * 0.5)], body, 5),
               ("rrect", (s * 0.05, s * 0.46, s * 0.95, s * 0.76), s * 0.1, body),
               circle(s * 0.28, s * 0.77, s * 0.12, INK), circle(s * 0.72, s * 0.77, s * 0.12, INK)],
              outline=INK, width=4)
    glass = hexc("#A5D8FF")
    pic.group([("poly", [(s * 0.31, s * 0.47), (s * 0.38, s * 0.31), (s * 0.48, s * 0.31),
                         (s * 0.48, s * 0.47)], glass, 2),
               ("poly", [(s * 0.54, s * 0.47), (s * 0.54, s * 0.31), (s * 0.63, s * 0.31),
                         (s * 0.72, s * 0.47)], glass, 2),
               circle(s * 0.28, s * 0.77, s * 0.05, GREY), circle(s * 0.72, s * 0.77, s * 0.05, GREY),
               ("ellipse", (s * 0.86, s * 0.52, s * 0.94, s * 0.6), YELLOW)])


def count_heart(pic, s):
    pic.group([("poly", heart_points(s / 2, s / 2, s * 0.88), hexc("#F03E3E"), 2)],
              outline=INK, width=4)
    draw_highlight(pic, (s * 0.2, s * 0.24, s * 0.34, s * 0.4), 0.5)


def count_balloon(pic, s):
    draw_balloon_shape(pic, (s * 0.24, s * 0.04, s * 0.76, s * 0.66), SKY, s * 0.98)


def count_sun(pic, s):
    c = s / 2
    rays = [("line", rotate([(0, -s * 0.3), (0, -s * 0.4)], c, c, a), s * 0.08, ORANGE)
            for a in range(0, 360, 45)]
    pic.group(rays + [circle(c, c, s * 0.27, YELLOW)], outline=INK, width=4)
    draw_face(pic, c, c - s * 0.02, s * 0.2)


COUNT_OBJECTS = {
    "apple": count_apple, "star": count_star, "ball": count_ball, "duck": count_duck,
    "fish": count_fish, "flower": count_flower, "car": count_car, "heart": count_heart,
    "balloon": count_balloon, "sun": count_sun,
}


def draw_count(name):
    pic = Pic(COUNT_PX, COUNT_PX)
    COUNT_OBJECTS[name](pic, COUNT_PX)
    return pic.result()


# One place of the lesson's row of recent answers: a white star that code tints gold or grey.
STAR_MARK_PX = units(0.5)


def draw_star_mark():
    s = STAR_MARK_PX
    pic = Pic(s, s)
    c = s / 2
    pic.group([("poly", star_points(c, c + 1, c - 4, (c - 4) * 0.48), WHITE, 1)],
              outline=INK, width=2.5)
    return pic.result()


# A paint pot of the finger-painting scene: a white blob of paint that code tints.
POT_PX = units(1.2)


def draw_paint_pot():
    """A splash of paint: a round blob with bumps and a few drops around it."""
    s = POT_PX
    pic = Pic(s, s)
    c = s / 2
    r = s * 0.27
    blob = [circle(c, c, r, WHITE)]
    for i, grow in enumerate((0.42, 0.34, 0.46, 0.3, 0.4, 0.36, 0.44)):
        a = math.radians(i * 360 / 7 - 80)
        blob.append(circle(c + r * 0.82 * math.cos(a), c + r * 0.82 * math.sin(a), r * grow, WHITE))
    drops = [circle(c + r * 1.55 * math.cos(math.radians(a)), c + r * 1.55 * math.sin(math.radians(a)),
                    r * d, WHITE) for a, d in ((20, 0.16), (145, 0.13), (250, 0.11))]
    pic.group(blob + drops, outline=INK, width=3)
    pic.group([("arc", (c - r * 0.7, c - r * 0.7, c + r * 0.7, c + r * 0.7), 200, 260,
                r * 0.18, WHITE)], opacity=0.7)
    return pic.result()


# The children's animals: a round face with its own ears and colour, no words. A child knows
# theirs by the picture alone.
ANIMAL_PX = units(1.4)
# name, face colour, ear shape, ear colour, snout colour
ANIMALS = [
    ("cat", "#F4A261", "pointed", "#E07A3F", None),
    ("bear", "#A47148", "round", "#7F5539", "#DDB892"),
    ("rabbit", "#E9ECEF", "long", "#FFB3C6", None),
    ("fox", "#F77F00", "pointed", "#2B2D42", "#FFFFFF"),
    ("frog", "#80B918", "eyes", "#80B918", None),
    ("panda", "#FFFFFF", "round", "#2B2D42", None),
    ("mouse", "#ADB5BD", "big", "#FFB3C6", None),
    ("lion", "#FFB703", "mane", "#E36414", None),
]


def draw_animal(index):
    _, face, ears, ear_colour, snout = ANIMALS[index]
    s = ANIMAL_PX
    c, r = s / 2, s * 0.3
    pic = Pic(s, s)
    f, e = hexc(face), hexc(ear_colour)
    shapes = []
    if ears == "pointed":
        for side in (-1, 1):
            shapes.append(("poly", [(c + side * r * 0.95, c - r * 0.2), (c + side * r * 0.85, c - r * 1.35),
                                    (c + side * r * 0.2, c - r * 0.85)], e, 3))
    elif ears == "round":
        for side in (-1, 1):
            shapes.append(circle(c + side * r * 0.8, c - r * 0.8, r * 0.38, e))
    elif ears == "long":
        for side in (-1, 1):
            shapes.append(("ellipse", (c + side * r * 0.45 - r * 0.2, c - r * 1.6,
                                       c + side * r * 0.45 + r * 0.2, c - r * 0.5), e))
    elif ears == "big":
        for side in (-1, 1):
            shapes.append(circle(c + side * r * 0.95, c - r * 0.7, r * 0.55, e))
    elif ears == "mane":
        shapes.append(circle(c, c, r * 1.45, e))
    elif ears == "eyes":
        for side in (-1, 1):
            shapes.append(circle(c + side * r * 0.5, c - r * 0.85, r * 0.35, e))
    shapes.append(circle(c, c, r, f))
    if snout:
        shapes.append(("ellipse", (c - r * 0.45, c + r * 0.15, c + r * 0.45, c + r * 0.75), hexc(snout)))
    pic.group(shapes, outline=INK, width=4)
    if ANIMALS[index][0] == "panda":
        pic.group([circle(c - r * 0.4, c - r * 0.05, r * 0.26, INK),
                   circle(c + r * 0.4, c - r * 0.05, r * 0.26, INK)])
        pic.group([circle(c - r * 0.4, c - r * 0.05, r * 0.09, WHITE),
                   circle(c + r * 0.4, c - r * 0.05, r * 0.09, WHITE)])
    else:
        draw_face(pic, c, c - r * 0.05, r * 0.8)
    pic.group([circle(c, c + r * 0.28, r * 0.1, INK)])
    return pic.result()


# The grown-ups' button: a quiet grey disc with a key, and a ring that fills while it is held
# (ring0 empty to ring8 full).
RING_PX = units(1)
RING_STEPS = 8


def draw_ring(step):
    s = RING_PX
    c, r = s / 2, s * 0.36
    pic = Pic(s, s)
    pic.group([circle(c, c, r, hexc("#DEE2E6"))], outline=INK, width=3)
    pic.group([circle(c - r * 0.3, c, r * 0.28, hexc("#6C757D")),
               circle(c - r * 0.3, c, r * 0.12, hexc("#DEE2E6")),
               ("rrect", (c - r * 0.1, c - r * 0.08, c + r * 0.62, c + r * 0.08), 2, hexc("#6C757D")),
               ("rrect", (c + r * 0.35, c, c + r * 0.5, c + r * 0.3), 1, hexc("#6C757D"))])
    pic.group([("arc", (c - r * 1.3, c - r * 1.3, c + r * 1.3, c + r * 1.3), 0, 360, s * 0.07,
                hexc("#E9ECEF"))])
    if step > 0:
        pic.group([("arc", (c - r * 1.3, c - r * 1.3, c + r * 1.3, c + r * 1.3), -90,
                    -90 + 360 * step / RING_STEPS, s * 0.07, hexc("#2A9D8F"))])
    return pic.result()


# A white tile with a faint rim, tinted by the game for the bars of the parents' screen.
def draw_bar():
    img = Image.new("RGBA", (16, 16), (235, 235, 235, 255))
    ImageDraw.Draw(img).rectangle([1, 1, 14, 14], fill=(255, 255, 255, 255))
    return img


# Navigation icons: a coloured disc with a symbol, no words.
NAV_PX = units(1.2)


def nav_home(pic, c, r):
    pic.group([("rrect", (c + r * 0.2, c - r * 0.52, c + r * 0.38, c - r * 0.1), 2, RED),
               ("poly", [(c - r * 0.62, c - r * 0.02), (c, c - r * 0.6), (c + r * 0.62, c - r * 0.02)],
                RED, 3),
               ("rrect", (c - r * 0.44, c - r * 0.1, c + r * 0.44, c + r * 0.56), 3, WHITE)],
              outline=INK, width=3)
    pic.group([("rrect", (c - r * 0.14, c + r * 0.12, c + r * 0.14, c + r * 0.56), 3, WOOD)])


def nav_timed(pic, c, r):
    draw_stopwatch(pic, c, c + r * 0.1, r * 0.56, WHITE, CREAM, 3)


def nav_count(pic, c, r):
    dots = []
    dr = r * 0.15
    gap = r * 0.46
    for col in range(3):
        x = c + (col - 1) * gap
        for row in range(col + 1):
            dots.append(circle(x, c + gap - row * gap, dr, WHITE))
    pic.group(dots, outline=INK, width=3)


def nav_draw(pic, c, r):
    u = r * 0.12

    def part(x0, x1, y, colour):
        return ("poly", rotate([(x0 * u, -y * u), (x1 * u, -y * u), (x1 * u, y * u), (x0 * u, y * u)],
                               c, c, 135), colour, 1)
    pic.group([part(-5.6, -4.2, 1.6, PINK), part(-4.3, -3.3, 1.6, GREY), part(-3.4, 2.6, 1.6, YELLOW),
               ("poly", rotate([(2.5 * u, -1.6 * u), (5.4 * u, 0), (2.5 * u, 1.6 * u)], c, c, 135),
                hexc("#FFD8A8"), 1)],
              outline=INK, width=3)
    pic.group([("poly", rotate([(4.4 * u, -0.55 * u), (5.4 * u, 0), (4.4 * u, 0.55 * u)], c, c, 135),
                INK, 0.5)])


def nav_paint(pic, c, r):
    u = r * 0.12
    pic.group([("line", rotate([(-5.2 * u, 0), (-0.6 * u, 0)], c, c, 135), 1.5 * u, WOOD),
               ("poly", rotate([(-0.8 * u, -1.1 * u), (1 * u, -1.1 * u), (1 * u, 1.1 * u),
                                (-0.8 * u, 1.1 * u)], c, c, 135), GREY, 1),
               ("poly", rotate([(0.9 * u, -1.3 * u), (3.2 * u, -1.3 * u), (5.4 * u, 0),
                                (3.2 * u, 1.3 * u), (0.9 * u, 1.3 * u)], c, c, 135), RED, 1.5)],
              outline=INK, width=3)


def nav_again(pic, c, r):
    """An arrow going round clockwise: once more."""
    a = r * 0.48
    w = r * 0.2
    end = math.radians(235)
    p = (c + a * math.cos(end), c + a * math.sin(end))
    t = (-math.sin(end), math.cos(end))  # the way round, clockwise on the screen
    n = (math.cos(end), math.sin(end))
    head = [(p[0] + t[0] * w * 1.7, p[1] + t[1] * w * 1.7),
            (p[0] + n[0] * w * 1.35, p[1] + n[1] * w * 1.35),
            (p[0] - n[0] * w * 1.35, p[1] - n[1] * w * 1.35)]
    pic.group([("arc", (c - a, c - a, c + a, c + a), 305, 235, w, WHITE),
               ("poly", head, WHITE, 2)],
              outline=INK, width=3)


def nav_clear(pic, c, r):
    """A waste bin: away with the picture."""
    u = r * 0.1
    body = [(c - 3.6 * u, c - 2.2 * u), (c + 3.6 * u, c - 2.2 * u), (c + 2.8 * u, c + 5.4 * u),
            (c - 2.8 * u, c + 5.4 * u)]
    pic.group([("poly", body, WHITE, 1.5),
               ("rrect", (c - 4.6 * u, c - 4.4 * u, c + 4.6 * u, c - 2.8 * u), 2, WHITE),
               ("rrect", (c - 1.4 * u, c - 5.8 * u, c + 1.4 * u, c - 4.0 * u), 2, WHITE)],
              outline=INK, width=3)
    pic.group([("line", [(c + x * u, c - 0.8 * u), (c + x * 0.85 * u, c + 3.8 * u)], 1.1 * u, GREY)
               for x in (-1.6, 0, 1.6)])
def nav_speaker(pic, c, r):
    # a loudspeaker facing right, with two sound waves
    x0 = c - r * 0.55
    pic.group([("rrect", (x0, c - r * 0.2, x0 + r * 0.3, c + r * 0.2), 2, WHITE),
               ("poly", [(x0 + r * 0.25, c - r * 0.2), (x0 + r * 0.62, c - r * 0.48),
                         (x0 + r * 0.62, c + r * 0.48), (x0 + r * 0.25, c + r * 0.2)], WHITE, 2)],
              outline=INK, width=3)
    waves = [("arc", (c - r * 0.25 - w, c - w, c - r * 0.25 + w, c + w), -45, 45, r * 0.1, WHITE)
             for w in (r * 0.5, r * 0.78)]
    pic.group(waves, outline=INK, width=3)


# name, disc colour, symbol
NAV_ICONS = [
    ("home", GREEN, nav_home),
    ("timed", ORANGE, nav_timed),
    ("count", PINK, nav_count),
    ("draw", SKY, nav_draw),
    ("paint", VIOLET, nav_paint),
    ("again", ORANGE, nav_again),
    ("clear", CORAL, nav_clear),
    ("speaker", SKY, nav_speaker),
]


def draw_nav(colour, symbol):
    s = NAV_PX
    pic = Pic(s, s)
    c, r = s / 2, s / 2 - 5
    pic.group([circle(c, c, r, colour)], outline=INK, width=3)
    pic.group([("arc", (c - r * 0.8, c - r * 0.8, c + r * 0.8, c + r * 0.8), 200, 250, r * 0.1, WHITE)],
              opacity=0.45)
    symbol(pic, c, r)
    return pic.result()


BG_W, BG_H = 1600, 960


def draw_bg_menu():
    pic = Pic(BG_W, BG_H, ss=2)
    pic.vertical_gradient((0, 0, BG_W, BG_H), hexc("#9ED8FF"), hexc("#EAF7FF"))
    pic.group([circle(1360, 170, 150, WHITE)], opacity=0.3)
    pic.group([circle(1360, 170, 122, WHITE)], opacity=0.3)
    pic.group([circle(1360, 170, 96, hexc("#FFE066"))])
    clouds = []
    for x, y, s in ((260, 170, 1.0), (780, 110, 0.8), (1040, 300, 0.65)):
        clouds += [("ellipse", (x - 130 * s, y - 30 * s, x + 130 * s, y + 56 * s), WHITE),
                   circle(x - 50 * s, y - 10 * s, 62 * s, WHITE),
                   circle(x + 45 * s, y - 25 * s, 75 * s, WHITE)]
    pic.group(clouds, opacity=0.9)
    pic.group([("ellipse", (-500, 620, 1000, 1500), hexc("#C3EBA8")),
               ("ellipse", (700, 580, 2200, 1500), hexc("#B2E39A"))])
    pic.group([("ellipse", (-300, 760, 1900, 1500), hexc("#94D982"))])
    flowers = [circle(x, y, 9, col) for x, y, col in
               ((180, 860, WHITE), (420, 900, YELLOW), (1230, 880, WHITE), (1450, 850, PINK),
                (900, 920, YELLOW))]
    pic.group(flowers, opacity=0.9)
    return pic.result()


def draw_bg_lesson():
    pic = Pic(BG_W, BG_H, ss=2)
    wall_bottom = 730
    pic.vertical_gradient((0, 0, BG_W, wall_bottom), hexc("#FFF9EC"), hexc("#FDEFD3"))
    stripes = [("rrect", (x, -10, x + 70, wall_bottom), 0, hexc("#FFFFFF")) for x in range(40, BG_W, 160)]
    pic.group(stripes, opacity=0.35)
    # bunting: three swags of string with little flags hanging from it
    swag = BG_W / 3

    def string_y(x):
        return 36 + 34 * math.sin(math.pi * (x % swag) / swag)

    flags = [("line", [(x, string_y(x)) for x in range(0, BG_W + 1, 10)], 4, WOOD)]
    colours = [CORAL, YELLOW, GREEN, SKY, PINK, ORANGE]
    for i, x in enumerate(range(60, BG_W - 40, 100)):
        y0, y1 = string_y(x), string_y(x + 70)
        flags.append(("poly", [(x, y0), (x + 70, y1), (x + 35, (y0 + y1) / 2 + 66)],
                      colours[i % len(colours)], 4))
    pic.group(flags, opacity=0.6)
    pic.group([("rrect", (0, wall_bottom, BG_W, BG_H), 0, hexc("#EBCFA8")),
               ("rrect", (0, wall_bottom - 6, BG_W, wall_bottom + 18), 0, hexc("#D9B48A")),
               ("rrect", (0, BG_H - 60, BG_W, BG_H), 0, hexc("#D4A97A"))])
    panels = [("rrect", (x, wall_bottom + 50, x + 280, BG_H - 90), 12, hexc("#E3C298"))
              for x in range(60, BG_W - 100, 380)]
    pic.group(panels, opacity=0.7)
    return pic.result()


# ---------------------------------------------------------------------------------------------
# Menu buttons and the house advertising
# ---------------------------------------------------------------------------------------------

# A plain button face for the labelled menu buttons (the words are drawn by the game).
MENU_BUTTON_W, MENU_BUTTON_H = 440, 160


def draw_menu_button():
    w, h = MENU_BUTTON_W, MENU_BUTTON_H
    pic = Pic(w, h)
    m = 6
    pic.group([("rrect", (m, m + 10, w - m, h - m), 44, hexc("#74C0FC")),
               ("rrect", (m, m, w - m, h - m - 10), 44, CREAM)],
              outline=INK, width=4)
    pic.group([("rrect", (m + 30, m + 10, w - m - 30, m + 34), 12, WHITE)], opacity=0.6)
    return pic.result()


def store_star(pic, c, r):
    pic.group([("poly", star_points(c, c + r * 0.04, r * 0.62, r * 0.27), YELLOW, 2)],
              outline=INK, width=3)


# The second store link: a star on a disc, no words.
STORE_PX = units(1.5)


def draw_store():
    s = STORE_PX
    pic = Pic(s, s)
    c, r = s / 2, s / 2 - 5
    pic.group([circle(c, c, r, TEAL)], outline=INK, width=3)
    store_star(pic, c, r)
    return pic.result()


HOUSE_CLOSE_PX = 128


def draw_house_close():
    s = HOUSE_CLOSE_PX
    pic = Pic(s, s)
    c, r = s / 2, s / 2 - 6
    pic.group([circle(c, c, r, WHITE)], outline=INK, width=4)
    icon_cross(pic, c, c, r * 1.3, INK)
    return pic.result()


# "without ads" in each display language (by its code), with its font role; the name kidsums
# stays in Latin letters everywhere.
HOUSE_WORDS = {
    "ru": ("без рекламы", "latin"),
    "de": ("ohne Werbung", "latin"),
    "it": ("senza pubblicità", "latin"),
    "ar": ("بدون إعلانات", "ar"),
    "zh": ("无广告", "zh"),
    "fr": ("sans publicité", "latin"),
    "pt": ("sem anúncios", "latin"),
    "ko": ("광고 없이", "ko"),
    "ja": ("広告なし", "ja"),
    "en": ("without ads", "latin"),
}
RIGHT_TO_LEFT = {"ar"}
HOUSE_BLUE, HOUSE_ORANGE = hexc("#339AF0"), hexc("#F76707")


def draw_house_card(code):
    """The full-screen house advertisement: the game without advertising."""
    pic = Pic(BG_W, BG_H, ss=2)
    pic.vertical_gradient((0, 0, BG_W, BG_H), hexc("#FFE8CC"), hexc("#FFD8A8"))
    confetti = [circle(x, y, r, col) for x, y, r, col in
                ((150, 140, 30, CORAL), (1450, 180, 38, SKY), (260, 800, 44, GREEN),
                 (1380, 820, 34, PINK), (800, 90, 22, VIOLET), (120, 480, 20, YELLOW),
                 (1500, 500, 26, TEAL))]
    pic.group(confetti, opacity=0.8)
    pic.group([("rrect", (260, 170, BG_W - 260, BG_H - 170), 60, WHITE)], outline=INK, width=6)
    for i, (x, colour) in enumerate(((520, CORAL), (800, YELLOW), (1080, GREEN))):
        pic.group([("poly", star_points(x, 330, 70 if i == 1 else 56, 30 if i == 1 else 24),
                    colour, 4)], outline=INK, width=4)
    phrase, role = HOUSE_WORDS[code]
    words = [("kidsums", "latin", 110, HOUSE_BLUE), (phrase, role, 84, HOUSE_ORANGE)]
    for (word, role, start, colour), cy in zip(words, (520, 660)):
        check_glyphs(role, word)
        size = fit_size(role, [word], BG_W - 700, start * 1.3, 6, start)
        pic.text(BG_W / 2, cy, word, role, size, colour, stroke=6, stroke_fill=INK)
    return pic.result()


HOUSE_BANNER_W, HOUSE_BANNER_H = 640, 100


def draw_house_banner(code):
    w, h = HOUSE_BANNER_W, HOUSE_BANNER_H
    pic = Pic(w, h)
    pic.group([("rrect", (3, 3, w - 3, h - 3), 18, hexc("#FFF3BF"))], outline=INK, width=3)
    pic.group([("poly", star_points(56, h / 2, 34, 15), YELLOW, 2)], outline=INK, width=3)
    phrase, role = HOUSE_WORDS[code]
    check_glyphs(role, phrase)
    # The name and the phrase side by side, in the reading order of the language, at one size
    # at which both fit.
    pieces = [("kidsums", "latin", HOUSE_BLUE), (phrase, role, HOUSE_ORANGE)]
    if code in RIGHT_TO_LEFT:
        pieces.reverse()
    probe = ImageDraw.Draw(Image.new("RGBA", (1, 1)))
    gap = 14

    def widths(size):
        return [probe.textbbox((0, 0), word, font=font(r, size), stroke_width=3)[2]
                - probe.textbbox((0, 0), word, font=font(r, size), stroke_width=3)[0]
                for word, r, _ in pieces]

    left, right = 112, w - 20
    size = min(fit_size(r, [word], right - left, h - 30, 3, 48) for word, r, _ in pieces)
    while size > 8 and sum(widths(size)) + gap > right - left:
        size -= 1
    ws = widths(size)
    x = (left + right - sum(ws) - gap) / 2
    for (word, r, colour), pw in zip(pieces, ws):
        pic.text(x + pw / 2, h / 2, word, r, size, colour, stroke=3)
        x += pw + gap
    return pic.result()


# ---------------------------------------------------------------------------------------------
# The table of every picture: resource path -> (drawing, expected size)
# ---------------------------------------------------------------------------------------------


def all_pictures():
    pics = []
    for v in CARD_VALUES:
        pics.append((f"kards/kard{v}", (lambda v=v: draw_number_card(v)), (CARD_PX, CARD_PX)))
    for code, sign in SIGN_CARDS.items():
        pics.append((f"kards/kard{code}", (lambda s=sign: draw_sign_card(s)), (CARD_PX, CARD_PX)))
    for kind, table in (("play", PLAY_PICTURES), ("exit", EXIT_PICTURES)):
        for name, word, role in table:
            pics.append((name, (lambda k=kind, w=word, r=role: draw_button(k, w, r)),
                         (BUTTON_W, BUTTON_H)))
    pics += [
        ("0_9175c_99c9df4b_orig", draw_board, (units(14), units(4.2))),
        ("shar", draw_shar, (units(1.5), units(2.2))),
        ("pp/spark", draw_spark, (64, 64)),
        ("le/k1", draw_le_k1, (units(3), units(3))),
        ("le/k2", draw_le_k2, (units(3), units(3))),
        ("le/paintsplat", draw_paintsplat, (units(6), units(5))),
        ("le/k", draw_le_k, (units(2), units(2))),
    ]
    for name in COUNT_OBJECTS:
        pics.append((f"count/{name}", (lambda n=name: draw_count(n)), (COUNT_PX, COUNT_PX)))
    pics += [
        ("kards/wash", draw_card_wash, (CARD_PX, CARD_PX)),
        ("kards/glow", draw_card_glow, (CARD_GLOW_PX, CARD_GLOW_PX)),
        ("lesson/star", draw_star_mark, (STAR_MARK_PX, STAR_MARK_PX)),
        ("paint/pot", draw_paint_pot, (POT_PX, POT_PX)),
    ]
    for i in range(RING_STEPS + 1):
        pics.append((f"kids/ring{i}", (lambda i=i: draw_ring(i)), (RING_PX, RING_PX)))
    pics.append(("kids/bar", draw_bar, (16, 16)))
    for i in range(len(ANIMALS)):
        pics.append((f"kids/animal{i}", (lambda i=i: draw_animal(i)), (ANIMAL_PX, ANIMAL_PX)))
    for name, colour, symbol in NAV_ICONS:
        pics.append((f"nav/{name}", (lambda c=colour, s=symbol: draw_nav(c, s)), (NAV_PX, NAV_PX)))
    pics += [
        ("bg/menu", draw_bg_menu, (BG_W, BG_H)),
        ("bg/lesson", draw_bg_lesson, (BG_W, BG_H)),
        ("menu/button", draw_menu_button, (MENU_BUTTON_W, MENU_BUTTON_H)),
        ("menu/store", draw_store, (STORE_PX, STORE_PX)),
        ("ads/close", draw_house_close, (HOUSE_CLOSE_PX, HOUSE_CLOSE_PX)),
    ]
    for code in HOUSE_WORDS:
        pics.append((f"ads/house_{code}", (lambda c=code: draw_house_card(c)), (BG_W, BG_H)))
        pics.append((f"ads/banner_{code}", (lambda c=code: draw_house_banner(c)),
                     (HOUSE_BANNER_W, HOUSE_BANNER_H)))
    return pics


def check_written(path, size):
    """Re-reads a written file: right size, RGBA, and something visible on it."""
    with Image.open(path) as im:
        im.load()
        problems = []
        if im.size != size:
            problems.append(f"size {im.size}, expected {size}")
        if im.mode != "RGBA":
            problems.append(f"mode {im.mode}")
        else:
            if im.getchannel("A").getextrema()[1] == 0:
                problems.append("fully transparent")
            if all(lo == hi for lo, hi in im.getextrema()):
                problems.append("a single flat colour")
    return problems


def main(only):
    """Draws every picture, or only those whose resource paths are named."""
    pictures = [p for p in all_pictures() if not only or p[0] in only]
    unknown = set(only) - {p[0] for p in pictures}
    if unknown:
        print(f"make_pictures: no picture named {', '.join(sorted(unknown))}", file=sys.stderr)
        return 2
    total = 0
    failed = []
    for name, draw, size in pictures:
        path = ASSETS / f"{name}.png"
        path.parent.mkdir(parents=True, exist_ok=True)
        img = draw()
        img.save(path, optimize=True)
        problems = check_written(path, size)
        if problems:
            failed.append(f"{name}: {', '.join(problems)}")
        total += path.stat().st_size
    print(f"make_pictures: {len(pictures)} pictures, {total / 1024:.0f} KiB in assets/")
    if failed:
        print("make_pictures: bad pictures:\n  " + "\n  ".join(failed), file=sys.stderr)
        return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
