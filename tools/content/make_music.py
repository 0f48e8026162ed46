#!/usr/bin/env python3
"""Plays the garden waltz into ArcaneGardenLoop.ogg and checks that it loops cleanly. Needs sox."""

import array
import subprocess
import sys
import tempfile
from pathlib import Path

from synth import Mix, bass, celesta, flute, harp, pad

OUTPUT = Path(__file__).resolve().parents[2] / "content/Vesperloom/Audio/Music/ArcaneGardenLoop.ogg"
BEAT = 60 / 108
BAR = 3 * BEAT

# The bass note, then the chord from the bottom up.
CHORDS = {
    "F": "F2 A3 C4 F4",
    "F/A": "A2 A3 C4 F4",
    "F/C": "C3 A3 C4 F4",
    "F7/C": "C3 A3 C4 Eb4",
    "Gm7": "G2 Bb3 D4 F4",
    "Am": "A2 A3 C4 E4",
    "Bb": "Bb2 Bb3 D4 F4",
    "Bbm": "Bb2 Bb3 Db4 F4",
    "C": "C3 G3 C4 E4",
    "C7": "C3 G3 Bb3 E4",
    "Dm": "D3 A3 D4 F4",
}

# A bar is a chord and its melody. A note lasts one beat, or as many as follow its colon.
OPENING = [
    ("F", "C5 F5 G5"),
    ("Am", "A5:1.5 G5:.5 E5"),
    ("Dm", "F5 A5 D6"),
]
QUESTION = OPENING + [
    ("F/C", "C6:2 A5"),
    ("Bb", "Bb5:1.5 A5:.5 F5"),
    ("F/A", "A5:1.5 G5:.5 F5"),
    ("Gm7", "D5 F5 A5"),
    ("C", "G5:3"),
]
ANSWER = OPENING + [
    ("F7/C", "C6:2 A5"),
    ("Bb", "D6:1.5 C6:.5 Bb5"),
    ("F/C", "A5 F5 C5"),
    ("C7", "G5:1.5 A5:.5 E5"),
    ("F", "F5:3"),
]
BRIDGE = [
    ("Bb", "D5:2 F5"),
    ("C", "E5:1.5 F5:.5 G5"),
    ("Am", "E5:2 C5"),
    ("Dm", "D5:.5 E5:.5 F5 A5"),
    ("Gm7", "Bb5:2 A5:.5 G5:.5"),
    ("Dm", "A5:1.5 F5:.5 D5"),
    ("Bbm", "Db5 F5 G5"),
    ("C", "G5:2 E5"),
]

# What the harp plucks: (beat, note of the chord, level).
WALTZ = [(1, 0, 0.16), (1.03, 1, 0.15), (1.06, 2, 0.15), (2, 1, 0.12), (2.03, 2, 0.12)]
RIPPLE = [(0.5, 0, 0.19), (1, 1, 0.21), (1.5, 2, 0.19), (2, 1, 0.17), (2.5, 0, 0.14)]

# The bars, the harp's figure, and who has the tune: (instrument, octaves up, level).
SECTIONS = [
    (QUESTION, WALTZ, [(celesta, 0, 0.42)]),
    (ANSWER, RIPPLE, [(celesta, 0, 0.42)]),
    (BRIDGE, RIPPLE, [(flute, 0, 0.25)]),
    (ANSWER, WALTZ, [(celesta, 0, 0.38), (flute, -1, 0.13)]),
]


def accompany(mix, start, chord, figure):
    root, *notes = CHORDS[chord].split()
    mix.play(bass, root, start, BAR, 0.26)
    for note, pan in zip(notes, (-0.6, 0.6, 0)):
        mix.play(pad, note, start, BAR, 0.045, pan)
    for beat, index, level in figure:
        mix.play(harp, notes[index], start + beat * BEAT, min(2, 3 - beat) * BEAT, level, 0.2 * index - 0.5)


def sing(mix, start, melody, voices):
    beat = 0
    for word in melody.split():
        note, _, written_length = word.partition(":")
        beats = float(written_length or 1)
        stress = 1 if beat == 0 else 0.85 if beats >= 1 else 0.7
        for instrument, octaves, level in voices:
            shifted = f"{note[:-1]}{int(note[-1]) + octaves}"
            mix.play(instrument, shifted, start + beat * BEAT, beats * BEAT, level * stress, 0.15)
        beat += beats


def perform():
    bars = [(bar, figure, voices) for section, figure, voices in SECTIONS for bar in section]
    mix = Mix(len(bars) * BAR, loops=True)
    for number, ((chord, melody), figure, voices) in enumerate(bars):
        # The seam falls just before the downbeat, where the music is at its quietest.
        start = 0.03 + number * BAR
        accompany(mix, start, chord, figure)
        sing(mix, start, melody, voices)
    return mix


def check_loop(path, frames):
    """Judges the decoded file, because the encoder may pad it, overshoot or bend its ends."""
    decode = ["sox", path, "-t", "f32", "-"]
    samples = array.array("f", subprocess.run(decode, check=True, capture_output=True).stdout)
    if len(samples) != 2 * frames:
        sys.exit("The encoder changed the loop's length.")
    for channel in (samples[0::2], samples[1::2]):
        peak = max(map(abs, channel))
        seam = abs(channel[0] - channel[-1])
        nearby = max(abs(b - a) for end in (channel[-200:], channel[:200]) for a, b in zip(end, end[1:]))
        print(f"peak {peak:.2f}, step at the seam {seam:.4f}, largest step near it {nearby:.4f}")
        if peak > 0.95:
            sys.exit("The music clips.")
        if seam > nearby:
            sys.exit("The music clicks where it loops.")


def main():
    mix = perform()
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as folder:
        wav = Path(folder) / "music.wav"
        mix.write_wav(wav, peak=0.85)
        subprocess.run(["sox", "-R", wav, "-C", "5", "--comment", "", OUTPUT], check=True)
    check_loop(OUTPUT, mix.length)


if __name__ == "__main__":
    main()
