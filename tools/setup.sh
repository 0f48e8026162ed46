#!/usr/bin/env bash
# Installs what is missing on Debian 12, and touches no registry when nothing is.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    # building
    g++ cmake ninja-build pkg-config librsvg2-bin clang-format
    # the game
    libsdl2-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri libstb-dev libbox2d-dev
    libfreetype-dev libfontconfig-dev fonts-roboto-unhinted fonts-dejavu-core
    libopenal-dev libvorbis-dev libtheora-dev libogg-dev
    libcurl4-openssl-dev ca-certificates libsodium-dev libsecret-1-dev
    nlohmann-json3-dev libutf8proc-dev libfmt-dev
    # the tests
    libgtest-dev libgmock-dev libcpp-httplib-dev libssl-dev xvfb xauth xdotool dbus gnome-keyring
)

font=build/fonts/LilitaOne-Regular.ttf
font_package=@expo-google-fonts/lilita-one@0.4.1
font_sha256=4444c23631884f411aa7f2fee35061b1756a9927940c62d2a5572acf470b3ffa

install_packages() {
    local missing=() package sudo=()
    for package in "$@"; do
        [[ $(dpkg-query -W -f '${db:Status-Status}' "$package" 2>/dev/null) == installed ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing: ${missing[*]}"
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

fetch_font() (
    scratch=$(mktemp -d)
    trap 'rm -rf "$scratch"' EXIT
    (cd "$scratch" && npm pack --silent "$font_package" >/dev/null && tar -xzf ./*.tgz) || exit 1
    ttf=$(find "$scratch" -name '*.ttf' -print -quit)
    sha256sum --check --status <<<"$font_sha256  $ttf" || exit 1
    install -D -m 644 "$scratch/package/LICENSE_FONT" build/fonts/LilitaOne-OFL.txt || true
    install -D -m 644 "$ttf" "$font"
)

if ! command -v dpkg-query >/dev/null; then
    echo "This is not Debian, so nothing is installed. The build needs the equivalents of: ${packages[*]}" >&2
else
    [[ -f $font ]] || command -v npm >/dev/null || packages+=(npm)
    install_packages "${packages[@]}"
fi

if [[ ! -f $font ]]; then
    echo "Fetching the game font: $font_package"
    fetch_font || echo "The game font could not be fetched, so the game will use Roboto." >&2
fi
