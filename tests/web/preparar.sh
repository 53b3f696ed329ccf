#!/usr/bin/env bash
# Before the page tests: the page built into SITIO, and the test tools installed from the
# lock file (only when missing or out of date, so it runs offline once they are there).
#   preparar.sh SITIO
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
sitio=$1
command -v em++ >/dev/null || { echo "SALTADA: falta em++ (paquete emscripten)"; exit 77; }
command -v node >/dev/null || { echo "SALTADA: falta node (paquete nodejs)"; exit 77; }
bash "$aqui/../../scripts/compilar_web.sh" "$sitio"
marca=$aqui/node_modules/.package-lock.json
if [ ! -f "$marca" ] || [ "$aqui/package-lock.json" -nt "$marca" ]; then
  command -v npm >/dev/null || { echo "SALTADA: falta npm (paquete npm)"; exit 77; }
  # playwright-core downloads no browser: the tests use Debian's chromium.
  (cd "$aqui" && npm ci --no-audit --no-fund) || { echo "SALTADA: npm ci no ha podido instalar"; exit 77; }
fi
