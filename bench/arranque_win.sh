#!/usr/bin/env bash
# Start-up time (launch to window mapped) and peak memory of quindor.exe under
# Wine against its floor (bench/piso_win): a Win32 window with a menu bar,
# started with the game's manifest and the common controls through
# InitCommonControlsEx, what any program with Windows' own controls pays. The
# two run alternately under Xvfb. Until the build has a quindor.exe, the floor
# is measured against itself (which shows the noise).
#
#   bench/arranque_win.sh [windows build dir] [runs of each]
#
# build/windows (the default) is built with scripts/windows; another folder
# must already be configured for Windows and is only brought up to date.
# ARRANQUE_WIN_COLD=1 lets Wine's desktop process end between runs, as when
# a player starts the game with no other Windows program open.
# ARRANQUE_WIN_GAME=<an .exe> measures that game instead of the build's (an
# earlier build kept for a before-and-after comparison).
#
# How, and why:
# - A Wine prefix of its own and a display of its own (scripts/wine.sh), both
#   warm before the first run: one `wine cmd /c exit` made the prefix, and
#   the wineserver is persistent. Unmanaged windows: with no window manager,
#   a managed window would wait for one before it maps.
# - Wine's desktop process (explorer.exe /desktop) ends when the last program
#   on the desktop ends and starts again with the next one; that costs a
#   second or more and varies a lot, the same for both programs. A console
#   waiting on its input keeps the desktop up, so the runs time the program
#   itself (unless ARRANQUE_WIN_COLD is set).
# - bench/mapwait.c forks `wine x.exe`; Wine's launchers exec into the
#   program's own process, so the child is the .exe's process: its VmHWM is
#   the program's peak resident memory, read at the map and again after
#   300 ms (what the first frames cost). Then it is ended with SIGTERM.
# - Rounds alternate which program goes first, so a drift in the machine's
#   load falls on both alike. One round before them is not counted: it pulls
#   the files into the page cache.
# - On a busy machine the times vary by tens of percent from one invocation
#   to the next (the floor against itself shows how much): compare the
#   medians of several invocations. Memory hardly varies. The processor time
#   each program's threads ran until the map (mapwait's cpu_ms_at_map) counts
#   its own work only, not the time it waited for a core, so it is the
#   steadier figure there; it leaves out Wine's server.
set -euo pipefail
cd "$(dirname "$0")/.."
# Only a prefix of our own: the cleanup removes the prefix it finds here, and
# must never find the player's.
unset WINEPREFIX QUINDOR_XVFB_PID
build=${1:-build/windows}
runs=${2:-15}
. scripts/deps.sh
. scripts/wine.sh
quindor_install_windows_deps libx11-dev

