#!/bin/bash
# Replays FILE with pgnreplay and checks it with pgn-extract, interleaved, five rounds,
# and prints each tool's best wall-clock and CPU (user + system) rates in games/s and
# the ratio of the CPU rates. The machine may be shared: CPU time is the figure to
# compare, and the interleaving spreads the load over both tools alike.
# Usage: compare_with_pgn_extract.sh PGNREPLAY FILE
set -euo pipefail
pgnreplay=${1:?usage: $0 PGNREPLAY FILE}
file=${2:?usage: $0 PGNREPLAY FILE}
extract=$(command -v pgn-extract || echo /usr/games/pgn-extract)
[ -x "$extract" ] || { echo "pgn-extract is not installed (apt-get install pgn-extract)" >&2; exit 2; }

games=$("$pgnreplay" "$file" | tail -n 1 | awk '{print $2}')
TIMEFORMAT='%R %U %S'
best() { sort -g | head -n 1; }
measure() { { time "$@" >/dev/null 2>&1; } 2>&1 | awk '{print $1, $2 + $3}'; }

rounds=5
declare -a extractWall extractCpu replayWall replayCpu
for ((round = 0; round < rounds; ++round)); do
    read -r wall cpu < <(measure "$extract" -s -o /dev/null "$file")
    extractWall+=("$wall"); extractCpu+=("$cpu")
    read -r wall cpu < <(measure "$pgnreplay" "$file")
    replayWall+=("$wall"); replayCpu+=("$cpu")
done

bestOf() { printf '%s\n' "$@" | best; }
report() {
    local name=$1 wall=$2 cpu=$3
    awk -v n="$name" -v g="$games" -v w="$wall" -v c="$cpu" \
        'BEGIN { printf "%-11s %6.2f s wall = %7.0f games/s   %6.3f s CPU = %7.0f games/s\n", n, w, g / w, c, g / c }'
}
extractBest=$(bestOf "${extractCpu[@]}")
replayBest=$(bestOf "${replayCpu[@]}")
echo "games: $games"
report pgn-extract "$(bestOf "${extractWall[@]}")" "$extractBest"
report pgnreplay "$(bestOf "${replayWall[@]}")" "$replayBest"
awk -v e="$extractBest" -v r="$replayBest" 'BEGIN { printf "CPU ratio pgnreplay / pgn-extract: %.1fx\n", e / r }'
