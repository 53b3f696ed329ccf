#!/usr/bin/env bash
# Installs what is missing, builds the game alone (no tests, no benchmarks) in a folder of
# its own, and starts it from its run folder. Arguments go to the game (e.g. --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar.sh juego
NUBLERIO_CALLADO=1 NUBLERIO_OBJETIVO=nublerio_app bash scripts/compilar.sh build-juego \
  -DNUBLERIO_TESTS=OFF -DNUBLERIO_BENCH=OFF
cd build-juego/run
exec ./nublerio "$@"
