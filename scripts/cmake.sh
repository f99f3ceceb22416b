# Configures a build folder the way every script builds. Sourced by
# scripts/play, scripts/test and bench/arranque.sh, from the repository root.
#
#   quindor_configure <build dir> [cmake arguments...]
#
# Ninja when it is installed, Make otherwise; the compiler through ccache when
# that is installed (its cache, ~/.cache/ccache by default, outlives build
# folders, so a wiped folder or a touched file costs no recompilation).
# CMake cannot switch a folder to another generator, so a folder configured
# before with the other one is emptied and configured afresh: its objects
# would be of no use to the new generator anyway.
quindor_configure() {
    local dir=$1
    shift
    local generator="Unix Makefiles" launcher=""
    command -v ninja >/dev/null 2>&1 && generator=Ninja
    command -v ccache >/dev/null 2>&1 && launcher=ccache
    local cached=""
    [ -f "$dir/CMakeCache.txt" ] && cached=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$dir/CMakeCache.txt")
    if [ -n "$cached" ] && [ "$cached" != "$generator" ]; then
        echo "$dir was built with $cached; starting it again with $generator"
        rm -rf -- "$dir"
    fi
    # The launcher is always given, empty without ccache, so that a folder
    # configured while ccache was installed stops calling it once it is gone.
    cmake -S . -B "$dir" -G "$generator" -DCMAKE_CXX_COMPILER_LAUNCHER="$launcher" "$@" >/dev/null
}
