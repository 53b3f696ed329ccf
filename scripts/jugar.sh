#!/usr/bin/env bash
# Installs what is missing, builds the game alone (no tests, no benchmarks) in a folder of
# its own, and starts it from its run folder. Arguments go to the game (e.g. --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar.sh juego
cmake -S . -B build-juego -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      -DNUBLERIO_TESTS=OFF -DNUBLERIO_BENCH=OFF >/dev/null
cmake --build build-juego -j "$(nproc)" --target nublerio_app
cd build-juego/run
exec ./nublerio "$@"
