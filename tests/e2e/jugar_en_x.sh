#!/usr/bin/env bash
# The built program as a player meets it: started from a copy of its run folder on a virtual
# X display, driven with real key presses and mouse clicks from the menu to the ending, and
# once more to leave with Escape. Screenshots of every screen are left in the artifacts folder.
#   jugar_en_x.sh RUN_DIR CAPTURA ARTEFACTOS
#   jugar_en_x.sh PROGRAMA CAPTURA ARTEFACTOS instalado
# The second form starts an installed program from an empty folder: it must find its
# pictures in the installed data folder, and the saved game must land in the current folder.
set -euo pipefail
run_dir=$1 captura=$2 artefactos=$3 modo=${4:-}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "sin Xvfb o xdotool"; exit 77; }
source "$(dirname "$0")/pantalla.sh"
mkdir -p "$artefactos"
rm -f "$artefactos"/*.png

pantalla_virtual 1024x768

fallo() { echo "FALLO: $*" >&2; "$captura" "$artefactos/fallo.png" || true; exit 1; }
otra_ventana() {  # like ventana, but a different window from $2 (the game window and the
                 # creature's share their title)
  local id
  for _ in $(seq 100); do
    for id in $(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null); do
      [ "$id" != "$2" ] && { echo "$id"; return; }
    done
    sleep 0.1
  done
  fallo "no aparece otra ventana «$1»"
}
foto() { sleep 0.4; "$captura" "$artefactos/$1.png"; }
distinta() {  # the screen changed between two screenshots (taken again while it catches up)
  local n
  for _ in $(seq 10); do
    n=$("$captura" --diff "$artefactos/$1.png" "$artefactos/$2.png")
    [ "$n" -gt 2000 ] && return
    sleep 0.3
    "$captura" "$artefactos/$2.png"
  done
  fallo "$2 es igual que $1 ($n píxeles distintos)"
}
clic() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
orden() {  # types an order into the command box of the game window and presses Enter
  xdotool windowfocus --sync "$juego" 2>/dev/null || true
  xdotool type --delay 5 "$1"
  xdotool key Return
  sleep 0.3
}
sin_avisos() { ! xdotool search --onlyvisible --name '^Aviso$' >/dev/null 2>&1 || fallo "mensaje de aviso en pantalla"; }
arrancar() {
  if [ "$modo" = instalado ]; then
    (cd "$trabajo" && exec "$run_dir") &
  else
    cp -r "$run_dir/nublerio" "$run_dir/Fondos" "$run_dir/Malos" "$trabajo/"
    (cd "$trabajo" && exec ./nublerio) &
  fi
  juego_pid=$!
}
esperar_fin() {
  local estado=0
  for _ in $(seq 100); do kill -0 "$juego_pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$juego_pid" 2>/dev/null && fallo "el programa no termina"
  wait "$juego_pid" || estado=$?
  juego_pid=""
  [ "$estado" -eq 0 ] || fallo "el programa termina con estado $estado"
}

# First game: from the menu to the ending.
arrancar
menu=$(ventana "Menú Principal")
foto menu
if [ "$modo" = instalado ]; then
  clic "$menu" 144 8                      # "Partida"
  sleep 0.4
  xdotool mousemove 175 47 click 1        # "Guardar Partida"
  aviso=$(ventana "Aviso")
  xdotool windowfocus --sync "$aviso" 2>/dev/null || true
  xdotool key Return
  sleep 0.3
  [ -f "$trabajo/partida.pit" ] || fallo "la partida no se guarda en la carpeta actual"
fi
clic "$menu" 36 142                       # "Juego"
juego=$(ventana 'Nublerio en "La Zurrumbla"')
xdotool mousemove --window "$juego" 600 20
foto sala1
sin_avisos
pasos=(
  "pasillo:sala2" "puerta izquierda:sala3" "coger pistola:" "puerta:" "tirar pistola zombi:"
  "pasillo:sala6" "puerta izquierda:sala7" "coger diario:" "puerta:" "puerta derecha:sala8"
  "mirar botiquin:"
)
anterior=sala1
for paso in "${pasos[@]}"; do
  orden "${paso%%:*}"
  foto_nombre=${paso#*:}
  if [ -n "$foto_nombre" ]; then
    foto "$foto_nombre"; distinta "$anterior" "$foto_nombre"; anterior=$foto_nombre
  fi
done
sin_avisos
orden "usar vater"
bicho=$(otra_ventana 'Nublerio en "La Zurrumbla"' "$juego")
foto bicharraco
clic "$bicho" 140 464                     # "Intentar pegarle"
juego=$(otra_ventana 'Nublerio en "La Zurrumbla"' "$bicho")
for o in "puerta" "pasillo"; do orden "$o"; done
orden "puerta derecha"; foto sala4; distinta sala2 sala4
orden "pasillo"; foto sala5; distinta sala4 sala5
orden "brebaje fantasma"
orden "abrir caja fuerte"
caja=$(ventana "Combinación de la caja fuerte")
foto caja
for xy in "208 104" "128 144" "128 64" "208 144" "128 184"; do  # Antorcha, Sonrisa, Lineas, ¿?, Huella
  clic "$caja" $xy
  sleep 0.1
done
final=$(ventana "Fin del juego")
foto final
sin_avisos
clic "$final" 196 172                     # "FIN"
esperar_fin

# Second game: Escape in the command box, then OK in the goodbye box.
rm -rf "${trabajo:?}"/*
arrancar
menu=$(ventana "Menú Principal")
clic "$menu" 36 142
juego=$(ventana 'Nublerio en "La Zurrumbla"')
xdotool windowfocus --sync "$juego" 2>/dev/null || true
xdotool key Escape
adios=$(ventana "Salir")
foto salir
xdotool windowfocus --sync "$adios" 2>/dev/null || true
xdotool key Return
esperar_fin
echo "partida completa en una ventana real: bien"
