#!/usr/bin/env bash
# The game played by ear: the real program under a real screen reader (Orca) on a virtual
# X display, with the keyboard alone, from the menu to the ending. Orca speaks into its
# debug log, one "SPEECH OUTPUT:" line an utterance; every check below is on what it said.
#   orca.sh RUN_DIR ARTEFACTOS
# What Orca said is left in ARTEFACTOS/habla.txt, its whole log in ARTEFACTOS/orca.log.
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
run_dir=$1 artefactos=$2
# What the test command installs and is missing is a failure of its own (4), not a skip.
falta() { echo "FALTA: $1 (paquete $2)"; exit 4; }
for p in Xvfb:xvfb xdotool:xdotool orca:orca openbox:openbox dbus-launch:dbus-x11 script:bsdutils \
         unshare:util-linux; do
  command -v "${p%%:*}" >/dev/null || falta "${p%%:*}" "${p#*:}"
done
lanzador=/usr/libexec/at-spi-bus-launcher
[ -x "$lanzador" ] || falta "$lanzador" at-spi2-core
[ -x /usr/lib/speech-dispatcher-modules/sd_generic ] || falta sd_generic speech-dispatcher

# Orca kills every other Orca of its user that it can see (with --replace) or refuses to
# start beside one, and a blind player running this suite has one. So the whole run lives
# in a PID namespace of its own with its own /proc: Orca sees only what this script
# started, and when the script (the namespace's first process) ends, all of it ends too.
# See aislar.sh for how.
if [ $$ -ne 1 ]; then
  source "$aqui/../aislar.sh"
  if ! aislamiento; then
    echo "SALTADA: no se puede abrir un espacio de procesos propio para Orca (el de la prueba"
    echo "vería el lector de pantalla del usuario): $motivo_aislar"
    exit 77
  fi
  exec "${aislar[@]}" "${dentro[@]}" bash "$0" "$@"
fi

