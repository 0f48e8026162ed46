#!/usr/bin/env bash
# Tries to break the game: kills it while it saves, works it at random, feeds it damaged data, and watches its heap.
# Ends with one `name value` line for each figure, and fails on any fault. The logs stay in build/soak/.
#
#     tools/soak.sh [--short] [seed]
#
# A seed repeats the choices that are made, but not the moments at which kills land and answers arrive.
set -euo pipefail
cd "$(dirname "$0")/.."

# The monkey and the mutants are each shared among that many processes.
short=false kills=1000 inputs=100000 mutants=100000 rounds=100 shares=4 time_limit=1800
if [[ ${1:-} == --short ]]; then
    short=true kills=200 inputs=2000 mutants=2000 rounds=13 shares=2 time_limit=300
    shift
fi
seed=${1:-1}
most_heap_growth_kb=1024

tools/build.sh release Soak
tools/build.sh sanitize Soak

logs=$PWD/build/soak
rm -rf "$logs"
mkdir -p "$logs"
# A process that crashes leaves its folders behind.
TMPDIR=$(mktemp -d)
trap 'rm -rf "$TMPDIR"' EXIT
# The leak checker's record of thread storage that libraries make as they are loaded is now and then wrong for the
# graphics driver's, and its scan then crashes; it is left to scan the rest.
export TMPDIR UBSAN_OPTIONS=print_stacktrace=1 ASAN_OPTIONS=handle_abort=1:intercept_tls_get_addr=0
# The processes fill the cores already, without threads of the software graphics driver.
export LP_NUM_THREADS=0

# Each line of a figures file is a name and a whole number. Anything else there, such as a report that the test
# support printed, is a fault.
figure_line='^[a-z][A-Za-z0-9_]* -?(0|[1-9][0-9]{0,17})$'

# trial <preset> <trial> <seed> <count> <figure>: a crash, a sanitizer's report, a hang or a line that is not a figure
# adds one to the figure.
trial() {
    local command=("build/$1/Soak" "$2" "$3" "$4") name=$logs/$2-$3
    timeout --foreground "$time_limit" "${command[@]}" >"$name.out" 2>"$name.log" || {
        echo "FAULT: ended with status $?" >>"$name.log"
        echo "$5 1" >>"$name.out"
    }
    grep -E "$figure_line" "$name.out" >"$name.figures" || true
    if grep -qvE "$figure_line" "$name.out"; then
        grep -vE "$figure_line" "$name.out" | sed 's/^/FAULT: printed among the figures: /' >>"$name.log"
        echo "$5 1" >>"$name.figures"
    fi
    rm "$name.out"
    if grep -q '^FAULT' "$name.log"; then
        echo "${command[*]} (see $name.log):"
        grep -m 5 -E '^FAULT|^SUMMARY|runtime error|what\(\)' "$name.log"
    fi
}

trial release kills "$seed" "$kills" kills_lost &
trial release heap "$seed" "$rounds" heap_faults &
for ((share = 0; share < shares; ++share)); do
    own_seed=$((seed * shares + share))
    trial sanitize monkey "$own_seed" $((inputs / shares)) monkey_faults &
    trial sanitize mutants "$own_seed" $((mutants / shares)) mutant_faults &
done
wait

declare -A total
while read -r name value; do
    total[$name]=$((${total[$name]:-0} + value))
done < <(cat "$logs"/*.figures)

sound=true
# These show that the trials got where they should. A short run is too short to get everywhere.
for name in $(printf '%s\n' "${!total[@]}" | grep -E '^(accepted|reached|kills_leaving)_' | sort); do
    echo "$name ${total[$name]}"
    $short || ((total[$name] > 0)) || sound=false
done

# figure <name> <test operator> <limit>
figure() {
    echo "$1 ${total[$1]:-missing}"
    [[ -v total[$1] ]] && test "${total[$1]}" "$2" "$3" || sound=false
}
figure kills -ge "$kills"
figure kills_lost -eq 0
figure monkey_inputs -ge "$inputs"
figure monkey_faults -eq 0
figure mutants -ge "$mutants"
figure mutant_faults -eq 0
figure heap_growth_kb -le "$most_heap_growth_kb"
# Only a failed heap trial has this figure.
total[heap_faults]=${total[heap_faults]:-0}
figure heap_faults -eq 0
$sound
