"""The effect recipes: each takes its settings from effects.json (and a variation number) and
returns a sound. Names say what the recipe imitates."""
import math
import random

import dsp
import voice as voicesynth

n = dsp.n
RATE = dsp.RATE


def note_hz(name_or_midi):
    if isinstance(name_or_midi, (int, float)):
        return 440.0 * 2 ** ((name_or_midi - 69) / 12)
    names = {"c": 0, "d": 2, "e": 4, "f": 5, "g": 7, "a": 9, "b": 11}
    s = name_or_midi.lower()
    semis = names[s[0]]
    i = 1
    while i < len(s) and s[i] in "#b":
        semis += 1 if s[i] == "#" else -1
        i += 1
    octave = int(s[i:])
    return 440.0 * 2 ** ((semis + 12 * (octave + 1) - 69) / 12)


def _hz(v):
    return note_hz(v) if isinstance(v, str) else float(v)


# --- building blocks ---------------------------------------------------------------------

def click(p, var):
    """A short tick: a bandpassed noise burst with a little pitched body."""
    freq = p.get("freq", 2500) * (1 + 0.07 * (var - 1))
    dur = p.get("dur", 0.04)
    x = dsp.noise(dur, p.get("seed", 7) + var)
    x = dsp.biquad(x, "bp", freq, p.get("q", 2.0))
    body = dsp.osc("sine", dsp.exp_glide(p.get("body", 900) * (1 + 0.05 * var), p.get("body", 900) * 0.6, n(dur)))
    x = [a + b * p.get("body_gain", 0.5) for a, b in zip(x, body)]
    return dsp.mul(x, dsp.env_perc(len(x), 0.0008, p.get("decay", 0.012)))


def blip(p, var):
    """A tone sliding from one pitch to another (appearances, pops, presses)."""
    dur = p.get("dur", 0.12)
    step = 2 ** (p.get("var_semis", 1.0) * (var - 1) / 12)
    f0, f1 = _hz(p.get("from", 600)) * step, _hz(p.get("to", 900)) * step
    x = dsp.osc(p.get("wave", "sine"), dsp.exp_glide(f0, f1, n(dur)))
    if p.get("octave", 0):
        x2 = dsp.osc("sine", dsp.exp_glide(f0 * 2, f1 * 2, n(dur)))
        x = [a + b * p["octave"] for a, b in zip(x, x2)]
    if p.get("lp"):
        x = dsp.biquad(x, "lp", p["lp"], 0.8)
    e = dsp.env_perc(len(x), p.get("attack", 0.003), p.get("decay", dur / 3))
    return dsp.mul(x, e)


def notes(p, var):
    """A little tune: [[note, start beat, length beats], ...] played by a chosen timbre."""
    beat = p.get("beat", 0.1)
    transpose = p.get("transpose", 0) + p.get("var_semis", 0) * (var - 1)
    parts = []
    for item in p["notes"]:
        name, start, length = item[0], item[1], item[2]
        gain = item[3] if len(item) > 3 else 1.0
        f = _hz(name) * 2 ** (transpose / 12)
        parts.append((start * beat, timbre(p.get("timbre", "bell"), f, length * beat, p, len(parts) + var), gain))
    return dsp.mix(*parts)


