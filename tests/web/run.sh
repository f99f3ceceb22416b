#!/usr/bin/env bash
# The browser version's tests, headless in Debian's Chromium driven by
# playwright-core (tests/web/package.json; installed here by npm ci when
# missing):
#
#   tests/web/run.sh BUILD_WEB_DIR [LINUX_BUILD_DIR]
#
# BUILD_WEB_DIR is the site scripts/web writes (build/web). A static server
# of our own (servidor.js) serves it on 127.0.0.1 and a free port for the
# scenarios (*.test.js, node's test runner). With LINUX_BUILD_DIR (a native
# build holding tests/quindor_pixeles and tests/quindor_pixeles_comparar),
# the board's pixels are compared too: the Qt board's pictures of
# tests/pixeles/posiciones.h against the page's canvas at scale 1 and 2,
# the page's program being quindor_pixeles_web from the emscripten build
# folder beside the site (BUILD_WEB_DIR-build, as scripts/web --tests leaves
# it). quindor_lector_web's page (BUILD_WEB_DIR-build/tests/web/lector, as
# scripts/web --tests leaves it), when there, is served at /lector/ for the
# scenarios, and Orca listens to it in Chromium beside them
# (tests/lector/orca.sh --pagina).
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
[ $# -ge 1 ] && [ $# -le 2 ] || { echo "usage: tests/web/run.sh BUILD_WEB_DIR [LINUX_BUILD_DIR]" >&2; exit 2; }
web=$(cd "$1" && pwd)
linux=""
[ $# -eq 2 ] && linux=$(cd "$2" && pwd)
pagina_pixeles=$web-build/tests/web/pagina
pagina_lector=$web-build/tests/web/lector
[ -f "$pagina_lector/quindor.wasm" ] || pagina_lector=""
[ -f "$web/index.html" ] && [ -f "$web/quindor.wasm" ] || { echo "run.sh: $web holds no site (scripts/web)" >&2; exit 1; }
if [ -n "$linux" ]; then
    for f in "$linux/tests/quindor_pixeles" "$linux/tests/quindor_pixeles_comparar"; do
        [ -x "$f" ] || { echo "run.sh: missing $f" >&2; exit 1; }
    done
    [ -f "$pagina_pixeles/quindor.wasm" ] || { echo "run.sh: missing $pagina_pixeles (scripts/web --tests)" >&2; exit 1; }
fi

cd "$aqui"
[ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund --loglevel=error

tmp=$(mktemp -d)
servidor="" pixeles="" lector=""
parar() {
    for p in $lector $pixeles $servidor; do
        kill "$p" 2>/dev/null || true
        wait "$p" 2>/dev/null || true
    done
    rm -rf -- "$tmp"
}
trap parar EXIT

node servidor.js "$web" "/pixeles=$pagina_pixeles" ${pagina_lector:+"/lector=$pagina_lector"} >"$tmp/puerto" &
servidor=$!
for _ in $(seq 100); do
    [ -s "$tmp/puerto" ] && break
    kill -0 "$servidor" 2>/dev/null || { echo "run.sh: the server did not start" >&2; exit 1; }
    sleep 0.1
done
export QUINDOR_URL="http://127.0.0.1:$(head -1 "$tmp/puerto")/"
[ -z "$pagina_lector" ] || export QUINDOR_LECTOR=1

# The board's pixels: the Qt program's pictures, the page's for the same
# positions and scales, compared left of the panels. Run beside the
# scenarios, which spend most of their time waiting for the page.
comparar_pixeles() {
    mkdir -p "$tmp/qt" "$tmp/web" "$tmp/config" "$tmp/runtime"
    chmod 700 "$tmp/runtime"
    # A Qt ratio is fixed per process: one run per scale. The timeouts only
    # stop a hang.
    local s p out malas=0 pictures
    for s in 1 2; do
        QT_QPA_PLATFORM=offscreen XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/runtime" \
            timeout 120 "$linux/tests/quindor_pixeles" "$tmp/qt" "$s" >"$tmp/qt-$s.log" 2>&1 ||
            { cat "$tmp/qt-$s.log"; echo "the Qt pixel program failed"; return 1; }
    done
    pictures=$(cd "$tmp/qt" && ls | sed 's/\.ppm$//')
    [ "$(wc -w <<<"$pictures")" -ge 6 ] || { echo "the Qt program wrote only: $pictures"; return 1; }
    # shellcheck disable=SC2086
    timeout 300 node pixeles.js "$tmp/web" $pictures 2>&1 || { echo "the browser's pictures failed"; return 1; }
    for p in $pictures; do
        s=${p##*-}
        if ! out=$("$linux/tests/quindor_pixeles_comparar" "$tmp/qt/$p.ppm" "$tmp/web/$p.ppm" $((512 * s))); then
            echo "board pixels differ in $p: $out"
            malas=1
        fi
    done
    ((malas == 0)) || return 1
    echo "Board pixels: Qt and the browser alike in $(wc -w <<<"$pictures") pictures ($(echo $pictures))"
}
if [ -n "$linux" ]; then
    comparar_pixeles >"$tmp/pixeles.log" 2>&1 &
    pixeles=$!
fi

# Orca with the page on the screen-reader tests' hands, in both languages.
if [ -n "$pagina_lector" ]; then
    ../lector/orca.sh --pagina "$pagina_lector" >"$tmp/lector.log" 2>&1 &
    lector=$!
fi

fallos=0
# The scenarios, two files at a time.
node --test --test-reporter=tap --test-concurrency=2 ./*.test.js || fallos=1

if [ -n "$pixeles" ]; then
    echo "== board pixels: Qt and the browser"
    wait "$pixeles" || fallos=1
    pixeles=""
    cat "$tmp/pixeles.log"
fi
if [ -n "$lector" ]; then
    echo "== Orca with the page in Chromium"
    wait "$lector" || fallos=1
    lector=""
    cat "$tmp/lector.log"
fi
exit "$fallos"
