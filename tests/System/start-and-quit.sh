#!/usr/bin/env bash
# The real program without a display: what it refuses, and that a signal takes the quit path.
source "$(dirname "$0")/common.sh"
unset DISPLAY

expect_refusal "Vesperloom needs a display" "$program"
SDL_VIDEODRIVER=dummy expect_refusal "Vesperloom needs OpenGL ES 3" "$program"

export SDL_VIDEODRIVER=offscreen

cp "$program" "$scratch/without-resources"
expect_refusal "Vesperloom data assets are missing." "$scratch/without-resources"
[[ ! -e $save ]] || fail "a game that could not start wrote a save"

for signal in TERM INT; do
    start_game
    eventually "the first save is written" test -f "$save"
    rm "$save"

    expect_refusal "Vesperloom is already running." "$program"
    [[ ! -e $save ]] || fail "the second copy wrote a save"

    kill "-$signal" "$game"
    expect_clean_exit
    [[ -f $save ]] || fail "SIG$signal did not write the save"
    rm "$save"
done

# A file stands where the data folder belongs, which stops even root from making it.
rm -r "$scratch/Kestrelmoor"
touch "$scratch/Kestrelmoor"
start_game
eventually "the failed save is logged" grep -q "Vesperloom save failed: " "$scratch/log"
rm "$scratch/Kestrelmoor"
kill -TERM "$game"
wait "$game" || fail "without a data folder the game exited with status $?"
game=
[[ -f $save ]] || fail "the save was not written once its folder could be made"
