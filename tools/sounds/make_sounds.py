#!/usr/bin/env python3
"""Makes the 22 sounds of murko (101.wav .. 122.wav) from scratch.

Usage: python3 tools/sounds/make_sounds.py [output folder]   (default: assets/sounds)

Everything is synthesised here (music box, bells, organ, choir, theremin, drums);
the same input always gives the same files. Sound 120 is encoded with lame.
"""
import math
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import wave

TAU = 2.0 * math.pi
NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def hz(name):
    """Frequency of a note name such as 'A4', 'C#5' or 'Bb3' (A4 = 440 Hz)."""
    semitone = NOTE_INDEX[name[0]]
    rest = name[1:]
    while rest and rest[0] in "#b":
        semitone += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + semitone
    return 440.0 * 2.0 ** ((midi - 69) / 12.0)


# Instruments: partials are (frequency ratio, amplitude, decay scale).
MUSIC_BOX = dict(partials=[(1, 1.0, 1.0), (2, 0.22, 0.5), (3, 0.10, 0.33), (4.2, 0.04, 0.2)],
                 attack=0.002, decay=0.55)
CELESTA = dict(partials=[(1, 1.0, 1.0), (2, 0.35, 0.6), (3, 0.08, 0.4), (4, 0.03, 0.3)],
               attack=0.003, decay=0.8)
BELL = dict(partials=[(0.5, 0.30, 1.4), (1, 1.0, 1.0), (1.19, 0.40, 0.8), (1.5, 0.25, 0.6),
                      (2, 0.45, 0.5), (2.74, 0.12, 0.3), (3.0, 0.08, 0.25)],
            attack=0.004, decay=1.4)
ORGAN = dict(partials=[(0.5, 0.22, 1), (1, 1.0, 1), (2, 0.45, 1), (3, 0.22, 1), (4, 0.12, 1),
                       (6, 0.05, 1)],
             attack=0.035, release=0.15, tremolo=(5.5, 0.07))
CHOIR = dict(partials=[(1, 1.0, 1), (2, 0.55, 1), (3, 0.42, 1), (4, 0.30, 1), (5, 0.16, 1),
                       (6, 0.09, 1), (7, 0.05, 1)],
             attack=0.14, release=0.3, vibrato=(5.0, 0.006), voices=(-7.0, 0.0, 6.0))
THEREMIN = dict(partials=[(1, 1.0, 1), (2, 0.12, 1), (3, 0.04, 1)],
                attack=0.06, release=0.12, vibrato=(6.0, 0.012))
BUZZ = dict(partials=[(k, 1.0 / k ** 1.4, 1) for k in range(1, 9)], attack=0.01, release=0.03)


class Track:
    """A mono float buffer; a circular track wraps what passes its end back to its start."""

    def __init__(self, rate, length, circular=False):
        self.rate = rate
        self.data = [0.0] * length
        self.circular = circular

    def add(self, start, samples, gain=1.0):
        data = self.data
        n = len(data)
        offset = int(round(start * self.rate))
        for i, value in enumerate(samples):
            j = offset + i
            if j >= n:
                if not self.circular:
                    break
                j %= n
            data[j] += value * gain

    def play(self, start, instrument, note, length=0.0, gain=1.0, **changes):
        """Adds one note of an instrument; note is a name or a frequency."""
        freq = hz(note) if isinstance(note, str) else note
        voice = dict(instrument)
        voice.update(changes)
        voices = voice.pop("voices", (0.0,))
        for cents in voices:
            tone = render(self.rate, freq * 2.0 ** (cents / 1200.0), length, **voice)
            self.add(start, tone, gain / len(voices))


