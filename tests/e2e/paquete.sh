#!/usr/bin/env bash
# The Debian package as a player gets it: built with cpack, checked with lintian,
# desktop-file-validate and appstreamcli, then unpacked and played from an empty folder.
# The unpacked tree is not at /, so the program can only find its pictures through the
# data folder's place relative to itself (../share/games/nublerio from usr/games).
#   paquete.sh BUILD_DIR CAPTURA ARTEFACTOS
set -euo pipefail
export LC_ALL=C.UTF-8
build=$1 captura=$2 artefactos=$3
for h in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli; do
  command -v "$h" >/dev/null || { echo "sin $h"; exit 77; }
done
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
fallo() { echo "FALLO: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$trabajo/cpack" >"$trabajo/cpack.log" ||
  { cat "$trabajo/cpack.log" >&2; fallo "cpack no crea el paquete"; }
debs=("$trabajo"/cpack/*.deb)
[ ${#debs[@]} -eq 1 ] || fallo "cpack deja ${#debs[@]} paquetes"
deb=${debs[0]}
campo() { dpkg-deb -f "$deb" "$1"; }
esperado="nublerio_$(campo Version)_$(dpkg --print-architecture).deb"
[ "$(basename "$deb")" = "$esperado" ] || fallo "el paquete se llama $(basename "$deb"), no $esperado"
[ "$(campo Section)" = games ] || fallo "sección $(campo Section)"
[ -n "$(campo Maintainer)" ] || fallo "sin Maintainer"
# Depends: what dpkg-shlibdeps found in the program, plus the fonts.
depende=$(campo Depends)
for d in libqt6widgets6 libqt6gui6 libc6 fonts-liberation; do
  grep -Eq "(^|, )$d( |,|$)" <<<"$depende" || fallo "Depends sin $d: $depende"
done
descripcion=$(campo Description)
grep -q 'haunted house' <<<"$descripcion" || fallo "sin descripción en inglés"
grep -q 'Aventura conversacional en castellano' <<<"$descripcion" || fallo "sin descripción en castellano"

# No error and no warning: the README explains why none is left.
lintian --fail-on error,warning --no-tag-display-limit "$deb" || fallo "lintian se queja"

raiz=$trabajo/raiz
dpkg-deb -x "$deb" "$raiz"
u=$raiz/usr
for f in games/nublerio share/games/nublerio/Fondos/casa1.jpg share/games/nublerio/Malos/zombi1Dere.gif \
         share/man/man6/nublerio.6.gz share/doc/nublerio/copyright \
         share/icons/hicolor/scalable/apps/nublerio.svg; do
  [ -e "$u/$f" ] || fallo "el paquete no lleva /usr/$f"
done
for lado in 16 24 32 48 64 128 256; do
  png=$u/share/icons/hicolor/${lado}x${lado}/apps/nublerio.png
  [ -f "$png" ] || fallo "sin icono de $lado px"
  tipo=$(file -b "$png")
  [[ $tipo == "PNG image data, $lado x $lado,"* ]] || fallo "el icono de $lado px es $tipo"
done
escritorio=$u/share/applications/com.zarpolinjuegos.nublerio.desktop
[ -f "$escritorio" ] || fallo "sin entrada de escritorio"
avisos=$(desktop-file-validate "$escritorio" 2>&1) && [ -z "$avisos" ] ||
  fallo "desktop-file-validate: $avisos"
appstreamcli validate --no-net "$u/share/metainfo/com.zarpolinjuegos.nublerio.metainfo.xml" ||
  fallo "appstreamcli no acepta la ficha"

bash "$(dirname "$0")/jugar_en_x.sh" "$u/games/nublerio" "$captura" "$artefactos" instalado
echo "paquete: bien"
