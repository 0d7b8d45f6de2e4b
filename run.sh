#!/usr/bin/env bash
# Installs what running needs, builds the programs, and starts the calculator from build/; with
# "planner", the site planner instead, given the rest of the command line (a site to open); with
# "web", builds the web planner into build-web/site/ and serves it on 127.0.0.1.
set -euo pipefail
caller=$PWD
cd "$(dirname "$0")"
root=$PWD
if [ "${1:-}" = web ]; then
    shift
    source tools/prepare.sh
    source tools/web.sh
    serve_web "$@"
fi
case "${1:-}" in
"")
    program=morvane
    title="morvane, morvane-estimate and morvane-planner"
    targets=(morvane_programs)
    no_display="No display to show the calculator on: build/bin/morvane-estimate gives the same estimate without one (see its --help)."
    ;;
planner)
    shift
    program=morvane-planner
    title=morvane-planner
    targets=(morvane-planner morvane_language_files)
    no_display="No display to show the site planner on: build/bin/morvane-planner --export-pdf OUT.pdf SITE writes a site's report without one, and build/bin/morvane-estimate --site SITE gives its figures."
    ;;
*)
    echo "usage: ./run.sh             build and open the calculator" >&2
    echo "       ./run.sh planner [SITE]  build and open the site planner" >&2
    echo "       ./run.sh web [--port N]  build the web planner and serve it on 127.0.0.1" >&2
    exit 2
    ;;
esac
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
    echo "$no_display" >&2
    exit 1
fi
source tools/prepare.sh
start_log run
install_packages tools/packages-run.txt
# A first configuration leaves the tests out, so their packages are not needed, and compiles in
# batches (see configure); one made by ./test.sh is kept as it is, and only the programs are built
# either way. The windows are built even where build/ was configured without them.
if [ -f build/CMakeCache.txt ]; then
    configure -DMORVANE_BUILD_GUI=ON
else
    configure -DBUILD_TESTING=OFF -DMORVANE_BUILD_GUI=ON
fi
build_targets "$title" "${targets[@]}"
echo "Starting build/bin/$program"
# From the caller's folder, so that a site named relative to it opens.
cd "$caller"
exec "$root/build/bin/$program" "$@"
