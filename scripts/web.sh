#!/usr/bin/env bash
# scripts/web.sh: builds the WebAssembly page (build/web) and serves it on a local port; --test runs the browser tests instead.
#
#   scripts/web.sh [--port N]     build, then serve http://localhost:N/ (default 8080) until Ctrl-C
#   scripts/web.sh --build        build only
#   scripts/web.sh --test         build, then run tests/web in headless Chromium
#   scripts/web.sh --bench        build, then print the browser's figures as rows of the bench table
set -euo pipefail
cd "$(dirname "$0")/.."
export NODE_PATH=/usr/share/nodejs
mode=serve
port=8080
while (($#)); do
    case "$1" in
        --build) mode=build ;;
        --test) mode=test ;;
        --bench) mode=bench ;;
        --port) port="$2"; shift ;;
        *) echo "usage: scripts/web.sh [--build|--test|--bench] [--port N]" >&2; exit 2 ;;
    esac
    shift
done

prefix="$(scripts/web-deps.sh | tail -1)"
build=build/web
emcmake cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSINKHOLE_WEB_PREFIX="$prefix" \
    -DSINKHOLE_WERROR="${SINKHOLE_WERROR:-OFF}" > "$build.configure.log" 2>&1 || { cat "$build.configure.log"; exit 1; }
cmake --build "$build" --target sinkhole
page="$build/bin"
echo "web.sh: page in $page: $(du -ch "$page"/index.html "$page"/sinkhole.{js,wasm,data} | tail -1 | cut -f1)"

# The browser tests need Chromium from Debian and playwright-core from the npm registry (no browser download).
need_browser() {
    local missing=()
    command -v chromium >/dev/null || missing+=(chromium)
    command -v node >/dev/null || missing+=(nodejs)
    command -v npm >/dev/null || missing+=(npm)
    if ((${#missing[@]})); then
        if [[ $(id -u) -ne 0 ]]; then echo "web.sh: missing ${missing[*]} (apt-get install them)" >&2; exit 1; fi
        DEBIAN_FRONTEND=noninteractive apt-get install -y -q "${missing[@]}" >&2
    fi
    (cd tests/web && npm ci --no-audit --no-fund --loglevel=error)
}

case "$mode" in
    build) ;;
    serve)
        echo "web.sh: serving http://localhost:$port/ (Ctrl-C stops)"
        exec python3 -m http.server "$port" --bind 127.0.0.1 --directory "$page" ;;
    test) need_browser; SINKHOLE_WEB_PAGE="$page" node tests/web/run.mjs ;;
    bench) need_browser; SINKHOLE_WEB_PAGE="$page" node bench/web/browser-figures.mjs ;;
esac
