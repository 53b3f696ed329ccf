#!/usr/bin/env bash
# Installs the build into a temporary prefix and plays it from an empty folder.
#   instalado.sh BUILD_DIR CAPTURA ARTEFACTOS
set -euo pipefail
build=$1 captura=$2 artefactos=$3
prefijo=$(mktemp -d)
trap 'rm -rf "$prefijo"' EXIT
cmake --install "$build" --prefix "$prefijo" >/dev/null
for f in games/nublerio share/games/nublerio/Fondos/casa1.jpg share/games/nublerio/Malos/zombi1Dere.gif \
         share/applications/com.zarpolinjuegos.nublerio.desktop share/icons/hicolor/32x32/apps/nublerio.png; do
  [ -e "$prefijo/$f" ] || { echo "FALLO: no se instala $f" >&2; exit 1; }
done
bash "$(dirname "$0")/jugar_en_x.sh" "$prefijo/games/nublerio" "$captura" "$artefactos" instalado
