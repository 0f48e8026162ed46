#!/usr/bin/env bash
# Plays the game offscreen into each of its states, and writes a PNG of each to build/screens/.
# An argument picks the scenarios whose name matches it: tools/screens.sh Shop
set -euo pipefail
cd "$(dirname "$0")/.."

tools/build.sh release ScreensTests
VESPERLOOM_SCREENS=$PWD/build/screens build/release/ScreensTests --gtest_brief=1 --gtest_filter="*${1:-}*"
echo "The pictures are in build/screens/."
