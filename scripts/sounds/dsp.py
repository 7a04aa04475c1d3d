"""Small sample-by-sample synthesis kit for the effects and voices: plain Python floats, so
the same settings give the same samples on every run. A sound is a list of floats at RATE."""
import math
import random
import struct
import wave

RATE = 44100
TAU = 2 * math.pi


def n(seconds):
    return max(0, int(round(seconds * RATE)))


def silence(seconds):
    return [0.0] * n(seconds)


def ramp(a, b, count, curve=1.0):
    """count values from a to b; curve > 1 lingers near a, < 1 moves away fast."""
    if count <= 1:
        return [float(a)] * count
    return [a + (b - a) * (i / (count - 1)) ** curve for i in range(count)]


def glide(points, count):
    """A value that follows (time 0..1, value) points linearly, over count samples."""
    out = []
    j = 0
    for i in range(count):
        t = i / max(1, count - 1)
        while j < len(points) - 2 and t > points[j + 1][0]:
            j += 1
        (t0, v0), (t1, v1) = points[j], points[j + 1]
        f = 0.0 if t1 <= t0 else min(1.0, max(0.0, (t - t0) / (t1 - t0)))
        out.append(v0 + (v1 - v0) * f)
    return out


def exp_glide(f0, f1, count):
    """A pitch sweep even in octaves."""
    if count <= 1:
        return [float(f0)] * count
    r = math.log(f1 / f0)
    return [f0 * math.exp(r * i / (count - 1)) for i in range(count)]


def osc(kind, freq, seconds=None, phase=0.0, duty=0.5):
    """An oscillator; freq is a number or a per-sample list. Square and saw are softened with a
    short polynomial step so the high notes do not alias harshly."""
    if isinstance(freq, (int, float)):
        freq = [float(freq)] * n(seconds)
    out = []
    p = phase
    for f in freq:
        dt = f / RATE
        if kind == "sine":
            v = math.sin(TAU * p)
        elif kind == "tri":
            v = 4 * abs(p - 0.5) - 1
        elif kind in ("square", "pulse"):
            v = 1.0 if p < duty else -1.0
            v += _blep(p, dt) - _blep((p - duty) % 1.0, dt)
        elif kind == "saw":
            v = 2 * p - 1 - _blep(p, dt)
        else:
            raise ValueError(kind)
        out.append(v)
        p += dt
        p -= math.floor(p)
    return out


def _blep(t, dt):
    if dt <= 0:
        return 0.0
    if t < dt:
        t /= dt
        return t + t - t * t - 1
    if t > 1 - dt:
        t = (t - 1) / dt
        return t * t + t + t + 1
    return 0.0


def noise(seconds, seed, color="white"):
    rng = random.Random(seed)
    out = []
    b0 = b1 = b2 = 0.0
    last = 0.0
    for _ in range(n(seconds)):
        w = rng.random() * 2 - 1
        if color == "pink":
            b0 = 0.99765 * b0 + w * 0.0990460
            b1 = 0.96300 * b1 + w * 0.2965164
            b2 = 0.57000 * b2 + w * 1.0526913
            out.append((b0 + b1 + b2 + w * 0.1848) * 0.25)
        elif color == "brown":
            last = (last + 0.02 * w) / 1.02
            out.append(last * 3.5)
        else:
            out.append(w)
    return out


def mul(a, b):
    if isinstance(b, (int, float)):
        return [x * b for x in a]
    m = min(len(a), len(b))
    return [a[i] * b[i] for i in range(m)]


def env_adsr(count, attack, decay, sustain, release):
    a, d, r = n(attack), n(decay), n(release)
    s = max(0, count - a - d - r)
    out = ramp(0, 1, a) + ramp(1, sustain, d) + [sustain] * s + ramp(sustain, 0, r)
    return (out + [0.0] * count)[:count]


