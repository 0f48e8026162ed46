#!/usr/bin/env bash
# Sets up and builds a preset: tools/build.sh release|sanitize [target...]
set -euo pipefail
cd "$(dirname "$0")/.."

preset=$1
shift
tools/setup.sh
[[ -f build/$preset/build.ninja ]] || cmake --preset "$preset"
cmake --build --preset "$preset" ${1:+--target "$@"}
