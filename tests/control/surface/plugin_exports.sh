#!/usr/bin/env bash
# Checks that the board control plugin exports its factory and nothing else: the two
# entry points Qt's plugin loader looks up. Everything else stays inside the plugin.
#
#   plugin_exports.sh PLUGIN
set -euo pipefail
exported=$(nm -D --defined-only "$1" | awk '{print $3}' | grep -vx '_init\|_fini\|_edata\|_end\|__bss_start' | sort)
expected=$(printf '%s\n' qt_plugin_instance qt_plugin_query_metadata_v2)
if [ "$exported" != "$expected" ]; then
    echo "$1 exports more than its factory:" >&2
    comm -23 <(echo "$exported") <(echo "$expected") | head -20 >&2
    exit 1
fi
echo "$1 exports only its factory"
