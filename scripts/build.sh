#!/usr/bin/env bash
# Configures and builds into ./build (or the folder given as first argument): everything,
# or only the targets named after the folder.
#   scripts/build.sh [BUILD_DIR [TARGET...]]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:-build}
shift || true
targets=()
[ $# -gt 0 ] && targets=(--target "$@")
cmake -S . -B "$build_dir" -DCMAKE_BUILD_TYPE=${BUILD_TYPE:-RelWithDebInfo} -DPAVISTO_WERROR=ON
cmake --build "$build_dir" -j"$(nproc)" "${targets[@]}"
