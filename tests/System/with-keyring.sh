#!/usr/bin/env bash
# Runs a command with a real, empty and unlocked Secret Service of its own.
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME=$scratch XDG_DATA_HOME=$scratch/data XDG_RUNTIME_DIR=$scratch THROWAWAY_KEYRING=1
unset DISPLAY WAYLAND_DISPLAY GNOME_KEYRING_CONTROL

dbus-run-session -- bash -c '
    printf throwaway | gnome-keyring-daemon --foreground --unlock --components=secrets >/dev/null &
    trap "kill $!" EXIT
    for _ in {1..200}; do
        dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
            string:org.freedesktop.secrets | grep -q true && break
        sleep 0.05
    done
    "$@"' - "$@"
