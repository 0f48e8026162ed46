#!/usr/bin/env bash
# Measures the release build in a window of 540 x 960, and prints a "name value" line for each of these. The times
# behind them, and the longest frame at each screen, go to standard error. It takes about two minutes.
#
#                                                                                                           at most
# step_ratio               a physics step with 80 awake creatures, over Box2D's share of it                 1.5
# frame_ratio              a frame with those, the HUD and a merge burst, over a blended full-screen quad   8
# draw_calls_20, _80       the most draw calls in such frames, with 20 creatures and with 80                80, 10 apart
# quiet_frame_allocations  our heap allocations in a drawn frame with no drop or merge, the median          0
# save_ratio               a save, over a bare write and rename of both its files, old ones let go alike    5
# merge_frame_ratio        the work of a frame with a merge, drawing left out, p99, over 1/60 s             0.25
# modal_open_ratio         the same for the frame that first opens the slowest modal                        1
# first_frame_ratio        from the start to the first frame not all one colour, over a bare window's frame 2
# rss_over_bare_mb         peak memory after visiting every screen, less the bare window's                  150
set -euo pipefail
cd "$(dirname "$0")/.."

tools/build.sh release Bench >&2

# Sound is mixed as ever, but played to nobody. xvfb-run would join standard error to standard output.
ALSOFT_DRIVERS=null xvfb-run --auto-servernum --server-args="-screen 0 1920x1080x24 -noreset" \
    sh -c 'build/release/Bench 2>&3' 3>&2
echo "Load on $(nproc) cores: $(cut -d' ' -f1-3 /proc/loadavg)" >&2
