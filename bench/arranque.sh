#!/usr/bin/env bash
# Start-up time (launch to window mapped) and peak memory of the game against
# a bare Qt window, alternating, under Xvfb. Usage: bench/arranque.sh [build-dir] [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
runs=${2:-10}
. scripts/deps.sh
. scripts/cmake.sh
quindor_install_bench_deps
quindor_configure "$build" -DCMAKE_BUILD_TYPE=Release -DQUINDOR_TESTS=OFF -DQUINDOR_BENCH=ON
cmake --build "$build" -j"$(nproc)" --target quindor quindor_piso >/dev/null
mapwait="$build/mapwait"
[ "$mapwait" -nt bench/mapwait.c ] || cc -O2 -Wall -Wextra -o "$mapwait" bench/mapwait.c -lX11
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
export XDG_CONFIG_HOME="$tmp/config" XDG_RUNTIME_DIR="$tmp/run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"
xvfb-run -a -s "-screen 0 1024x768x24" bash -c '
  for i in $(seq '"$runs"'); do
    echo "floor $("'"$mapwait"'" "Quindor floor" 200 -- "'"$build"'/bench/quindor_piso")"
    echo "text $("'"$mapwait"'" "Quindor floor" 200 -- "'"$build"'/bench/quindor_piso" --texto)"
    echo "game $("'"$mapwait"'" "Quindor para Windows" 200 -- "'"$build"'/quindor")"
  done' > "$tmp/out"
python3 - "$tmp/out" <<'PY'
import re, statistics, sys
rows = {"floor": [], "text": [], "game": []}
for line in open(sys.argv[1]):
    kind, rest = line.split(" ", 1)
    nums = [float(x) for x in re.findall(r"[-+]?\d+(?:\.\d+)?", rest)]
    rows[kind].append(nums)
for k, v in rows.items():
    print(k, "runs", len(v), "raw", v[:2], "...")
ms = {k: statistics.median(r[0] for r in v) for k, v in rows.items()}
kb = {k: statistics.median(r[2] for r in v) for k, v in rows.items()}
for floor in ("floor", "text"):
    print(f"against {floor:5}: launch to map game {ms['game']:.1f} ms / {ms[floor]:.1f} ms = {ms['game']/ms[floor]:.3f}; "
          f"peak memory {kb['game']/1024:.1f} MiB / {kb[floor]/1024:.1f} MiB = {kb['game']/kb[floor]:.3f}")
PY
