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
#                                  seed 1 compared with the Linux program's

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
    quindor_selfplay_same 20000 "$linux_selfplay" WebAssembly \
        node --no-experimental-fetch "$build/tools/quindor-selfplay.js"
    echo "WebAssembly tests run in $((SECONDS - t0)) s"
)