def timbre(kind, f, seconds, p, seed):
    ring = p.get("ring", 0.6)
    if kind == "bell":
        return dsp.tone(f, seconds + ring, "sine", 0.002, p.get("decay", 0.25),
                        [(1, 1.0), (2.0, 0.35), (3.01, 0.15), (4.2, 0.08)])
    if kind == "glock":
        return dsp.mul(dsp.fm(f, 3.5, 1.5, seconds + ring, 8, 1 / max(0.05, p.get("decay", 0.3))), 1.0)
    if kind == "marimba":
        return dsp.tone(f, seconds + ring * 0.5, "sine", 0.001, p.get("decay", 0.12), [(1, 1.0), (4.0, 0.25), (10.0, 0.05)])
    if kind == "square":
        x = dsp.osc("square", f, seconds, duty=p.get("duty", 0.5))
        x = dsp.onepole_lp(x, p.get("lp", 4000))
        return dsp.mul(x, dsp.env_adsr(len(x), 0.004, 0.05, 0.6, min(0.05, seconds / 3)))
    if kind == "saw":
        x = dsp.osc("saw", f, seconds)
        x = dsp.biquad(x, "lp", p.get("lp", 2500), 0.9)
        return dsp.mul(x, dsp.env_adsr(len(x), 0.01, 0.08, 0.7, min(0.08, seconds / 3)))
    if kind == "brass":
        count = n(seconds)
        cut = dsp.glide([(0, 600), (0.15, p.get("lp", 3000)), (1, p.get("lp", 3000) * 0.7)], count)
        x = dsp.osc("saw", [f * (1 + 0.004 * math.sin(dsp.TAU * 5 * i / RATE)) for i in range(count)])
        x = dsp.biquad(x, "lp", cut, 1.2)
        return dsp.mul(x, dsp.env_adsr(count, 0.02, 0.1, 0.8, min(0.1, seconds / 3)))
    if kind == "pluck":
        return dsp.mul(dsp.pluck(f, seconds + ring, seed, p.get("damping", 0.995)), 0.8)
    if kind == "soft":
        x = dsp.osc("tri", f, seconds + ring * 0.5)
        return dsp.mul(x, dsp.env_adsr(len(x), 0.01, 0.1, 0.6, ring * 0.5))
    if kind == "sine":
        x = dsp.osc("sine", f, seconds)
        return dsp.mul(x, dsp.env_adsr(len(x), 0.005, 0.03, 0.8, min(0.04, seconds / 3)))
    raise ValueError(kind)


def whoosh(p, var):
    """Air moving past: noise through a band that sweeps, louder in the middle."""
    dur = p.get("dur", 0.4) * (1 + 0.05 * (var - 1))
    count = n(dur)
    x = dsp.noise(dur, p.get("seed", 11) + var, p.get("color", "white"))
    sweep = dsp.exp_glide(p.get("from", 400), p.get("to", 3000), count)
    x = dsp.biquad(x, "bp", sweep, p.get("q", 1.2))
    peak_at = p.get("peak_at", 0.6)
    e = dsp.glide([(0, 0), (peak_at, 1), (1, 0)], count)
    e = [v ** 1.5 for v in e]
    return dsp.mul(x, e)


def thud(p, var):
    """A soft blow: a falling low sine with a muffled noise hit."""
    dur = p.get("dur", 0.25)
    f0 = p.get("from", 160) * (1 + 0.06 * (var - 1))
    body = dsp.osc("sine", dsp.exp_glide(f0, p.get("to", 50), n(dur)))
    body = dsp.mul(body, dsp.env_perc(len(body), 0.001, p.get("decay", 0.08)))
    hit = dsp.biquad(dsp.noise(0.05, p.get("seed", 3) + var), "lp", p.get("hit_lp", 1500), 0.7)
    hit = dsp.mul(hit, dsp.env_perc(len(hit), 0.0005, 0.012))
    return dsp.mix((0, body, 1.0), (0, hit, p.get("hit", 0.6)))


def footstep(p, var):
    """A heel on a floor (indoor) or a shoe on gravel (outdoor)."""
    rng = random.Random(p.get("seed", 20) + var * 7)
    if p.get("surface") == "gravel":
        parts = []
        for k in range(14):
            g = dsp.noise(0.012, rng.randrange(10000))
            g = dsp.biquad(g, "bp", 1500 + rng.random() * 3000, 2.0)
            g = dsp.mul(g, dsp.env_perc(len(g), 0.0005, 0.003))
            parts.append((0.004 * k + rng.random() * 0.05, g, 0.5 + rng.random() * 0.5))
        base = dsp.biquad(dsp.noise(0.09, rng.randrange(10000), "pink"), "lp", 900, 0.7)
        base = dsp.mul(base, dsp.env_perc(len(base), 0.002, 0.03))
        parts.append((0, base, 1.2))
        return dsp.mix(*parts)
    heel = dsp.biquad(dsp.noise(0.05, rng.randrange(10000)), "bp", 1800 + rng.random() * 500, 1.5)
    heel = dsp.mul(heel, dsp.env_perc(len(heel), 0.0005, 0.008))
    wood = dsp.osc("sine", dsp.exp_glide(190 + rng.random() * 30, 110, n(0.08)))
    wood = dsp.mul(wood, dsp.env_perc(len(wood), 0.001, 0.025))
    toe = dsp.biquad(dsp.noise(0.03, rng.randrange(10000)), "bp", 1200, 1.2)
    toe = dsp.mul(toe, dsp.env_perc(len(toe), 0.001, 0.01))
    return dsp.mix((0, heel, 1.0), (0, wood, 0.8), (0.045 + rng.random() * 0.01, toe, 0.35))


