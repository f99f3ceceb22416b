# Runs the Windows build's programs under Wine. Sourced by scripts/test, from
# the repository root, after scripts/windows has built build/windows.
#
#   quindor_wine_start <folder>    a fresh Wine prefix and an X display in
#                                  <folder>; exports WINEPREFIX and DISPLAY
#   quindor_wine_stop              stops Wine and the display, removes the prefix
#   quindor_wine_imports <folder>  fails when an .exe under <folder> imports a
#                                  DLL that Windows does not have (needs the
#                                  prefix of quindor_wine_start)
#   quindor_windows_tests <windows build> <Linux quindor-selfplay> [<Linux build>]
#                                  the whole Windows pass: start, the imports
#                                  (quindor.exe's without COM's libraries),
#                                  ctest in the build folder, the self-play
#                                  tables and the board's pixels of both
#                                  systems compared
#                                  (scripts/check-board-pixels; the Linux
#                                  build is the one holding quindor-selfplay
#                                  unless given), stop (also on failure)
#
# Why it is done this way:
# - A prefix of its own in a temporary folder: nothing the player has in
#   ~/.wine is read or changed, and no run sees what an earlier one left.
# - winemenubuilder off: it would write menu entries and file associations
#   into the player's desktop. Mono and Gecko off: no program here uses .NET
#   or HTML, and looking for them slows the prefix's creation.
# - A persistent wineserver, started in its own session with its output
#   dropped, and the prefix made by one `wine cmd /c exit` before ctest:
#   otherwise the wineserver and the helpers that the first program starts
#   keep ctest's output pipes open and ctest waits for them forever.
# - Xvfb on a display of its own: the Windows windows need one; console
#   programs do not care.

# The self-play tables' comparison, shared with the WebAssembly pass.
# shellcheck source=scripts/selfplay.sh
. "$(dirname "${BASH_SOURCE[0]}")/selfplay.sh"

quindor_wine_start() {
    local dir=$1
    export WINEPREFIX="$dir/prefix"
    export WINEARCH=win64
    export WINEDEBUG=-all
    export WINEDLLOVERRIDES="winemenubuilder.exe=d;mscoree=d;mshtml=d"
    mkdir -p "$WINEPREFIX"

    # Xvfb picks a free display and writes its number to the file; it is
    # ready once the number is there.
    : >"$dir/display"
    Xvfb -displayfd 3 -nolisten tcp -screen 0 1280x1024x24 3>"$dir/display" </dev/null >"$dir/xvfb.log" 2>&1 &
    QUINDOR_XVFB_PID=$!
    local i
    for ((i = 0; i < 300; i++)); do
        [ -s "$dir/display" ] && break
        if ! kill -0 "$QUINDOR_XVFB_PID" 2>/dev/null; then
            echo "Xvfb did not start:" >&2
            cat "$dir/xvfb.log" >&2
            return 1
        fi
        sleep 0.1
    done
    [ -s "$dir/display" ] || { echo "Xvfb gave no display number" >&2; return 1; }
    export DISPLAY=":$(tr -d '[:space:]' <"$dir/display")"

    setsid wineserver -p </dev/null >/dev/null 2>&1
    wine cmd /c exit </dev/null >"$dir/prefix.log" 2>&1 || {
        echo "Wine could not make its prefix:" >&2
        cat "$dir/prefix.log" >&2
        return 1
    }
    # No window manager runs on this display: unmanaged windows show at once
    # instead of each waiting seconds for a manager that never answers.
    wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >>"$dir/prefix.log" 2>&1
}

# Safe to call at any point of quindor_wine_start, and twice.
quindor_wine_stop() {
    if [ -n "${WINEPREFIX:-}" ] && [ -d "$WINEPREFIX" ]; then
        wineserver -k 2>/dev/null || true
        wineserver -w 2>/dev/null || true
        rm -rf -- "$WINEPREFIX"
    fi
    if [ -n "${QUINDOR_XVFB_PID:-}" ]; then
        kill "$QUINDOR_XVFB_PID" 2>/dev/null || true
        wait "$QUINDOR_XVFB_PID" 2>/dev/null || true
        QUINDOR_XVFB_PID=
    fi
}

# The programs are linked statically (cmake/mingw-w64.cmake), so that they
# run from any folder: a DLL of the compiler's (libstdc++-6.dll,
# libgcc_s_seh-1.dll, libwinpthread-1.dll) in an import table means a flag
# was lost. Windows' own DLLs are the ones a fresh prefix has in system32.
quindor_wine_imports() {
    local folder=$1 system32="$WINEPREFIX/drive_c/windows/system32"
    local exe dll bad=0 count=0
    [ -d "$system32" ] || { echo "no prefix to compare imports with" >&2; return 1; }
    while IFS= read -r -d '' exe; do
        count=$((count + 1))
        while read -r dll; do
            if [ -z "$(find "$system32" -maxdepth 1 -iname "$dll" -print -quit)" ]; then
                echo "$exe imports $dll, which Windows does not have" >&2
                bad=1
            fi
        done < <(x86_64-w64-mingw32-objdump -p "$exe" | sed -n 's/^[[:space:]]*DLL Name: //p')
    done < <(find "$folder" -name '*.exe' -not -path '*/CMakeFiles/*' -print0)
    ((count)) || { echo "no .exe under $folder" >&2; return 1; }
    return $bad
}

# Runs in a subshell, so that its trap and exports end with it.
quindor_windows_tests() (
    set -euo pipefail
    local build=$1 linux_selfplay=$2
    local linux_build=${3:-$(dirname "$(dirname "$linux_selfplay")")}
    # Not local: `exit` leaves the function's scope before the EXIT trap runs.
    dir=$(mktemp -d)
    trap 'quindor_wine_stop; rm -rf -- "$dir"' EXIT
    trap 'exit 130' INT
    trap 'exit 143' TERM

    local t0=$SECONDS
    quindor_wine_start "$dir"
    echo "Wine prefix made in $((SECONDS - t0)) s"

    t0=$SECONDS
    quindor_wine_imports "$build"
    # The game loads COM and Active Accessibility only when a screen reader
    # first asks for the board (win/ole.h): an import would load them at
    # every start.
    if x86_64-w64-mingw32-objdump -p "$build/quindor.exe" | grep -qiE 'DLL Name: (ole32|oleaut32|oleacc)\.dll'; then
        echo "quindor.exe imports ole32, oleaut32 or oleacc, which it loads only for a screen reader" >&2
        exit 1
    fi
    (cd "$build" && ctest --output-on-failure -j"$(nproc)")

    # One engine on both systems: the same seed must give the same table.
    quindor_selfplay_same 2000 "$linux_selfplay" Windows wine "$build/tools/quindor-selfplay.exe"

    # One board layer on both systems: the same pixels left of the panels.
    scripts/check-board-pixels "$build" "$linux_build"

    # The installer: a silent install and uninstall in this prefix.
    scripts/check-windows-setup "$build"
    echo "Windows tests run in $((SECONDS - t0)) s"
)
