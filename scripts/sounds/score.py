"""Scores to MIDI to a seamless music loop.

A piece (music/NAME.json) names its tracks (General MIDI programs), its sections and its form:

- "tempo" (beats a minute), "meter" (beats a bar), "swing" (0..0.3, delays the off-beat eighths);
- "tracks": {name: {"program", "volume", "pan", "reverb", "chorus", "octave", "velocity"}};
  the track "drums" plays on the percussion channel;
- "sections": {name: {"chords": "C Am | F G7 | ...", "parts": {track: line or pattern}}};
  a melody line is tokens "e5:1 d5:0.5 r:0.5" (note or r for a rest, a length in beats; a length
  left out repeats the last one; "[c4,e4]:2" plays a chord; bars are split by "|" and checked);
  a pattern starts with "~" and is played over each bar's chords: tokens "C" (the chord),
  "R", "3", "5", "7", "8" (chord tones from the root; "6" and "b7" the sixth and the flat seventh; "-" or "+" before a token moves it an
  octave), "r" (a rest), each with a length; drums are {"note": "x.o." grid per bar}, x loud,
  o soft;
- "form": [section or {"section", "swap": {from track: to track}, "double": {track: also on
  track}, "mute": [tracks]}].

The whole form is the loop. It is played three times through and the middle pass is kept, so the
note tails and reverb that run over the loop point are in it; its first quarter second
crossfades with the same place of the next pass, so the last sample leads into the first.
"""
import array
import json
import math
import os
import random
import re
import subprocess
import wave

TPQ = 480
NOTE_NAMES = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
QUALITIES = {
    "": [0, 4, 7], "m": [0, 3, 7], "7": [0, 4, 7, 10], "m7": [0, 3, 7, 10], "maj7": [0, 4, 7, 11],
    "dim": [0, 3, 6], "dim7": [0, 3, 6, 9], "aug": [0, 4, 8], "sus4": [0, 5, 7], "sus2": [0, 2, 7],
    "6": [0, 4, 7, 9], "m6": [0, 3, 7, 9], "9": [0, 4, 7, 10, 14], "m7b5": [0, 3, 6, 10], "5": [0, 7],
    "add9": [0, 4, 7, 14],
}
PERCUSSION = 9


def note_number(text):
    m = re.fullmatch(r"([a-g])([#b]*)(-?\d)", text.lower())
    if not m:
        raise ValueError(f"bad note {text!r}")
    semis = NOTE_NAMES[m.group(1)] + m.group(2).count("#") - m.group(2).count("b")
    return semis + 12 * (int(m.group(3)) + 1)


def chord_notes(symbol):
    m = re.fullmatch(r"([A-G])([#b]?)(.*?)(?:/([A-G][#b]?))?", symbol)
    if not m:
        raise ValueError(f"bad chord {symbol!r}")
    root = NOTE_NAMES[m.group(1).lower()] + (1 if m.group(2) == "#" else -1 if m.group(2) == "b" else 0)
    quality = m.group(3)
    if quality not in QUALITIES:
        raise ValueError(f"bad chord quality {symbol!r}")
    bass = None
    if m.group(4):
        b = m.group(4)
        bass = NOTE_NAMES[b[0].lower()] + (1 if b[1:] == "#" else -1 if b[1:] == "b" else 0)
    return root % 12, QUALITIES[quality], bass


def parse_bars(text):
    return [b.strip() for b in text.split("|")]


