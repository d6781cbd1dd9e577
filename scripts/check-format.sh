#!/usr/bin/env bash
# Fails when a C++ file of the tree is not laid out as the committed .clang-format says;
# names every such file with the first lines clang-format would change.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format-14 --dry-run -Werror
echo "format check: every C++ file is formatted"
