#!/usr/bin/env bash
# Before the page tests: the page built into SITIO, and the test tools installed from the
# lock file (only when missing or out of date, so it runs offline once they are there).
# What the test command installs and is missing fails here (status 4), with its reason.
#   preparar.sh SITIO
set -euo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
sitio=$1
command -v em++ >/dev/null || { echo "FALTA: em++ (paquete emscripten)"; exit 4; }
command -v node >/dev/null || { echo "FALTA: node (paquete nodejs)"; exit 4; }
command -v rsvg-convert >/dev/null || { echo "FALTA: rsvg-convert (paquete librsvg2-bin)"; exit 4; }
bash "$aqui/../../scripts/compilar_web.sh" "$sitio"
marca=$aqui/node_modules/.package-lock.json
if [ ! -f "$marca" ] || [ "$aqui/package-lock.json" -nt "$marca" ]; then
  command -v npm >/dev/null || { echo "FALTA: npm (paquete npm)"; exit 4; }
  # Neither playwright-core nor puppeteer-core downloads a browser: the tests use Debian's.
  registro=$(mktemp)
  if ! (cd "$aqui" && npm ci --no-audit --no-fund) >"$registro" 2>&1; then
    tail -n 15 "$registro"
    rm -f "$registro"
    echo "FALTA: las herramientas de tests/web/package-lock.json (npm ci no ha podido instalarlas)"
    exit 4
  fi
  rm -f "$registro"
fi