def sparkle(p, var):
    """Glittering high pings scattered over a short time."""
    rng = random.Random(p.get("seed", 5) + var * 13)
    dur = p.get("dur", 0.6)
    parts = []
    lo, hi = p.get("low", 2000), p.get("high", 6000)
    for k in range(p.get("count", 14)):
        f = lo * (hi / lo) ** rng.random()
        ping = dsp.tone(f, 0.25, "sine", 0.001, 0.05 + rng.random() * 0.06, [(1, 1.0), (2.76, 0.2)])
        t = (k / p.get("count", 14)) ** p.get("spread", 1.0) * dur * 0.7
        parts.append((t + rng.random() * 0.02, ping, 0.4 + 0.6 * rng.random()))
    return dsp.mix(*parts)


def buzz(p, var):
    """A low, rough error tone."""
    dur = p.get("dur", 0.3)
    f = _hz(p.get("freq", 110)) * 2 ** ((var - 1) * p.get("var_semis", 0) / 12)
    count = n(dur)
    fr = dsp.exp_glide(f, f * p.get("fall", 0.9), count)
    x = dsp.osc(p.get("wave", "saw"), fr)
    x2 = dsp.osc("square", [v * 1.5 for v in fr])
    x = [a + b * 0.3 for a, b in zip(x, x2)]
    x = dsp.biquad(x, "lp", p.get("lp", 1800), 0.9)
    trem = [1 - p.get("trem", 0.3) * (0.5 + 0.5 * math.sin(dsp.TAU * p.get("trem_hz", 18) * i / RATE)) for i in range(count)]
    return dsp.mul(dsp.mul(x, trem), dsp.env_adsr(count, 0.005, 0.05, 0.8, 0.06))


def pop(p, var):
    """A bubble or cork: a fast upward (or downward) sine chirp with a click."""
    dur = p.get("dur", 0.08)
    f0 = p.get("from", 250) * (1 + 0.08 * (var - 1))
    f1 = p.get("to", 1100) * (1 + 0.08 * (var - 1))
    x = dsp.osc("sine", dsp.exp_glide(f0, f1, n(dur)))
    x = dsp.mul(x, dsp.env_perc(len(x), 0.001, p.get("decay", dur / 2.5)))
    if p.get("click", 0):
        c = dsp.mul(dsp.biquad(dsp.noise(0.01, var + 31), "hp", 3000), p["click"])
        x = dsp.mix((0, x, 1.0), (0, dsp.mul(c, dsp.env_perc(len(c), 0.0002, 0.002)), 1.0))
    return x


def ring(p, var):
    """A telephone's electronic ring: two tones switched quickly, in bursts."""
    dur = p.get("dur", 1.6)
    count = n(dur)
    f1, f2 = p.get("f1", 1300), p.get("f2", 1600)
    rate = p.get("rate", 18)
    out = []
    on, off = p.get("on", 0.7), p.get("off", 0.25)
    phase = 0.0
    for i in range(count):
        t = i / RATE
        f = f1 if int(t * rate) % 2 == 0 else f2
        # The phase runs on through each change of tone, so the warble does not click.
        phase = (phase + f / RATE) % 1.0
        out.append(math.sin(dsp.TAU * phase))
    out = dsp.onepole_lp(out, 5000)
    g = dsp.onepole_lp([1.0 if (i / RATE) % (on + off) < on else 0.0 for i in range(count)], 200)
    return dsp.mul(dsp.mul(out, g), dsp.env_adsr(count, 0.005, 0.0, 1.0, 0.05))


