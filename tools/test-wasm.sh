#!/usr/bin/env bash
# Runs what tools/build-wasm.sh built: the unit tests of core, text and planning under node, then
# the web library's own tests, which compare its figures and documents with build/bin's
# morvane-estimate (set MORVANE_ESTIMATE for another).
set -euo pipefail
cd "$(dirname "$0")/.."
ctest --test-dir build-web/wasm --output-on-failure
node --test web/binding/tests/
