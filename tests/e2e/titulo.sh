#!/usr/bin/env bash
# The main menu's title as the window manager gets it, in both properties: WM_NAME (through
# Xlib, in the program's character set) and _NET_WM_NAME (UTF-8). Started with no locale at
# all, with C or POSIX, and with a locale of the player's: each must read "Menú Principal".
#   titulo.sh PROGRAMA ARTEFACTOS
set -euo pipefail
programa=$(realpath "$1") artefactos=$2
for h in Xvfb:xvfb xdotool:xdotool xprop:x11-utils; do
  command -v "${h%%:*}" >/dev/null || { echo "FALTA: ${h%%:*} (paquete ${h#*:})"; exit 4; }
done
source "$(dirname "$0")/pantalla.sh"
mkdir -p "$artefactos"

# The main menu's title (core/Ventanas.cpp), as the window shows it.
esperado='Menú Principal'

registro=""  # the program's output in the case at hand, shown on a failure
fallo() {
  echo "FALLO: $*" >&2
  [ -s "$registro" ] && { echo "(salida del programa:)" >&2; cat "$registro" >&2; }
  exit 1
}
pantalla_virtual 800x600
# A client connected all along: when the last one leaves, Xvfb resets, and a program that
# connects meanwhile is turned away ("could not connect to display").
xprop -root -spy >/dev/null 2>&1 &
espia=$!
limpiar_mas() { kill "$espia" 2>/dev/null || true; }

# A locale of the player's with a character set of its own: es_ES.UTF-8 made for this run
# when the system's locale sources allow it (LOCPATH points the C library to it), else C.UTF-8.
locales=$trabajo/locales
mkdir "$locales"
locale_propio=C.UTF-8
if command -v localedef >/dev/null &&
   localedef -i es_ES -f UTF-8 "$locales/es_ES.UTF-8" >"$trabajo/localedef.log" 2>&1; then
  locale_propio=es_ES.UTF-8
fi

# propiedad VENTANA NOMBRE: the property's text as xprop decodes it (in this script's UTF-8),
# or xprop's whole line when it holds no text.
propiedad() {
  local linea
  linea=$(xprop -id "$1" -notype "$2" 2>&1) || true
  if [[ $linea == "$2 = \""*\" ]]; then
    linea=${linea#"$2 = \""}
    linea=${linea%\"}
  fi
  printf '%s' "$linea"
}
# The program's visible window that carries the expected title in _NET_WM_NAME; it is the
# one set straight from Qt's UTF-8, so it finds the window whatever became of WM_NAME.
menu_visible() {
  local id
  for id in $(xdotool search --onlyvisible --pid "$juego_pid" 2>/dev/null); do
    [ "$(propiedad "$id" _NET_WM_NAME)" = "$esperado" ] && { menu=$id; return 0; }
  done
  return 1
}

# Every locale variable of this script's environment, to be unset for the program.
sin_locale=(-u LANG -u LANGUAGE)
for v in $(compgen -e); do [[ $v == LC_* ]] && sin_locale+=(-u "$v"); done

# caso NOMBRE VARIABLE=VALOR...: starts the program with no locale variable but those given,
# and with a home and settings folder of its own; checks the main menu's two titles.
caso() {
  local nombre=$1 casa=$artefactos/casa-$1 menu="" nombre_wm
  shift
  rm -rf "$casa"
  mkdir -p "$casa/config"
  # No bus of the user's (nor one started on the way: the address leads nowhere), so
  # nothing of this run reaches their screen reader.
  (cd "$casa" && exec env "${sin_locale[@]}" -u XDG_DATA_HOME -u XDG_CACHE_HOME -u XDG_STATE_HOME \
     -u AT_SPI_BUS_ADDRESS -u QT_LINUX_ACCESSIBILITY_ALWAYS_ON \
     HOME="$casa" XDG_CONFIG_HOME="$casa/config" DBUS_SESSION_BUS_ADDRESS="unix:path=$trabajo/sin-bus" \
     "$@" "$programa") >"$casa/salida.log" 2>&1 &
  juego_pid=$!
  registro=$casa/salida.log
  hasta 20 "$nombre: ninguna ventana del programa se titula «$esperado» en _NET_WM_NAME" menu_visible
  nombre_wm=$(propiedad "$menu" WM_NAME)
  [ "$nombre_wm" = "$esperado" ] ||
    fallo "$nombre: WM_NAME dice «$nombre_wm», no «$esperado» ($(xprop -id "$menu" WM_NAME))"
  echo "$nombre: $(xprop -id "$menu" WM_NAME); $(xprop -id "$menu" _NET_WM_NAME)"
  kill "$juego_pid"
  wait "$juego_pid" 2>/dev/null || true
  juego_pid=""
}

caso sin_locale
caso LANG_C LANG=C
caso LC_ALL_POSIX LC_ALL=POSIX
caso LC_CTYPE_C LANG="$locale_propio" LC_CTYPE=C LOCPATH="$locales"
caso "LANG_$locale_propio" LANG="$locale_propio" LOCPATH="$locales"
echo "títulos: bien"
