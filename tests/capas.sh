#!/usr/bin/env bash
# The floors of the code: no file includes one from a higher floor, and the rule book
# includes nothing but itself and the standard library.
#   core/                      the rule book
#   sistema/                   the saved game's file and the clock: standard C++ and POSIX
#   desktop/ terminal/ web/    front ends, each on the floors below, never on each other
#   app/                       the programs
#   capas.sh [RAIZ]     checks the tree at RAIZ (default: this checkout)
#   capas.sh --probar   checks that each rule catches a file that breaks it
set -uo pipefail

if [ "${1:-}" = "--probar" ]; then
  yo=$(readlink -f "$0")
  prueba=$(mktemp -d)
  trap 'rm -rf "$prueba"' EXIT
  mal=0
  # Each case: a file and the include line that breaks a rule.
  while IFS='|' read -r fichero linea; do
    rm -rf "${prueba:?}/arbol"
    mkdir -p "$prueba/arbol/$(dirname "$fichero")"
    printf '%s\n' "$linea" >"$prueba/arbol/$fichero"
    if bash "$yo" "$prueba/arbol" >/dev/null 2>&1; then
      echo "FALLO: no se nota $fichero con: $linea"
      mal=1
    fi
  done <<'CASOS'
core/A.cpp|#include "sistema/PartidaEnDisco.h"
core/A.cpp|#include <QString>
core/A.cpp|#include <unistd.h>
sistema/A.cpp|#include <QFile>
sistema/A.cpp|#include "desktop/Juego.h"
sistema/A.cpp|#include "terminal/Terminal.h"
sistema/A.cpp|#include "app/EntornoTexto.h"
desktop/A.cpp|#include "terminal/Terminal.h"
desktop/A.cpp|#include "../web/puente.h"
desktop/A.cpp|#include "app/Opciones.h"
terminal/A.cpp|#include "desktop/Form1.h"
terminal/A.cpp|  #  include <web/puente.h>
terminal/A.cpp|#include <QString>
web/A.cpp|#include "terminal/Terminal.h"
web/A.cpp|#include "../desktop/Juego.h"
web/A.cpp|#include "sistema/Reloj.h"
CASOS
  [ $mal -eq 0 ] && echo "capas: cada regla se nota"
  exit $mal
fi

raiz="${1:-$(dirname "$0")/..}"
cd "$raiz" || exit 2
fallos=0
incluye() {  # folder, then an extended regex of what its files must not include
  local carpeta=$1 prohibido=$2
  [ -d "$carpeta" ] || return 0
  local malos
  # A path that climbs out first ("../web/...") names the same folder.
  malos=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.inc' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"](\.\.?/)*($prohibido)" "$carpeta")
  if [ -n "$malos" ]; then
    echo "FALLO: $carpeta incluye lo que no debe:"
    echo "$malos"
    fallos=1
  fi
}
solo() {  # folder, a description, then an extended regex of the only includes allowed
  local carpeta=$1 quien=$2 permitido=$3
  [ -d "$carpeta" ] || return 0
  local malos
  malos=$(grep -rhE --include='*.h' --include='*.cpp' --include='*.inc' '^[[:space:]]*#[[:space:]]*include' "$carpeta" |
          grep -vE "$permitido")
  if [ -n "$malos" ]; then
    echo "FALLO: $quien incluye algo que no es suyo ni de lo que tiene debajo:"
    echo "$malos"
    fallos=1
  fi
}
# The rule book: its own headers and the standard library, which has no capitals, slashes
# or ".h" in its header names; no Qt, no POSIX, no other floor.
incluye core 'Q|sistema/|desktop/|terminal/|web/|app/|editline|emscripten'
solo core 'el reglamento' '#include "core/[A-Za-z0-9_/]+\.(h|inc)"|#include <[a-z_]+>'
# The files and the clock: the rule book, the standard library and POSIX (lower-case names,
# some in folders, with ".h"), nothing of a front end or a toolkit.
incluye sistema 'Q|desktop/|terminal/|web/|app/'
solo sistema 'sistema/' '#include "(core|sistema)/[A-Za-z0-9_/]+\.(h|inc)"|#include <[a-z0-9_/]+(\.h)?>'
# Front ends: never another front end, nor a program. The web page has no disk of its own.
incluye desktop 'terminal/|web/|app/'
incluye terminal 'Q|desktop/|web/|app/'
incluye web 'Q|desktop/|terminal/|sistema/|app/'
[ $fallos -eq 0 ] && echo "capas: bien"
exit $fallos
