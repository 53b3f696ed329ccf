#!/usr/bin/env bash
# Plays the game in a browser: installs what is missing, builds the page into
# build-web/sitio and serves it on http://127.0.0.1:8080/.
#   web.sh                  build and serve
#   web.sh --solo-compilar  build only
set -euo pipefail
cd "$(dirname "$0")/.."
faltan=()
command -v em++ >/dev/null || faltan+=(emscripten)
command -v python3 >/dev/null || faltan+=(python3)
# The menu is written into the page by a small program built for this machine.
command -v "${CXX:-g++}" >/dev/null || faltan+=(g++)
if [ ${#faltan[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    command -v sudo >/dev/null || { echo "Faltan: ${faltan[*]}. Instálalos como root: apt-get install ${faltan[*]}" >&2; exit 1; }
    sudo="sudo"
  fi
  echo "Instalando: ${faltan[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
sitio=build-web/sitio
bash scripts/compilar_web.sh "$sitio"
[ "${1:-}" = --solo-compilar ] && exit 0

echo "Juega en http://127.0.0.1:8080/  (Ctrl+C para parar)"
# Only this machine can reach it; the WebAssembly goes out with its own type, so the
# browser compiles it while it downloads.
cd "$sitio"
exec python3 -c '
import http.server, functools
class Manejador(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".svg": "image/svg+xml", ".js": "text/javascript"}
http.server.ThreadingHTTPServer(("127.0.0.1", 8080), Manejador).serve_forever()
'