def env_perc(count, attack, decay_seconds, curve=1.0):
    """A quick rise then an exponential fall that reaches silence at the end."""
    a = min(count, n(attack))
    out = ramp(0, 1, a)
    k = 1.0 / max(1e-4, decay_seconds)
    rest = count - a
    for i in range(rest):
        t = i / RATE
        tail = 1 - i / max(1, rest - 1)
        out.append(math.exp(-k * t * curve) * min(1.0, tail * 8))
    return out


def fade(x, fade_in=0.003, fade_out=0.01):
    x = list(x)
    fi, fo = min(len(x), n(fade_in)), min(len(x), n(fade_out))
    for i in range(fi):
        x[i] *= i / fi
    for i in range(fo):
        x[len(x) - 1 - i] *= i / fo
    return x


def mix(*parts):
    """(offset seconds, sound, gain) parts summed into one sound."""
    length = 0
    for off, s, g in parts:
        length = max(length, n(off) + len(s))
    out = [0.0] * length
    for off, s, g in parts:
        o = n(off)
        for i, v in enumerate(s):
            out[o + i] += v * g
    return out


def concat(*sounds):
    out = []
    for s in sounds:
        out.extend(s)
    return out


def onepole_lp(x, cutoff):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y = 0.0
    out = []
    for v in x:
        y += a * (v - y)
        out.append(y)
    return out


def onepole_hp(x, cutoff):
    lp = onepole_lp(x, cutoff)
    return [a - b for a, b in zip(x, lp)]


def biquad(x, kind, freq, q=0.707, gain_db=0.0):
    """RBJ biquad; freq is a number or a per-sample list (coefficients follow every 32 samples)."""
    fl = freq if isinstance(freq, list) else None
    out = []
    x1 = x2 = y1 = y2 = 0.0
    b0 = b1 = b2 = a1 = a2 = 0.0
    for i, v in enumerate(x):
        if i % 32 == 0:
            f = fl[min(i, len(fl) - 1)] if fl else freq
            f = min(max(f, 10.0), RATE * 0.45)
            w = TAU * f / RATE
            cw, sw = math.cos(w), math.sin(w)
            al = sw / (2 * q)
            if kind == "lp":
                nb0, nb1, nb2 = (1 - cw) / 2, 1 - cw, (1 - cw) / 2
                na0, na1, na2 = 1 + al, -2 * cw, 1 - al
            elif kind == "hp":
                nb0, nb1, nb2 = (1 + cw) / 2, -(1 + cw), (1 + cw) / 2
                na0, na1, na2 = 1 + al, -2 * cw, 1 - al
            elif kind == "bp":
                nb0, nb1, nb2 = al, 0.0, -al
                na0, na1, na2 = 1 + al, -2 * cw, 1 - al
            elif kind == "peak":
                A = 10 ** (gain_db / 40)
                nb0, nb1, nb2 = 1 + al * A, -2 * cw, 1 - al * A
                na0, na1, na2 = 1 + al / A, -2 * cw, 1 - al / A
            else:
                raise ValueError(kind)
            b0, b1, b2, a1, a2 = nb0 / na0, nb1 / na0, nb2 / na0, na1 / na0, na2 / na0
        y = b0 * v + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2
        x2, x1 = x1, v
        y2, y1 = y1, y
        out.append(y)
    return out


def resonator(x, freqs, bws):
    """A two-pole formant resonator with unit gain at its peak; freqs and bws are per-sample lists."""
    out = []
    y1 = y2 = 0.0
    a = b = c = 0.0
    for i, v in enumerate(x):
        if i % 32 == 0:
            f = freqs[min(i, len(freqs) - 1)]
            bw = bws[min(i, len(bws) - 1)]
            r = math.exp(-math.pi * bw / RATE)
            c = -r * r
            b = 2 * r * math.cos(TAU * f / RATE)
            a = 1 - b - c
        y = a * v + b * y1 + c * y2
        y2, y1 = y1, y
        out.append(y)
    return out


