#!/usr/bin/env bash
# Installs what is missing, builds the viewer and its board control plugin (not the
# tests, benchmarks or tools) and starts it, on FILE when one is given.
#   scripts/run.sh [FILE]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" build pavisto
# Started from the caller's folder, so that a relative FILE names what the caller means.
exec "$root/build/bin/pavisto" "$@"
