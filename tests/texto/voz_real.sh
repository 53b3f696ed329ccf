#!/usr/bin/env bash
# The terminal's voice through the real engine: the test beside a speech-dispatcher of its
# own (tests/voz/con_voz.sh, which never touches the user's). Skipped, and said so, only
# when speech-dispatcher or its espeak-ng module is not installed.
#   voz_real.sh DIR PRUEBA PROGRAMA
set -uo pipefail
dir=$1
shift
bash "$(dirname "$0")/../voz/con_voz.sh" "$dir" -- "$@"
estado=$?
if [ "$estado" -eq 4 ]; then
  echo "SALTADA: la voz de verdad necesita speech-dispatcher y speech-dispatcher-espeak-ng"
  exit 77
fi
exit "$estado"
