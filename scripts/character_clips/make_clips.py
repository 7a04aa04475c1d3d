#!/usr/bin/env python3
"""Writes content/characters/clips.json: the rig's acting clips as key-framed moves of its
"Body" and "Head" groups, with "Expression" and "Mouth" events that set the face. Authoring
only; the build never runs it. Rest pose: Body (0, 0), Head (0, 2.2), no rotation."""
import json
import os

HEAD_Y = 2.2


def track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [[round(t, 3), round(v, 4)] for t, v in keys]}


def wave(length, count, amplitude, rest=0.0):
    """count swings of +-amplitude that start and end at rest."""
    keys = [(0, rest)]
    step = length / (count * 2 + 1)
    for i in range(count * 2):
        keys.append((step * (i + 1), rest + (amplitude if i % 2 == 0 else -amplitude)))
    keys.append((length, rest))
    return keys


def nod(length=0.8, count=2, depth=0.06):
    return [track("Head", "position.y", wave(length, count, -depth, HEAD_Y)),
            track("Head", "rotation.z", wave(length, count, -4))]


def shake(length=0.9, count=3, angle=6):
    return [track("Head", "rotation.z", wave(length, count, angle)),
            track("Head", "position.x", wave(length, count, 0.03))]


def shrug(length=0.9):
    return [track("Body", "position.y", [(0, 0), (0.25, 0.08), (0.6, 0.08), (length, 0)]),
            track("Head", "position.y", [(0, HEAD_Y), (0.25, HEAD_Y + 0.02), (0.6, HEAD_Y + 0.02), (length, HEAD_Y)]),
            track("Head", "rotation.z", [(0, 0), (0.25, 5), (0.6, 5), (length, 0)])]


def bounce(length=0.8, count=2, height=0.08):
    return [track("Body", "position.y", wave(length, count, height)),
            track("Head", "position.y", wave(length, count, height * 1.2, HEAD_Y))]


def recoil(length=0.6, lean=-7, back=-0.06):
    return [track("Head", "rotation.z", [(0, 0), (0.1, lean), (0.35, lean * 0.6), (length, 0)]),
            track("Body", "position.x", [(0, 0), (0.1, back), (0.35, back * 0.6), (length, 0)])]


def lean(length=1.0, angle=-6, drop=-0.04):
    return [track("Head", "rotation.z", [(0, 0), (0.3, angle), (length - 0.3, angle), (length, 0)]),
            track("Head", "position.y", [(0, HEAD_Y), (0.3, HEAD_Y + drop), (length - 0.3, HEAD_Y + drop), (length, HEAD_Y)])]


def tremble(length=0.8, count=6):
    return [track("Body", "position.x", wave(length, count, 0.015)),
            track("Head", "position.x", wave(length, count, 0.02))]


def walk(length, start_x, end_x, steps=4):
    bob = [(0, 0)]
    for i in range(steps):
        bob += [(length * (i + 0.5) / steps, 0.06), (length * (i + 1) / steps, 0)]
    return [track("", "position.x", [(0, start_x), (length, end_x)]),
            track("Body", "position.y", bob),
            track("Head", "position.y", [(t, HEAD_Y + v) for t, v in bob]),
            track("Head", "rotation.z", wave(length, steps, 2))]


def speech(length=1.4, shapes=("Ahh", "Oh", "Neutral", "OpenSmile", "Neutral", "Ahh", "Neutral")):
    step = length / (len(shapes) + 1)
    return [{"time": round(step * (i + 1), 3), "name": "Mouth", "argument": s} for i, s in enumerate(shapes)]


def face(name, time=0.0):
    return {"time": time, "name": "Expression", "argument": name}


def clip(name, length, tracks, events=(), wrap="once"):
    return {"name": name, "length": round(length, 3), "wrap": wrap, "tracks": tracks, "events": sorted(events, key=lambda e: e["time"])}


def with_speech(name, length, tracks, expression, shapes=None):
    events = [face(expression)] + (speech(length, shapes) if shapes else speech(length))
    events.append(face(expression, round(length - 0.01, 3)))
    return clip(name, length, tracks, events)


