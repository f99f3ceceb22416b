# The browser build. Sourced by scripts/web and scripts/test, from the
# repository root, after scripts/deps.sh.

# emscripten and node to build; chromium only for the tests.
quindor_install_web_deps() {
    quindor_install_deps emscripten nodejs "$@"
}

# Debian's emscripten runs its JavaScript tools with the machine's node,
# which finds Debian's node modules (acorn) only through NODE_PATH; node 20's
# fetch does not load emscripten 3.1.6's .wasm from a path.
quindor_node() {
    NODE_PATH=/usr/share/nodejs node --no-experimental-fetch "$@"
}

# Builds the page's program and icons in <build dir> and puts the site in
# <site dir>; any further arguments are more targets to build there (the
# tests' quindor_pixeles_web).
quindor_build_web() {
    local dir=$1 sitio=$2
    shift 2
    . scripts/cmake.sh
    export NODE_PATH=/usr/share/nodejs
    local generator="Unix Makefiles" launcher=""
    command -v ninja >/dev/null 2>&1 && generator=Ninja
    command -v ccache >/dev/null 2>&1 && launcher=ccache
    if [ ! -f "$dir/CMakeCache.txt" ]; then
        emcmake cmake -S . -B "$dir" -G "$generator" -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" \
            -DQUINDOR_QT=OFF -DQUINDOR_TESTS=OFF -DQUINDOR_BENCH=OFF -DQUINDOR_WERROR=ON >/dev/null
    fi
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
    version=$(cd "$sitio" && cat $(ls | sort) | sha256sum | cut -c1-16)
    sed -e "s|@ARCHIVOS@|$archivos|" -e "s|@VERSION@|$version|" web/pagina/sw.js > "$sitio/sw.js"
    local total
    total=$(cd "$sitio" && for f in *; do gzip -9c "$f" | wc -c; done | awk '{s+=$1} END {print s}')
    echo "build/web: $(ls "$sitio" | wc -l) files, $((total / 1024)) KB gzipped"
}
