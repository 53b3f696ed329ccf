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
  export DISPLAY=":$(head -n1 "$trabajo/display")"
}

# Waits for a visible window whose title matches exactly; prints its id. (`fallo` is each
# script's own.)
ventana() {
  timeout 20 xdotool search --sync --onlyvisible --name "^$1\$" | head -n1 || fallo "no aparece la ventana «$1»"
}
