#!/usr/bin/env python3
"""Writes the character-generation tables of the content pack.

    python3 scripts/character_tables/make_tables.py

The tables are authored in appearance.py and personality.py; this writes them into
content/tables/ (JSON for the tables read through integer columns, CSV for the rest),
checks that every stereotype, gender and skin finds something to wear and to do, and
prints the rows to add to SpreadsheetConfig.csv. The build never runs it: the written
files are committed.

Running it again rewrites every table byte for byte as committed. A table is changed in
the sources here, never by hand in content/tables/, or the next run undoes the change.
"""

import os
import random
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from tablelib import STEREOTYPES, write_json, write_csv  # noqa: E402
import appearance  # noqa: E402
import personality  # noqa: E402

ROOT = os.path.abspath(os.path.join(HERE, "..", ".."))
OUT = os.path.join(ROOT, "content", "tables")
FOLDER = "Characters"

CSV_TABLES = {"male_first_names", "female_first_names", "nonbinary_first_names", "surnames",
              "character_sexuality_generation_probabilities",
              "character_non_binary_generation_probabilities", "juicy_secrets_topics",
              "juicy_secrets", "stereotype_preferences", "non_binary_facial"}

MIN_DATA_ROWS = {"hairstyles": 80, "clothes_colour": 53, "inner_clothes": 49, "body_accessories": 48,
                 "outer_clothes": 46, "earrings": 32, "hats": 28, "glasses": 26, "facial_hair": 15,
                 "eyes": 13, "eyeshadow_colour": 9, "skin_colour": 6, "eye_colour": 5, "hair_colour": 4,
                 "heads": 1, "mouths": 3, "noses": 1, "eyebrows": 1, "lipstick_colour": 4,
                 "lip_gloss": 2, "eyeshadow": 4, "makeup_heaviness": 3}

TAGGED = {"hairstyles": "hairstyles_tags", "inner_clothes": "inner_clothes_tags",
          "outer_clothes": "outer_clothes_tags", "body_accessories": "body_accessories_tags",
          "hair_accessories": "hair_accessories_tags"}
INVALID_TAGGED = {"body_accessories": "body_accessories_invalid_tags",
                  "hair_accessories": "hair_accessories_invalid_tags"}


def int_col(t, name):
    return [int(r[t.column(name)]) for r in t.rows[1:]]


def offered(t, stereotype, side, rows=None):
    """Rows a wearer could get, ignoring the modifier's chance (side 0 masc, 1 fem, 2 unisex)."""
    ws = int_col(t, stereotype)
    gs = int_col(t, "gender_score") if "gender_score" in t.header else None
    out = []
    for r, w in enumerate(ws, 1):
        if rows is not None and r not in rows:
            continue
        if w == 0:
            continue
        if gs is not None:
            g = gs[r - 1]
            if g == -10 or (g != 0 and side == 2):
                continue
            if side == 0:
                g = -g
            if g in (1, 2):
                w *= 2
            elif g == -2:
                continue
            elif g == -1:
                w //= 2
        if w > 0:
            out.append(r)
    return out