def desk_bell(p, var):
    """A service bell: a bright inharmonic strike that rings."""
    f = p.get("freq", 2100) * (1 + 0.02 * (var - 1))
    x = dsp.tone(f, p.get("dur", 1.5), "sine", 0.0005, p.get("decay", 0.5),
                 [(1, 1.0), (2.32, 0.5), (4.25, 0.25), (6.8, 0.12), (0.5, 0.1)])
    hit = dsp.biquad(dsp.noise(0.01, var), "hp", 4000)
    return dsp.mix((0, x, 1.0), (0, dsp.mul(hit, dsp.env_perc(len(hit), 0.0002, 0.002)), 0.5))


def engine(p, var):
    """A car: a low engine hum with firing pulses, rising or falling in pitch, with tyre noise."""
    dur = p.get("dur", 2.0)
    count = n(dur)
    rpm = dsp.glide([(0, p.get("from", 30)), (1, p.get("to", 45))], count)
    x = dsp.osc("saw", rpm)
    x2 = dsp.osc("square", [r * 2 for r in rpm], duty=0.3)
    x = [a + 0.4 * b for a, b in zip(x, x2)]
    x = dsp.biquad(x, "lp", 500, 1.0)
    tyres = dsp.biquad(dsp.noise(dur, 77 + var, "pink"), "bp", 700, 0.5)
    vol = dsp.glide(p.get("level", [(0, 0.2), (0.5, 1.0), (1, 0.2)]), count)
    x = [(a + b * 0.4) * v for a, b, v in zip(x, tyres, vol)]
    return dsp.fade(x, 0.02, 0.1)


def thunder(p, var):
    """A crack, then a long rumble; size scales the low end and the length."""
    size = p.get("size", 1.0)
    dur = 1.2 + size * 1.6
    rumble = dsp.noise(dur, 41 + var, "brown")
    rumble = dsp.biquad(rumble, "lp", 220 + 100 * size, 0.7)
    count = len(rumble)
    rng = random.Random(9 + var)
    swell = []
    level = 0.0
    for i in range(count):
        if i % 2000 == 0:
            level = 0.5 + rng.random() * 0.5
        swell.append(level)
    swell = dsp.onepole_lp(swell, 6)
    rumble = dsp.mul(dsp.mul(rumble, swell), dsp.env_perc(count, 0.04, 0.35 + 0.4 * size))
    crack = dsp.biquad(dsp.noise(0.25, 43 + var), "hp", 900)
    crack = dsp.mul(crack, dsp.env_perc(len(crack), 0.001, 0.05))
    return dsp.mix((0, crack, 0.5 * size), (0.02, rumble, 1.6))


def scrape(p, var):
    """Wood, paper or a plate dragged along: noise through a band, with a wobble of friction."""
    dur = p.get("dur", 0.4)
    count = n(dur)
    x = dsp.noise(dur, p.get("seed", 61) + var, p.get("color", "white"))
    x = dsp.biquad(x, "bp", dsp.glide([(0, p.get("from", 800)), (1, p.get("to", 1200))], count), p.get("q", 1.5))
    rng = random.Random(var)
    grit = dsp.onepole_lp([rng.random() for _ in range(count)], p.get("grit_hz", 40))
    grit = [0.4 + 1.2 * g for g in grit]
    e = dsp.glide([(0, 0), (0.1, 1), (0.8, 0.8), (1, 0)], count)
    return dsp.mul(dsp.mul(x, grit), e)


def splat(p, var):
    """Something soft and wet hitting a surface."""
    hit = dsp.biquad(dsp.noise(0.25, 90 + var, "pink"), "lp", p.get("lp", 1400), 0.8)
    hit = dsp.mul(hit, dsp.env_perc(len(hit), 0.001, 0.05))
    body = dsp.osc("sine", dsp.exp_glide(120, 45, n(0.12)))
    body = dsp.mul(body, dsp.env_perc(len(body), 0.001, 0.04))
    rng = random.Random(var + 5)
    drops = [(0.04 + rng.random() * 0.15, pop({"from": 500 + rng.random() * 600, "to": 1500, "dur": 0.03}, 1), 0.25)
             for _ in range(4)]
    return dsp.mix((0, hit, 1.0), (0, body, 0.8), *drops)


