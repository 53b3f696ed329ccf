#!/usr/bin/env bash
# The floors of the code: no file includes one from a higher floor, and the rule book
# includes nothing but itself and the standard library.
#   core/                      the rule book
#   desktop/ terminal/ web/    front ends, each on the rule book alone
#   app/                       the programs
set -uo pipefail
raiz="${1:-$(dirname "$0")/..}"
cd "$raiz" || exit 2
fallos=0
incluye() {  # folder, then an extended regex of what its files must not include
  local carpeta=$1 prohibido=$2
  [ -d "$carpeta" ] || return 0
  local malos
  malos=$(grep -rnE --include='*.h' --include='*.cpp' --include='*.inc' "^[[:space:]]*#[[:space:]]*include[[:space:]]*[<\"]($prohibido)" "$carpeta")
  if [ -n "$malos" ]; then
    echo "FALLO: $carpeta incluye lo que no debe:"
    echo "$malos"
    fallos=1
  fi
}
# The rule book: its own headers and the standard library, which has no capitals or slashes
# in its header names; no Qt, no other floor.
incluye core 'Q|desktop/|terminal/|web/|app/|editline|emscripten'
malos=$(grep -rhE --include='*.h' --include='*.cpp' '^[[:space:]]*#[[:space:]]*include' core |
        grep -vE '#include "core/[A-Za-z0-9_/]+\.(h|inc)"|#include <[a-z_]+>')
if [ -n "$malos" ]; then
  echo "FALLO: el reglamento incluye algo que no es suyo ni de la biblioteca estándar:"
  echo "$malos"
  fallos=1
fi
incluye desktop 'terminal/|web/|app/'
incluye terminal 'Q|desktop/|web/|app/'
incluye web 'Q|desktop/|terminal/|app/'
[ $fallos -eq 0 ] && echo "capas: bien"
exit $fallos