def check(tables):
    by = {t.name: t for t in tables}
    problems = []

    def need(cond, text):
        if not cond:
            problems.append(text)

    for name, n in MIN_DATA_ROWS.items():
        need(by[name].data_rows >= n, "%s has %d rows, needs %d" % (name, by[name].data_rows, n))
    for item, tag in list(TAGGED.items()) + list(INVALID_TAGGED.items()):
        need(len(by[item].rows) == len(by[tag].rows), "%s is not row-aligned with %s" % (tag, item))

    fixed = {("hairstyles", 80): "belvy's signature waves", ("inner_clothes", 49): "chef's jacket",
             ("inner_clothes", 19): "dress shirt", ("inner_clothes", 5): "polo shirt",
             ("outer_clothes", 5): "waistcoat", ("outer_clothes", 45): "manager's suit jacket",
             ("outer_clothes", 46): "belvy's coat", ("hats", 6): "straw boater",
             ("hats", 28): "chef's hat", ("glasses", 26): "belvy's glasses",
             ("earrings", 32): "belvy's earrings", ("body_accessories", 31): "salesperson's lanyard",
             ("body_accessories", 37): "manager's tie", ("body_accessories", 47): "pocket square",
             ("body_accessories", 48): "belvy's sash"}
    for (name, row), text in fixed.items():
        need(by[name].cell(row, "name") == text, "%s row %d is not %s" % (name, row, text))
    for row in (1, 34, 41, 58):
        t = by["hairstyles"]
        need(t.cell(row, "gender_score") == "0" and t.cell(row, "ethnic_white") == "1"
             and t.cell(row, "ethnic_black") == "1", "fall-back hairstyle %d must suit everyone" % row)
    need(by["body_accessories"].cell(37, "Layer") == "Inner", "manager's tie must be Inner")
    need(by["body_accessories"].cell(47, "Layer") == "Outer", "pocket square must be Outer")

    hs = by["hairstyles"]
    light = {r for r, v in enumerate(int_col(hs, "ethnic_white"), 1) if v}
    dark = {r for r, v in enumerate(int_col(hs, "ethnic_black"), 1) if v}
    for s in STEREOTYPES:
        for side in (0, 1, 2):
            for skin, rows in (("light", light), ("dark", dark)):
                need(offered(hs, s, side, rows), "no %s-skin hairstyle for %s side %d" % (skin, s, side))
            for item in ("inner_clothes",):
                need(offered(by[item], s, side), "no %s for %s side %d" % (item, s, side))
            need(any(r > 1 for r in offered(by["earrings"], s, side)) or s not in
                 ("edgy", "arty", "chic", "hipster", "glam"), "stylist %s side %d has no earrings" % (s, side))
        need(any(int(v) > 1 for v in int_col(by["hair_colour"], s)), "%s prefers no hair colour" % s)
        for table in ("blush", "eyeshadow", "lipstick_colour"):
            need(any(w > 0 for w in int_col(by[table], s)[1:]), "%s never wears %s" % (s, table))

    # every item a stereotype can draw has a combination whose primary colour it wears
    cc = by["clothes_colour"]
    for item_table in ("inner_clothes", "outer_clothes", "hats", "glasses", "earrings",
                       "hair_accessories", "body_accessories"):
        combos = by[item_table + "_clothes_colors"]
        primaries = {}
        for r in combos.rows[1:]:
            primaries.setdefault(int(r[0]), []).append(int(r[1]))
        for s in STEREOTYPES:
            for prefix in ("m_", ""):
                colw = int_col(cc, prefix + s)
                for item in offered(by[item_table], s, 1 if prefix == "" else 0):
                    if item not in primaries:
                        continue
                    need(any(colw[p - 1] > 0 for p in primaries[item]),
                         "%s item %d has no colour for %s%s" % (item_table, item, prefix, s))

    # three hobbies for every stereotype, gender and set of traits
    it = by["interests"]
    codes_need = {"A": (0, True), "Re": (0, False), "Co": (1, True), "Ca": (1, False),
                  "I": (2, True), "E": (2, False), "T": (3, True), "M": (3, False),
                  "Ro": (4, True), "S": (4, False)}
    for s in STEREOTYPES:
        for gender in ("Male", "Female"):
            for mask in range(32):
                traits = [(mask >> i) & 1 == 1 for i in range(5)]
                count = 0
                for r in it.rows[1:]:
                    sv = int(r[it.column(s)])
                    g = int(r[it.column(gender)])
                    if not 1 <= sv <= 2 or sv * g == 0:
                        continue
                    ok = True
                    for c in r[16:21]:
                        if c:
                            idx, val = codes_need[c]
                            ok = ok and traits[idx] == val
                    count += 1 if ok else 0
                need(count >= 3, "%s %s traits %s have %d hobbies" % (s, gender, traits, count))

    oc = by["occupations"]
    for s in STEREOTYPES:
        for gender in ("Male", "Female"):
            for a in (1, 2, 3, 4):
                rows = [r for r in oc.rows[1:] if 0 <= int(r[oc.column(s)]) <= 2
                        and int(r[oc.column("Success")]) == a and int(r[oc.column(gender)]) > 0]
                need(rows, "no occupation of affluence %d for %s %s" % (a, s, gender))

    for p in problems:
        print("problem:", p)
    return not problems


