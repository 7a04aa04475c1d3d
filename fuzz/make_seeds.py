#!/usr/bin/env python3
"""Writes the seed folders of the content-reader fuzz targets from the shipped pack.

Each target gets the shipped files as they are (after its selector byte) and a type-swap set: every
field of the file (to two levels of nested records, and the first record of each list; lists cut to
two entries) given every other JSON type, one seed per swap. Run from the checkout's root: python3 fuzz/make_seeds.py
"""
import json
import os
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
CONTENT = os.path.join(ROOT, "content")
CORPUS = os.path.join(ROOT, "fuzz", "corpus")

# The selector byte of each file, as the targets read it.
TUNING = [line.split('"')[1] for line in open(os.path.join(ROOT, "fuzz", "fuzz_tuning.cpp"))
          if line.startswith('    {"tuning/')]
ASSETS = {"characters/clips.json": 0, "sounds/groups.json": 2, "ui/button_styles.json": 3,
          "characters/expressions.json": 4, "characters/walk_timings.json": 5, "characters/rig.json": 6}

OTHER = [None, True, 7, 9.3e18, -1e300, 18446744073709551615, "swapped <b>text</b>", [1, "x"], {"x": 1}]


def kind(value):
    if value is None:
        return "null"
    if isinstance(value, bool):
        return "bool"
    if isinstance(value, (int, float)):
        return "number"
    if isinstance(value, str):
        return "text"
    return "list" if isinstance(value, list) else "record"


def swaps(root, node, depth):
    if not isinstance(node, dict) or depth < 0:
        return
    for key in list(node):
        saved = node[key]
        for other in OTHER:
            big = isinstance(other, (int, float)) and not isinstance(other, bool) and other != 7
            if kind(other) == kind(saved) and not big:
                continue
            if big and kind(saved) != "number":
                continue
            node[key] = other
            yield json.dumps(root)
        node[key] = saved
        if isinstance(saved, dict):
            yield from swaps(root, saved, depth - 1)
        if isinstance(saved, list) and saved and isinstance(saved[0], dict):
            yield from swaps(root, saved[0], depth - 1)


def trimmed(node):
    """The document with every list cut to its first two entries: the swaps need one of each kind."""
    if isinstance(node, dict):
        return {k: trimmed(v) for k, v in node.items()}
    if isinstance(node, list):
        return [trimmed(v) for v in node[:2]]
    return node


def write(folder, name, data):
    os.makedirs(folder, exist_ok=True)
    with open(os.path.join(folder, name), "wb") as out:
        out.write(data)


def seed_sets(target, files, depth):
    for selector, path in files:
        text = open(os.path.join(CONTENT, path), "rb").read()
        prefix = bytes([selector]) if selector is not None else b""
        stem = path.replace("/", "_").replace(".json", "")
        write(os.path.join(CORPUS, target), stem, prefix + text)
        # The first clip alone: the clip reader reads one clip per text.
        doc = json.loads(text)
        if path == "characters/clips.json":
            doc = doc["clips"][0]
            write(os.path.join(CORPUS, target), stem + "_first", prefix + json.dumps(doc).encode())
        doc = trimmed(doc)
        for i, swapped in enumerate(swaps(doc, doc, depth)):
            write(os.path.join(CORPUS, target + "_swaps"), "%s_%04d" % (stem, i), prefix + swapped.encode())


# Payloads of the backend's scripts, by the selector byte of fuzz_online_replies.
ONLINE = [
    (0, "friends", {"friends": {"f-1": {"displayName": "<size=400>Ann\u202e", "playedThisWeek": True,
                                        "belvyPin": "#pin02", "level": 4, "prestige": 1, "reputationPoints": 90,
                                        "xpNormalized": 0.5, "dateAdded": 86400000, "avatar": "{}",
                                        "stats": {"weekly_matches": 3, "all_time_rep": "7"}},
                                "f-2": "not an object"},
                    "ownData": {"playedThisWeek": True, "level": 9, "stats": {"weekly_matches": 5}}}),
    (1, "requests", {"requestsList": [{"playerId": "r-1", "username": "Rob\u2028<b>"}, {"playerId": "r-2"}]}),
    (2, "challenges", {"challenges": ["challenge005", "challenge012"], "ts": 1773446400000}),
    (3, "letters", {"letters": [{"type": "leaderboard", "values": {"playerAbove": "A", "playerBelow": "B"}}]}),
    (4, "avatar", {"version": 1, "character": {"_firstName": "<b>Al</b>", "_lastName": "\u0085Lee"},
                   "personality": {}}),
    (5, "agency", {"agency": "{\"Upgrades\":[]}", "townName": "Port <i>"}),
]


def online_seeds():
    for selector, stem, doc in ONLINE:
        prefix = bytes([selector])
        write(os.path.join(CORPUS, "online_replies"), stem, prefix + json.dumps(doc).encode())
        for i, swapped in enumerate(swaps(doc, doc, 2)):
            write(os.path.join(CORPUS, "online_replies_swaps"), "%s_%04d" % (stem, i), prefix + swapped.encode())


def main():
    online_seeds()
    seed_sets("tuning", [(i, f) for i, f in enumerate(TUNING)], 1)
    seed_sets("assets", [(s, f) for f, s in ASSETS.items()], 2)
    seed_sets("content_json", [(None, f) for f in ["tuning/FlirtingMiniGame.json", "sounds/groups.json"]], 2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
