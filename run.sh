#!/usr/bin/env bash
# Installs what is missing, builds, and starts the calculator from the build tree.
set -euo pipefail
cd "$(dirname "$0")"
source tools/prepare.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display to show the calculator on: build/bin/morvane-estimate gives the same estimate without one (see its --help)." >&2
    exit 1
fi
exec build/bin/morvane
