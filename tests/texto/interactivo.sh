#!/usr/bin/env bash
# nublerio-texto in a real terminal: tmux, on a server of its own (its own socket in a
# private folder; only that server is ever killed). Keys are sent with send-keys and the
# screen read with capture-pane; --estado writes the game's state after every line to a file.
# Checked: history with Up, Home and End, the creature answered by number, the safe by
# captions, the ghost's clock running while the player thinks, colours only without
# NO_COLOR, and Ctrl-C and Ctrl-D at the prompt ending well with the terminal as it was.
#   interactivo.sh PROGRAMA
set -uo pipefail
export LC_ALL=C.UTF-8
command -v tmux >/dev/null || { echo "FALTA: tmux (paquete tmux)"; exit 4; }
programa=$(realpath "$1")
trabajo=$(mktemp -d)
socket=$trabajo/tmux.sock
tm() { tmux -S "$socket" "$@"; }
trap 'tm kill-server 2>/dev/null; rm -rf "$trabajo"' EXIT
unset TMUX
export TMUX_TMPDIR=$trabajo HOME=$trabajo/casa XDG_RUNTIME_DIR=$trabajo/xdg
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
fallos=0
falla() { echo "FALLO: $*" >&2; fallos=$((fallos + 1)); }

# arrancar NAME [ENV...]: the game in a fresh window of the private server, in its own folder.
arrancar() {
  local nombre=$1
  shift
  local dir=$trabajo/$nombre
  mkdir -p "$dir"
  cat >"$dir/sesion.sh" <<FIN
cd "$dir"
stty -a >stty-antes
env $* "$programa" --semilla 5 --estado 2>estado
echo \$? >fin
stty -a >stty-despues
sleep 600
FIN
  if tm has-session 2>/dev/null; then
    tm new-window -t juego -n "$nombre" "bash $dir/sesion.sh"
  else
    tm -f /dev/null new-session -d -s juego -n "$nombre" -x 120 -y 50 "bash $dir/sesion.sh"
  fi
  actual=$nombre
  espera_pantalla "Juego"
}
pantalla() { tm capture-pane -p -t "juego:$actual" -S -200 "$@"; }
# Up to ten seconds for the screen to show a text, or for a number of states to be written.
espera_pantalla() {
  for _ in $(seq 100); do pantalla | grep -qF -- "$1" && return 0; sleep 0.1; done
  falla "$actual: la pantalla no llega a mostrar «$1»"; pantalla | tail -15 >&2; return 1
}
estados() { wc -l <"$trabajo/$actual/estado" 2>/dev/null || echo 0; }
espera_estados() {
  for _ in $(seq 100); do [ "$(estados)" -ge "$1" ] && return 0; sleep 0.1; done
  falla "$actual: no se responde a la línea $1"; pantalla | tail -15 >&2; return 1
}
espera_fin() {
  for _ in $(seq 100); do [ -s "$trabajo/$actual/fin" ] && return 0; sleep 0.1; done
  falla "$actual: el juego no termina"; pantalla | tail -15 >&2; return 1
}
estado() { sed -n "${1}p" "$trabajo/$actual/estado"; }
campo() { estado "$1" | grep -oE "(^| )$2=[^ ]*" | cut -d= -f2; }
n=0
# linea TEXT: types a line as the player does, Enter included, and waits for its answer.
linea() { tm send-keys -t "juego:$actual" -l -- "$1"; tm send-keys -t "juego:$actual" Enter; n=$((n + 1)); espera_estados $n; }
teclas() { tm send-keys -t "juego:$actual" "$@"; }

# ---- a game from the menu to the end, colours on ----------------------------------------
mkdir -p "$trabajo/partida"
# Saved in the bathroom, with the potion, the diary, the pistol and the zombie dead.
printf ' 8  0  0  0  1  0  1  1  1  0 \r\n' >"$trabajo/partida/partida.pit"
arrancar partida
pantalla -e | grep -q $'\033\\[1m' || falla "sin colores en un terminal sin NO_COLOR"
linea 1
linea "mirar cuadro izquierdo"                          # 2
linea "abrir puerta"                                    # 3
teclas Up Up; teclas Enter; n=$((n + 1)); espera_estados $n   # 4: the order before last
[ "$(estado 4)" = "$(estado 2)" ] && [ "$(estado 4)" != "$(estado 3)" ] ||
  falla "flecha arriba no recupera «mirar cuadro izquierdo»"