def boing(p, var):
    """A spring: a wobbling pitch that settles as it fades."""
    dur = p.get("dur", 0.6)
    count = n(dur)
    f = p.get("freq", 220)
    fr = [f * (1 + 0.35 * math.exp(-5 * i / count) * math.sin(dsp.TAU * p.get("wobble", 11) * i / RATE)) *
          (1 + 0.4 * math.exp(-30 * i / count)) for i in range(count)]
    x = dsp.osc("tri", fr)
    x = [a + 0.3 * b for a, b in zip(x, dsp.osc("sine", [v * 2 for v in fr]))]
    return dsp.mul(x, dsp.env_perc(count, 0.002, dur / 3))


def ticktock(p, var):
    """A clock: alternating tick and tock; 'alert' adds a high beep on each beat."""
    beats = p.get("beats", 2)
    interval = p.get("interval", 0.5)
    parts = []
    for k in range(beats):
        c = click({"freq": 3200 if k % 2 == 0 else 2400, "dur": 0.03, "decay": 0.004, "body": 1500, "body_gain": 0.3}, 1)
        parts.append((k * interval, c, 1.0))
        if p.get("alert"):
            parts.append((k * interval, blip({"from": 1760, "to": 1760, "dur": 0.09, "wave": "square", "lp": 3500,
                                               "decay": 0.05}, 1), 0.4))
    return dsp.mix(*parts)


def siren(p, var):
    """An alarm that wails or beeps."""
    dur = p.get("dur", 1.0)
    count = n(dur)
    lo, hi, rate = p.get("low", 600), p.get("high", 1200), p.get("rate", 2.0)
    if p.get("style") == "beep":
        fr = [hi if (i / RATE * rate) % 1 < 0.5 else lo for i in range(count)]
    else:
        fr = [lo + (hi - lo) * (0.5 - 0.5 * math.cos(dsp.TAU * rate * i / RATE)) for i in range(count)]
    x = dsp.osc("square", fr, duty=0.5)
    x = dsp.biquad(x, "lp", 2500, 0.8)
    return x


def shutter(p, var):
    """A camera: two clicks with a short whirr between."""
    c1 = click({"freq": 4000, "dur": 0.03, "decay": 0.004, "body": 600}, var)
    c2 = click({"freq": 3000, "dur": 0.04, "decay": 0.006, "body": 400}, var + 1)
    whirr = dsp.mul(dsp.osc("saw", dsp.exp_glide(900, 1400, n(0.18))), 0.12)
    whirr = dsp.mul(dsp.biquad(whirr, "lp", 3000), dsp.env_adsr(len(whirr), 0.01, 0.02, 0.8, 0.04))
    flash = dsp.mul(dsp.osc("sine", dsp.exp_glide(2000, 6000, n(0.3))), dsp.env_adsr(n(0.3), 0.1, 0.1, 0.3, 0.1))
    return dsp.mix((0, c1, 1.0), (0.06, c2, 0.8), (0.1, whirr, 1.0), (0.15, flash, 0.05))


def rumble(p, var):
    """A low belly rumble or machine rumble."""
    dur = p.get("dur", 1.0)
    x = dsp.biquad(dsp.noise(dur, 101 + var, "brown"), "lp", p.get("lp", 160), 1.2)
    count = len(x)
    wob = [0.6 + 0.4 * math.sin(dsp.TAU * p.get("rate", 3) * i / RATE + var) for i in range(count)]
    growl = dsp.osc("saw", [p.get("freq", 55) * (1 + 0.1 * math.sin(dsp.TAU * 2.3 * i / RATE)) for i in range(count)])
    growl = dsp.biquad(growl, "lp", 300, 1.0)
    x = [(a * 2 + b * p.get("growl", 0.3)) * w for a, b, w in zip(x, growl, wob)]
    return dsp.mul(x, dsp.glide([(0, 0), (0.2, 1), (0.8, 1), (1, 0)], count))


