#!/usr/bin/env bash
# otra_vez.sh N orden...: runs the order up to N times until it passes. Only for the runs
# under a real screen reader: Orca on a loaded machine now and then misses an event that it
# catches the next time. A fault in the game fails every try; each failed try is printed.
# A skip (77) and a test that could not start for something missing (4) end at once: no
# other try can change them.
set -uo pipefail
veces=$1
shift
for ((i = 1; i <= veces; i++)); do
  "$@"
  rc=$?
  if [ $rc -eq 0 ] || [ $rc -eq 77 ] || [ $rc -eq 4 ]; then
    [ $i -gt 1 ] && [ $rc -eq 0 ] && echo "(pasó al intento $i de $veces)"
    exit $rc
  fi
  echo "=== intento $i de $veces: falló con el estado $rc"
done
exit $rc
