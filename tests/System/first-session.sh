#!/usr/bin/env bash
# A new player's first session in the real window, by mouse alone, and that the next start has kept their progress.
# Each step waits for what the screen or the save file shows, so a slow machine only takes longer.
source "$(dirname "$0")/common.sh"
source "$(dirname "$0")/screen.sh"

# Where to look for each thing: its colour, a column, and the rows between which it lies.
play=("$lime" 270 800 930)
next=("$lime" 270 620 770)
pause=("$sky" 462 20 110)
home=("$sky" 270 690 880)
leave=("$red" 370 510 660)

saved() { grep -m1 -oP "\"$1\": *\"?\K[^\",}]*" "$save"; }

launch() {
    start_game
    eventually "the window opens" locate_window
    eventually "the home screen appears" shows "${play[@]}"
}

quit() {
    kill -TERM "$game"
    expect_clean_exit
}

# A click too many only drops a creature.
read_tutorial() {
    [[ $(saved TutorialCompleted) == true ]] && return
    shows "${next[@]}" && click 270 "$middle"
    sleep 0.3
    false
}

# merge_until <lifetime merges>: creatures that are let go around the middle soon meet a twin.
merge_until() {
    (($(saved TotalMerges) >= $1)) && return
    click $((230 + RANDOM % 80)) 420
    sleep 0.4
    false
}

start_display
launch
[[ $(saved TutorialCompleted) == false && $(saved TotalMerges) == 0 ]] || fail "a new player has a past"
player=$(saved LocalPlayerId)

press PLAY "${play[@]}"
eventually "the tutorial appears" shows "${next[@]}"
eventually "the tutorial is completed" read_tutorial
eventually "three merges are saved" merge_until 3
press "the pause button" "${pause[@]}"
press HOME "${home[@]}"
press LEAVE "${leave[@]}"
eventually "the home screen is back" shows "${play[@]}"
merges=$(saved TotalMerges)
quit

# The game writes its save as it starts, so the file now holds what it has loaded.
touch "$scratch/first-session-ended"
launch
[[ $save -nt $scratch/first-session-ended ]] || fail "the second start did not write the save"
[[ $(saved LocalPlayerId) == "$player" ]] || fail "the second start made a new player"
(($(saved TotalMerges) == merges)) || fail "$merges merges became $(saved TotalMerges)"

# A second tutorial would hold the run still.
press PLAY "${play[@]}"
eventually "the run starts" shows "${pause[@]}"
eventually "the count of merges goes on" merge_until $((merges + 1))
quit
