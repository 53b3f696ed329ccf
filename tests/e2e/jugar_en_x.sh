#!/usr/bin/env bash
# The built program as a player meets it: started from a copy of its run folder on a virtual
# X display, driven with real key presses and mouse clicks from the menu to the ending, and
# once more to leave with Escape. After every order the room area must show that room's own
# picture, as rendered by the build. Screenshots of every screen are left in the artifacts folder.
#   jugar_en_x.sh RUN_DIR CAPTURA ARTEFACTOS
#   jugar_en_x.sh PROGRAMA CAPTURA ARTEFACTOS instalado
# The second form starts an installed program from an empty folder: it must find its
# pictures in the installed data folder, and the saved game must land in the current folder.
set -euo pipefail
run_dir=$1 captura=$2 artefactos=$3 modo=${4:-}
command -v Xvfb >/dev/null && command -v xdotool >/dev/null || { echo "FALTA: Xvfb o xdotool (paquetes xvfb y xdotool)"; exit 4; }
source "$(dirname "$0")/pantalla.sh"
mkdir -p "$artefactos"
rm -f "$artefactos"/*.png

pantalla_virtual 1024x768
# The room pictures to compare with: the run folder's, or the installed data folder's.
if [ "$modo" = instalado ]; then
  fondos=$(dirname "$run_dir")/../share/games/nublerio/Fondos
else
  fondos=$run_dir/Fondos
fi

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
foto() { pintada "$artefactos/$1.png" "$2"; }  # foto NOMBRE VENTANA
clic() { xdotool mousemove --window "$1" "$2" "$3" click 1; }
# enfocar VENTANA TITULO: the keyboard to that window, or the step fails here.
enfocar() {
  timeout 10 xdotool windowfocus --sync "$1" || fallo "el foco no llega a la ventana «$2»${ultima_orden:+ (tras «$ultima_orden»)}"
}
# The command box (Text1) of the game window, on the screen: X Y ANCHO ALTO.
caja_de_ordenes() {
  local X Y
  eval "$(xdotool getwindowgeometry --shell "$juego" | grep -E '^[XY]=[0-9]+$')"
  echo "$((X + 8)) $((Y + 472)) 273 19"
}
# Whether the command box differs from the empty one in vacia.png by more than a caret.
caja_escrita() {
  "$captura" "$trabajo/ahora.png" &&
    [ "$("$captura" --diff "$trabajo/vacia.png" "$trabajo/ahora.png" $(caja_de_ordenes))" -gt 40 ]
}
# The game took the order: the box is empty again, or the game window made way for another.
orden_tomada() {
  xdotool search --onlyvisible --name '^Nublerio en "La Zurrumbla"$' 2>/dev/null | grep -qx "$juego" || return 0
  ! caja_escrita
}
orden() {  # types an order into the command box of the game window and presses Enter
  enfocar "$juego" 'Nublerio en "La Zurrumbla"'
  ultima_orden=$1
  "$captura" "$trabajo/vacia.png"
  xdotool type --delay 5 "$1"
  hasta 10 "«$1» no se ve en la caja de órdenes" caja_escrita
  xdotool key Return
  hasta 10 "el juego no toma la orden «$1»: sigue en la caja" orden_tomada
}
# The "Partida" menu drawn open: the screen where "Guardar Partida" will be differs from
# antes.png, and two screenshots in a row agree there.
menu_abierto() {
  "$captura" "$trabajo/ahora.png" && "$captura" "$trabajo/otra.png" &&
    [ "$("$captura" --diff "$trabajo/antes.png" "$trabajo/ahora.png" 140 40 70 14)" -gt 0 ] &&
    [ "$("$captura" --diff "$trabajo/ahora.png" "$trabajo/otra.png" 140 40 70 14)" -eq 0 ]
}
sin_ventana() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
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
foto menu "$menu"
if [ "$modo" = instalado ]; then
  "$captura" "$trabajo/antes.png"
  clic "$menu" 144 8                      # "Partida"
  hasta 10 "no se abre el menú «Partida»" menu_abierto
  xdotool mousemove 175 47 click 1        # "Guardar Partida"
  aviso=$(ventana "Aviso")
  enfocar "$aviso" Aviso
  xdotool key Return
  hasta 10 "el aviso no se cierra" sin_ventana '^Aviso$'
  [ -f "$trabajo/partida.pit" ] || fallo "la partida no se guarda en la carpeta actual"
fi
clic "$menu" 36 142                       # "Juego"
juego=$(ventana 'Nublerio en "La Zurrumbla"')
xdotool mousemove --window "$juego" 600 20
sala_es "$artefactos/sala1.png" casa1 "$juego"
sin_avisos
# jugar ORDEN:FOTO:FONDO...: each order, then its room's picture on screen (the screenshot
# is left as FOTO.png, or as paso-N.png for steps within a room).
paso=0
jugar() {
  local p orden_ foto_ fondo_
  for p in "$@"; do
    IFS=: read -r orden_ foto_ fondo_ <<<"$p"
    paso=$((paso + 1))
    orden "$orden_"
    sala_es "$artefactos/${foto_:-paso-$paso}.png" "$fondo_" "$juego"
  done
}
jugar "pasillo:sala2:casa2" "puerta izquierda:sala3:cocina" "coger pistola::cocina" \
      "puerta::casa2" "tirar pistola zombi::casa2" "pasillo:sala6:casa3" \
      "puerta izquierda:sala7:habitacion" "coger diario::habitacion" "puerta::casa3" \
      "puerta derecha:sala8:aseo" "mirar botiquin::aseo"
sin_avisos
orden "usar vater"
bicho=$(otra_ventana 'Nublerio en "La Zurrumbla"' "$juego")
foto bicharraco "$bicho"
clic "$bicho" 140 464                     # "Intentar pegarle"
juego=$(otra_ventana 'Nublerio en "La Zurrumbla"' "$bicho")
jugar "puerta::casa3" "pasillo::casa2" "puerta derecha:sala4:arriba1" "pasillo:sala5:arriba2" \
      "brebaje fantasma::arriba2"
orden "abrir caja fuerte"
caja=$(ventana "Combinación de la caja fuerte")
foto caja "$caja"
for xy in "208 104" "128 144" "128 64" "208 144" "128 184"; do  # Antorcha, Sonrisa, Lineas, ¿?, Huella
  clic "$caja" $xy
  sleep 0.1  # pacing only: one click after another, as a player clicks; nothing to wait for
done
final=$(ventana "Fin del juego")
foto final "$final"
sin_avisos
clic "$final" 196 172                     # "FIN"
esperar_fin

# Second game: Escape in the command box, then OK in the goodbye box.
rm -rf "${trabajo:?}"/*
arrancar
menu=$(ventana "Menú Principal")
clic "$menu" 36 142
juego=$(ventana 'Nublerio en "La Zurrumbla"')
enfocar "$juego" 'Nublerio en "La Zurrumbla"'
xdotool key Escape
adios=$(ventana "Salir")
foto salir "$adios"
enfocar "$adios" Salir
xdotool key Return
esperar_fin
echo "partida completa en una ventana real: bien"
