#!/usr/bin/env python3
"""Writes the interface pictures of the content pack: one sheet per atlas in content/sprites/.

    python3 scripts/icons/make_icons.py

Every picture is drawn from the Noto Color Emoji font (Debian's fonts-noto-color-emoji, under the
SIL Open Font Licence 1.1) with Pillow (python3-pil): a glyph, or a few glyphs put together, with a
white rim, so that every icon of the game shares one look and reads on light and dark panels alike.
What each sprite shows is written in icons.txt beside this script; the dishes of the menu tables
are drawn by their "Food Type" through dishes.txt. The build never runs this: the sheets are
committed. Run it again and the same files come out.
"""

import csv
import json
import os
import re
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "content", "sprites")
TABLES = os.path.join(ROOT, "content", "tables")
FONT = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf"

CELL = 112       # each sprite's square in the sheet
PAD = 2          # clear pixels between cells, so filtering never bleeds a neighbour in
RIM = 4          # the white rim around every drawing
COLUMNS = 16
CELLS = {}       # atlases whose cells are not CELL square

_font = None


def font():
    global _font
    if _font is None:
        if not os.path.exists(FONT):
            sys.exit("Missing " + FONT + ": apt-get install fonts-noto-color-emoji")
        # The font's bitmaps are 136 x 128 at size 109; layout through raqm joins flags and sequences.
        _font = ImageFont.truetype(FONT, 109, layout_engine=ImageFont.Layout.RAQM)
    return _font


def glyph(text):
    """One emoji (a sequence of code points) as a tight RGBA picture."""
    img = Image.new("RGBA", (160, 150), (0, 0, 0, 0))
    ImageDraw.Draw(img).text((4, 4), text, font=font(), embedded_color=True)
    box = img.getbbox()
    if not box:
        raise ValueError("nothing drawn for %r" % text)
    return img.crop(box)


def fit(img, size):
    w, h = img.size
    s = min(size / w, size / h)
    return img.resize((max(1, round(w * s)), max(1, round(h * s))), Image.LANCZOS)


def paste_centred(canvas, img, cx, cy):
    canvas.alpha_composite(img, (round(cx - img.width / 2), round(cy - img.height / 2)))


