#!/usr/bin/env bash
# The command line of nublerio-texto: --help (--voz in it too), --version, --semilla and bad options, their
# output and exit status; that it links no Qt; and its manual page, read without a warning.
#   opciones.sh PROGRAMA VERSION PAGINA_DE_MANUAL
set -uo pipefail
export LC_ALL=C.UTF-8
programa=$(realpath "$1") version=$2 pagina=$(realpath "$3")
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
cd "$trabajo"
fallos=0
falla() { echo "FALLO: $*" >&2; fallos=$((fallos + 1)); }

# caso NAME STATUS STDOUT-PATTERN STDERR-PATTERN ARGS...   (patterns are grep -E; "" = empty)
caso() {
  local nombre=$1 estado=$2 salida=$3 errores=$4 obtenido
  shift 4
  "$programa" "$@" </dev/null >"$trabajo/salida" 2>"$trabajo/errores"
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
    falla "$nombre: ${mal[*]}"
    sed 's/^/  salida: /' "$trabajo/salida" >&2
    sed 's/^/  errores: /' "$trabajo/errores" >&2
  else
    echo "bien: $nombre"
  fi
}

uso='^Uso: nublerio-texto \[OPCIÓN\]'
caso "--help"                   0 "$uso" ""   --help
caso "-h"                       0 "$uso" ""   -h
caso "--help explica --voz"     0 "^      --voz  +lee en voz alta" "" --help
caso "--version"                0 "^nublerio-texto \(Nublerio en \"La Zurrumbla\"\) ${version//./\\.}\$" "" --version
caso "opción desconocida"       2 "" "^nublerio-texto: opción no reconocida: «--jugar»\$" --jugar
caso "uso tras el error"        2 "" "$uso" --jugar
caso "opción corta desconocida" 2 "" "«-x»" -x
caso "argumento de más"         2 "" "^nublerio-texto: sobra el argumento «partida\.pit»\$" partida.pit
caso "semilla sin número"       2 "" "le falta el número" --semilla
caso "semilla que no es número" 2 "" "«doce»" --semilla doce
caso "semilla demasiado grande" 2 "" "«4294967296»" --semilla 4294967296
# A good seed starts the game: the menu, then the end of the input ends it well.
caso "--semilla=N"              0 "^  1\. " "" --semilla=4294967295
caso "--semilla N"              0 "^  1\. " "" --semilla 0

# A help that cannot be written is a failure, as with GNU programs.
"$programa" --help >/dev/full 2>/dev/null
[ $? -eq 1 ] || falla "--help con la salida llena no termina con estado 1"

# Playable on a machine without Qt.
if command -v ldd >/dev/null; then
  ! ldd "$programa" | grep -qi 'libqt' || falla "enlaza Qt: $(ldd "$programa" | grep -i libqt)"
fi

# The manual page, formatted as man does (preconv reads its UTF-8), with every warning on.
if command -v groff >/dev/null && command -v preconv >/dev/null; then
  avisos=$(preconv "$pagina" | groff -man -Tutf8 -ww -z 2>&1)
  [ -z "$avisos" ] || falla "la página de manual da avisos: $avisos"
  # Formatted once: grep -q ending a pipe early would fail it with SIGPIPE under pipefail.
  formateada=$(preconv "$pagina" | groff -man -Tutf8 2>/dev/null | sed 's/.\x08//g')
  grep -q 'nublerio-texto < ordenes.txt > partida.txt' <<<"$formateada" ||
    falla "la página de manual no explica la transcripción"
  grep -Eq -- '^ +--voz +Lee +el +juego' <<<"$formateada" ||
    falla "la página de manual no explica --voz"
fi

[ "$fallos" -eq 0 ] || exit 1
echo "línea de órdenes: bien"
