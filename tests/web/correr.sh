#!/usr/bin/env bash
# Runs one page test with Node; skipped (77) when Node is not there at all.
set -euo pipefail
command -v node >/dev/null || { echo "SALTADA: falta node (paquete nodejs)"; exit 77; }
exec node "$@"
