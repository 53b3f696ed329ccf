#!/bin/bash
# The walk's share of a core on a real X display (Xvfb), without and then with an
# accessibility bus, as every screen-reader user has it: a listener on the bus asks for
# the events a screen reader asks for, so the toolkit's bridge really sends them, and
# reads the whole tree every NUBLERIO_LECTURAS seconds (1.5 unless told). The walk is
# compared with standing in a still room and with the same walk in a bare Qt window, the
# floor any Qt window pays to repaint a sprite 20 times a second, all in the same run.
# Everything is private: its own display, its own session bus (dbus-run-session), its
# own accessibility bus and its own XDG_RUNTIME_DIR; only what is started here is stopped.
#
#   bench/paseo_con_bus.sh [build folder] [seconds a pass] [benchmark flags...]
set -euo pipefail
aqui=$(dirname "$(realpath "$0")")
build=$(realpath "${1:-build}")
segundos=${2:-10}
shift $(($# > 2 ? 2 : $#))
bench=$build/bench/bench_paseo_cuota
[ -x "$bench" ] || { echo "falta $bench: compila primero" >&2; exit 1; }
for p in xvfb-run dbus-run-session dbus-send /usr/libexec/at-spi-bus-launcher; do
    command -v "$p" >/dev/null || { echo "falta $p" >&2; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "falta python3-pyatspi" >&2; exit 77; }

tmp=$(mktemp -d)
chmod 700 "$tmp"
trap 'rm -rf "$tmp"' EXIT
export XDG_RUNTIME_DIR=$tmp HOME=$tmp XDG_CONFIG_HOME=$tmp/config XDG_CACHE_HOME=$tmp/cache
unset DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS QT_LINUX_ACCESSIBILITY_ALWAYS_ON
export QT_QPA_PLATFORM=xcb
export NUBLERIO_BENCH=$bench NUBLERIO_SEGUNDOS=$segundos NUBLERIO_OYENTE=$aqui/oyente_atspi.py
# How often the stand-in screen reader reads the whole tree; 0: never.
export NUBLERIO_LECTURAS=${NUBLERIO_LECTURAS:-1.5}
# The events Orca asks the desktop for.
export NUBLERIO_TIPOS="object:property-change:accessible-name
  object:property-change:accessible-description object:property-change:accessible-value
  object:text-caret-moved object:text-changed:delete object:text-changed:insert
  object:text-attributes-changed object:text-selection-changed object:selection-changed
  object:active-descendant-changed object:children-changed:add object:children-changed:remove
  object:state-changed:active object:state-changed:busy object:state-changed:focused
  object:state-changed:showing object:state-changed:checked object:state-changed:pressed
  object:state-changed:indeterminate object:state-changed:expanded
  object:state-changed:selected object:state-changed:sensitive object:value-changed
  object:column-reordered object:row-reordered window:activate window:deactivate"

# Inside the session bus: the accessibility bus and the listener up before the game
# starts, then the game; what the listener heard is shown after.
cat >"$tmp/con_bus.sh" <<'FIN'
set -euo pipefail
/usr/libexec/at-spi-bus-launcher --launch-immediately &
lanzador=$!
oyente=
parar() {
    if [ -n "$oyente" ]; then kill "$oyente" 2>/dev/null || true; wait "$oyente" 2>/dev/null || true; fi
    kill "$lanzador" 2>/dev/null || true
    wait "$lanzador" 2>/dev/null || true
}
trap parar EXIT
for _ in $(seq 100); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
        >/dev/null 2>&1 && break
    sleep 0.1
done
oido=$XDG_RUNTIME_DIR/oido.txt
# shellcheck disable=SC2086
/usr/bin/python3 "$NUBLERIO_OYENTE" "$oido" "$NUBLERIO_LECTURAS" $NUBLERIO_TIPOS &
oyente=$!
for _ in $(seq 100); do grep -q listo "$oido" 2>/dev/null && break; sleep 0.1; done
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$NUBLERIO_BENCH" --segundos="$NUBLERIO_SEGUNDOS" "$@"
kill "$oyente"
wait "$oyente" 2>/dev/null || true
oyente=
echo "Events the listener received in the whole run:"
sed 's/^/  /' "$oido"
FIN

cat >"$tmp/todo.sh" <<'FIN'
set -euo pipefail
echo "== sin bus de accesibilidad"
"$NUBLERIO_BENCH" --segundos="$NUBLERIO_SEGUNDOS" "$@" | tee "$XDG_RUNTIME_DIR/sin.txt"
echo
echo "== con bus de accesibilidad y un lector de pantalla escuchando"
dbus-run-session -- bash "$XDG_RUNTIME_DIR/con_bus.sh" "$@" 2>&1 | grep -v '^dbus-daemon' |
    tee "$XDG_RUNTIME_DIR/con.txt"
FIN

xvfb-run -a -s "-screen 0 1024x768x24 -nolisten tcp" bash "$tmp/todo.sh" "$@"

# One table: standing, the game's walk, and the same walk in a bare Qt window (the floor Qt
# sets), each pass with and without the bus; what the walk adds to standing; and the ratios.
cuota() { sed -n "s/.*$2 \([0-9.]*\) %.*/\1/p" "$1" | head -1; }
grep -q "accessibility on" "$tmp/con.txt" || echo "aviso: la pasada con bus no activó la accesibilidad" >&2
awk -v a="$(cuota "$tmp/sin.txt" 'room 1')" -v b="$(cuota "$tmp/sin.txt" 'room 2')" -v e="$(cuota "$tmp/sin.txt" 'bare walk')" \
    -v c="$(cuota "$tmp/con.txt" 'room 1')" -v d="$(cuota "$tmp/con.txt" 'room 2')" -v f="$(cuota "$tmp/con.txt" 'bare walk')" 'BEGIN {
    printf "\nShare of a core (%%)   standing   walking   bare Qt walk   walking - standing   walking / standing   walking / bare\n"
    printf "  no accessibility bus %8.3f  %8.3f  %13.3f  %19.3f  %18.2fx  %14.2fx\n", a, b, e, b - a, (a > 0 ? b / a : 0), (e > 0 ? b / e : 0)
    printf "  accessibility bus    %8.3f  %8.3f  %13.3f  %19.3f  %18.2fx  %14.2fx\n", c, d, f, d - c, (c > 0 ? d / c : 0), (f > 0 ? d / f : 0)
    if (b > 0) printf "Walking: with the bus / without it: %.2fx\n", d / b
}'
