#!/usr/bin/env bash
# The first room on a virtual X display at scale 1 and at QT_SCALE_FACTOR=2: the 2x
# screenshot, drawn from the twins, must carry clearly more fine detail than the 1x one
# enlarged x2 with a smooth filter (which is what a 2x screen got before the twins). Both
# screenshots must first show the room's own picture, or the comparison means nothing.
#   nitidez.sh RUN_DIR CAPTURA ARTEFACTOS
set -euo pipefail
run_dir=$1 captura=$2 artefactos=$3
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "FALTA: Xvfb o xdotool (paquetes xvfb y xdotool)"; exit 4; }
source "$(dirname "$0")/pantalla.sh"
unset QT_SCALE_FACTOR
mkdir -p "$artefactos"
rm -f "$artefactos"/sala1-*.png

pantalla_virtual 1600x1200
cp -r "$run_dir/nublerio" "$run_dir/Fondos" "$run_dir/Malos" "$trabajo/"
fondos=$run_dir/Fondos

fallo() { echo "FALLO: $*" >&2; exit 1; }

# Plays to the first room at `escala` and waits until it is painted; leaves its screenshot
# as sala1-<escala>x.png and the corner of the game window on the screen in X and Y.
sala1() {
  local escala=$1 menu juego
  (cd "$trabajo" && QT_SCALE_FACTOR=$escala exec ./nublerio) &
  juego_pid=$!
  menu=$(ventana "Menú Principal")
  pintada "$trabajo/menu.png" "$menu"   # painted, so it takes the click
  xdotool mousemove --window "$menu" $((36 * escala)) $((142 * escala)) click 1   # "Juego"
  juego=$(ventana 'Nublerio en "La Zurrumbla"')
  xdotool mousemove 0 0                 # the pointer off the picture
  sala_es "$artefactos/sala1-${escala}x.png" casa1 "$juego" "$escala"
  eval "$(xdotool getwindowgeometry --shell "$juego" | grep -E '^[XY]=[0-9]+$')"
  kill "$juego_pid"; wait "$juego_pid" 2>/dev/null || true
  juego_pid=""
}

sala1 1; x1=$X y1=$Y
sala1 2; x2=$X y2=$Y
# Both screenshots as they are compared: the room, each at its scale.
es_sala "$artefactos/sala1-1x.png" casa1 "$x1" "$y1" 1 || fallo "$sala_dice"
es_sala "$artefactos/sala1-2x.png" casa1 "$x2" "$y2" 2 || fallo "$sala_dice"
# The room picture as the window shows it (the window is narrower than the picture).
read -r d1 d2 proporcion < <("$captura" --nitidez "$artefactos/sala1-1x.png" "$x1" "$y1" \
  "$artefactos/sala1-2x.png" "$x2" "$y2" 640 460 "$artefactos/nitidez") || fallo "no se puede medir"
echo "detalle fino (laplaciana media): 1x ampliada $d1, 2x $d2; proporción $proporcion"
awk -v p="$proporcion" 'BEGIN { exit !(p >= 1.5) }' || fallo "la sala a 2x no es más nítida (proporción $proporcion)"
echo "nitidez a 2x: bien"
