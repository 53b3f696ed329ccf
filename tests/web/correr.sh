#!/usr/bin/env bash
# Runs one page test with Node; a failure of its own kind (4) when Node is not there at all.
set -euo pipefail
command -v node >/dev/null || { echo "FALTA: node (paquete nodejs)"; exit 4; }
exec node "$@"