source "$aqui/pantalla.sh"
# Accessibility switches on because a screen reader asks for it, as on a desktop; nothing
# may reach the user's own buses.
unset QT_SCALE_FACTOR QT_LINUX_ACCESSIBILITY_ALWAYS_ON DBUS_SESSION_BUS_ADDRESS AT_SPI_BUS_ADDRESS
mkdir -p "$artefactos"
# Settings, caches and sockets of this run's own, never the user's (the runtime folder
# is pantalla.sh's).
export HOME=$trabajo/casa XDG_CONFIG_HOME=$trabajo/casa/.config \
       XDG_DATA_HOME=$trabajo/casa/.local/share XDG_CACHE_HOME=$trabajo/casa/.cache
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$trabajo/juego" "$trabajo/prefs"
source "$aqui/../voz_muda.sh"
voz_muda "$trabajo"
log=$artefactos/orca.log
: > "$log"
pids=()
# Only what this script started; anything left (the bus daemons) goes with the namespace.
limpiar_mas() {
  for p in "${pids[@]}"; do kill "$p" 2>/dev/null || true; done
  [ -n "${DBUS_SESSION_BUS_PID:-}" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
  grep -a "SPEECH OUTPUT" "$log" | sed "s/.*SPEECH OUTPUT: //" > "$artefactos/habla.txt" || true
}
fallo() {
  echo "FALLO: $*" >&2
  echo "--- lo último que dijo Orca:" >&2
  grep -a "SPEECH OUTPUT" "$log" | tail -n 15 >&2 || true
  exit 1
}

pantalla_virtual 1024x768

# A desktop session as a blind player has it: a session bus, the accessibility bus, a
# window manager, and Orca speaking into its log (through a terminal, so that each line
# is written at once rather than when a buffer fills).
eval "$(dbus-launch --sh-syntax)"
"$lanzador" --launch-immediately >/dev/null 2>&1 &
pids+=($!)
openbox >/dev/null 2>&1 &
pids+=($!)
# Openbox is up once a window of its own class exists.
hasta 10 "el gestor de ventanas no arranca" xdotool search --class openbox
script -qfec "orca -u '$trabajo/prefs' --debug-file /dev/stdout -e speech -d braille" \
  "$log" >/dev/null 2>&1 &
pids+=($!)
for _ in $(seq 300); do grep -aq "SPEECH OUTPUT" "$log" && break; sleep 0.1; done
grep -aq "SPEECH OUTPUT" "$log" || fallo "Orca no arranca"

marca=0
desde_aqui() { marca=$(grep -ac "" "$log" || true); }
# Waits until Orca, since the last mark, has said something that contains $1.
dice() {
  local t
  for t in $(seq 150); do
    tail -n +"$((marca + 1))" "$log" | grep -a "SPEECH OUTPUT" | grep -aqF -- "$1" && return
    sleep 0.1
  done
  fallo "Orca no dice «$1»"
}
# Keys at a person's pace: a screen reader speaks each focus change before the next key
# moves it on. Pacing only; what must be heard is waited for with `dice`.
tecla() { xdotool key --delay 80 "$@"; sleep 0.3; }
# Orca has said all it had to about the typing: no new utterance in three polls in a row.
callado() {
  local antes ahora quietas=0 fin=$((SECONDS + 15))
  antes=$(grep -ac "SPEECH OUTPUT" "$log" || true)
  while [ "$quietas" -lt 3 ]; do
    sleep 0.1
    ahora=$(grep -ac "SPEECH OUTPUT" "$log" || true)
    if [ "$ahora" = "$antes" ]; then quietas=$((quietas + 1)); else quietas=0 antes=$ahora; fi
    [ "$SECONDS" -lt "$fin" ] || fallo "Orca no deja de hablar tras escribir «$1»"
  done
}
orden() {  # types an order in the command box and presses Enter
  xdotool type --delay 15 "$1"
  callado "$1"
  desde_aqui
  xdotool key Return
}

cp -r "$run_dir/nublerio" "$run_dir/Fondos" "$run_dir/Malos" "$trabajo/juego/"
desde_aqui
(cd "$trabajo/juego" && exec ./nublerio) &
juego_pid=$!

# The menu, with the keyboard on "Juego".
dice "Menú Principal"
dice "Juego push button"
# Help, introduction and about, each read when it opens and left with its button.
desde_aqui; tecla F10 Return
dice "Ayuda dialog"
dice "¿Cómo se juega?"
dice "Vale, lo entiendo push button"
desde_aqui; tecla space
dice "Juego push button"
desde_aqui; tecla F10 Right Return
dice "Introducción ... dialog"
dice "Cómic en cuatro viñetas"
dice "Volver push button"
desde_aqui; tecla space
dice "Juego push button"
desde_aqui; tecla F10 Right Down Return
dice "Sobre el autor dialog Villanueva de la Serena (Badajoz)"
dice "Créditos: Nublerio en"
dice "www.zarpolinjuegos.com"
desde_aqui; tecla space
dice "Juego push button"
desde_aqui; tecla space
# Into the house: where am I, and what is there.
dice "En esta sala: Puerta, Pasillo, Cuadro Izquierdo, Cuadro Derecho."
orden "mirar cuadro izquierdo"
dice "Es un cuadro algo raro, parece que es el dibujo de la huella de un zapato, o algo así ..."
# The same things on the picture, reached with Tab; then back to the order box.
desde_aqui; tecla Tab Tab
dice "En esta sala: Puerta"
desde_aqui; tecla shift+Tab shift+Tab
dice "Orden"
orden "pasillo"
dice "Zombi."
orden "puerta izquierda"
dice "Frigorífico, Puerta, Pistola."
orden "coger pistola"
dice "pistola"
orden "puerta"
orden "tirar pistola zombi"
dice "¡Toma pedazo de cabrón!"
# Up brings the last order back; Escape is not pressed: the box is emptied by hand.
desde_aqui; tecla Up
dice "tirar pistola zombi"
tecla ctrl+a BackSpace
orden "pasillo"
orden "puerta izquierda"
dice "Diario."
orden "coger diario"
orden "leer diario"
# The diary reads its page when it opens, and every page it turns to.
dice "Villarebuzno, 3 Enero de 1.891"
dice "Ya lo he leido todo push button"
desde_aqui; tecla Tab space
dice "Villarebuzno, 5 Enero de 1.891 Hoy le he contado lo de las voces"
dice "Página 2 de 7"
desde_aqui; tecla shift+Tab space
dice "Orden"
orden "puerta"
orden "puerta derecha"
dice "Vater"
orden "mirar botiquin"
dice "brebaje"
orden "usar vater"
# The creature asks; Tab reaches its fifth button.
dice "¿Qué haces?"
desde_aqui; tecla Tab Tab Tab Tab
dice "Intentar pegarle"
desde_aqui; tecla space
dice "¡¡Toma puñetazo bicho feo!!"
# Saving from the menu bar: F10, right to "Partida", its item's letter G.
desde_aqui; tecla shift+Tab shift+Tab shift+Tab
dice "Menu push button"
desde_aqui; tecla space
dice "Menú Principal"
desde_aqui; tecla F10
dice "Ayuda."
desde_aqui; tecla Right Right
dice "Cargar Partida."
desde_aqui; tecla g
dice "Partida guardada"
[ -f "$trabajo/juego/partida.pit" ] || fallo "la partida no se guarda"
desde_aqui; tecla Return
dice "Juego push button"
desde_aqui; tecla space
dice "En esta sala:"
orden "puerta"
orden "pasillo"
orden "puerta derecha"
orden "pasillo"
dice "Fantasma."
orden "brebaje fantasma"
orden "abrir caja fuerte"
# The safe: its title and words, and its buttons in tab order (the first has the focus).
dice "Combinación de la caja fuerte"
dice "Inicie la combinación"
desde_aqui; tecla Tab Tab Tab Tab
dice "Antorcha push button"
tecla space shift+Tab space shift+Tab space shift+Tab space shift+Tab
desde_aqui; tecla space
dice "Fin del juego"
dice "Enhorabuena, te has pasado el juego"
dice "FIN push button"
tecla space
for _ in $(seq 100); do kill -0 "$juego_pid" 2>/dev/null || break; sleep 0.1; done
kill -0 "$juego_pid" 2>/dev/null && fallo "FIN no termina el programa"
estado=0
wait "$juego_pid" || estado=$?
juego_pid=""
[ "$estado" -eq 0 ] || fallo "el programa termina con estado $estado"
echo "partida entera con Orca y el teclado: bien"
