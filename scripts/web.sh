#!/usr/bin/env bash
# Plays the game in a browser: installs what is missing, builds the page into
# build-web/sitio and serves it on http://127.0.0.1:8080/.
#   web.sh                  build and serve
#   web.sh --puerto N       build and serve on port N
#   web.sh --solo-compilar  build only
#   web.sh --sitio CARPETA  build into (and serve) another folder
set -euo pipefail
cd "$(dirname "$0")/.."
puerto=8080 solo_compilar="" sitio=build-web/sitio
while [ $# -gt 0 ]; do
  case "$1" in
    --solo-compilar) solo_compilar=1 ;;
    --puerto)
      [ $# -ge 2 ] || { echo "web.sh: --puerto necesita un número" >&2; exit 2; }
      puerto=$2; shift ;;
    --puerto=*) puerto=${1#--puerto=} ;;
    --sitio)
      [ $# -ge 2 ] || { echo "web.sh: --sitio necesita una carpeta" >&2; exit 2; }
      sitio=$2; shift ;;
    -h|--help)
      echo "Uso: bash scripts/web.sh [--puerto N] [--solo-compilar] [--sitio CARPETA]"
      echo "Compila la página en build-web/sitio (o CARPETA) y la sirve en http://127.0.0.1:N/"
      echo "(8080 si no se dice)."
      exit 0 ;;
    *) echo "web.sh: no entiendo «$1». Uso: bash scripts/web.sh [--puerto N] [--solo-compilar]" >&2; exit 2 ;;
  esac
  shift
done
if ! [[ "$puerto" =~ ^[0-9]+$ ]] || [ "$puerto" -lt 1 ] || [ "$puerto" -gt 65535 ]; then
  echo "web.sh: el puerto debe ser un número entre 1 y 65535, no «$puerto»" >&2
  exit 2
fi
faltan=()
command -v em++ >/dev/null || faltan+=(emscripten)
command -v python3 >/dev/null || faltan+=(python3)
# The icons of the page installed as an app are drawn from the SVG icon.
command -v rsvg-convert >/dev/null || faltan+=(librsvg2-bin)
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
bash scripts/compilar_web.sh "$sitio"
[ -n "$solo_compilar" ] && exit 0

# Only this machine can reach it; the WebAssembly goes out with its own type, so the
# browser compiles it while it downloads. The address is said once the port is ours.
cd "$sitio"
exec python3 -c '
import errno, http.server, sys
puerto = int(sys.argv[1])
class Manejador(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".svg": "image/svg+xml", ".js": "text/javascript"}
try:
    servidor = http.server.ThreadingHTTPServer(("127.0.0.1", puerto), Manejador)
except OSError as e:
    if e.errno == errno.EADDRINUSE:
        print(f"El puerto {puerto} ya está ocupado. Prueba con otro: bash scripts/web.sh --puerto {puerto + 1}", file=sys.stderr)
    else:
        print(f"No se puede servir en el puerto {puerto}: {e.strerror}", file=sys.stderr)
    sys.exit(1)
print(f"Juega en http://127.0.0.1:{puerto}/  (Ctrl+C para parar)", flush=True)
try:
    servidor.serve_forever()
except KeyboardInterrupt:
    pass
' "$puerto"