def render(rate, freq, length, partials, attack, decay=None, release=0.1, vibrato=(0.0, 0.0),
           tremolo=(0.0, 0.0), glide=1.0, phase=0.0):
    """One note. With a decay it rings out (plucked, struck); without it holds for length."""
    if decay is not None:
        total = min(7.0 * decay, 8.0)
    else:
        total = length + release
    count = max(1, int(total * rate))
    nyquist = 0.45 * rate
    top = freq * max(1.0, glide) * (1.0 + vibrato[1])
    # The running phase of the fundamental, with glide and vibrato.
    phases = [0.0] * count
    acc = phase
    step_base = TAU / rate
    vib_rate, vib_depth = vibrato
    for i in range(count):
        t = i / rate
        f = freq * glide ** min(1.0, t / total)
        if vib_depth:
            f *= 1.0 + vib_depth * math.sin(TAU * vib_rate * t) * min(1.0, t / 0.25)
        acc += f * step_base
        phases[i] = acc
    out = [0.0] * count
    sin = math.sin
    exp = math.exp
    for ratio, amp, dscale in partials:
        if ratio * top >= nyquist:
            continue
        if decay is not None:
            k = -1.0 / (decay * dscale * rate)
            for i in range(count):
                out[i] += amp * exp(k * i) * sin(ratio * phases[i])
        else:
            for i in range(count):
                out[i] += amp * sin(ratio * phases[i])
    trem_rate, trem_depth = tremolo
    a = max(1, int(attack * rate))
    for i in range(count):
        t = i / rate
        env = 1.0
        if i < a:
            env = 0.5 - 0.5 * math.cos(math.pi * i / a)
        if decay is None and t > length:
            env *= max(0.0, 1.0 - (t - length) / release) ** 2
        if trem_depth:
            env *= 1.0 - trem_depth * (0.5 + 0.5 * math.sin(TAU * trem_rate * t))
        out[i] *= env
    # A last 5 ms fade so a ringing note never ends on a step.
    fade = min(count, int(0.005 * rate))
    for i in range(fade):
        out[count - 1 - i] *= i / fade
    return out


def thump(rate, start_hz=130.0, end_hz=48.0, decay=0.06, noise=0.15, seed=1):
    """A soft low drum: a falling sine with a little filtered noise on its attack."""
    count = int(decay * 8 * rate)
    rng = random.Random(seed)
    out = [0.0] * count
    acc = 0.0
    lp = 0.0
    alpha = 1.0 - math.exp(-TAU * 900.0 / rate)
    for i in range(count):
        t = i / rate
        f = end_hz + (start_hz - end_hz) * math.exp(-t / 0.03)
        acc += TAU * f / rate
        env = math.exp(-t / decay) * min(1.0, i / (0.002 * rate))
        lp += alpha * (rng.uniform(-1.0, 1.0) - lp)
        out[i] = env * math.sin(acc) + noise * lp * math.exp(-t / 0.01)
    return out


def lowpass(data, rate, cutoff):
    alpha = 1.0 - math.exp(-TAU * cutoff / rate)
    y = 0.0
    out = []
    for x in data:
        y += alpha * (x - y)
        out.append(y)
    return out


def reverb(data, rate, mix=0.25, feedback=0.72, circular=False):
    """A small Schroeder room (four combs, two all-passes): the crypt around every sound."""
    comb_delays = [int(rate * ms / 1000.0) for ms in (29.7, 37.1, 41.1, 43.7)]
    allpass_delays = [int(rate * ms / 1000.0) for ms in (5.0, 1.7)]
    n = len(data)
    # A looping track runs twice so its tail feeds its own start.
    passes = 2 if circular else 1
    combs = [[0.0] * d for d in comb_delays]
    positions = [0] * len(combs)
    damp = [0.0] * len(combs)
    allpasses = [[0.0] * d for d in allpass_delays]
    ap_pos = [0] * len(allpasses)
    wet = [0.0] * n
    for p in range(passes):
        for i in range(n):
            x = data[i] * 0.25
            y = 0.0
            for c, buf in enumerate(combs):
                pos = positions[c]
                out = buf[pos]
                damp[c] = out * 0.6 + damp[c] * 0.4
                buf[pos] = x + damp[c] * feedback
                positions[c] = (pos + 1) % len(buf)
                y += out
            for a, buf in enumerate(allpasses):
                pos = ap_pos[a]
                delayed = buf[pos]
                v = y + delayed * 0.5
                buf[pos] = v
                y = delayed - v * 0.5
                ap_pos[a] = (pos + 1) % len(buf)
            if p == passes - 1:
                wet[i] = y
    return [d * (1.0 - mix) + w * mix * 2.0 for d, w in zip(data, wet)]


