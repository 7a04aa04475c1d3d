"""Small helpers shared by the character-table authoring script.

A table is built as a list of rows (lists of text cells, row 0 the header) plus the
set of columns that the game reads as integer arrays. Writing it in the JSON form puts
those columns into intDataColumnsDict with one entry per row (entry 0 for the header).
"""

import json
import os

STEREOTYPES = ["edgy", "vintage", "hipster", "chic", "arty",
               "practical", "sporty", "glam", "geeky", "academic"]
MALE_STEREOTYPES = ["m_" + s for s in STEREOTYPES]
SCORE_COLUMNS = [s + "_scores" for s in STEREOTYPES]
MALE_SCORE_COLUMNS = ["m_" + s + "_scores" for s in STEREOTYPES]


def weights(profile, default=0):
    """'all:1 edgy:3 glam:2' -> list of ten weights in stereotype order."""
    out = [default] * len(STEREOTYPES)
    for part in profile.split():
        name, value = part.split(":")
        value = int(value)
        if name == "all":
            out = [value] * len(STEREOTYPES)
        else:
            out[STEREOTYPES.index(name)] = value
    return out


def scores_from_weights(ws, row_index):
    """Opinions -2..2 that follow a row's weights: loved where worn most, disliked where never."""
    out = []
    for i, w in enumerate(ws):
        if w >= 3:
            out.append(2)
        elif w == 2:
            out.append(1)
        elif w == 1:
            out.append(0)
        else:
            out.append(-2 if (row_index + i) % 4 == 0 else -1)
    return out


class Table:
    def __init__(self, name, header, int_columns=()):
        self.name = name
        self.header = list(header)
        self.rows = [list(header)]
        self.int_columns = [c for c in self.header if c in set(int_columns)]

    def add(self, cells):
        self.rows.append([str(c) for c in cells])
        return len(self.rows) - 1

    @property
    def data_rows(self):
        return len(self.rows) - 1

    def column(self, name):
        return self.header.index(name)

    def cell(self, row, name):
        return self.rows[row][self.column(name)]

    def int_dict(self):
        out = {}
        for col in sorted(self.int_columns):
            idx = self.column(col)
            values = [0]
            for row in self.rows[1:]:
                values.append(int(row[idx]))
            out[col] = values
        return out


def write_json(table, folder, out_dir):
    """The JSON form, one row of arrayData per line so diffs stay readable."""
    lines = ["{"]
    lines.append('  "name": %s,' % json.dumps(table.name))
    lines.append('  "folder": %s,' % json.dumps(folder))
    lines.append('  "arrayData": [')
    for i, row in enumerate(table.rows):
        sep = "," if i + 1 < len(table.rows) else ""
        lines.append("    " + json.dumps(row, ensure_ascii=False) + sep)
    lines.append("  ],")
    ints = table.int_dict()
    lines.append('  "intDataColumnsDict": {')
    keys = list(ints.keys())
    for i, k in enumerate(keys):
        sep = "," if i + 1 < len(keys) else ""
        lines.append("    %s: %s%s" % (json.dumps(k), json.dumps(ints[k]), sep))
    lines.append("  },")
    lines.append('  "doubleDataColumnsDict": {},')
    lines.append('  "boolDataColumnsDict": {}')
    lines.append("}")
    with open(os.path.join(out_dir, table.name + ".json"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


def write_csv(table, out_dir):
    """Plain CSV; cells holding a comma are quoted (no cell holds a double quote)."""
    out = []
    for row in table.rows:
        cells = []
        for c in row:
            assert '"' not in c, c
            cells.append('"%s"' % c if "," in c else c)
        out.append(",".join(cells))
    with open(os.path.join(out_dir, table.name + ".csv"), "w", encoding="utf-8") as f:
        f.write("\n".join(out) + "\n")