tmp=$(mktemp -d)
holder=""
feeder=""
cleanup() {
    [ -n "$feeder" ] && kill "$feeder" 2>/dev/null || true
    [ -n "$holder" ] && kill "$holder" 2>/dev/null || true
    quindor_wine_stop
    rm -rf -- "$tmp"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The build's output only when it fails.
build_log="$tmp/build.log"
if [ "$build" = build/windows ]; then
    scripts/windows >"$build_log" 2>&1 || { cat "$build_log" >&2; exit 1; }
else
    [ -f "$build/CMakeCache.txt" ] || { echo "$build is not a configured build folder" >&2; exit 2; }
    targets=(quindor_piso_win)
    cmake --build "$build" --target help 2>/dev/null | grep -q '^quindor:' && targets+=(quindor)
    cmake --build "$build" --target "${targets[@]}" >"$build_log" 2>&1 || { cat "$build_log" >&2; exit 1; }
fi
floor="$build/bench/quindor_piso_win.exe"
game=${ARRANQUE_WIN_GAME:-$build/quindor.exe}
[ -f "$floor" ] || { echo "no $floor: is QUINDOR_BENCH off in $build?" >&2; exit 2; }
floor_name="Quindor floor"
# The game's title is in the language of its settings; both read "Quindor ...".
game_name="Quindor"
if [ ! -f "$game" ]; then
    echo "no $game yet: measuring the floor against itself"
    game=$floor
    game_name=$floor_name
fi
mapwait="$build/mapwait"
[ "$mapwait" -nt bench/mapwait.c ] || cc -O2 -Wall -Wextra -o "$mapwait" bench/mapwait.c -lX11

quindor_wine_start "$tmp"
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f </dev/null >/dev/null 2>&1
if [ -z "${ARRANQUE_WIN_COLD:-}" ]; then
    mkfifo "$tmp/entrada"
    sleep infinity >"$tmp/entrada" &
    feeder=$!
    wine cmd /k <"$tmp/entrada" >/dev/null 2>&1 &
    holder=$!
fi

# One measured start: prints "<kind> <mapwait's line>"; a run that fails
# stops the script, and nothing of the program is left behind.
run() {
    local kind=$1 name=$2 exe=$3 line
    if ! line=$("$mapwait" "$name" 300 -- wine "$exe"); then
        echo "$kind: no window from $exe" >&2
        exit 1
    fi
    echo "$kind $line"
    # mapwait ended the program; give the wineserver a moment to see it go.
    local pid
    for pid in $(pgrep -u "$(id -u)" -f "$(basename "$exe")" || true); do
        grep -qz "^WINEPREFIX=$WINEPREFIX\$" "/proc/$pid/environ" 2>/dev/null && kill -9 "$pid" 2>/dev/null || true
    done
    sleep 0.3
}

run warm "$floor_name" "$floor" >/dev/null
run warm "$game_name" "$game" >/dev/null
: >"$tmp/out"
for ((i = 1; i <= runs; i++)); do
    if ((i % 2)); then
        run floor "$floor_name" "$floor" >>"$tmp/out"
        run game "$game_name" "$game" >>"$tmp/out"
    else
        run game "$game_name" "$game" >>"$tmp/out"
        run floor "$floor_name" "$floor" >>"$tmp/out"
    fi
done

python3 - "$tmp/out" "$game" "${ARRANQUE_WIN_COLD:+cold}" <<'PY'
import re, statistics, sys
rows = {"floor": [], "game": []}
for line in open(sys.argv[1]):
    kind, rest = line.split(" ", 1)
    rows[kind].append({k: float(v) for k, v in re.findall(r"(\w+)=([-+]?\d+(?:\.\d+)?)", rest)})
desktop = "started anew each run" if sys.argv[3] else "kept up between runs"
print(f"{len(rows['game'])} runs of each, alternating; Wine's desktop {desktop}; game: {sys.argv[2]}")
def med(kind, key):
    return statistics.median(r[key] for r in rows[kind])
for kind in ("floor", "game"):
    ms = sorted(r["map_ms"] for r in rows[kind])
    q = statistics.quantiles(ms, n=4) if len(ms) > 1 else [ms[0]] * 3
    print(f"{kind:5}: launch to map median {q[1]:7.1f} ms (quartiles {q[0]:.1f}-{q[2]:.1f}, range {ms[0]:.1f}-{ms[-1]:.1f}); "
          f"VmHWM median {med(kind, 'vmhwm_at_map_kb')/1024:.1f} MiB at the map, "
          f"{med(kind, 'vmhwm_after_hold_kb')/1024:.1f} MiB 300 ms later")
    print("       ms in run order:", " ".join(f"{r['map_ms']:.0f}" for r in rows[kind]))
    cpu = sorted(r["cpu_ms_at_map"] for r in rows[kind])
    print(f"       processor time to the map: median {statistics.median(cpu):.1f} ms (range {cpu[0]:.1f}-{cpu[-1]:.1f})")
paired = [g["map_ms"] / f["map_ms"] for f, g in zip(rows["floor"], rows["game"])]
print(f"game/floor: time {med('game', 'map_ms')/med('floor', 'map_ms'):.3f} (median of the rounds' own ratios "
      f"{statistics.median(paired):.3f}); peak memory {med('game', 'vmhwm_at_map_kb')/med('floor', 'vmhwm_at_map_kb'):.3f} "
      f"at the map, {med('game', 'vmhwm_after_hold_kb')/med('floor', 'vmhwm_after_hold_kb'):.3f} 300 ms later")
paired_cpu = [g["cpu_ms_at_map"] / f["cpu_ms_at_map"] for f, g in zip(rows["floor"], rows["game"])]
print(f"game/floor: processor time to the map {med('game', 'cpu_ms_at_map')/med('floor', 'cpu_ms_at_map'):.3f} "
      f"(median of the rounds' own ratios {statistics.median(paired_cpu):.3f})")
# On a loaded machine the slow runs are mostly waiting for a core; the fast
# ones are closer to what each program costs by itself.
def fast(kind):
    ms = sorted(r["map_ms"] for r in rows[kind])
    return ms[0], (statistics.quantiles(ms, n=4)[0] if len(ms) > 1 else ms[0])
(gmin, gq1), (fmin, fq1) = fast("game"), fast("floor")
print(f"game/floor, fast runs: fastest {gmin/fmin:.3f}, lower quartiles {gq1/fq1:.3f}")
PY
