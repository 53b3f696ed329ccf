#!/usr/bin/env bash
# web.sh as a player meets it: the address is said once the port answers, and a port already
# taken is one clear line and status 1, never a traceback.
#   servidor.sh SITIO
set -uo pipefail
aqui=$(cd "$(dirname "$0")" && pwd)
sitio=$1
web=$aqui/../../scripts/web.sh
command -v python3 >/dev/null || { echo "FALTA: python3 (paquete python3)"; exit 4; }
trabajo=$(mktemp -d)
ocupante="" servidor=""
limpiar() {
  [ -n "$ocupante" ] && kill "$ocupante" 2>/dev/null
  [ -n "$servidor" ] && kill "$servidor" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$trabajo"
}
trap limpiar EXIT
fallos=0
fallo() { echo "FALLO: $*" >&2; fallos=$((fallos + 1)); }

# A port held by someone else: this script's own listener, which says its port once bound.
python3 -c '
import socket, time
s = socket.socket(); s.bind(("127.0.0.1", 0)); s.listen()
print(s.getsockname()[1], flush=True); time.sleep(600)' >"$trabajo/ocupado" &
ocupante=$!
for _ in $(seq 100); do [ -s "$trabajo/ocupado" ] && break; sleep 0.05; done
ocupado=$(cat "$trabajo/ocupado")
timeout 120 bash "$web" --sitio "$sitio" --puerto "$ocupado" >"$trabajo/salida" 2>"$trabajo/errores"
estado=$?
[ "$estado" -eq 1 ] || fallo "puerto ocupado: estado $estado, se esperaba 1"
grep -q "El puerto $ocupado ya está ocupado.*--puerto" "$trabajo/errores" || fallo "puerto ocupado: sin el aviso"
[ "$(grep -vc '^Página lista' "$trabajo/errores")" -eq 1 ] || fallo "puerto ocupado: más de una línea de error"
grep -q "Traceback\|Juega en" "$trabajo/salida" "$trabajo/errores" && fallo "puerto ocupado: traza o dirección dicha"
[ "$fallos" -eq 0 ] || { sed 's/^/  /' "$trabajo/salida" "$trabajo/errores" >&2; }

# A free port: once the address is said, the page is there.
libre=$(python3 -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])')
bash "$web" --sitio "$sitio" --puerto "$libre" >"$trabajo/salida2" 2>"$trabajo/errores2" &
servidor=$!
for _ in $(seq 1200); do grep -q "Juega en" "$trabajo/salida2" && break; sleep 0.1; done
if grep -q "^Juega en http://127.0.0.1:$libre/" "$trabajo/salida2"; then
  python3 -c '
import sys, urllib.request
with urllib.request.urlopen(sys.argv[1], timeout=10) as r:
    sys.exit(0 if r.status == 200 and b"nublerio" in r.read().lower() else 1)' \
    "http://127.0.0.1:$libre/" || fallo "puerto libre: la dirección dicha no sirve la página"
else
  fallo "puerto libre: no dice la dirección"
  sed 's/^/  /' "$trabajo/salida2" "$trabajo/errores2" >&2
fi
[ "$fallos" -eq 0 ] || exit 1
echo "web.sh: bien"
