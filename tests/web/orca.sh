#!/usr/bin/env bash
# The page read aloud: Orca with Debian's Chromium (not headless) on a virtual display of
# this test's own, a short route by keyboard, and checks on what Orca said (its debug file,
# one "SPEECH OUTPUT:" line an utterance).
#   orca.sh SITIO ARTEFACTOS
# Orca runs in a process namespace of its own, with its own home, runtime and settings
# folders: it cannot see, replace or stop a screen reader of the person at this machine.
# Everything started here is stopped by its own id on the way out.
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
sitio=$1 artefactos=$2
saltar() { echo "SALTADA: $*"; exit 77; }
# What the test command installs and is missing is a failure of its own (4), not a skip.
falta() { echo "FALTA: $1 (paquete $2)"; exit 4; }
for p in Xvfb:xvfb xdotool:xdotool orca:orca openbox:openbox dbus-launch:dbus-x11 unshare:util-linux \
         script:bsdutils node:nodejs; do
  command -v "${p%%:*}" >/dev/null || falta "${p%%:*}" "${p#*:}"
done
lanzador=/usr/libexec/at-spi-bus-launcher
[ -x "$lanzador" ] || falta "$lanzador" at-spi2-core
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || falta sd_generic speech-dispatcher
[ -x /usr/bin/chromium ] || falta /usr/bin/chromium chromium
[ -d "$aqui/node_modules/playwright-core" ] || { echo "FALTA: node_modules en tests/web (npm ci)"; exit 4; }
[ -f "$sitio/nublerio.wasm" ] || { echo "FALTA: la página compilada en $sitio"; exit 4; }
# A process namespace of Orca's own: see aislar.sh.
source "$aqui/../aislar.sh"
aislamiento || saltar "no se puede abrir un espacio de procesos propio para Orca: $motivo_aislar"

trabajo=$(mktemp -d)
pids=()
xvfb_pid="" orca_pid="" bus_pid=""
limpiar() {
  # Killing unshare kills its namespace, and so everything Orca started in it.
  [ -n "$orca_pid" ] && kill -KILL "$orca_pid" 2>/dev/null || true
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "$bus_pid" ] && kill "$bus_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  # Gone before the script ends, so nothing of the run outlives it.
  for p in $bus_pid $xvfb_pid; do
    for _ in $(seq 30); do kill -0 "$p" 2>/dev/null || break; sleep 0.1; done
  done
  if [ -f "$trabajo/orca.log" ]; then
    mkdir -p "$artefactos"
    cp "$trabajo/orca.log" "$artefactos/orca.log"
    grep -a "SPEECH OUTPUT" "$trabajo/orca.log" | sed "s/.*SPEECH OUTPUT: //" > "$artefactos/habla.txt" || true
  fi
  rm -rf "$trabajo"
}
trap limpiar EXIT

export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY
export HOME=$trabajo/casa XDG_RUNTIME_DIR=$trabajo/run XDG_CONFIG_HOME=$trabajo/casa/.config
export XDG_DATA_HOME=$trabajo/casa/.local/share XDG_CACHE_HOME=$trabajo/casa/.cache
# A browser in a window leaves its singleton folder in TMPDIR: this run's own.
export TMPDIR=$trabajo/tmp
mkdir -p "$HOME" "$XDG_RUNTIME_DIR" "$trabajo/prefs" "$TMPDIR"
chmod 700 "$XDG_RUNTIME_DIR"
source "$aqui/../voz_muda.sh"
voz_muda "$trabajo"

# The display, the session bus, the accessibility bus and a window manager.
exec 5> "$trabajo/display"
Xvfb -displayfd 5 -screen 0 1280x900x24 -nolisten tcp >/dev/null 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$trabajo/display" ] && break; sleep 0.1; done
[ -s "$trabajo/display" ] || { echo "FALLO: Xvfb no arranca" >&2; exit 1; }
export DISPLAY=":$(head -n1 "$trabajo/display")"
eval "$(dbus-launch --sh-syntax)"
bus_pid=$DBUS_SESSION_BUS_PID
"$lanzador" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1

# Orca, alone in its namespace: no --replace, and no other Orca for it to find. Through a
# terminal, so each line of its log is written at once. A shell is the namespace's first
# process, as it reaps what Orca leaves behind (the speech server it spawns).
log=$trabajo/orca.log
: > "$log"
"${aislar[@]}" "${dentro[@]}" bash -c \
  "script -qfec \"orca -u '$trabajo/prefs' --debug-file /dev/stdout -e speech -d braille\" '$log'; wait" \
  </dev/null >/dev/null 2>&1 &
orca_pid=$!
disown "$orca_pid"
for _ in $(seq 300); do grep -aq "SPEECH OUTPUT" "$log" && break; sleep 0.1; done
grep -aq "SPEECH OUTPUT" "$log" || { echo "FALLO: Orca no arranca" >&2; tail -n 20 "$log" >&2; exit 1; }

node "$aqui/orca_ruta.js" "$sitio" "$log"