def greyed(img):
    """A thing not had (yet): grey, faded."""
    grey = img.convert("LA").convert("RGBA")
    r, g, b, a = grey.split()
    a = a.point(lambda v: v * 55 // 100)
    return Image.merge("RGBA", (r, g, b, a))


# ---- drawings that are shapes, not glyphs ----

def shape_disc(size):
    """A plain white disc, tinted by the screen (colour swatches, match marks, pips)."""
    img = Image.new("RGBA", (size * 4, size * 4), (0, 0, 0, 0))
    ImageDraw.Draw(img).ellipse((2, 2, size * 4 - 3, size * 4 - 3), fill=(255, 255, 255, 255))
    return img.resize((size, size), Image.LANCZOS)


def shape_pearl(size):
    """A pearl: a pale sphere with a pink sheen and a highlight."""
    n = size * 4
    img = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    d = ImageDraw.Draw(img)
    steps = 40
    for i in range(steps):
        t = i / steps
        r = n / 2 - 4 - t * (n / 2 - 4) * 0.92
        cx, cy = n / 2 - t * n * 0.1, n / 2 - t * n * 0.1
        c = (round(196 + 59 * t), round(182 + 70 * t), round(210 + 45 * t), 255)
        d.ellipse((cx - r, cy - r, cx + r, cy + r), fill=c)
    d.ellipse((n * 0.28, n * 0.24, n * 0.44, n * 0.40), fill=(255, 255, 255, 255))
    ring = Image.new("RGBA", (n, n), (0, 0, 0, 0))
    ImageDraw.Draw(ring).ellipse((4, 4, n - 5, n - 5), outline=(120, 100, 145, 255), width=n // 20)
    img.alpha_composite(ring)
    return img.resize((size, size), Image.LANCZOS)


SHAPES = {"disc": shape_disc, "pearl": shape_pearl}


# ---- the drawing language of icons.txt ----
# "X"        one emoji
# "X Y"      two (or three) emoji side by side, overlapping a little
# "X/Y"      X with Y as a small badge at its lower right
# "-X"       X greyed out (a thing locked or not had)
# "@shape"   a drawn shape (disc, pearl)

def draw(spec, size):
    spec = spec.strip()
    if spec.startswith("-"):
        return greyed(draw(spec[1:], size))
    if spec.startswith("@"):
        return SHAPES[spec[1:]](size)
    if "/" in spec:
        main, badge = spec.split("/", 1)
        img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
        paste_centred(img, fit(draw(main, size), size * 0.9), size * 0.47, size * 0.47)
        b = rimmed(fit(draw(badge, size), size * 0.48), 3)
        img.alpha_composite(b, (size - b.width, size - b.height))
        return img
    parts = spec.split()
    if len(parts) == 1:
        return fit(glyph(parts[0]), size)
    img = Image.new("RGBA", (size, size), (0, 0, 0, 0))
    if len(parts) == 2:
        a, b = (rimmed(fit(draw(p, size), size * 0.62), 3) for p in parts)
        paste_centred(img, a, size * 0.33, size * 0.38)
        paste_centred(img, b, size * 0.67, size * 0.62)
    else:
        spots = [(0.5, 0.3), (0.28, 0.7), (0.72, 0.7)]
        for p, (x, y) in zip(parts[:3], spots):
            paste_centred(img, rimmed(fit(draw(p, size), size * 0.5), 3), size * x, size * y)
    return img


def rimmed(img, rim):
    """The picture on a white rim `rim` pixels wide."""
    w, h = img.size
    big = Image.new("RGBA", (w + rim * 2, h + rim * 2), (0, 0, 0, 0))
    big.alpha_composite(img, (rim, rim))
    alpha = big.getchannel("A").point(lambda v: 255 if v > 40 else 0)
    grown = alpha.filter(ImageFilter.MaxFilter(rim * 2 + 1)).filter(ImageFilter.GaussianBlur(0.8))
    white = Image.new("RGBA", big.size, (255, 255, 255, 0))
    white.putalpha(grown)
    white.alpha_composite(big)
    return white


def icon(spec, cell):
    w, h = cell
    if spec.startswith("@"):
        # Shapes are tinted by the screen: no rim, the full cell.
        return draw(spec, min(w, h))
    img = draw(spec, max(w, h) - RIM * 2 - 2)
    return rimmed(fit(img, min(w / img.width, h / img.height) * max(img.size) - RIM * 2 - 2), RIM)


# ---- sources ----

def read_icons():
    """icons.txt: "[Atlas]" headers (or "[Atlas WxH]" for cells other than square), then
    "SpriteName  drawing" lines; '#' starts a comment."""
    atlases = {}
    current = None
    with open(os.path.join(HERE, "icons.txt"), encoding="utf-8") as f:
        for number, line in enumerate(f, 1):
            line = line.split(" #", 1)[0].rstrip()
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            m = re.fullmatch(r"\[(\w+)(?: (\d+)x(\d+))?\]", line.strip())
            if m:
                current = atlases.setdefault(m.group(1), {})
                if m.group(2):
                    CELLS[m.group(1)] = (int(m.group(2)), int(m.group(3)))
                continue
            fields = line.split(None, 1)
            if current is None or len(fields) != 2:
                sys.exit("icons.txt:%d: expected \"Name  drawing\" under an [Atlas]" % number)
            name, spec = fields
            if name in current:
                sys.exit("icons.txt:%d: %s drawn twice" % (number, name))
            current[name] = spec.strip()
    return atlases


def read_dishes():
    """dishes.txt: "type  drawing" for a "Food Type", "=asset_name  drawing" for one dish."""
    by_type, by_asset = {}, {}
    with open(os.path.join(HERE, "dishes.txt"), encoding="utf-8") as f:
        for line in f:
            line = line.split(" #", 1)[0].rstrip()
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            key, spec = [s.strip() for s in line.split("|", 1)]
            (by_asset if key.startswith("=") else by_type)[key.lstrip("=").lower()] = spec
    return by_type, by_asset


def food_atlases():
    """Each venue's dishes, named "Food/<Asset Name>" in the atlas "food_<Venue>"."""
    by_type, by_asset = read_dishes()
    venues = {}
    with open(os.path.join(TABLES, "restaurants.csv"), encoding="utf-8") as f:
        for row in csv.DictReader(f):
            venues[row["nationality"]] = row["nationality"].lower().replace(" ", "") + "_food"
    atlases = {}
    for venue, table in venues.items():
        path = os.path.join(TABLES, table + ".csv")
        if not os.path.exists(path):
            continue
        sprites = {}
        with open(path, encoding="utf-8") as f:
            for row in csv.DictReader(f):
                asset = row["Asset Name"]
                spec = by_asset.get(asset.lower()) or by_type.get(row["Food Type"].lower())
                if not spec:
                    sys.exit("dishes.txt: no drawing for %s (%s)" % (asset, row["Food Type"]))
                sprites["Food/" + asset] = spec
        atlases["food_" + venue.replace(" ", "")] = sprites
    return atlases


# ---- sheets ----

def write_sheet(atlas, sprites):
    names = list(sprites)
    cw, ch = CELLS.get(atlas, (CELL, CELL))
    rows = (len(names) + COLUMNS - 1) // COLUMNS
    cols = min(COLUMNS, len(names))
    sheet = Image.new("RGBA", (cols * (cw + PAD), rows * (ch + PAD)), (0, 0, 0, 0))
    entries = []
    cache = {}
    for i, name in enumerate(names):
        spec = sprites[name]
        if spec not in cache:
            cache[spec] = icon(spec, (cw, ch))
        img = cache[spec]
        x, y = (i % COLUMNS) * (cw + PAD), (i // COLUMNS) * (ch + PAD)
        sheet.alpha_composite(img, (x + (cw - img.width) // 2, y + (ch - img.height) // 2))
        entries.append({"name": name, "rect": [x, y, cw, ch]})
    image = atlas + "_sheet.png"
    # A palette of 256 colours with alpha keeps the pack small; the emoji shade in few tones.
    sheet.quantize(256, method=Image.Quantize.FASTOCTREE, dither=Image.Dither.NONE).save(
        os.path.join(OUT, image), optimize=True)
    with open(os.path.join(OUT, atlas + ".json"), "w", encoding="utf-8") as f:
        json.dump({"texture": image, "pixelsPerUnit": 100, "sprites": entries}, f, indent=1, ensure_ascii=False)
        f.write("\n")


def main():
    os.makedirs(OUT, exist_ok=True)
    atlases = read_icons()
    atlases.update(food_atlases())
    wanted = {a + ".json" for a in atlases} | {a + "_sheet.png" for a in atlases}
    for old in os.listdir(OUT):
        if old not in wanted and (old.endswith(".json") or old.endswith("_sheet.png")):
            os.remove(os.path.join(OUT, old))
    for atlas, sprites in atlases.items():
        write_sheet(atlas, sprites)
        print("%-22s %3d sprites" % (atlas, len(sprites)))


if __name__ == "__main__":
    main()
