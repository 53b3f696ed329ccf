# Sourced by the end-to-end scripts that start the real program: a virtual X display of
# the run's own, and the environment the program and xdotool need on it.
export QT_QPA_PLATFORM=xcb
# Window titles have accents ("Menú Principal"). Started under the C locale, the program
# writes the title property that xdotool searches in another charset and no search matches
# (a desktop reads the UTF-8 one and shows it right), so the program and xdotool run in UTF-8.
export LANG=C.UTF-8 LC_ALL=C.UTF-8
unset WAYLAND_DISPLAY

# pantalla_virtual ANCHOxALTO CARPETA: starts Xvfb on a free display (it says which through
# a file in CARPETA), exports DISPLAY and leaves the server's pid in xvfb_pid.
pantalla_virtual() {
  exec 5> "$2/display"
  Xvfb -displayfd 5 -screen 0 "${1}x24" -nolisten tcp >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$2/display" ] && break; sleep 0.1; done
  export DISPLAY=":$(head -n1 "$2/display")"
}
