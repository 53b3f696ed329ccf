# Sourced by the end-to-end scripts that start the real program: a work folder and a
# virtual X display of the run's own, the environment the program and xdotool need on it,
# and everything stopped and removed on the way out.
export QT_QPA_PLATFORM=xcb
# Window titles have accents ("Menú Principal"). Started under the C locale, the program
# writes the title property that xdotool searches in another charset and no search matches
# (a desktop reads the UTF-8 one and shows it right), so the program and xdotool run in UTF-8.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY

trabajo=$(mktemp -d)
# Qt's runtime folder, the run's own rather than a shared one under /tmp.
export XDG_RUNTIME_DIR=$trabajo/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
xvfb_pid=""
juego_pid=""
# A script that starts more (a screen reader, a bus) says how to stop it in limpiar_mas.
limpiar_mas() { :; }
limpiar() {
  [ -n "$juego_pid" ] && kill "$juego_pid" 2>/dev/null || true
  limpiar_mas
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$trabajo"
}
trap limpiar EXIT

# pantalla_virtual ANCHOxALTO: starts Xvfb on a free display (it says which through a file
# in the work folder) and exports DISPLAY.
pantalla_virtual() {
  exec 5> "$trabajo/display"
  Xvfb -displayfd 5 -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$trabajo/display" ] && break; sleep 0.1; done
  [ -s "$trabajo/display" ] || { echo "FALLO: Xvfb no da su pantalla" >&2; exit 1; }
  export DISPLAY=":$(head -n1 "$trabajo/display")"
}

# Waits for a visible window whose title matches exactly; prints its id. (`fallo` is each
# script's own.)
ventana() {
  timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1 || fallo "no aparece la ventana «$1»"
}

# hasta SEGUNDOS MENSAJE ORDEN...: runs ORDEN every tenth of a second until it succeeds, and
# fails with MENSAJE once SEGUNDOS have gone by. (`fallo` is each script's own.)
hasta() {
  local fin=$((SECONDS + $1)) mensaje=$2
  shift 2
  until "$@"; do
    [ "$SECONDS" -lt "$fin" ] || fallo "$mensaje"
    sleep 0.1
  done
}

# pintada PNG VENTANA: screenshots into PNG until window VENTANA is painted (its area holds
# more colours than the bare root's one or two) and still (two screenshots in a row alike),
# 10 s at most. The script sets `captura` to the screenshot helper.
pintada() {
  local X Y WIDTH HEIGHT
  eval "$(xdotool getwindowgeometry --shell "$2" | grep -E '^(X|Y|WIDTH|HEIGHT)=[0-9]+$')"
  "$captura" "$trabajo/previa.png"
  hasta 10 "la ventana no se pinta del todo (${1##*/})" pintada_y_quieta "$1" "$X" "$Y" "$WIDTH" "$HEIGHT"
}
pintada_y_quieta() {
  local distintos colores
  "$captura" "$1" || return 1
  distintos=$("$captura" --diff "$trabajo/previa.png" "$1") || return 1
  colores=$("$captura" --colores "$1" "$2" "$3" "$4" "$5") || return 1
  cp "$1" "$trabajo/previa.png"
  [ "$distintos" -eq 0 ] && [ "$colores" -gt 8 ]
}

# Room pictures: fingerprints of the room area (see captura.cpp) are 0 from the right
# picture, 0.1 at scale 2, and 12.6 or more from any other room's; the threshold lies half
# way, with room for blur and noise. The script sets `fondos` to the folder of the room
# pictures and `captura` to the screenshot helper.
umbral_sala=4
ultima_orden=""
# es_sala PNG FONDO X Y ESCALA: whether the room area of the game window at X,Y of the
# screenshot PNG (taken at ESCALA) shows FONDO.jpg; says so, or what it shows, in `sala_dice`.
es_sala() {
  local todos=() f distancias d otra
  for f in "$fondos"/*.jpg; do [[ $f == *@2x.jpg ]] || todos+=("$f"); done
  distancias=$("$captura" --sala "$1" "$3" "$4" "$5" "${todos[@]}" | sort -n) ||
    fallo "no se puede comparar $1 con los dibujos de $fondos"
  d=$(awk -v f="$2.jpg" '$2 == f { print $1 }' <<<"$distancias")
  [ -n "$d" ] || fallo "no hay dibujo $2.jpg en $fondos"
  otra=$(awk -v f="$2.jpg" '$2 != f' <<<"$distancias" | head -n1)
  if awk -v d="$d" -v u="$umbral_sala" 'BEGIN { exit !(d <= u) }'; then
    sala_dice="$(basename "$1" .png): $2.jpg a $d; la sala más parecida, ${otra#* }, a ${otra%% *}"
    return 0
  fi
  otra=$(head -n1 <<<"$distancias")
  sala_dice="$(basename "$1" .png)${ultima_orden:+ (tras «$ultima_orden»)}: la sala no muestra $2.jpg (distancia $d, umbral $umbral_sala); lo más parecido es ${otra#* } (${otra%% *})"
  return 1
}
# sala_es PNG FONDO VENTANA [ESCALA]: screenshots into PNG, again while the window catches
# up (10 s at most), until window VENTANA shows the room picture FONDO.jpg.
sala_es() {
  local X Y fin=$((SECONDS + 10))
  eval "$(xdotool getwindowgeometry --shell "$3" | grep -E '^[XY]=[0-9]+$')"
  while :; do
    "$captura" "$1"
    es_sala "$1" "$2" "$X" "$Y" "${4:-1}" && { echo "$sala_dice"; return; }
    [ "$SECONDS" -lt "$fin" ] || fallo "$sala_dice"
    sleep 0.2
  done
}