def write_strings(strings):
    """English names of the interests and occupations, by their row keys."""
    lang = os.path.join(ROOT, "content", "lang")
    os.makedirs(lang, exist_ok=True)
    lines = ["key,text"]
    for key in sorted(strings):
        lines.append("%s,%s" % (key, strings[key]))
    with open(os.path.join(lang, "en_InterestsOccupations.csv"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


# The rig asset of each appearance row: prefix + two-digit row ("Hair07"); the character art
# generator draws one data asset per name (with "M"/"F" variants for inner clothes).
FILENAME_PREFIXES = {
    "heads": "Head", "face_detail": "FaceDetail", "noses": "Nose", "eyes": "Eyes",
    "eyebrows": "Eyebrows", "mouths": "Mouth", "hairstyles": "Hair", "facial_hair": "FacialHair",
    "blush": "Blush", "eyeshadow": "Eyeshadow", "inner_clothes": "InnerClothes",
    "outer_clothes": "OuterClothes", "hats": "Hat", "glasses": "Glasses", "earrings": "Earrings",
    "hair_accessories": "HairAccessory", "body_accessories": "BodyAccessory",
}


# The salon's prices: what a treatment with each row costs, in whole coins. Row 1 of a
# make-up or accessory table is the plain or empty choice and costs nothing.
SALON_COST_TABLES = ("hairstyles", "facial_hair", "blush", "blush_colour", "eyeshadow", "eyeshadow_colour",
                     "lipstick_colour", "lip_gloss", "inner_clothes", "outer_clothes", "body_accessories",
                     "earrings", "glasses", "hats", "hair_accessories")
SALON_PRICE_STEPS = {"blush": (3, 3), "blush_colour": (3, 3), "eyeshadow": (3, 3), "eyeshadow_colour": (3, 3),
                     "lipstick_colour": (3, 3), "lip_gloss": (3, 3), "inner_clothes": (5, 4), "outer_clothes": (5, 4),
                     "body_accessories": (5, 4), "earrings": (5, 4), "glasses": (5, 4), "hats": (5, 4),
                     "hair_accessories": (5, 4)}
SALON_FREE_FIRST_ROW = ("blush", "eyeshadow", "lip_gloss", "body_accessories", "earrings", "glasses", "hats",
                        "hair_accessories", "facial_hair")


def add_salon_prices(tables):
    for t in tables:
        if t.name in SALON_COST_TABLES and "cost" not in t.header:
            # Make-up is priced per part and clothes per item, so that a whole look stays affordable.
            column, (base, step) = "cost", SALON_PRICE_STEPS.get(t.name, (10, 5))
        elif t.name == "hair_colour" and "price" not in t.header:
            column, base, step = "price", 15, 5
        else:
            continue
        t.header.append(column)
        t.rows[0].append(column)
        t.int_columns.append(column)
        for i, row in enumerate(t.rows[1:], start=1):
            free = t.name in SALON_FREE_FIRST_ROW and i == 1
            row.append("0" if free else str(base + step * (i % 5)))


def add_filenames(tables):
    for t in tables:
        prefix = FILENAME_PREFIXES.get(t.name)
        if not prefix or "Filename" in t.header:
            continue
        t.header.append("Filename")
        t.rows[0].append("Filename")
        for i, row in enumerate(t.rows[1:], start=1):
            row.append("%s%02d" % (prefix, i))


def main():
    rng = random.Random(20261226)
    tables = appearance.build(rng)
    add_filenames(tables)
    add_salon_prices(tables)
    ptables, strings = personality.build()
    tables += ptables
    if not check(tables):
        sys.exit(1)
    for t in tables:
        if t.name in CSV_TABLES:
            write_csv(t, OUT)
        else:
            write_json(t, FOLDER, OUT)
    write_strings(strings)
    for t in tables:
        print("%s,%s" % (t.name, FOLDER))


if __name__ == "__main__":
    main()
