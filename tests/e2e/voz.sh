#!/usr/bin/env bash
# The window read aloud by the real engine: the program started with --voz on a virtual
# display, beside a speech-dispatcher of the test's own, played with real keys; the
# dispatcher's log must receive each exact reply, in Spanish, with a cancel before each new
# one, nothing while the voice is off, F4's repeat, and the choice kept for the next start.
# Run inside tests/voz/con_voz.sh, which sets VOZ_LOG, VOZ_MODULO and SPEECHD_ADDRESS:
#   con_voz.sh DIR -- voz.sh RUN_DIR CAPTURA ARTEFACTOS
set -euo pipefail
run_dir=$1 captura=$2 artefactos=$3
[ -n "${VOZ_LOG:-}" ] || { echo "voz.sh corre dentro de tests/voz/con_voz.sh" >&2; exit 2; }
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "FALTA: Xvfb o xdotool (paquetes xvfb y xdotool)"; exit 4; }
source "$(dirname "$0")/pantalla.sh"
mkdir -p "$artefactos"
# The settings the voice's choice is kept in: the run's own.
export XDG_CONFIG_HOME=$trabajo/ajustes
ajustes=$XDG_CONFIG_HOME/zarpolinjuegos/nublerio.conf

fallo() {
  echo "FALLO: $*" >&2
  "$captura" "$artefactos/fallo.png" || true
  cp "$VOZ_LOG" "$artefactos/speech-dispatcher.log" 2>/dev/null || true
  exit 1
}

# How many times the dispatcher received exactly TEXTO to say (its log keeps the protocol's
# CR at the end of each line).
veces() {
  awk -v t="DATA:|$1" '{ sub(/\r$/, "") } length($0) >= length(t) && substr($0, length($0) - length(t) + 1) == t { n++ } END { print n + 0 }' "$VOZ_LOG"
}
dicho() { [ "$(veces "$1")" -ge "$2" ]; }
# esperar_dicho TEXTO N: until TEXTO has been received N times in all.
esperar_dicho() { hasta 20 "no se dice «$1» (vez $2)" dicho "$1" "$2"; }
# Whether a cancel reached the dispatcher between the last two texts the log received.
cancelado_antes_del_ultimo() {
  awk '{ sub(/\r$/, "") }
       /DATA:\|speak$/ { dentro = 1; next }
       dentro && /DATA:\|\.$/ { dentro = 0; next }
       dentro && /DATA:\|/ { previo = ultimo; ultimo = NR; next }
       /DATA:\|(CANCEL|STOP)/ { corte[NR] = 1 }
       END { for (l in corte) if (l > previo && l < ultimo) { print "si"; exit } }' "$VOZ_LOG" | grep -q si
}

arrancar() {
  (cd "$trabajo/juego" && exec ./nublerio "$@") &
  juego_pid=$!
}
cerrar_juego() {
  kill "$juego_pid" 2>/dev/null || true
  wait "$juego_pid" 2>/dev/null || true
  juego_pid=""
}
sin_ventana() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
tecla() {  # tecla VENTANA KEY
  timeout 10 xdotool windowfocus --sync "$1" || fallo "el foco no llega a la ventana"
  xdotool key "$2"
}
orden() {
  timeout 10 xdotool windowfocus --sync "$juego" || fallo "el foco no llega a la ventana del juego"
  xdotool type --delay 5 "$1"
  xdotool key Return
}

pantalla_virtual 1024x768
mkdir -p "$trabajo/juego"
cp -r "$run_dir/nublerio" "$run_dir/Fondos" "$run_dir/Malos" "$trabajo/juego/"

# The main menu's title is the first thing said, once the engine has connected.
arrancar --voz
menu=$(ventana "Menú Principal")
esperar_dicho "Menú Principal" 1
# --voz is for this run only.
[ ! -f "$ajustes" ] || ! grep -q '^voz=true' "$ajustes" || fallo "--voz queda guardado"

xdotool mousemove --window "$menu" 36 142 click 1   # "Juego"
juego=$(ventana 'Nublerio en "La Zurrumbla"')

# A reply, and the next order cutting it off (the first is still being said).
primera='¡La leche!, está cerrada. ¿Pero si yo acabo de entrar y la muy puta estaba abierta?, joé, esto es muy extraño, tendré que encontrar el modo de poder abrirla.'
segunda='Es un cuadro algo raro, parece que es el dibujo de la huella de un zapato, o algo así ...'
tercera='Es un cuadro extraño, el dibujo es irreconocible ...'
orden "abrir puerta"
esperar_dicho "$primera" 1
orden "mirar cuadro izquierdo"
esperar_dicho "$segunda" 1
cancelado_antes_del_ultimo || fallo "la segunda respuesta no corta la primera"

# F4 says it again.
tecla "$juego" F4
esperar_dicho "$segunda" 2

# F2 off: the reply is not said, and the choice is kept; F2 on again and F4: the last reply,
# said now for the first time.
tecla "$juego" F2
hasta 10 "F2 no guarda la voz apagada" grep -q '^voz=false' "$ajustes"
orden "ver el cuadro derecho"
tecla "$juego" F2
hasta 10 "F2 no guarda la voz encendida" grep -q '^voz=true' "$ajustes"
tecla "$juego" F4
esperar_dicho "$tercera" 1
[ "$(veces "$tercera")" -eq 1 ] || fallo "con la voz apagada se dice «$tercera»"

# Spanish, in a Spanish voice, and nothing in any other language.
grep -q 'set_language_and_voice es' "$VOZ_MODULO" || fallo "el módulo no recibe el español"
if grep 'set_language_and_voice' "$VOZ_MODULO" | grep -qv 'set_language_and_voice es'; then
  fallo "el módulo recibe otra lengua: $(grep 'set_language_and_voice' "$VOZ_MODULO" | grep -v 'set_language_and_voice es' | head -n1)"
fi

# The next start, with no option, talks: the choice was kept.
cerrar_juego
arrancar
ventana "Menú Principal" >/dev/null
esperar_dicho "Menú Principal" 2
cerrar_juego

# No speech-dispatcher to talk to: one notice, the voice off, and the game plays on.
SPEECHD_ADDRESS="unix_socket:$trabajo/nadie-escucha" arrancar --voz
menu=$(ventana "Menú Principal")
aviso=$(ventana "Aviso")
timeout 10 xdotool windowfocus --sync "$aviso" || fallo "el foco no llega al aviso"
xdotool key Return
hasta 10 "el aviso no se cierra" sin_ventana '^Aviso$'
xdotool mousemove --window "$menu" 36 142 click 1   # "Juego"
ventana 'Nublerio en "La Zurrumbla"' >/dev/null
sin_ventana '^Aviso$' || fallo "el aviso sale más de una vez"
cerrar_juego
echo "bien: la ventana se lee en voz alta ($(grep -c 'DATA:|' "$VOZ_LOG") líneas en el registro)"
