#!/usr/bin/env bash
# otra_vez.sh N orden...: runs the order up to N times until it passes. Only for the runs
# under a real screen reader: Orca on a loaded machine now and then misses an event that it
# catches the next time. A fault in the game fails every try; each failed try is printed.
set -uo pipefail
veces=$1
shift
for ((i = 1; i <= veces; i++)); do
  "$@"
  rc=$?
  if [ $rc -eq 0 ] || [ $rc -eq 77 ]; then
    [ $i -gt 1 ] && echo "(pasó al intento $i de $veces)"
    exit $rc
  fi
  echo "=== intento $i de $veces: falló con el estado $rc"
done
exit $rc
