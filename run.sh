#!/usr/bin/env bash
# Installs what running needs, builds the two programs, and starts the calculator from build/.
set -euo pipefail
cd "$(dirname "$0")"
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "No display to show the calculator on: build/bin/morvane-estimate gives the same estimate without one (see its --help)." >&2
    exit 1
fi
source tools/prepare.sh
start_log run
install_packages tools/packages-run.txt
# A first configuration leaves the tests out, so their packages are not needed, and compiles in
# batches (see configure); one made by ./test.sh is kept as it is, and only the programs are built
# either way. The calculator is built even where build/ was configured without it.
if [ -f build/CMakeCache.txt ]; then
    configure -DMORVANE_BUILD_GUI=ON
else
    configure -DBUILD_TESTING=OFF -DMORVANE_BUILD_GUI=ON
fi
build_targets "morvane and morvane-estimate" morvane_programs
echo "Starting build/bin/morvane"
exec build/bin/morvane
