#!/usr/bin/env bash
# Builds the web planner's library with Debian's emscripten into build-web/wasm/: the ES module
# morvane_library.mjs with its .wasm, and the unit tests of core, text and planning, which
# tools/test-wasm.sh runs under node. The native build in build/ is not touched.
set -euo pipefail
cd "$(dirname "$0")/.."
# emcc's own tools run under node and need Debian's node modules.
export NODE_PATH=/usr/share/nodejs
build_dir=build-web/wasm
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    emcmake cmake -S web -B "$build_dir" -DCMAKE_BUILD_TYPE=Release -DBUILD_TESTING=ON
fi
cmake --build "$build_dir" -j"${MORVANE_JOBS:-3}" "$@"
