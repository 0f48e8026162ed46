# A display of the test's own, whose pixels can be read, and a mouse on it. Source common.sh first.
# Positions are in the game's 540 x 960 window, from its top left corner.

display_width=640 display_height=1080
frame=$scratch/Xvfb_screen0

start_display() {
    Xvfb -displayfd 3 -screen 0 "${display_width}x${display_height}x24" -fbdir "$scratch" -nolisten tcp -noreset \
        3>"$scratch/display" 2>"$scratch/display-log" &
    server=$!
    eventually "the display starts" test -s "$scratch/display"
    export DISPLAY=:$(<"$scratch/display")
    first_pixel=$(($(stat -c %s "$frame") - display_width * display_height * 4))
}

# Sets X and Y to where the window is.
locate_window() {
    find_window && eval "$(xdotool getwindowgeometry --shell "$window")"
}

# Colours, as conditions on r, g and b.
lime='g > 170 && g > r + 40 && b < 70'
sky='b > 190 && g > 140 && r < 80'
red='r > 190 && g < 110 && b < 110'

# shows <colour> <x> <top> <bottom>: whether a button's worth of that column has the colour. Sets `middle` to where.
shows() {
    local stride=$((display_width * 4)) y=$3 pixel r g b sum=0 count=0
    local start=$((first_pixel + (Y + y) * stride + (X + $2) * 4))
    for pixel in $(od -An -v -tx4 -w$stride -j $start -N $((($4 - $3) * stride)) "$frame" | cut -c4-9); do
        r=$((0x$pixel >> 16)) g=$((0x$pixel >> 8 & 255)) b=$((0x$pixel & 255)) y=$((y + 1))
        if (($1)); then
            sum=$((sum + y)) count=$((count + 1))
        fi
    done
    ((count >= 12)) && middle=$((sum / count))
}

# click <x> <y>
click() { xdotool mousemove --window "$window" "$1" "$2" click 1; }

# press <name> <colour> <x> <top> <bottom>: clicks the button once, when it has appeared.
press() {
    eventually "$1 appears" shows "${@:2}"
    click "$3" "$middle"
}