clips = [
    clip("characterAnim_idle", 3.0, [track("Body", "position.y", [(0, 0), (1.5, 0.015), (3.0, 0)]),
                                      track("Head", "position.y", [(0, HEAD_Y), (1.5, HEAD_Y + 0.02), (3.0, HEAD_Y)]),
                                      track("Head", "rotation.z", [(0, 0), (1.5, 1), (3.0, 0)])]),
    clip("characterAnim_poked01", 0.7, recoil(0.7), [face("stunned player"), face("default player", 0.69)]),
    clip("characterAnim_selected", 0.8, bounce(0.8, 1, 0.1), [face("happy player"), face("content player", 0.79)]),
    clip("characterAnim_happy01", 0.8, bounce(0.8, 2), [face("happy")]),
    clip("characterAnim_happy02", 1.0, nod(1.0, 2), [face("content")]),
    clip("characterAnim_happy03", 1.0, bounce(1.0, 3, 0.1), [face("ecstatic player")]),
    clip("characterAnim_happyPlayer01", 0.8, nod(0.8, 2), [face("happy player")]),
    clip("characterAnim_happyPlayer02", 1.0, bounce(1.0, 2), [face("ecstatic player")]),
    with_speech("characterAnim_happy02_speech", 1.4, nod(1.4, 2, 0.04), "happy"),
    with_speech("characterAnim_happy03_speech", 1.4, bounce(1.4, 2, 0.05), "ecstatic player"),
    with_speech("characterAnim_happyPlayer_speech", 1.4, nod(1.4, 2, 0.04), "happy player"),
    with_speech("characterAnim_happyPlayer01_speech", 1.4, nod(1.4, 3, 0.03), "happy player"),
    with_speech("characterAnim_agreeing01_speech", 1.4, nod(1.4, 3, 0.06), "content player"),
    clip("characterAnim_worried_player", 1.2, tremble(1.2), [face("worried player")]),
    clip("characterAnim_nervous_player", 1.2, tremble(1.2, 8), [face("worried player")]),
    clip("characterAnim_awkward01", 1.2, shrug(1.2), [face("worried")]),
    clip("characterAnim_awkward_player", 1.2, shrug(1.2), [face("worried player")]),
    clip("characterAnim_distraught_player", 1.4, lean(1.4, -8, -0.08) + tremble(1.4, 5)[:1], [face("distraught player")]),
    clip("characterAnim_shocked01", 0.8, recoil(0.8, -9, -0.08), [face("stunned")]),
    clip("characterAnim_shocked01_player", 0.8, recoil(0.8, -9, -0.08), [face("stunned player")]),
    with_speech("characterAnim_shocked_speak", 1.4, recoil(1.4, -6, -0.05), "stunned player", ("Oh", "Ahh", "Oh", "Neutral", "Ahh", "Oh")),
    clip("characterAnim_questioningPlayer", 1.2, lean(1.2, 7, 0.02), [face("worried player")]),
    clip("characterAnim_irritated01", 1.0, shake(1.0, 2), [face("irritated player")]),
    clip("characterAnim_irritated01_player", 1.0, shake(1.0, 2), [face("irritated player")]),
    with_speech("characterAnim_irritated01_speech", 1.4, shake(1.4, 2, 4), "irritated player", ("Grr", "Neutral", "Frown", "Grr", "Neutral")),
    clip("characterAnim_irritated02", 1.0, shake(1.0, 3, 8), [face("irritated player")]),
    clip("characterAnim_disappointed01", 1.2, lean(1.2, -5, -0.06), [face("disappointed down")]),
    clip("characterAnim_indifferent", 1.0, shrug(1.0), [face("default")]),
    clip("characterAnim_distracted", 1.6, lean(1.6, 4, 0.03), [face("default backwards down")]),
    clip("characterAnim_thinking", 1.6, lean(1.6, 6, 0.03), [face("happy up")]),
    with_speech("characterAnim_thinking_speech", 1.6, lean(1.6, 5, 0.02), "happy up"),
    clip("characterAnim_rollsEyes", 1.0, lean(1.0, 5, 0.02), [face("worried up"), face("irritated player", 0.99)]),
    clip("characterAnim_wink", 0.8, nod(0.8, 1, 0.03), [face("happy player"), {"time": 0.05, "name": "Eyes", "argument": "Wink"},
                                                           {"time": 0.6, "name": "Eyes", "argument": "Neutral"}]),
    clip("characterAnim_kissing", 1.2, lean(1.2, -4, -0.02), [face("ooh player")]),
    clip("characterAnim_clenching01", 1.0, tremble(1.0, 6), [face("scared")]),
    clip("characterAnim_clenching02", 1.2, tremble(1.2, 8), [face("scared down")]),
    clip("characterAnim_farting", 1.0, bounce(1.0, 1, 0.05) + shake(1.0, 1, 3)[:1], [face("ooh down"), face("worried", 0.6)]),
    clip("characterAnim_RPS_paper", 0.8, nod(0.8, 3, 0.05), [face("content player")]),
    clip("characterAnim_taxi_exit", 1.2, walk(1.2, -1.5, 0, 3), [face("default")]),
    clip("characterAnim_enter_taxi", 1.2, walk(1.2, 0, -1.5, 3), [face("default")]),
]

# Walks on and off: neutral, happy, sad and irritated, standing or from the side.
for name, expression in [("neutral", "default"), ("happy", "happy"), ("sad", "sad"), ("irritated", "irritated player")]:
    if name != "happy":
        clips.append(clip("characterAnim_enter_" + name, 1.6, walk(1.6, -3, 0), [face(expression)]))
    clips.append(clip("characterAnim_exit_" + name, 1.6, walk(1.6, 0, 3), [face(expression)]))
for name, expression in [("happy", "happy"), ("sad", "sad"), ("irritated", "irritated player")]:
    clips.append(clip("characterAnim_enter_stand_" + name, 0.8, bounce(0.8, 1, 0.04), [face(expression)]))
    clips.append(clip("characterAnim_exit_stand_" + name, 0.8, bounce(0.8, 1, 0.04), [face(expression)]))
clips += [
    clip("characterAnim_enter_stand", 0.8, bounce(0.8, 1, 0.04), [face("default")]),
    clip("characterAnim_enter01", 1.6, walk(1.6, -3, 0), [face("default")]),
    clip("characterAnim_enter02", 1.6, walk(1.6, 3, 0), [face("default")]),
    clip("characterAnim_enter_lobby_client", 1.6, walk(1.6, -3, 0), [face("content")]),
    clip("characterAnim_enter_gift_shop", 1.6, walk(1.6, -3, 0), [face("happy")]),
    clip("characterAnim_exit_sad_postdate", 2.0, walk(2.0, 0, 3, 5), [face("distraught")]),
    clip("characterAnim_exit_ex", 1.6, walk(1.6, 0, -3), [face("irritated player")]),
]

names = [c["name"] for c in clips]
assert len(names) == len(set(names)), "duplicate clip names"
here = os.path.dirname(os.path.abspath(__file__))
out = os.path.join(here, "..", "..", "content", "characters", "clips.json")
with open(out, "w") as f:
    f.write('{\n "comment": "Written by scripts/character_clips/make_clips.py.",\n "clips": [\n')
    f.write(",\n".join("  " + json.dumps(c) for c in clips))
    f.write("\n ]\n}\n")
print(len(clips), "clips")
