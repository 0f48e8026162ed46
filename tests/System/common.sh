# What the tests of the real program share. Each gets the program as its argument, and a home folder of its own.
set -euo pipefail

program=$1
scratch=$(mktemp -d)
export XDG_DATA_HOME=$scratch ALSOFT_DRIVERS=null DBUS_SESSION_BUS_ADDRESS=unix:path=$scratch/no-bus
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# The graphics driver leaks as it is unloaded, where no suppression can name it. The other tests watch for our leaks.
export ASAN_OPTIONS=detect_leaks=0
save=$scratch/Kestrelmoor/Vesperloom/vesperloom-save.json
game=
server=

clean_up() {
    [[ -z $game ]] || kill -KILL "$game" 2>/dev/null || true
    [[ -z $server ]] || kill "$server" 2>/dev/null || true
    wait
    rm -rf "$scratch"
}
trap clean_up EXIT

fail() {
    echo "FAILED: $*" >&2
    [[ ! -f $scratch/log ]] || cat "$scratch/log" >&2
    exit 1
}

# eventually <what is expected> <command...>
eventually() {
    local what=$1 deadline=$((SECONDS + 90))
    shift
    until "$@"; do
        ((SECONDS < deadline)) || fail "timed out waiting until $what"
        sleep 0.1
    done
}

start_game() {
    "$program" 2>"$scratch/log" &
    game=$!
}

find_window() { window=$(xdotool search --onlyvisible --name '^Vesperloom$'); }

expect_clean_exit() {
    wait "$game" || fail "the game exited with status $?"
    game=
    ! grep -q '^\[error\]' "$scratch/log" || fail "the game logged an error"
}

# expect_refusal <message> <command...>
expect_refusal() {
    local message=$1 said
    shift
    ! said=$(timeout 60 "$@" 2>&1) || fail "'$*' exited with status 0"
    [[ $said == *"$message"* ]] || fail "'$*' said: $said"
}
