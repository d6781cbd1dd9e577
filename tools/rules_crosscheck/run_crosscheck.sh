#!/bin/bash
# Plays GAMES seeded random games with chess.js and compares each ply with our rules.
# Exits 77 (a skip for ctest) when node or chess.js is missing; chess.js is looked for in
# CHESSJS_DIR/node_modules (the argument, else the environment variable), else where node
# finds it.
# Usage: run_crosscheck.sh RULES_CROSSCHECK [GAMES [SEED [CHESSJS_DIR]]]
set -euo pipefail
tool=${1:?usage: $0 RULES_CROSSCHECK [GAMES [SEED [CHESSJS_DIR]]]}
games=${2:-1000}
seed=${3:-1}
chessDir=${4:-${CHESSJS_DIR:-$PWD}}
here=$(cd "$(dirname "$0")" && pwd)

command -v node >/dev/null || { echo "node is not installed: skipped"; exit 77; }
(cd "$chessDir" && node -e "require.resolve('chess.js')" 2>/dev/null) \
    || { echo "chess.js not found from $chessDir (npm install chess.js there): skipped"; exit 77; }
echo "chess.js $(cd "$chessDir" && node -p "require('chess.js/package.json').version"), $games games, seed $seed"
node "$here/random_games.mjs" "$games" "$seed" "$chessDir" | "$tool"
