#!/usr/bin/env bash
# The web planner's stages, shared by ./run.sh web and ./test.sh: the npm packages from
# web/package-lock.json, the library in WebAssembly (build-web/wasm/) and the page
# (build-web/site/). Sourced after tools/prepare.sh, from the repository root.
set -euo pipefail

# The page's tools (Vite) need Node.js 20.19 or later and npm; Debian's own nodejs is older.
check_node() {
    if ! command -v npm >/dev/null; then
        run_stage "Packages: installing npm" apt_install npm
    fi
    local version
    version=$(node --version)
    if ! node -e 'const [a, b] = process.versions.node.split(".").map(Number);
                  process.exit(a > 20 || (a === 20 && b >= 19) ? 0 : 1)'; then
        echo "The web planner's tools need Node.js 20.19 or later; this machine has $version." >&2
        exit 1
    fi
}

# The npm packages exactly as the lock file pins them, installed again only when it changed.
install_web_packages() {
    check_node
    local stamp=web/node_modules/.installed-lock.json
    if cmp -s web/package-lock.json "$stamp"; then
        echo "Web packages ... all present (web/package-lock.json)"
        return 0
    fi
    run_stage "Web packages (npm ci)" npm ci --prefix web --no-audit --no-fund
    cp web/package-lock.json "$stamp"
}

# The library in WebAssembly (further arguments go to its build, such as --target
# morvane_library for the library alone), then the page over it.
build_web() {
    run_stage "Build the library in WebAssembly" tools/build-wasm.sh "$@"
    run_stage "Build the web page" npm --prefix web run build
}

# ./run.sh web [--port N]: builds the page and serves build-web/site/ until interrupted.
serve_web() {
    local port=8420
    while [ $# -gt 0 ]; do
        case "$1" in
        --port)
            port=${2:-}
            shift 2 || true
            ;;
        --port=*)
            port=${1#--port=}
            shift
            ;;
        *)
            echo "usage: ./run.sh web [--port N]" >&2
            exit 2
            ;;
        esac
    done
    if ! [[ "$port" =~ ^[0-9]+$ ]] || [ "$port" -lt 1 ] || [ "$port" -gt 65535 ]; then
        echo "./run.sh web: --port takes a port number from 1 to 65535" >&2
        exit 2
    fi
    start_log web
    install_packages tools/packages-web.txt
    install_web_packages
    build_web --target morvane_library
    echo "Serving build-web/site/ at http://127.0.0.1:$port/ (Ctrl+C stops)"
    exec npm --prefix web run --silent serve -- --port "$port"
}
