#!/usr/bin/env python3
"""Films BootTitle.ogv: the title hops in over the garden, to a chime.

Needs cmake, rsvg-convert, ffmpeg, and the game's font where tools/setup.sh puts it.
"""

import math
import os
import subprocess
import sys
import tempfile
from pathlib import Path

from synth import Mix, bass, celesta, pad

ROOT = Path(__file__).resolve().parents[2]
GARDEN = ROOT / "content/Vesperloom/Art/home_background_v2.svg"
FONT = ROOT / "build/fonts/LilitaOne-Regular.ttf"
OUTPUT = ROOT / "content/Vesperloom/Boot/BootTitle.ogv"

TITLE = "VESPERLOOM"
SECONDS = 2.6
FRAME_RATE = 30
FIRST_LETTER = 0.3
LETTER_GAP = 0.07
FLOURISH = FIRST_LETTER + len(TITLE) * LETTER_GAP + 0.1

# One for each letter, climbing to the key note of the music.
LETTER_NOTES = "F4 G4 A4 C5 D5 F5 G5 A5 C6 D6".split()
# (x, y, size, seconds after the flourish)
SPARKLES = [(96, 290, 2.4, 0), (250, 440, 1.6, 0.1), (380, 250, 1.8, 0.2), (600, 436, 1.7, 0.3),
            (690, 256, 2, 0.4), (812, 400, 2.4, 0.5)]


def progress(time, start, seconds):
    return min(1, max(0, (time - start) / seconds))


def lettering(time):
    """The title as tspans: each letter drops in, bounces and comes to rest on a shallow arch."""
    spans, previous_y = [], 0
    for index, letter in enumerate(TITLE):
        landed = progress(time, FIRST_LETTER + index * LETTER_GAP, 0.55)
        arch = 1.1 * (index - (len(TITLE) - 1) / 2) ** 2
        y = arch - 110 * (1 - landed) ** 2 * math.cos(2.5 * math.pi * landed)
        opacity = f"{min(1, 10 * landed):.2f}"
        spans.append(f'<tspan dy="{y - previous_y:.2f}" fill-opacity="{opacity}" '
                     f'stroke-opacity="{opacity}">{letter}</tspan>')
        previous_y = y
    return "".join(spans)


def sparkles(time):
    for x, y, size, delay in SPARKLES:
        life = progress(time, FLOURISH + delay, 0.9)
        if 0 < life < 1:
            yield (f'<path d="M0-14Q2-2 14 0Q2 2 0 14Q-2 2-14 0Q-2-2 0-14Z" fill="#FFF" '
                   f'transform="translate({x} {y}) rotate({90 * life}) scale({size * math.sin(math.pi * life)})"/>')


def frame(time):
    # The camera comes to rest on the very picture that the loading screen opens with.
    zoom = 1 + 0.08 * (1 - progress(time, 0, 0.8)) ** 2
    text = f'<text x="450" y="384" text-anchor="middle">{lettering(time)}</text>'
    return f"""<svg xmlns="http://www.w3.org/2000/svg" width="540" height="960" viewBox="0 0 900 1600">
      <image href="garden.png" width="900" height="1600"
             transform="translate(450 980) scale({zoom}) translate(-450 -980)"/>
      <g font-family="Lilita One" font-size="122" letter-spacing="3" stroke-linejoin="round">
        <g stroke="#FFF5CC" stroke-width="36" transform="translate(0 5)">{text}</g>
        <g stroke="#3C2480" stroke-width="20" transform="translate(0 10)">{text}</g>
        <g stroke="#5B3FA8" stroke-width="20">{text}</g>
        <g fill="#E8861A" transform="translate(0 4)">{text}</g>
        <g fill="#FFF8DC" transform="translate(0 -3)">{text}</g>
        <g fill="#FFCB2E">{text}</g>
      </g>
      {"".join(sparkles(time))}
      <rect width="900" height="1600" opacity="{1 - progress(time, 0, 0.35)}"/>
    </svg>"""


def draw_frames(folder):
    subprocess.run(["cmake", f"-DSOURCE={GARDEN}", f"-DOUTPUT={folder / 'garden.png'}",
                    "-P", ROOT / "cmake/RenderSvg.cmake"], check=True)
    fonts = folder / "fonts.conf"
    fonts.write_text(f"<fontconfig><dir>{FONT.parent}</dir><cachedir>{folder}</cachedir></fontconfig>")
    for number in range(round(SECONDS * FRAME_RATE)):
        (folder / "frame.svg").write_text(frame(number / FRAME_RATE))
        subprocess.run(["rsvg-convert", "frame.svg", "--output", f"{number:03}.png"],
                       cwd=folder, env={**os.environ, "FONTCONFIG_FILE": str(fonts)}, check=True)


def record_chime(path):
    mix = Mix(SECONDS, loops=False)
    for index, note in enumerate(LETTER_NOTES):
        mix.play(celesta, note, FIRST_LETTER + index * LETTER_GAP, 0.2, 0.16 + 0.01 * index, 0.12 * index - 0.55)
    for index, note in enumerate(("F5", "A5", "C6", "F6")):
        mix.play(celesta, note, FLOURISH + 0.02 * index, 1, 0.24)
    for note in ("A3", "C4", "F4"):
        mix.play(pad, note, FIRST_LETTER, 1.5, 0.07)
    mix.play(bass, "F3", FLOURISH, 1.2, 0.2)
    mix.write_wav(path, peak=0.55)


def main():
    if not FONT.exists():
        sys.exit(f"{FONT} is missing: run tools/setup.sh first.")
    OUTPUT.parent.mkdir(parents=True, exist_ok=True)
    with tempfile.TemporaryDirectory() as name:
        folder = Path(name)
        draw_frames(folder)
        record_chime(folder / "chime.wav")
        subprocess.run(["ffmpeg", "-y", "-loglevel", "error", "-framerate", str(FRAME_RATE), "-i", "%03d.png",
                        "-i", "chime.wav", "-c:v", "libtheora", "-pix_fmt", "yuv420p", "-q:v", "7", "-g", "120",
                        "-c:a", "libvorbis", "-q:a", "3", "-fflags", "+bitexact", OUTPUT], cwd=folder, check=True)


if __name__ == "__main__":
    main()
