#!/usr/bin/env bash
# Installs what is missing, checks the layout of the code, builds with warnings as
# errors and runs every test (widget tests need no display).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
scripts/check-format.sh
scripts/build.sh build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j"$(nproc)"
