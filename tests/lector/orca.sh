#!/usr/bin/env bash
# The game under a real screen reader. Starts a virtual X server, a private
# D-Bus session bus, the accessibility bus and Orca, then opens the game on
# the fixed hands of tests/lector/reparto.h, once in Spanish and once in
# English, plays them by keys and checks what Orca said after each step (the
# "SPEECH OUTPUT" lines of its debug log): a hand in which the computer
# draws, and one that starts with its draw, each notice's words and every
# sentence of the game. Everything it starts it stops on exit, failed or not;
# nothing outside its own temporary folder is written, so the user's Orca,
# browser and game settings are never touched.
#
#   tests/lector/orca.sh BUILD_DIR             the Qt game (tests/quindor_lector)
#   tests/lector/orca.sh --pagina PAGE_DIR     the page in Chromium: PAGE_DIR is
#                                              quindor_lector_web's page
#                                              (build/web-build/tests/web/lector)
#
# Orca's speech goes to its debug log only (no speech server), which is all
# the checks read.
# LECTOR_GUARDAR=DIR keeps Orca's whole debug log in DIR after the run.
set -euo pipefail

aqui=$(cd "$(dirname "$0")" && pwd)
pagina=""
if [ $# -eq 2 ] && [ "$1" = --pagina ] && [ -f "$2/quindor.wasm" ]; then
    pagina=$(cd "$2" && pwd)
    for orden in chromium node; do
        command -v "$orden" >/dev/null || { echo "$0: $orden is not installed" >&2; exit 2; }
    done
elif [ $# -eq 1 ] && [ -x "$1/tests/quindor_lector" ]; then
    programa=$(cd "$1" && pwd)/tests/quindor_lector
else
    echo "usage: $0 BUILD_DIR (with tests/quindor_lector built) | --pagina PAGE_DIR (quindor_lector_web's)" >&2
    exit 2
fi
for orden in Xvfb xdotool dbus-daemon orca; do
    command -v "$orden" >/dev/null || { echo "$0: $orden is not installed (scripts/deps.sh)" >&2; exit 2; }
done
lanzador=/usr/libexec/at-spi-bus-launcher
[ -x "$lanzador" ] || { echo "$0: $lanzador is missing (at-spi2-core)" >&2; exit 2; }

tmp=$(mktemp -d "${TMPDIR:-/tmp}/quindor-lector.XXXXXX")
registro=$tmp/orca.log
pids=()   # what this script started, in order; stopped in reverse

# Every process started here gets this variable, and so do those the buses
# start on demand (the registry daemon). Cleaning up ends the processes started here by their ids, then
# any process still carrying this run's value: nobody else's. The script itself
# does not carry it, so neither do its subshells.
marcador=QUINDOR_LECTOR_RUN=$tmp

# Processes whose environment holds this run's marker.
marcados() {
    local e p
    for e in /proc/[0-9]*/environ; do
        p=${e#/proc/}
        p=${p%/environ}
        grep -qzxF "$marcador" 2>/dev/null "$e" && echo "$p"
    done
    return 0
}

parar() {  # pid: TERM, then KILL after a bounded wait
    local p=$1 i
    kill -TERM "$p" 2>/dev/null || return 0
    for ((i = 0; i < 30; i++)); do
        kill -0 "$p" 2>/dev/null || return 0
        sleep 0.1
    done
    kill -KILL "$p" 2>/dev/null || true
}

limpiar() {
    local estado=$? i p
    set +e
    trap '' INT TERM
    for ((i = ${#pids[@]} - 1; i >= 0; i--)); do parar "${pids[i]}"; done
    for p in $(marcados); do parar "$p"; done
    if [ -n "${LECTOR_GUARDAR:-}" ] && [ -f "$registro" ]; then
        mkdir -p "$LECTOR_GUARDAR" && cp "$registro" "$LECTOR_GUARDAR/orca.log"
    fi
    rm -rf -- "$tmp"
    exit "$estado"
}
trap limpiar EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# The whole run is bounded: should a step hang, the script is stopped (and so
# cleans up) after two minutes and a quarter, before ctest's own limit.
env "$marcador" bash -c "sleep 135 && echo 'lector: out of time' >&2 && kill -TERM $$" &
disown $!
pids+=($!)

# A poll with a deadline: runs the command every tenth of a second until it
# succeeds or the seconds run out.
hasta() {  # seconds, command...
    local limite=$(($(date +%s%N) + $1 * 1000000000))
    shift
    until "$@"; do
        (($(date +%s%N) < limite)) || return 1
        sleep 0.1
    done
}

# A private home and XDG folders: Orca's and the game's settings, caches and
# sockets all live under the temporary folder.
mkdir -p "$tmp/home" "$tmp/config" "$tmp/data" "$tmp/cache" "$tmp/runtime" "$tmp/orca"
chmod 700 "$tmp/runtime"
export HOME=$tmp/home XDG_CONFIG_HOME=$tmp/config XDG_DATA_HOME=$tmp/data XDG_CACHE_HOME=$tmp/cache
export XDG_RUNTIME_DIR=$tmp/runtime
# GSettings (Orca turns the desktop's screen-reader key on) kept in memory.
export GSETTINGS_BACKEND=memory
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset LANGUAGE SESSION_MANAGER DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS WAYLAND_DISPLAY 2>/dev/null || true

# The X server: -displayfd picks a free display and writes its number.
env "$marcador" Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp -noreset 3>"$tmp/display" 2>"$tmp/xvfb.err" &
disown $!
pids+=($!)
hasta 15 grep -q '[0-9]' "$tmp/display" || { echo "Xvfb did not start:" >&2; cat "$tmp/xvfb.err" >&2; exit 1; }
export DISPLAY=:$(tr -dc 0-9 <"$tmp/display")

# The session bus, on a socket of its own.
env "$marcador" dbus-daemon --session --nofork --address="unix:path=$tmp/bus" --print-address=3 3>"$tmp/bus.address" 2>"$tmp/dbus.err" &
disown $!
pids+=($!)
hasta 10 grep -q unix "$tmp/bus.address" || { echo "dbus-daemon did not start" >&2; exit 1; }
export DBUS_SESSION_BUS_ADDRESS=unix:path=$tmp/bus

# The accessibility bus: the launcher owns org.a11y.Bus on the session bus and
# starts the accessibility bus and its registry.
env "$marcador" "$lanzador" --launch-immediately >"$tmp/atspi.err" 2>&1 &
disown $!
pids+=($!)
# Asked without starting it: a call to the name would have the session bus
# start a second launcher while the first is still claiming it.
bus_a11y() {
    dbus-send --session --print-reply --dest=org.freedesktop.DBus / org.freedesktop.DBus.NameHasOwner \
        string:org.a11y.Bus 2>/dev/null | grep -q 'boolean true'
}
hasta 15 bus_a11y || { echo "the accessibility bus did not start:" >&2; cat "$tmp/atspi.err" >&2; exit 1; }

# Orca with its preferences in the temporary folder, without braille or a
# speech server (sitecustomize.py): it still writes every utterance to its
# log.
opciones_orca=(-u "$tmp/orca" --debug-file="$registro" -d braille)
env "$marcador" PYTHONPATH="$aqui" QUINDOR_LECTOR_LOG="$registro" \
    orca "${opciones_orca[@]}" >"$tmp/orca.out" 2>&1 &
disown $!
pids+=($!)
# Orca is ready once it has registered its event listeners on the registry.
hasta 30 grep -q "ORCA: ATSPI registry initialized" "$registro" 2>/dev/null ||
    { echo "Orca did not start:" >&2; tail -n 20 "$tmp/orca.out" "$registro" >&2; exit 1; }

fallos=0
marca=0   # the log's line count when the current step began

# What Orca said since the step began, one utterance a line, without the
# full stop Orca ends most of them with. A line of the log is
# SPEECH OUTPUT: 'text' and, mostly, the voice as a {...} map after it.
dicho() {
    tail -n +"$((marca + 1))" "$registro" |
        sed -n -e "s/.*SPEECH OUTPUT: '\(.*\)' \{0,1\}{.*}\$/\1/p" -e "t" -e "s/.*SPEECH OUTPUT: '\(.*\)'\$/\1/p" |
        sed 's/ *$//; s/\.$//'
}
dijo() { dicho | grep -qxE -- "$1"; }

paso() {  # the step's name; marks the log
    marca=$(wc -l <"$registro")
    echo "-- $1"
}

# The line (1-based) of the step's first utterance matching the pattern; 0
# when none does.
primera() { dicho | grep -nxE -m 1 -- "$1" | cut -d: -f1 || true; }

# Waits for Orca to say each of the given utterances (extended regular
# expressions, each matching one whole utterance, Orca's role words included),
# all within one deadline and first said in the order given, then prints
# everything it said in the step. An utterance not said by then, or said
# before one given ahead of it, fails the step, which is reported with what
# Orca did say; the next steps still run, so one run shows every step.
espera() {  # patterns...
    local p ok=1 limite=$(($(date +%s) + 6)) anterior=0 linea
    for p in "$@"; do
        local quedan=$((limite - $(date +%s)))
        ((quedan > 0)) || quedan=1
        if ! hasta "$quedan" dijo "$p"; then
            echo "FAIL: Orca did not say: $p" >&2
            ok=0
            continue
        fi
        linea=$(primera "$p")
        if ((linea < anterior)); then
            echo "FAIL: Orca said this before what was to come first: $p" >&2
            ok=0
        fi
        anterior=$linea
    done
    # The rest of the step's speech arrives before the next step marks the
    # log: a poll that ends once the log has not grown for half a second.
    local n=-1 m
    for _ in 1 2 3 4 5 6; do
        m=$(wc -l <"$registro")
        [ "$m" = "$n" ] && break
        n=$m
        sleep 0.5
    done
    dicho | sed 's/^/   Orca: /'
    ((ok)) || fallos=$((fallos + 1))
}

tecla() { xdotool key --clearmodifiers "$@"; }
# With no window manager, a closed window leaves the keyboard's focus
# nowhere: the game's window is given it back, as a window manager would.
enfocarPrincipal() { xdotool windowfocus --sync "$ventana"; }

jugar() {  # language: 0 Spanish, 1 English
    local idioma=$1
    local -A t
    # The hands of tests/lector/reparto.h. The first: after the player lays
    # 4-6 on the right the ends are 6 and 4, and the computer, holding
    # nothing for either, draws 3-4 and lays it on the right. The second
    # starts with the player's 6-6 and the computer's draw of 5-6.
    if [ "$idioma" = 0 ]; then
        t=([titulo]="Quindor para Windows frame" [boton]="Pedir ficha push button"
           [noVa]="no se puede jugar" [ambos]="va a ambos extremos"
           [apertura]="Mano nueva\. La computadora abrió con 6-6"
           [izquierdo]="extremo izquierdo 6 label" [derecho]="extremo derecho 6 label"
           [aviso]="(Quindor para Windows( dialog)? )?Pido una ficha" [aceptar]="Aceptar push button"
           [pidio]="notification La computadora pidió una ficha\. La computadora tiene 7 fichas\. Quedan 13 fichas en el pozo"
           [puso]="notification La computadora puso 3-4 a la derecha\. La computadora tiene 6 fichas"
           [pregunta]="¿Abandonar el juego actual\?"
           [mano]="notification Mano nueva\. Ud\. abrió con 6-6\. La computadora pidió una ficha\. La computadora tiene 8 fichas\. Quedan 13 fichas en el pozo"
           [puso2]="notification La computadora puso 5-6 a la (izquierda|derecha)\. La computadora tiene 7 fichas")
    else
        t=([titulo]="Quindor for Windows frame" [boton]="Take a piece push button"
           [noVa]="does not fit" [ambos]="fits both ends"
           [apertura]="New hand\. The computer opened with 6-6"
           [izquierdo]="left end 6 label" [derecho]="right end 6 label"
           [aviso]="(Quindor for Windows( dialog)? )?I take a piece" [aceptar]="O\.K\. push button"
           [pidio]="notification The computer drew a tile\. The computer holds 7 tiles\. 13 tiles left in the boneyard"
           [puso]="notification The computer laid 3-4 on the right\. The computer holds 6 tiles"
           [pregunta]="Terminate current game\?"
           [mano]="notification New hand\. You opened with 6-6\. The computer drew a tile\. The computer holds 8 tiles\. 13 tiles left in the boneyard"
           [puso2]="notification The computer laid 5-6 on the (left|right)\. The computer holds 7 tiles")
    fi
    if [ -n "$pagina" ]; then
        # The page's words: the page has loaded once Orca reads the first
        # hand's sentence from the live region (the board has the focus from
        # the start); Orca names the ends without a role, and reads the live
        # regions' sentences without one.
        t[titulo]=${t[apertura]}
        t[izquierdo]=${t[izquierdo]% label}
        t[derecho]=${t[derecho]% label}
        t[pidio]=${t[pidio]#notification }
        t[puso]=${t[puso]#notification }
        t[mano]=${t[mano]#notification }
        t[puso2]=${t[puso2]#notification }
    fi
    echo "== $([ "$idioma" = 0 ] && echo Spanish || echo English)$([ -n "$pagina" ] && echo ", the page in Chromium")"

    paso "the window opens and is given the focus"
    local juego ventana
    if [ -n "$pagina" ]; then
        # A profile of its own, the accessibility of the page always on (as
        # Orca would turn it on), the page in a window of its own.
        # No offer to translate the page: its bar would take the screen
        # reader's attention as the page loads.
        rm -rf "$tmp/chromium"
        mkdir -p "$tmp/chromium/Default"
        echo '{"translate": {"enabled": false}}' >"$tmp/chromium/Default/Preferences"
        env "$marcador" chromium --no-sandbox --user-data-dir="$tmp/chromium" --force-renderer-accessibility \
            --no-first-run --no-default-browser-check --disable-gpu --disable-background-networking \
            --disable-component-update --disable-sync --password-store=basic \
            --window-size=800,600 \
            --app="$direccion$([ "$idioma" = 1 ] && echo '?en')" >"$tmp/juego.out" 2>&1 &
        juego=$!
        disown "$juego"
        pids+=("$juego")
        ventana=$(timeout 30 xdotool search --sync --onlyvisible --name "^Quindor" | head -n 1) ||
            { echo "the page's window did not show" >&2; tail -n 20 "$tmp/juego.out" >&2; exit 1; }
    else
        rm -rf "$XDG_CONFIG_HOME/Quindor"
        mkdir -p "$XDG_CONFIG_HOME/Quindor"
        printf '[Opciones]\nIdioma=%s\n' "$idioma" >"$XDG_CONFIG_HOME/Quindor/Quindor.conf"
        env "$marcador" QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$programa" >"$tmp/juego.out" 2>&1 &
        juego=$!
        disown "$juego"
        pids+=("$juego")
        ventana=$(timeout 20 xdotool search --sync --onlyvisible --pid "$juego" | head -n 1) ||
            { echo "the game's window did not show" >&2; cat "$tmp/juego.out" >&2; exit 1; }
    fi
    xdotool windowfocus --sync "$ventana"
    # Orca has attached to the game once it speaks the window it was given
    # (the page: once it has loaded).
    espera "${t[titulo]}"

    if [ -z "$pagina" ]; then
        paso "Tab: the draw button"
        tecla Tab
        espera "${t[boton]}"

        paso "Shift+Tab: back onto the board, the selected tile"
        tecla shift+Tab
        espera "3-5" "${t[noVa]}"
    fi

    paso "Right: the next tile and where it goes"
    tecla Right
    espera "4-6" "${t[ambos]}"

    paso "Enter: 4-6 fits both ends, so it is lifted over the left one"
    tecla Return
    espera "${t[izquierdo]}"

    paso "Right: the right end"
    tecla Right
    espera "${t[derecho]}"

    paso "Enter: 4-6 is laid; the computer draws: its notice's words, then the draw"
    tecla Return
    espera "${t[aviso]}" "${t[aceptar]}" "${t[pidio]}"

    paso "Enter: the notice closes; the computer lays what it drew"
    tecla Return
    espera "${t[puso]}"

    paso "F2: the new-game question"
    enfocarPrincipal
    tecla F2
    espera "${t[pregunta]}"

    paso "Enter: Yes; the new hand starts with the computer's draw and its notice"
    tecla Return
    espera "${t[aviso]}" "${t[aceptar]}" "${t[mano]}"

    paso "Enter: the notice closes; the computer lays what it drew"
    tecla Return
    espera "${t[puso2]}"

    parar "$juego"
    unset 'pids[-1]'
}

if [ -n "$pagina" ]; then
    # The page from a server of the browser tests' (tests/web/servidor.js),
    # on 127.0.0.1 and a free port, which it prints first.
    env "$marcador" node "$aqui/../web/servidor.js" "$pagina" >"$tmp/puerto" 2>"$tmp/servidor.err" &
    disown $!
    pids+=($!)
    hasta 10 grep -q '[0-9]' "$tmp/puerto" || { echo "the server did not start:" >&2; cat "$tmp/servidor.err" >&2; exit 1; }
    direccion="http://127.0.0.1:$(head -n 1 "$tmp/puerto")/index.html"
fi

jugar 0
jugar 1

if ((fallos)); then
    echo "lector: $fallos step(s) failed" >&2
    exit 1
fi
echo "lector: all steps passed"