class Builder:
    def __init__(self, piece):
        self.piece = piece
        self.meter = piece.get("meter", 4)
        self.swing = piece.get("swing", 0.0)
        self.events = {}  # track -> list of (tick, kind, data)
        self.rng = random.Random(piece.get("seed", 1))

    def tick_of(self, beat):
        # Swing delays notes on the second eighth of each beat.
        whole = math.floor(beat + 1e-9)
        frac = beat - whole
        if self.swing and abs(frac - 0.5) < 1e-6:
            frac += self.swing / 2
        return int(round((whole + frac) * TPQ))

    def note(self, track, start, length, pitch, velocity):
        on, off = self.tick_of(start), self.tick_of(start + length) - 8
        if off <= on:
            off = on + 8
        ev = self.events.setdefault(track, [])
        ev.append((on, 1, (pitch, velocity)))
        ev.append((off, 0, (pitch, 0)))

    def velocity(self, track, beat, base=None):
        t = self.piece["tracks"][track]
        v = base if base is not None else t.get("velocity", 90)
        if abs(beat - round(beat)) < 1e-6 and int(round(beat)) % self.meter == 0:
            v += 8
        return max(1, min(127, v + self.rng.randint(-6, 6)))

    def melody(self, track, line, start, bars, where):
        beat = start
        length = 1.0
        bar_texts = parse_bars(line)
        if len(bar_texts) != bars:
            raise ValueError(f"{where}: {len(bar_texts)} bars of melody for {bars} bars of chords")
        shift = 12 * self.piece["tracks"][track].get("octave", 0)
        for b, text in enumerate(bar_texts):
            bar_start = start + b * self.meter
            beat = bar_start
            for tok in text.split():
                m = re.fullmatch(r"(\[[^\]]+\]|[^:]+)(?::([\d.]+))?", tok)
                if not m:
                    raise ValueError(f"{where}: bad token {tok!r}")
                if m.group(2):
                    length = float(m.group(2))
                what = m.group(1)
                if what != "r":
                    names = what.strip("[]").split(",") if what.startswith("[") else [what]
                    for name in names:
                        self.note(track, beat, length, note_number(name) + shift, self.velocity(track, beat))
                beat += length
            if abs(beat - bar_start - self.meter) > 1e-6:
                raise ValueError(f"{where}: bar {b + 1} holds {beat - bar_start} beats, not {self.meter}")

    def pattern(self, track, pat, chords, start, where):
        t = self.piece["tracks"][track]
        base = 48 + 12 * t.get("octave", 0)
        tokens = pat.lstrip("~").split()
        length = 1.0
        steps = []
        for tok in tokens:
            m = re.fullmatch(r"([-+]*)(b7|[CR35678r])(?::([\d.]+))?", tok)
            if not m:
                raise ValueError(f"{where}: bad pattern token {tok!r}")
            if m.group(3):
                length = float(m.group(3))
            steps.append((m.group(1), m.group(2), length))
        total = sum(s[2] for s in steps)
        if abs(total - self.meter) > 1e-6:
            raise ValueError(f"{where}: pattern holds {total} beats, not {self.meter}")
        for b, bar in enumerate(chords):
            names = bar.split()
            per = self.meter / len(names)
            beat = start + b * self.meter
            for moves, what, length in steps:
                idx = min(len(names) - 1, int((beat - (start + b * self.meter)) / per + 1e-6))
                root, ivals, bass = chord_notes(names[idx])
                shift = 12 * (moves.count("+") - moves.count("-"))
                r = base + root
                if r > base + 6:
                    r -= 12
                if what == "C":
                    voicing = [r + i for i in ivals]
                    # Keep the chord close above the base.
                    voicing = [v if v >= base - 2 else v + 12 for v in voicing]
                    for v in voicing:
                        self.note(track, beat, length, v + shift, self.velocity(track, beat))
                elif what != "r":
                    if what == "R":
                        # A slash chord's bass note, placed near the base like a root.
                        v = r
                        if bass is not None:
                            v = base + (bass - base) % 12
                            if v > base + 6:
                                v -= 12
                    elif what == "6":
                        v = r + 9
                    elif what == "b7":
                        v = r + 10
                    else:
                        degree = {"3": 1, "5": 2, "7": 3, "8": 0}[what]
                        v = r + ivals[min(degree, len(ivals) - 1)] + (12 if what == "8" else 0)
                    self.note(track, beat, length, v + shift, self.velocity(track, beat))
                beat += length

    def drums(self, grids, bars, start, track, where):
        for note, grid in grids.items():
            bar_grids = parse_bars(grid) if "|" in grid else [grid]
            for b in range(bars):
                g = bar_grids[b % len(bar_grids)].replace(" ", "")
                step = self.meter / len(g)
                for k, c in enumerate(g):
                    if c in "xo":
                        beat = start + b * self.meter + k * step
                        vel = self.velocity(track, beat, 100 if c == "x" else 60)
                        self.note(track, beat, step * 0.5, int(note), vel)

    def build(self):
        beat = 0.0
        form = self.piece["form"]
        for item in form:
            if isinstance(item, str):
                item = {"section": item}
            sec = self.piece["sections"][item["section"]]
            chords = parse_bars(sec["chords"])
            bars = len(chords)
            swap = item.get("swap", {})
            mute = set(item.get("mute", []))
            where = f"section {item['section']}"
            plays = []
            for track, part in sec["parts"].items():
                if track in mute:
                    continue
                plays.append((swap.get(track, track), part))
                if track in item.get("double", {}):
                    plays.append((item["double"][track], part))
            for target, part in plays:
                if isinstance(part, dict):
                    self.drums(part, bars, beat, target, where)
                elif part.startswith("~"):
                    self.pattern(target, part, chords, beat, where)
                else:
                    self.melody(target, part, beat, bars, where)
            beat += bars * self.meter
        return beat


def vlq(value):
    out = [value & 0x7F]
    value >>= 7
    while value:
        out.insert(0, (value & 0x7F) | 0x80)
        value >>= 7
    return bytes(out)