def fart(p, var):
    """A comic low raspberry that wobbles and dies away."""
    dur = p.get("dur", 0.7)
    count = n(dur)
    rng = random.Random(var)
    fr = [p.get("freq", 85) * (1 + 0.25 * math.sin(dsp.TAU * 6 * i / RATE) * (i / count)) * (1 - 0.3 * i / count)
          for i in range(count)]
    x = dsp.osc("pulse", fr, duty=0.2)
    x = [v + (rng.random() * 2 - 1) * 0.4 for v in x]
    x = dsp.biquad(x, "lp", 700, 2.0)
    return dsp.mul(x, dsp.env_adsr(count, 0.01, 0.1, 0.8, dur * 0.4))


def crowd(p, var):
    """Many voices at once (an 'ooh', a gasp, a cheer) from the voice synth."""
    rng = random.Random(p.get("seed", 300) + var)
    parts = []
    for k in range(p.get("count", 10)):
        female = k % 2 == 0
        sp = {"f0": (210 if female else 115) * (0.85 + rng.random() * 0.3), "formant": 1.15 if female else 1.0,
              "breath": 0.08}
        scale = 0.85 + rng.random() * 0.3
        script = [[s[0], s[1] * scale] + list(s[2:]) for s in p["script"]]
        v = voicesynth.render(sp, script, rng.randrange(100000))
        parts.append((rng.random() * p.get("spread", 0.12), v, 0.5 + rng.random() * 0.5))
    out = dsp.mix(*parts)
    return dsp.reverb(out, 0.4, 0.25, 0.4) if p.get("room", True) else out


def vocal(p, var):
    """One voice from the voice synth: a speaker and a script (scripts[var-1] when several)."""
    sp = dict(p["speaker"])
    scripts = p["scripts"] if "scripts" in p else [p["script"]]
    script = scripts[(var - 1) % len(scripts)]
    x = voicesynth.render(sp, script, p.get("seed", 500) + var)
    if p.get("room"):
        x = dsp.reverb(x, 0.3, 0.2, 0.3)
    return x


def hum(p, var):
    """A soft sustained tone bed (selection glow, UFO): detuned sines with a slow wobble."""
    dur = p.get("dur", 2.0)
    count = n(dur)
    f = _hz(p.get("freq", 220))
    out = [0.0] * count
    for k, (mult, g) in enumerate(p.get("partials", [[1, 1.0], [2, 0.3], [1.005, 0.6]])):
        s = dsp.osc("sine", [f * mult * (1 + p.get("wobble", 0.003) * math.sin(dsp.TAU * p.get("rate", 0.5) * i / RATE + k))
                             for i in range(count)])
        for i in range(count):
            out[i] += s[i] * g
    if p.get("pulse"):
        out = [v * (1 - p.get("pulse_depth", 0.5) * (0.5 + 0.5 * math.cos(dsp.TAU * p["pulse"] * i / RATE)))
               for i, v in enumerate(out)]
    return out


def heartbeat(p, var):
    """Two soft low thumps per beat (lub-dub), for a chosen client's loop."""
    period = p.get("period", 0.8)
    parts = []
    for k in range(p.get("beats", 4)):
        t = k * period
        parts.append((t, thud({"from": 90, "to": 40, "decay": 0.06, "hit": 0.15, "hit_lp": 300}, 1), 1.0))
        parts.append((t + 0.17, thud({"from": 75, "to": 35, "decay": 0.05, "hit": 0.1, "hit_lp": 300}, 2), 0.7))
    beat = dsp.mix(*parts)
    beat = (beat + [0.0] * n(period * p.get("beats", 4)))[: n(period * p.get("beats", 4))]
    if p.get("glow"):
        g = hum({"freq": p["glow"], "dur": period * p.get("beats", 4), "partials": [[1, 1], [1.5, 0.4], [2.003, 0.3]],
                 "rate": 1 / (period * p.get("beats", 4))}, var)
        beat = [a + b * p.get("glow_gain", 0.08) for a, b in zip(beat, g)]
    return beat


