#!/usr/bin/env bash
# The real window: its title and size, and that a minimised game has saved and still answers a signal.
source "$(dirname "$0")/common.sh"

start_game
eventually "the window opens" find_window
geometry=$(xdotool getwindowgeometry "$window")
[[ $geometry == *"Geometry: $2" ]] || fail "expected a window of $2: $geometry"

eventually "the first save is written" test -f "$save"
rm "$save"
xdotool windowunmap --sync "$window"
eventually "minimising writes the save" test -f "$save"

kill -TERM "$game"
expect_clean_exit