def write_midi(piece, path, passes, tail_seconds):
    """The form played `passes` times, then a silent event `tail_seconds` later so the renderer
    keeps going while the last notes ring out. Returns the seconds of one pass."""
    b = Builder(piece)
    beats = b.build()
    one = dict(b.events)
    b.events = {}
    shift = int(round(beats * TPQ))
    for track, ev in one.items():
        b.events[track] = [(tick + p * shift, kind, data) for p in range(passes) for tick, kind, data in ev]
    tempo = piece["tempo"]
    us = int(round(60_000_000 / tempo))
    end_tick = shift * passes + int(round(tail_seconds * tempo / 60 * TPQ))
    chunks = []
    meta = vlq(0) + b"\xff\x51\x03" + us.to_bytes(3, "big") + vlq(end_tick) + b"\xff\x2f\x00"
    chunks.append(meta)
    channel = 0
    for name, t in piece["tracks"].items():
        if name == "drums":
            ch = PERCUSSION
        else:
            ch = channel
            channel += 1
            if channel == PERCUSSION:
                channel += 1
        data = bytearray()
        data += vlq(0) + bytes([0xC0 | ch, t.get("program", 0)])
        for cc, value in ((7, t.get("volume", 100)), (10, t.get("pan", 64)), (91, t.get("reverb", 40)),
                          (93, t.get("chorus", 0))):
            data += vlq(0) + bytes([0xB0 | ch, cc, value])
        events = sorted(b.events.get(name, []), key=lambda e: (e[0], e[1]))
        last = 0
        for tick, kind, (pitch, vel) in events:
            data += vlq(tick - last)
            last = tick
            data += bytes([(0x90 if kind else 0x80) | ch, pitch, vel if kind else 0])
        data += vlq(max(0, end_tick - last)) + bytes([0xB0 | ch, 123, 0])
        data += vlq(0) + b"\xff\x2f\x00"
        chunks.append(bytes(data))
    with open(path, "wb") as f:
        f.write(b"MThd" + (6).to_bytes(4, "big") + (1).to_bytes(2, "big") + len(chunks).to_bytes(2, "big") +
                TPQ.to_bytes(2, "big"))
        for c in chunks:
            f.write(b"MTrk" + len(c).to_bytes(4, "big") + c)
    return beats * 60 / tempo


def levels(path):
    out = subprocess.run(["sox", "-V1", path, "-n", "stats"], capture_output=True, text=True, check=True).stderr
    rms = peak = None
    for line in out.splitlines():
        if line.startswith("RMS lev dB"):
            rms = float(line.split()[3])
        elif line.startswith("Pk lev dB"):
            peak = float(line.split()[3])
    return rms, peak


def render_piece(path, out, tmp, sound_font, encode):
    with open(path) as f:
        piece = json.load(f)
    base = os.path.join(tmp, os.path.splitext(os.path.basename(path))[0])
    seconds = write_midi(piece, base + ".mid", 3, 5.0)
    if seconds < 45:
        raise ValueError(f"{path}: one pass lasts {seconds:.1f} s; a piece needs at least 45 s before it repeats")
    subprocess.run(["fluidsynth", "-q", "-n", "-i", "-g", "0.6", "-r", "44100", "-O", "float", "-T", "wav",
                    "-o", "synth.reverb.active=1", "-o", "synth.chorus.active=1", "-o", "synth.cpu-cores=1",
                    "-F", base + ".raw.wav", sound_font, base + ".mid"], check=True, capture_output=True)
    rms, peak = levels(base + ".raw.wav")
    # Music sits under the effects: quiet on average, and never near full scale.
    gain = min(piece.get("rms", -21.0) - rms, -5.0 - peak)
    subprocess.run(["sox", "-V1", "-R", base + ".raw.wav", "-b", "16", "-D", base + ".16.wav", "gain", f"{gain:.2f}"],
                   check=True)
    with wave.open(base + ".16.wav", "rb") as w:
        channels, rate = w.getnchannels(), w.getframerate()
        frames = array.array("h", w.readframes(w.getnframes()))
    length = int(round(seconds * rate))
    fade = int(0.25 * rate)
    start = length * channels
    body = frames[start:start + length * channels]
    nxt = frames[2 * length * channels:(2 * length + fade) * channels]
    for i in range(fade):
        w_ = 0.5 - 0.5 * math.cos(math.pi * i / fade)
        for c in range(channels):
            k = i * channels + c
            body[k] = int(round(body[k] * w_ + nxt[k] * (1 - w_)))
    with wave.open(base + ".loop.wav", "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(rate)
        w.writeframes(body.tobytes())
    encode(base + ".loop.wav", out)