# Home and End: "puerta", then "abrir " put before it.
tm send-keys -t "juego:$actual" -l puerta; teclas Home; tm send-keys -t "juego:$actual" -l "abrir "; teclas End Enter
n=$((n + 1)); espera_estados $n                         # 5
[ "$(estado 5)" = "$(estado 3)" ] || falla "Inicio y Fin no dejan «abrir puerta»"
linea /menu
linea "cargar partida"
[ "$(campo $n sala)" = 8 ] || falla "no se carga la partida del baño: $(estado $n)"
linea "usar vater"
[ "$(campo $n ventana)" = Bicharraco ] || falla "no sale el bicharraco"
# The creature by number: the one of "Intentar pegarle", as the screen lists it. The state
# file is written straight away, the screen only once tmux has read it: wait for it.
espera_pantalla "pegarle"
numero=$(pantalla | grep -i 'pegarle' | tail -1 | sed -E 's/^ *([0-9]+)\..*/\1/')
linea "$numero"
[ "$(campo $n Diente)" = 1 ] || falla "responder $numero al bicharraco no da el diente: $(estado $n)"
for orden in puerta pasillo "puerta derecha" pasillo; do linea "$orden"; done
[ "$(campo $n sala)" = 5 ] && [ "$(campo $n activos)" = 01 ] || falla "no se llega al fantasma: $(estado $n)"
llegada=$(campo $n pasos)
sleep 1.5   # the ghost walks while the player thinks: 20 steps a second
linea "brebaje fantasma"
[ "$(campo $n Zombi2Muerto)" = 1 ] || falla "el brebaje no mata al fantasma"
[ "$(campo $n pasos)" != "$llegada" ] || falla "el reloj del fantasma no avanza con el tiempo ($llegada pasos)"
linea "abrir caja fuerte"
[ "$(campo $n ventana)" = CajaFuerte ] || falla "no se abre la caja fuerte"
for boton in Antorcha Sonrisa Lineas "¿?" Huella; do linea "$boton"; done
[ "$(campo $n ventana)" = Final ] && [ "$(campo $n llave)" = 1 ] || falla "la combinación no abre la caja: $(estado $n)"
espera_pantalla FIN
tm send-keys -t "juego:$actual" -l fin; teclas Enter
espera_fin && [ "$(cat "$trabajo/$actual/fin")" = 0 ] || falla "FIN no termina con estado 0"
cmp -s "$trabajo/$actual/stty-antes" "$trabajo/$actual/stty-despues" || falla "el terminal no queda como estaba tras FIN"

# ---- Ctrl-C and Ctrl-D at the prompt, half an order typed, NO_COLOR set ----------------
for tecla in C-c C-d; do
  n=0
  arrancar "tecla-$tecla" NO_COLOR=1
  if pantalla -e | grep -q $'\033\\['; then falla "$tecla: colores con NO_COLOR"; fi
  linea 1
  tm send-keys -t "juego:$actual" -l "mirar cuad"
  [ "$tecla" = C-d ] && teclas C-u   # Ctrl-D ends only an empty line
  teclas "$tecla"
  espera_fin && [ "$(cat "$trabajo/$actual/fin")" = 0 ] || falla "$tecla no termina con estado 0"
  espera_pantalla "Gracias por jugar"
  cmp -s "$trabajo/$actual/stty-antes" "$trabajo/$actual/stty-despues" ||
    falla "$tecla deja el terminal cambiado: $(diff "$trabajo/$actual/stty-antes" "$trabajo/$actual/stty-despues")"
  [ "$(estados)" = 1 ] || falla "$tecla: la media orden llega al juego"
done

[ "$fallos" -eq 0 ] || exit 1
echo "terminal de verdad: bien"
