#!/usr/bin/env bash
# The command line of the real program: --help, --version and a bad option, their output and
# exit status. Run with no display at all, so any attempt to open a window fails the case.
#   opciones.sh PROGRAMA VERSION
set -uo pipefail
export LC_ALL=C.UTF-8
programa=$1 version=$2
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
fallos=0

# caso NAME STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...   (patterns are grep -E; "" = empty)
caso() {
  local nombre=$1 estado=$2 salida=$3 errores=$4 obtenido
  shift 4
  env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb \
    "$programa" "$@" >"$trabajo/salida" 2>"$trabajo/errores"
  obtenido=$?
  local mal=()
  [ "$obtenido" -eq "$estado" ] || mal+=("estado $obtenido, se esperaba $estado")
  for canal in salida errores; do
    local patron=${!canal}
    if [ -z "$patron" ]; then
      [ ! -s "$trabajo/$canal" ] || mal+=("$canal no vacía")
    else
      grep -Eq -- "$patron" "$trabajo/$canal" || mal+=("$canal sin «$patron»")
    fi
  done
  if [ ${#mal[@]} -gt 0 ]; then
    echo "FALLO: $nombre: ${mal[*]}" >&2
    sed 's/^/  salida: /' "$trabajo/salida" >&2
    sed 's/^/  errores: /' "$trabajo/errores" >&2
    fallos=$((fallos + 1))
  else
    echo "bien: $nombre"
  fi
}

uso='^Uso: nublerio \[OPCIÓN\]'
caso "--help"                0 "$uso" ""   --help
caso "-h"                    0 "$uso" ""   -h
caso "--version"             0 "^nublerio \(Nublerio en \"La Zurrumbla\"\) ${version//./\\.}\$" "" --version
caso "opción desconocida"    2 "" "^nublerio: opción no reconocida: «--jugar»\$" --jugar
caso "uso tras el error"     2 "" "$uso" --jugar
caso "opción corta desconocida" 2 "" "«-x»" -x
caso "argumento de más"      2 "" "^nublerio: sobra el argumento «partida\.pit»\$" partida.pit
# The voice: its option and its two keys are in the help; with --voz the others still count.
caso "la ayuda nombra --voz" 0 "^      --voz  " "" --help
caso "la ayuda nombra F2 y F4" 0 "F2 activa o desactiva la voz y F4 repite" "" --help
caso "--voz y --help"        0 "$uso" ""   --voz --help
caso "--voz y un error"      2 "" "«--vozz»" --voz --vozz

# A help that cannot be written is a failure, as with GNU programs.
env -u DISPLAY QT_QPA_PLATFORM=xcb "$programa" --help >/dev/full 2>/dev/null
[ $? -eq 1 ] || { echo "FALLO: --help con la salida llena no termina con estado 1" >&2; fallos=$((fallos + 1)); }

# No screen to open the window on: a plain explanation and status 1, never Qt's abort. Each
# case is the environment the program starts in; the last names a display nobody serves.
sin_pantalla=(
  "env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM"
  "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb"
  "env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=wayland;xcb"
  "env -u WAYLAND_DISPLAY DISPLAY=:7391 QT_QPA_PLATFORM=xcb"
)
for entorno in "${sin_pantalla[@]}"; do
  read -ra orden <<<"$entorno"
  "${orden[@]}" "$programa" >"$trabajo/salida" 2>"$trabajo/errores"
  estado=$?
  if [ "$estado" -ne 1 ] || ! grep -q "no hay pantalla gráfica" "$trabajo/errores" ||
     ! grep -q "nublerio-texto" "$trabajo/errores" || ! grep -q "scripts/web.sh" "$trabajo/errores" ||
     grep -q "Reinstalling" "$trabajo/errores"; then
    echo "FALLO: sin pantalla ($entorno): estado $estado" >&2
    sed 's/^/  errores: /' "$trabajo/errores" >&2
    fallos=$((fallos + 1))
  else
    echo "bien: sin pantalla ($entorno)"
  fi
done

[ "$fallos" -eq 0 ] || exit 1
echo "línea de órdenes: bien"
