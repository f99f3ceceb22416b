#!/usr/bin/env bash
# The browser version's size and start-up against its floor: the page's
# files gzipped, and the time from navigation to the dealt board on screen
# for the game and for bench/piso_web (the same toolchain, a canvas of the
# board's size filled and nothing else), from one local server, in one
# headless Chromium, alternating, each load in a fresh profile (no cache).
#
#   bench/arranque_web.sh [rounds]      (default 15)
set -euo pipefail
cd "$(dirname "$0")/.."
rondas=${1:-15}
. scripts/deps.sh
. scripts/cmake.sh
. scripts/web.sh
quindor_install_web_deps
quindor_configure_web build/web-build -DQUINDOR_TESTS=OFF
quindor_build_web build/web-build build/web >/dev/null
cmake --build build/web-build --target quindor_piso_web >/dev/null

raiz=$(mktemp -d)
trap 'kill $servidor 2>/dev/null || true; rm -rf "$raiz"' EXIT
cp -r build/web "$raiz/juego"
mkdir "$raiz/piso"
cp build/web-build/bench/piso_web/piso.js build/web-build/bench/piso_web/piso.wasm bench/piso_web/index.html "$raiz/piso/"

echo "Transferred, gzipped (-9):"
for d in juego piso; do
    total=$(cd "$raiz/$d" && for f in *; do gzip -9c "$f" | wc -c; done | awk '{s+=$1} END {print s}')
    printf '  %-6s %6.1f KB\n' "$d" "$(echo "$total / 1024" | bc -l)"
done

(cd tests/web && [ -d node_modules/playwright-core ] || npm ci --no-audit --no-fund >/dev/null)
puerto=$(python3 -c 'import socket; s=socket.socket(); s.bind(("127.0.0.1",0)); print(s.getsockname()[1])')
python3 -m http.server --bind 127.0.0.1 --directory "$raiz" "$puerto" >/dev/null 2>&1 &
servidor=$!
sleep 0.5
node bench/arranque_web.js "http://127.0.0.1:$puerto" "$rondas"
