#!/usr/bin/env bash
# The terminal game alone: installs what it needs (no Qt), builds nublerio-texto for
# release in build-texto/ and starts it. Arguments go to the game (e.g. --help).
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instalar.sh texto
NUBLERIO_CALLADO=1 NUBLERIO_OBJETIVO=nublerio_texto bash scripts/compilar.sh build-texto -DCMAKE_BUILD_TYPE=Release \
  -DNUBLERIO_ESCRITORIO=OFF -DNUBLERIO_TESTS=OFF -DNUBLERIO_BENCH=OFF
exec build-texto/terminal/nublerio-texto "$@"