def pluck(freq, seconds, seed, damping=0.996, bright=0.5):
    """Karplus-Strong string."""
    rng = random.Random(seed)
    period = max(2, int(round(RATE / freq)))
    buf = [rng.random() * 2 - 1 for _ in range(period)]
    # A softer pick: smooth the burst once.
    buf = [(buf[i] * bright + buf[i - 1] * (1 - bright)) for i in range(period)]
    out = []
    idx = 0
    for _ in range(n(seconds)):
        nxt = (idx + 1) % period
        v = buf[idx]
        buf[idx] = damping * 0.5 * (buf[idx] + buf[nxt])
        out.append(v)
        idx = nxt
    return out


def fm(carrier, ratio, index, seconds, index_decay=4.0, amp_decay=3.0):
    """A two-operator FM tone (bells, coins) with falling brightness."""
    out = []
    count = n(seconds)
    for i in range(count):
        t = i / RATE
        idx = index * math.exp(-index_decay * t)
        out.append(math.sin(TAU * carrier * t + idx * math.sin(TAU * carrier * ratio * t)) * math.exp(-amp_decay * t))
    return out


def tone(freq, seconds, kind="sine", attack=0.005, decay=0.3, harmonics=None):
    """A struck tone: sum of partials (multiple, gain) with an exponential fall."""
    count = n(seconds)
    parts = harmonics or [(1, 1.0)]
    out = [0.0] * count
    for mult, g in parts:
        s = osc(kind, freq * mult, seconds)
        for i in range(count):
            out[i] += s[i] * g
    return mul(out, env_perc(count, attack, decay))


def delay_echo(x, seconds, feedback, repeats, tail=0.0):
    d = n(seconds)
    out = x + [0.0] * (d * repeats + n(tail))
    g = 1.0
    for r in range(1, repeats + 1):
        g *= feedback
        for i, v in enumerate(x):
            out[i + d * r] += v * g
    return out


def reverb(x, size=0.5, wet=0.25, tail=0.8):
    """A small Schroeder room: four combs and two all-passes."""
    x = x + [0.0] * n(tail)
    combs = [int(d * (0.6 + size)) for d in (1116, 1188, 1277, 1356)]
    fb = 0.70 + 0.25 * size
    wetsum = [0.0] * len(x)
    for d in combs:
        buf = [0.0] * d
        j = 0
        damp = 0.0
        for i, v in enumerate(x):
            y = buf[j]
            damp = y * 0.6 + damp * 0.4
            buf[j] = v + damp * fb
            wetsum[i] += y
            j = (j + 1) % d
    for d in (556, 441):
        buf = [0.0] * d
        j = 0
        for i in range(len(wetsum)):
            bv = buf[j]
            inp = wetsum[i]
            y = -inp + bv
            buf[j] = inp + bv * 0.5
            wetsum[i] = y
            j = (j + 1) % d
    return [v * (1 - wet) + w * wet * 0.25 for v, w in zip(x, wetsum)]


def trim_tail(x, threshold=1e-4):
    """Cuts the silent end, keeping a 5 ms fade."""
    end = len(x)
    while end > 0 and abs(x[end - 1]) < threshold:
        end -= 1
    return fade(x[: min(len(x), end + n(0.005))], 0, 0.005)


def peak(x):
    return max((abs(v) for v in x), default=0.0)


def rms(x):
    return math.sqrt(sum(v * v for v in x) / len(x)) if x else 0.0


def loudness(x, rms_db, peak_db):
    """Scaled to an average level, unless that would push the peak past peak_db: a target for
    voices, a cap for effects set by their peak."""
    r, p = rms(x), peak(x)
    if r <= 0:
        return list(x)
    g = min(10 ** (rms_db / 20) / r, 10 ** (peak_db / 20) / p)
    return [v * g for v in x]


def write_wav(path, x, channels=1):
    frames = bytearray()
    for v in x:
        s = int(round(max(-1.0, min(1.0, v)) * 32767))
        frames += struct.pack("<h", s)
    with wave.open(path, "wb") as w:
        w.setnchannels(channels)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
