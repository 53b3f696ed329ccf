#!/usr/bin/env bash
# The web page's size and speed, each as a ratio to a baseline measured in the same run.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tests/web/preparar.sh build-web/sitio
node bench/web.js build-web/sitio tests/recorrido.txt