def finish(data, peak, fade_in=0.002, fade_out=0.02, rate=44100, loop=False):
    """Scales to the given peak; a one-shot starts and ends at silence."""
    top = max(abs(v) for v in data) or 1.0
    out = [v * peak / top for v in data]
    if not loop:
        n = len(out)
        fi = max(1, int(fade_in * rate))
        fo = max(1, int(fade_out * rate))
        for i in range(min(fi, n)):
            out[i] *= i / fi
        for i in range(min(fo, n)):
            out[n - 1 - i] *= i / fo
    return out


def pcm_bytes(data, bits, seed):
    """Little-endian PCM; 8-bit is unsigned with a gentle dither where there is sound."""
    if bits == 16:
        return b"".join(struct.pack("<h", max(-32767, min(32767, int(round(v * 32767))))) for v in data)
    rng = random.Random(seed)
    out = bytearray()
    for v in data:
        x = v * 127.0
        if abs(x) > 0.5:
            x += rng.random() - rng.random()
        out.append(max(0, min(255, 128 + int(round(x)))))
    return bytes(out)


def write_pcm(path, data, rate, bits, seed):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(bits // 8)
        w.setframerate(rate)
        w.writeframes(pcm_bytes(data, bits, seed))


def chunk(tag, payload):
    pad = b"\0" if len(payload) % 2 else b""
    return tag + struct.pack("<I", len(payload)) + payload + pad


def riff(chunks):
    body = b"WAVE" + b"".join(chunks)
    return b"RIFF" + struct.pack("<I", len(body)) + body


def pcm_fmt(rate, bits):
    block = bits // 8
    return chunk(b"fmt ", struct.pack("<HHIIHH", 1, 1, rate, rate * block, block, bits))


def samples_for(size, bits, header=44):
    """The sample count that makes a mono PCM file exactly size bytes long."""
    return (size - header) // (bits // 8)


# ---------------------------------------------------------------- the sounds

def anticipation(step):
    """101..105: a reel lands a scatter or a wild; each step climbs a diminished chord."""
    rate = 44100
    sizes = [47672, 41988, 39020, 36128, 33152]
    notes = ["E4", "G4", "Bb4", "C#5", "E5"]
    n = samples_for(sizes[step], 16)
    t = Track(rate, n)
    note = hz(notes[step])
    t.play(0.0, BELL, note, gain=0.55 + 0.05 * step, decay=0.3)
    t.play(0.0, CELESTA, note * 2, gain=0.25 + 0.05 * step, decay=0.3)
    # A swell that rises into the note, faster and wider as the tension grows.
    t.play(0.0, THEREMIN, note / 2 ** (3 / 12), length=n / rate - 0.1, gain=0.22 + 0.05 * step,
           glide=2 ** (3 / 12), vibrato=(6.0 + 2.0 * step, 0.006 + 0.003 * step),
           attack=0.05, release=0.08)
    if step >= 2:
        t.play(0.02, CELESTA, note * 2 ** (6 / 12), gain=0.12 + 0.04 * step, decay=0.25)
    if step >= 3:
        t.play(0.04, CELESTA, note * 2 ** (9 / 12), gain=0.1 + 0.04 * step, decay=0.25)
    t.add(0.0, thump(rate, 110.0 + 10 * step, 50.0, decay=0.05, seed=10 + step), 0.4 + 0.08 * step)
    out = reverb(t.data, rate, mix=0.2)
    return finish(out, 0.55 + 0.08 * step, fade_out=0.12, rate=rate), rate, 16


def reel_stop():
    """106: a reel comes to rest, a muffled knock on a coffin lid."""
    rate = 22050
    n = samples_for(7196, 16)
    t = Track(rate, n)
    t.add(0.0, thump(rate, 150.0, 60.0, decay=0.03, noise=0.35, seed=106))
    t.play(0.0, dict(partials=[(1, 1.0, 1.0), (2.3, 0.3, 0.5)], attack=0.001, decay=0.022), 320.0,
           gain=0.35)
    out = lowpass(t.data, rate, 2500.0)
    return finish(out, 0.6, fade_out=0.01, rate=rate), rate, 16


def free_spin_theme():
    """107: a detuned music-box waltz in A minor, rendered round so the loop has no seam."""
    rate = 8000
    n = samples_for(107144, 8)
    t = Track(rate, n, circular=True)
    bar = n / rate / 8
    eighth = bar / 6
    rng = random.Random(107)
    melody = [
        [("E5", 2), ("A5", 2), ("C6", 1), ("B5", 1)],
        [("A5", 2), ("F5", 2), ("D5", 2)],
        [("G#5", 2), ("B5", 2), ("D6", 1), ("C6", 1)],
        [("A5", 4), ("E5", 2)],
        [("F5", 2), ("A5", 2), ("C6", 1), ("A5", 1)],
        [("D6", 2), ("C6", 1), ("A5", 1), ("F5", 2)],
        [("D5", 2), ("F5", 2), ("G#5", 2)],
        [("B5", 2), ("G#5", 2), ("E5", 2)],
    ]
    bass = ["A3", "D3", "E3", "A3", "F3", "D3", "B2", "E3"]
    chords = [("C4", "E4"), ("F4", "A4"), ("G#4", "D4"), ("C4", "E4"),
              ("A4", "C4"), ("F4", "A4"), ("D4", "F4"), ("G#4", "B4")]

    def wobble():
        return 2 ** (rng.uniform(-9.0, 9.0) / 1200.0)

    for b in range(8):
        start = b * bar
        pos = start
        for name, eighths in melody[b]:
            t.play(pos, MUSIC_BOX, hz(name) * wobble(), gain=0.55, decay=0.7)
            pos += eighths * eighth
        t.play(start, MUSIC_BOX, hz(bass[b]) * wobble(), gain=0.5, decay=0.9)
        for beat in (1, 2):
            for name in chords[b]:
                t.play(start + beat * 2 * eighth, MUSIC_BOX, hz(name) * wobble(), gain=0.18,
                       decay=0.45)
    # A faint organ drone breathing under the whole loop.
    drone = Track(rate, n, circular=True)
    drone.play(0.0, ORGAN, "A2", length=n / rate, tremolo=(0.6, 0.5), release=0.001, attack=0.001)
    drone.play(0.0, ORGAN, "E3", length=n / rate, tremolo=(0.45, 0.6), release=0.001, attack=0.001)
    for i in range(n):
        t.data[i] += 0.08 * drone.data[i]
    out = reverb(t.data, rate, mix=0.22, circular=True)
    return finish(out, 0.8, loop=True), rate, 8


def jingle(size, bits, rate, build, peak, mix=0.25):
    n = samples_for(size, bits)
    t = Track(rate, n)
    build(t)
    out = reverb(t.data, rate, mix=mix)
    return finish(out, peak, fade_out=0.25, rate=rate), rate, bits


def arpeggio(t, start, instrument, notes, spacing, gain, **changes):
    for i, name in enumerate(notes):
        t.play(start + i * spacing, instrument, name, gain=gain, **changes)


def chord(t, start, length, instrument, notes, gain, **changes):
    for name in notes:
        t.play(start, instrument, name, length=length, gain=gain / len(notes) ** 0.5, **changes)


def win_108(t):
    arpeggio(t, 0.0, MUSIC_BOX, ["A4", "C5", "E5"], 0.18, 0.6, decay=0.8)
    t.play(0.6, CELESTA, "A5", gain=0.35)


def win_109(t):
    arpeggio(t, 0.0, MUSIC_BOX, ["E4", "A4", "C5", "E5"], 0.15, 0.6, decay=0.8)
    chord(t, 0.45, 1.1, ORGAN, ["A2", "E3"], 0.3)
    t.play(0.6, CELESTA, "A5", gain=0.35)


def win_110(t):
    arpeggio(t, 0.0, MUSIC_BOX, ["A4", "C5", "E5", "A5", "C6"], 0.12, 0.55, decay=0.8)
    chord(t, 0.5, 1.0, ORGAN, ["A3", "C4", "E4"], 0.35)
    t.play(0.6, BELL, "A4", gain=0.35)


def win_111(t):
    """Also the greeting at start-up and the farewell from the gamble."""
    t.play(0.0, BELL, "A3", gain=0.45)
    chord(t, 0.0, 1.1, ORGAN, ["A2", "E3", "A3"], 0.35, attack=0.12)
    arpeggio(t, 0.1, CELESTA, ["A4", "E5", "A5", "C6"], 0.12, 0.45)


def win_112(t):
    arpeggio(t, 0.0, MUSIC_BOX, ["A4", "C5", "E5", "G#5", "A5"], 0.14, 0.55, decay=0.8)
    chord(t, 0.75, 0.7, ORGAN, ["F3", "A3", "C4"], 0.4)
    chord(t, 1.5, 0.7, ORGAN, ["E3", "G#3", "B3"], 0.4)
    t.play(2.2, BELL, "A4", gain=0.45)
    chord(t, 2.2, 0.6, ORGAN, ["A2", "A3", "C4", "E4"], 0.35)
    arpeggio(t, 2.2, CELESTA, ["A5", "C6", "E6"], 0.07, 0.3)


def win_113(t):
    """The biggest win: drums, choir, organ, bells and a music-box shower ending in A major."""
    for i, at in enumerate([0.0, 0.2, 0.34, 0.44, 0.52, 0.58]):
        t.add(at, thump(t.rate, 120.0, 45.0, decay=0.09, seed=130 + i), 0.35 + 0.1 * i)
    steps = [(0.6, ["A2", "A3", "C4", "E4"], "A3"), (1.4, ["F2", "F3", "A3", "C4"], "F3"),
             (2.0, ["D3", "F3", "A3", "D4"], "D4"), (2.5, ["E2", "E3", "G#3", "B3"], "E3")]
    for at, notes, toll in steps:
        chord(t, at, 0.55, ORGAN, notes, 0.45)
        chord(t, at, 0.55, CHOIR, notes[1:], 0.3)
        t.play(at, BELL, toll, gain=0.35)
        t.add(at, thump(t.rate, 110.0, 45.0, decay=0.1, seed=int(at * 10)), 0.6)
    melody = [(0.6, "E5"), (0.9, "A5"), (1.15, "C6"), (1.4, "A5"), (1.7, "C6"), (2.0, "D6"),
              (2.25, "F5"), (2.5, "E5"), (2.75, "G#5"), (2.9, "B5")]
    for at, name in melody:
        t.play(at, CELESTA, name, gain=0.35)
    final = ["A2", "A3", "C#4", "E4", "A4"]
    chord(t, 3.1, 1.5, ORGAN, final, 0.55)
    chord(t, 3.1, 1.5, CHOIR, final[1:], 0.35)
    t.add(3.1, thump(t.rate, 130.0, 45.0, decay=0.14, seed=131), 0.8)
    for i, name in enumerate(["A3", "C#4", "E4", "A4"]):
        t.play(3.1 + 0.18 * i, BELL, name, gain=0.3)
    shower = ["A5", "C#6", "E6", "A6", "E6", "C#6", "A5", "C#6", "E6", "A6"]
    arpeggio(t, 3.2, MUSIC_BOX, shower, 0.08, 0.3, decay=0.6)


def win_114(t):
    """Also the sound of a collected win and of a won suit bet: coins spilling into a chest."""
    arpeggio(t, 0.0, CELESTA, ["E6", "C6", "A5", "E5", "A5", "C6", "E6", "A6"], 0.055, 0.35,
             decay=0.5)
    t.play(0.48, BELL, "A4", gain=0.4)
    arpeggio(t, 0.48, CELESTA, ["A5", "C#6", "E6"], 0.03, 0.3)
    chord(t, 0.45, 0.7, ORGAN, ["A3", "C#4", "E4"], 0.45)


def win_115(t):
    arpeggio(t, 0.0, MUSIC_BOX, ["A3", "C4", "E4", "A4", "C5", "E5", "A5", "C6", "E6"], 0.045,
             0.45, decay=0.5)
    chord(t, 0.0, 0.4, ORGAN, ["A2", "E3"], 0.25)
    chord(t, 0.42, 0.65, ORGAN, ["A2", "A3", "C#4", "E4"], 0.55)
    t.play(0.42, BELL, "A4", gain=0.4)
    t.play(0.42, BELL, "E5", gain=0.25)
    t.add(0.42, thump(t.rate, 120.0, 45.0, decay=0.08, seed=115), 0.6)


def win_116(t):
    arpeggio(t, 0.0, CELESTA, ["G#5", "A5", "G#5", "A5", "C#6", "E6", "A6"], 0.035, 0.4,
             decay=0.4)
    chord(t, 0.25, 0.5, ORGAN, ["A2", "A3", "C#4", "E4"], 0.6)
    chord(t, 0.25, 0.5, CHOIR, ["A3", "C#4", "E4"], 0.35)
    t.play(0.25, BELL, "A4", gain=0.45)
    t.play(0.3, BELL, "E5", gain=0.3)
    t.add(0.25, thump(t.rate, 120.0, 45.0, decay=0.08, seed=116), 0.7)


def win_117(t):
    progression = [(0.0, ["A2", "A3", "C4", "E4"]), (0.6, ["F2", "F3", "A3", "C4"]),
                   (1.2, ["E2", "E3", "G#3", "D4"])]
    for at, notes in progression:
        chord(t, at, 0.55, ORGAN, notes, 0.5)
        t.add(at, thump(t.rate, 110.0, 45.0, decay=0.08, seed=int(at * 10) + 117), 0.5)
    melody = [(0.0, "E5"), (0.3, "A5"), (0.6, "C6"), (0.9, "A5"), (1.2, "B5"), (1.5, "G#5"),
              (1.7, "E5")]
    for at, name in melody:
        t.play(at, CELESTA, name, gain=0.4)
    chord(t, 1.9, 1.2, ORGAN, ["A2", "A3", "C#4", "E4"], 0.6)
    chord(t, 1.9, 1.2, CHOIR, ["A3", "C#4", "E4"], 0.3)
    t.add(1.9, thump(t.rate, 120.0, 45.0, decay=0.1, seed=1171), 0.7)
    t.play(1.9, BELL, "A4", gain=0.4)
    t.play(2.0, BELL, "A5", gain=0.25)
    arpeggio(t, 1.9, CELESTA, ["A5", "C#6", "E6", "A6"], 0.08, 0.35)


def fanfare_118(t):
    """Free spins: an organ call from the crypt, answered by bells and choir."""
    for at, length, name in [(0.0, 0.14, "E4"), (0.18, 0.14, "E4"), (0.36, 0.7, "A4")]:
        chord(t, at, length, ORGAN, [name, hz(name) / 2, hz(name) / 4], 0.6, attack=0.02)
    t.add(0.36, thump(t.rate, 110.0, 42.0, decay=0.12, seed=118), 0.7)
    run = ["C5", "B4", "A4", "G#4", "A4"]
    for i, name in enumerate(run):
        chord(t, 1.2 + 0.12 * i, 0.11 if i < 4 else 0.6, ORGAN, [name, hz(name) / 2], 0.5,
              attack=0.015)
    chord(t, 1.7, 0.9, CHOIR, ["D3", "F3", "A3", "D4"], 0.4)
    t.play(1.7, BELL, "D3", gain=0.45)
    t.add(1.7, thump(t.rate, 110.0, 42.0, decay=0.1, seed=1181), 0.6)
    chord(t, 2.7, 0.8, ORGAN, ["E2", "E3", "G#3", "B3", "E4"], 0.55)
    chord(t, 2.7, 0.8, CHOIR, ["G#3", "B3", "E4"], 0.35)
    t.add(2.7, thump(t.rate, 110.0, 42.0, decay=0.1, seed=1182), 0.6)
    final = ["A2", "A3", "C#4", "E4", "A4"]
    chord(t, 3.55, 1.5, ORGAN, final, 0.65)
    chord(t, 3.55, 1.5, CHOIR, final[1:], 0.4)
    t.add(3.55, thump(t.rate, 120.0, 42.0, decay=0.15, seed=1183), 0.8)
    t.play(3.55, BELL, "A3", gain=0.4)
    t.play(3.75, BELL, "A4", gain=0.35)
    arpeggio(t, 3.6, CELESTA, ["A4", "C#5", "E5", "A5", "C#6", "E6"], 0.09, 0.3)


def fanfare_120(t):
    """Free spins: the midnight chime, a choir that turns from minor to major."""
    for i, at in enumerate((0.0, 0.55, 1.1)):
        t.play(at, BELL, "A3" if i != 1 else "E3", gain=0.5)
    chord(t, 0.0, 2.0, CHOIR, ["A3", "C4", "E4"], 0.4, attack=0.5)
    chord(t, 2.1, 1.5, CHOIR, ["A3", "C#4", "E4", "A4"], 0.5, attack=0.08)
    chord(t, 2.1, 1.5, ORGAN, ["A2", "E3", "A3"], 0.4)
    t.play(2.1, BELL, "A4", gain=0.45)
    arpeggio(t, 2.1, CELESTA, ["A4", "C#5", "E5", "A5", "C#6", "E6"], 0.11, 0.35)


def refusal():
    """119: no credit; a low, soft 'uh-uh' rather than an alarm."""
    rate = 11025
    n = samples_for(5668, 8)
    t = Track(rate, n)
    for at, length, names in [(0.0, 0.15, ("D3", 155.0)), (0.22, 0.22, (138.6, 146.0))]:
        for name in names:
            t.play(at, BUZZ, name, length=length, gain=0.5)
    out = lowpass(lowpass(t.data, rate, 1600.0), rate, 2400.0)
    return finish(out, 0.6, fade_out=0.03, rate=rate), rate, 8


def gamble_loss():
    """121: a sinking, sighing theremin over a low bell."""
    rate = 22050
    n = samples_for(36544, 8)
    t = Track(rate, n)
    for at, length, name, glide in [(0.0, 0.28, "E4", 1.0), (0.3, 0.28, "Eb4", 1.0),
                                    (0.6, 0.28, "D4", 1.0), (0.9, 0.55, "Db4", 2 ** (-2 / 12))]:
        t.play(at, THEREMIN, name, length=length, gain=0.55, glide=glide,
               vibrato=(4.5, 0.01), release=0.1)
        t.play(at, CHOIR, hz(name) / 2, length=length, gain=0.2, attack=0.05, release=0.1)
    t.play(0.9, BELL, "A2", gain=0.35)
    out = reverb(t.data, rate, mix=0.3)
    return finish(out, 0.8, fade_out=0.1, rate=rate), rate, 8


def click():
    """122: a button press, a short soft tick."""
    rate = 22050
    n = (4512 - 96) // 2
    t = Track(rate, n)
    t.play(0.0, dict(partials=[(1, 1.0, 1.0)], attack=0.0005, decay=0.004), 1700.0, gain=0.6)
    t.play(0.0, dict(partials=[(1, 1.0, 1.0)], attack=0.0008, decay=0.012), 420.0, gain=0.7)
    return finish(t.data, 0.45, fade_out=0.01, rate=rate), rate, 16


def write_click(path, data, rate):
    """A PCM file whose display and info chunks come before its format chunk."""
    disp = chunk(b"DISP", struct.pack("<I", 1) + b"Click\0")
    info = chunk(b"LIST", b"INFO" + chunk(b"INAM", b"Button click\0"))
    body = pcm_bytes(data, 16, 122)
    with open(path, "wb") as f:
        f.write(riff([disp, info, pcm_fmt(rate, 16), chunk(b"data", body)]))


def write_mp3_wave(path, data, rate):
    """MPEG Layer-3 frames from lame inside a WAVE file (format tag 85)."""
    bitrate = 32
    with tempfile.TemporaryDirectory() as tmp:
        source = os.path.join(tmp, "in.wav")
        encoded = os.path.join(tmp, "out.mp3")
        write_pcm(source, data, rate, 16, 120)
        subprocess.run(["lame", "--quiet", "-t", "-m", "m", "--cbr", "-b", str(bitrate),
                        "--resample", str(rate / 1000.0), source, encoded], check=True)
        with open(encoded, "rb") as f:
            frames = f.read()
    if frames[:3] == b"ID3" or frames[0] != 0xFF:
        raise SystemExit("lame wrote something other than bare MPEG frames")
    # MPEGLAYER3WAVEFORMAT: WAVEFORMATEX, then ID, flags, block size, frames per block, delay.
    block = 72 * bitrate * 1000 // rate
    fmt = struct.pack("<HHIIHHH", 0x55, 1, rate, bitrate * 1000 // 8, 1, 0, 12)
    fmt += struct.pack("<HIHHH", 1, 0, block, 1, 1105)
    fact = struct.pack("<I", len(data))
    with open(path, "wb") as f:
        f.write(riff([chunk(b"fmt ", fmt), chunk(b"fact", fact), chunk(b"data", frames)]))


PCM_SOUNDS = {
    101: lambda: anticipation(0),
    102: lambda: anticipation(1),
    103: lambda: anticipation(2),
    104: lambda: anticipation(3),
    105: lambda: anticipation(4),
    106: reel_stop,
    107: free_spin_theme,
    108: lambda: jingle(30128, 8, 11025, win_108, 0.7),
    109: lambda: jingle(29912, 8, 11025, win_109, 0.72),
    110: lambda: jingle(27152, 8, 11025, win_110, 0.74),
    111: lambda: jingle(18180, 8, 11025, win_111, 0.76),
    112: lambda: jingle(35516, 8, 11025, win_112, 0.78),
    113: lambda: jingle(54596, 8, 11025, win_113, 0.9),
    114: lambda: jingle(16064, 8, 11025, win_114, 0.8),
    115: lambda: jingle(29592, 16, 11025, win_115, 0.82),
    116: lambda: jingle(11024, 8, 11025, win_116, 0.84),
    117: lambda: jingle(37728, 8, 11025, win_117, 0.86),
    118: lambda: jingle(61120, 8, 11025, fanfare_118, 0.88),
    119: refusal,
    121: gamble_loss,
}


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    target = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "..", "assets", "sounds")
    os.makedirs(target, exist_ok=True)
    if shutil.which("lame") is None:
        raise SystemExit("lame is needed for sound 120")
    for number, make in PCM_SOUNDS.items():
        data, rate, bits = make()
        write_pcm(os.path.join(target, f"{number}.wav"), data, rate, bits, number)
    rate = 11025
    t = Track(rate, int(4.1 * rate))
    fanfare_120(t)
    data = finish(reverb(t.data, rate, mix=0.25), 0.85, fade_out=0.25, rate=rate)
    write_mp3_wave(os.path.join(target, "120.wav"), data, rate)
    data, rate = click()[:2]
    write_click(os.path.join(target, "122.wav"), data, rate)


if __name__ == "__main__":
    main()
