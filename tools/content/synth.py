"""The instruments and the mixing desk that the music and the title chime share."""

import array
import functools
import math
import wave

RATE = 44100
SEMITONES = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def frequency(note):
    """The pitch in hertz of a note written like "A4" or "Bb2"."""
    from_a4 = SEMITONES[note[0]] - note.count("b") + 12 * (int(note[-1]) - 4) - 9
    return 440 * 2 ** (from_a4 / 12)


def _times(seconds):
    return (i / RATE for i in range(round(seconds * RATE)))


def _envelope(t, seconds, attack, release):
    """Rises from and returns to exactly zero, so that no note clicks."""
    level = min(1, t / attack, (seconds - t) / release)
    return level * level * (3 - 2 * level)


def _struck(pitch, seconds, attack, partials):
    """Partials are (multiple of the pitch, level, decay time in seconds)."""
    return [
        _envelope(t, seconds, attack, 0.3)
        * sum(level * math.exp(-t / decay) * math.sin(math.tau * pitch * multiple * t)
              for multiple, level, decay in partials)
        for t in _times(seconds)
    ]


@functools.cache
def celesta(pitch, seconds):
    partials = [(1, 1, 0.62), (2, 0.2, 0.3), (3, 0.05, 0.16), (4, 0.1, 0.09)]
    return _struck(pitch, seconds + 0.7, 0.005, partials)


@functools.cache
def harp(pitch, seconds):
    partials = [(n, n ** -1.8, 0.7 / n ** 0.8) for n in range(1, 7)]
    return _struck(pitch, seconds + 0.2, 0.007, partials)


@functools.cache
def bass(pitch, seconds):
    # A phone's speaker plays only the overtones, so they are strong.
    partials = [(1, 1, 1.1), (2, 0.55, 0.7), (3, 0.25, 0.45), (4, 0.1, 0.3)]
    return _struck(pitch, seconds + 0.1, 0.014, partials)


@functools.cache
def flute(pitch, seconds):
    seconds += 0.08
    samples = []
    for t in _times(seconds):
        vibrato = 0.0035 * pitch / 5 * min(1, t / 0.6) * math.sin(math.tau * 5 * t)
        phase = math.tau * pitch * t + vibrato
        tone = math.sin(phase) + 0.2 * math.sin(2 * phase) + 0.07 * math.sin(3 * phase)
        samples.append(tone * math.exp(-t / 3) * _envelope(t, seconds, 0.07, 0.16))
    return samples


@functools.cache
def pad(pitch, seconds):
    seconds += 0.5
    voices = [(0.998, 0.35), (1.002, 0.65), (2.003, 0.16), (2.997, 0.05)]
    return [
        _envelope(t, seconds, 0.5, 0.7)
        * sum(level * math.sin(math.tau * pitch * multiple * t) for multiple, level in voices)
        for t in _times(seconds)
    ]


def _reverberation(dry, spread):
    """Damped echoes side by side, then smeared by all-pass filters."""
    wet = [0.0] * len(dry)
    for delay in (1301, 1559, 1787, 1993, 2251, 2477):
        line, damped = [0.0] * (delay + spread), 0.0
        feedback = 0.001 ** (delay / RATE / 1.9)
        for i, sample in enumerate(dry):
            slot = i % len(line)
            wet[i] += line[slot]
            damped += 0.55 * (line[slot] - damped)
            line[slot] = sample + feedback * damped
    for delay in (523, 331, 139):
        line = [0.0] * (delay + spread)
        for i, sample in enumerate(wet):
            slot = i % len(line)
            fed = sample + 0.6 * line[slot]
            wet[i] = line[slot] - 0.6 * fed
            line[slot] = fed
    return wet


class Mix:
    """A stereo track. In a loop, whatever rings past the end sounds at the start."""

    TAIL_SECONDS = 5

    def __init__(self, seconds, loops):
        self.length = round(seconds * RATE)
        self.loops = loops
        self.channels = [[0.0] * (self.length + self.TAIL_SECONDS * RATE) for _ in range(2)]

    def play(self, instrument, note, start, seconds, level, pan=0.0):
        """Pan runs from -1 (left) to 1 (right)."""
        samples = instrument(frequency(note), seconds)
        angle = (pan + 1) * math.pi / 4
        for channel, gain in zip(self.channels, (level * math.cos(angle), level * math.sin(angle))):
            for i, sample in enumerate(samples, round(start * RATE)):
                channel[i] += gain * sample

    def write_wav(self, path, peak):
        left, right = self._finish(self.channels[0], 0), self._finish(self.channels[1], 29)
        gain = peak * 32767 / max(map(abs, left + right))
        frames = array.array("h", (round(gain * sample) for pair in zip(left, right) for sample in pair))
        with wave.open(str(path), "wb") as file:
            file.setnchannels(2)
            file.setsampwidth(2)
            file.setframerate(RATE)
            file.writeframes(frames.tobytes())

    def _finish(self, dry, spread):
        mixed = [direct + 0.07 * echo for direct, echo in zip(dry, _reverberation(dry, spread))]
        body, tail = mixed[:self.length], mixed[self.length:]
        if not self.loops:
            return [sample * min(1, (self.length - i) / (0.6 * RATE)) for i, sample in enumerate(body)]
        for i, sample in enumerate(tail):
            body[i] += sample
        return body
