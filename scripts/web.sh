# The WebAssembly build: configured for Debian's emscripten, its programs run
# under node. Sourced from the repository root, after scripts/deps.sh and
# scripts/cmake.sh.
#
#   quindor_install_web_deps [packages...]
#                                  emscripten, node and Chromium (for the
#                                  browser front-end's page tests), when missing
#   quindor_configure_web <build dir> [cmake arguments...]
#                                  a Release build with emcc: the engine, the
#                                  board layer, the self-play tool, the engine
#                                  and board-layer tests, and web/ when there
#                                  is one (cmake/emscripten.cmake); the
#                                  arguments given win
#   quindor_web_tests <web build> <Linux quindor-selfplay>
#                                  ctest in the build folder (the programs
#                                  under node), then the self-play table at
#                                  seed 1 (2000 hands a pairing, as the Windows pass) compared with the Linux program's,
#                                  and the pictures' digests (quindor_dibujos) with
#                                  the Linux build's beside it

# shellcheck source=scripts/selfplay.sh
. "$(dirname "${BASH_SOURCE[0]}")/selfplay.sh"

quindor_web_paquetes=(emscripten nodejs chromium)
quindor_install_web_deps() {
    quindor_install_deps "${quindor_web_paquetes[@]}" "$@"
}

# What emcmake does, through quindor_configure (Ninja, ccache): emscripten's
# toolchain file. Its choice of node flags is replaced in
# cmake/emscripten.cmake.
quindor_configure_web() {
    local dir=$1
    shift
    local root
    root=$(em-config EMSCRIPTEN_ROOT) || return
    quindor_configure "$dir" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/Modules/Platform/Emscripten.cmake" \
        -DCMAKE_BUILD_TYPE=Release -DQUINDOR_QT=OFF -DQUINDOR_BENCH=OFF -DQUINDOR_TESTS=ON "$@"
}

# Runs in a subshell, so that a failure ends only it.
quindor_web_tests() (
    set -euo pipefail
    local build=$1 linux_selfplay=$2
    local t0=$SECONDS
    (cd "$build" && ctest --output-on-failure -j"$(nproc)")
    # node as ctest runs it (cmake/emscripten.cmake): emscripten 3.1.6's
    # loader would fetch() the .wasm, which node cannot for a file path.
    quindor_selfplay_same 2000 "$linux_selfplay" WebAssembly \
        node --no-experimental-fetch "$build/tools/quindor-selfplay.js"
    # The pointers' and the windows' pictures: the same bytes as Linux's.
    local linux_dibujos s
    linux_dibujos=$(dirname "$(dirname "$linux_selfplay")")/tests/quindor_dibujos
    for s in 1 2; do
        if ! diff <("$linux_dibujos" "$s") <(node --no-experimental-fetch "$build/tests/quindor_dibujos.js" "$s"); then
            echo "the pictures differ at scale $s (name, size, digest; < Linux, > WebAssembly)" >&2
            exit 1
        fi
    done
    echo "Pictures: Linux and WebAssembly alike at scale 1 and 2"
    echo "WebAssembly tests run in $((SECONDS - t0)) s"
)

# node as emscripten's tools and programs need it here: Debian's node
# modules (acorn) only through NODE_PATH, and no fetch() of a .wasm path.
quindor_node() {
    NODE_PATH=/usr/share/nodejs node --no-experimental-fetch "$@"
}

# Builds the page's program and icons in <build dir> (configured by
# quindor_configure_web) and puts the site in <site dir>: the page, one
# script, one .wasm, the manifest, the icons and the service worker. Any
# further arguments are more targets to build there (the tests'
# quindor_pixeles_web).
quindor_build_web() {
    local dir=$1 sitio=$2
    shift 2
    cmake --build "$dir" -j"$(nproc)" --target quindor_web quindor_iconos_web "$@"
    rm -rf "$sitio"
    mkdir -p "$sitio"
    cp "$dir/web/quindor.js" "$dir/web/quindor.wasm" web/pagina/index.html web/pagina/quindor.css \
       web/pagina/manifest.webmanifest "$sitio/"
    quindor_node "$dir/web/quindor_iconos_web.js" "$sitio" >/dev/null
    # The worker's list of files, and a cache name that changes with them.
    local archivos version
    archivos=$(cd "$sitio" && ls | sort | sed 's/.*/"&"/' | paste -sd, -)
    archivos="\"./\",$archivos"
    version=$(cd "$sitio" && ls | sort | xargs cat | sha256sum | cut -c1-16)
    sed -e "s|@ARCHIVOS@|$archivos|" -e "s|@VERSION@|$version|" web/pagina/sw.js > "$sitio/sw.js"
    local total
    total=$(cd "$sitio" && for f in *; do gzip -9c "$f" | wc -c; done | awk '{s+=$1} END {print s}')
    echo "$sitio: $(ls "$sitio" | wc -l) files, $((total / 1024)) KB gzipped"
}
