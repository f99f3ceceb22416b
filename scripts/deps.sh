# Installs the Debian packages the scripts need, when missing. Sourced by
# scripts/play, scripts/test and bench/arranque.sh.
#
# Not listed: Debian's essential packages (bash, coreutils, dpkg, grep, sed),
# mawk for awk (priority required, so on every system), and sudo, which must
# already be there when not run as root.

# Building, testing and packaging. The compiler, CMake with Ninja and the
# compiler cache (scripts/cmake.sh uses both when present, Make and the bare
# compiler otherwise), Qt, Google Test and Google Benchmark (the benchmarks
# are built with the tests so that they keep compiling), the fonts the game
# draws its text with, and what scripts/check-packaging runs: the desktop
# entry and AppStream validators, cpack's dpkg-shlibdeps and file, python3.
quindor_install_deps() {
    local needed=(g++ cmake make ninja-build ccache qt6-base-dev libgtest-dev libbenchmark-dev
                  fonts-liberation2 appstream desktop-file-utils dpkg-dev file python3 "$@")
    local missing=()
    for p in "${needed[@]}"; do
        dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
    done
    ((${#missing[@]})) || return 0
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -eq 0 ] || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# bench/arranque.sh on top of that: a virtual X server (xvfb-run needs xauth)
# and Xlib to build bench/mapwait.c with cc (gcc comes with g++). Kept out of
# the test path: the tests run offscreen and need neither.
quindor_install_bench_deps() {
    quindor_install_deps xvfb xauth libx11-dev "$@"
}

# scripts/test on top of that, for the screen-reader test (tests/lector): Orca
# (which brings speech-dispatcher), the accessibility bus and its registry, a
# session bus with dbus-send, a virtual X server and xdotool to type into it.
quindor_install_test_deps() {
    quindor_install_deps orca at-spi2-core dbus-daemon dbus-bin xvfb xdotool "$@"
}

# scripts/windows and the Windows pass of scripts/test on top of that: the
# MinGW-w64 cross compiler (posix threads) and its binutils (windres,
# objdump), Wine to run the .exe files (wine64 for 64-bit programs), the
# installer compiler, the fonts Wine draws text with, and a virtual X server
# for Wine's windows (xauth for xvfb-run, when run by hand).
quindor_windows_paquetes=(g++-mingw-w64-x86-64-posix binutils-mingw-w64-x86-64 wine wine64 nsis
                          fonts-wine xvfb xauth)
quindor_install_windows_deps() {
    quindor_install_deps "${quindor_windows_paquetes[@]}" "$@"
}
