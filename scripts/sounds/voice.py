"""A small formant voice: a glottal pulse source with breath noise through five resonators that
glide between vowel targets. Wordless sounds (an "ooh!", a worried "hmm", a groan) are scripts
of phones with pitch and loudness contours, read from voices.json."""
import math
import random

import dsp

RATE = dsp.RATE

# Formants of an adult male voice (Hz); other speakers scale them.
VOWELS = {
    "a": (730, 1090, 2440),
    "o": (520, 880, 2400),
    "u": (320, 800, 2240),
    "i": (280, 2250, 2950),
    "e": (530, 1800, 2480),
    "E": (600, 1700, 2450),  # as in "yeah"
    "U": (640, 1190, 2390),  # as in "uh"
    "@": (500, 1450, 2450),
    "ae": (690, 1660, 2410),
    "I": (400, 1950, 2550),
    "m": (260, 1000, 2300),
    "n": (260, 1500, 2500),
    "w": (300, 650, 2200),
    "y": (280, 2200, 3000),
    "r": (450, 1250, 1650),
}
BANDWIDTHS = (80, 100, 140, 220, 280)
HIGH_FORMANTS = (3300, 3800)
NASALS = {"m", "n", "ng"}
VOICELESS = {"h", "s", "sh", "f"}


def render(speaker, script, seed, rate_scale=1.0):
    """speaker: {"f0", "formant", "breath", "tilt", "vibrato"}; script: a list of
    [phone, seconds, pitch from, pitch to, level from, level to] where pitches are ratios of the
    speaker's f0 and phone is a vowel, a nasal, "h"/"s"/"sh"/"f" (breath through the vowel
    that follows or precedes), "p"/"t"/"k" (a short burst) or "-" (a pause)."""
    rng = random.Random(seed)
    f0 = speaker["f0"]
    fscale = speaker.get("formant", 1.0)
    breath = speaker.get("breath", 0.04)
    tilt = speaker.get("tilt", 3000.0)
    vib = speaker.get("vibrato", 0.012)

    segs = []
    for item in script:
        phone, dur = item[0], item[1] * rate_scale
        p0, p1 = (item[2], item[3]) if len(item) > 3 else (1.0, 1.0)
        a0, a1 = (item[4], item[5]) if len(item) > 5 else (1.0, 1.0)
        segs.append((phone, dur, p0, p1, a0, a1))

    # The vowel each breath or burst is shaped by: the next vowel, else the last one.
    def shape_of(i):
        for j in list(range(i, len(segs))) + list(range(i - 1, -1, -1)):
            if segs[j][0] in VOWELS:
                return segs[j][0]
        return "@"

    pitch, level, voiced, noise_amt, closed, burst = [], [], [], [], [], []
    f = [[], [], []]
    prev = None
    for i, (phone, dur, p0, p1, a0, a1) in enumerate(segs):
        count = dsp.n(dur)
        target = VOWELS[phone] if phone in VOWELS else VOWELS[shape_of(i)]
        start = prev or target
        glide_len = max(1, int(count * 0.35))
        for k in range(count):
            t = k / max(1, count - 1)
            # Pitch falls or rises smoothly; loudness follows a soft curve.
            pitch.append(f0 * (p0 + (p1 - p0) * (0.5 - 0.5 * math.cos(math.pi * t))))
            level.append(a0 + (a1 - a0) * t)
            g = min(1.0, k / glide_len)
            g = 0.5 - 0.5 * math.cos(math.pi * g)
            for m in range(3):
                f[m].append((start[m] + (target[m] - start[m]) * g) * fscale)
            voiced.append(0.0 if phone in VOICELESS or phone in ("p", "t", "k", "-") else 1.0)
            noise_amt.append(0.9 if phone in VOICELESS else 0.0)
            closed.append(1.0 if phone in NASALS else 0.0)
            burst.append(1.0 if phone in ("p", "t", "k") and k < dsp.n(0.012) else 0.0)
        prev = target

    total = len(pitch)
    # Smooth the switches so that onsets and stops do not click.
    voiced = dsp.onepole_lp(voiced, 60)
    noise_amt = dsp.onepole_lp(noise_amt, 80)
    closed = dsp.onepole_lp(closed, 40)
    level = dsp.onepole_lp(level, 30)

    src = []
    phase = 0.0
    prev_g = 0.0
    jitter = 0.0
    shimmer = 1.0
    vib_phase = rng.random()
    for i in range(total):
        if phase < 1e-9 or i == 0:
            jitter = (rng.random() * 2 - 1) * 0.012
            shimmer = 1 + (rng.random() * 2 - 1) * 0.06
        vib_phase += 5.2 / RATE
        fr = pitch[i] * (1 + vib * math.sin(dsp.TAU * vib_phase) + jitter)
        phase += fr / RATE
        if phase >= 1:
            phase -= 1
        # Rosenberg glottal pulse: open 40 %, closing 16 %, then closed.
        if phase < 0.40:
            g = 0.5 - 0.5 * math.cos(math.pi * phase / 0.40)
        elif phase < 0.56:
            g = math.cos(0.5 * math.pi * (phase - 0.40) / 0.16)
        else:
            g = 0.0
        d = (g - prev_g) * RATE / max(60.0, fr) * 0.05
        prev_g = g
        w = rng.random() * 2 - 1
        # Breath rides on the open phase while voiced, and fills voiceless sounds.
        asp = w * (breath * (0.3 + g) * voiced[i] + noise_amt[i] * 0.35)
        src.append((d * voiced[i] * shimmer + asp) * level[i] + w * burst[i] * 0.6)
    src = dsp.onepole_lp(src, tilt)

    out = src
    for m in range(3):
        out = dsp.resonator(out, f[m], [BANDWIDTHS[m] * (1 + 0.6 * c) for c in closed])
    for m, hf in enumerate(HIGH_FORMANTS):
        out = dsp.resonator(out, [hf * fscale], [BANDWIDTHS[3 + m]])
    # A small share of the source keeps the resonator chain from sounding muffled.
    out = [o + s * 0.04 for o, s in zip(out, src)]
    # With lips closed, the sound comes through the nose: low and soft.
    nasal = dsp.onepole_lp(dsp.onepole_lp(out, 450), 900)
    out = [o * (1 - c) + nz * c * 1.6 for o, nz, c in zip(out, nasal, closed)]
    out = dsp.onepole_hp(out, 70)
    # Presence: the 2-4 kHz band a voice is understood by.
    out = dsp.biquad(out, "peak", 3000 * fscale, 0.7, 6.0)
    return dsp.fade(out, 0.004, 0.02)