def grains(p, var):
    """Scattered short noises: typing, shuffling paper, a ratchet, small feet, rain drops."""
    rng = random.Random(p.get("seed", 700) + var)
    dur = p.get("dur", 1.0)
    parts = []
    rate = p.get("rate", 20)
    t = 0.0
    while t < dur:
        f = p.get("freq", 3000) * (0.7 + 0.6 * rng.random())
        g = dsp.biquad(dsp.noise(p.get("grain", 0.02), rng.randrange(100000)), "bp", f, p.get("q", 1.5))
        g = dsp.mul(g, dsp.env_perc(len(g), 0.0005, p.get("grain_decay", 0.004)))
        parts.append((t, g, 0.5 + 0.5 * rng.random()))
        step = 1 / rate
        t += step * (1 - p.get("jitter", 0.5) + p.get("jitter", 0.5) * 2 * rng.random()) if p.get("jitter", 0.5) else step
    out = dsp.mix(*parts)
    return (out + [0.0] * n(dur))[: n(dur)]


def bed(p, var):
    """A noise bed (rain, air, a spray, a room's hush), shaped by a band."""
    dur = p.get("dur", 2.0)
    x = dsp.noise(dur, p.get("seed", 900) + var, p.get("color", "pink"))
    if p.get("hp"):
        x = dsp.biquad(x, "hp", p["hp"], 0.7)
    if p.get("lp"):
        x = dsp.biquad(x, "lp", p["lp"], 0.7)
    if p.get("bp"):
        x = dsp.biquad(x, "bp", p["bp"], p.get("q", 1.0))
    if p.get("flutter"):
        count = len(x)
        x = [v * (1 - p.get("depth", 0.6) * (0.5 + 0.5 * math.sin(dsp.TAU * p["flutter"] * i / RATE))) for i, v in enumerate(x)]
    return x


def layer(p, var):
    """Several recipes mixed: [{"recipe": ..., "at": seconds, "gain": g, ...}, ...]."""
    parts = []
    for k, sub in enumerate(p["layers"]):
        sub_var = sub.get("var", var)
        x = RECIPES[sub["recipe"]](sub, sub_var)
        if sub.get("reverse"):
            x = x[::-1]
        parts.append((sub.get("at", 0.0), x, sub.get("gain", 1.0)))
    return dsp.mix(*parts)


RECIPES = {name: fn for name, fn in globals().items()
           if callable(fn) and name in ("click", "blip", "notes", "whoosh", "thud", "footstep", "sparkle", "buzz", "pop",
                                         "ring", "desk_bell", "engine", "thunder", "scrape", "splat", "boing",
                                         "ticktock", "siren", "shutter", "rumble", "fart", "crowd", "vocal", "hum",
                                         "heartbeat", "grains", "bed", "layer")}


def render(entry, var):
    """A finished clip: the recipe, then the entry's filter, echo, room, and the seam or the
    trimmed tail. Level is set later."""
    x = RECIPES[entry["recipe"]](entry, var)
    if entry.get("reverse"):
        x = x[::-1]
    if entry.get("echo"):
        d, fb, reps = entry["echo"]
        x = dsp.delay_echo(x, d, fb, reps)
    if entry.get("room"):
        if entry["recipe"] not in ("crowd", "vocal"):
            x = dsp.reverb(x, entry["room"], 0.3, 0.5)
    if entry.get("loop"):
        x = seam(x, n(entry["loop_seconds"]), entry["loop"])
    else:
        x = dsp.trim_tail(dsp.fade(x, 0.002, 0.01))
    return x


def seam(x, length, how):
    """A loop of `length` samples that plays on without a click. "wrap": events that ring past
    the end are laid over the start (for rhythms made inside the loop); "fade": what the sound
    does just past the end crossfades into the start (for beds rendered a little longer)."""
    x = x + [0.0] * max(0, length + n(0.3) - len(x))
    if how == "wrap":
        out = x[:length]
        for i, v in enumerate(x[length:]):
            out[i % length] += v
        return out
    t = n(0.25)
    out = x[:length]
    for i in range(t):
        w = 0.5 - 0.5 * math.cos(math.pi * i / t)
        out[i] = x[i] * w + x[length + i] * (1 - w)
    return out
