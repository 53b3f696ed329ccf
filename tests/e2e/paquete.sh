#!/usr/bin/env bash
# The Debian packages as a player gets them: built with cpack, checked with lintian,
# desktop-file-validate and appstreamcli, then unpacked and played from an empty folder.
# The unpacked tree is not at /, so the program can only find its pictures through the
# data folder's place relative to itself (../share/games/nublerio from usr/games).
# The same build makes the terminal game's package, nublerio-texto, without Qt: checked
# and played through a pipe as well.
#   paquete.sh BUILD_DIR CAPTURA ARTEFACTOS
set -euo pipefail
export LC_ALL=C.UTF-8
build=$1 captura=$2 artefactos=$3
for h in cpack dpkg-deb dpkg-shlibdeps lintian desktop-file-validate appstreamcli; do
  command -v "$h" >/dev/null || { echo "FALTA: $h (scripts/instalar.sh lo instala)"; exit 4; }
done
trabajo=$(mktemp -d)
trap 'rm -rf "$trabajo"' EXIT
# lintian and dpkg leave their scratch files in TMPDIR: this run's own folder.
export TMPDIR=$trabajo/tmp
mkdir -p "$TMPDIR"
fallo() { echo "FALLO: $*" >&2; exit 1; }

cpack -G DEB --config "$build/CPackConfig.cmake" -B "$trabajo/cpack" >"$trabajo/cpack.log" ||
  { cat "$trabajo/cpack.log" >&2; fallo "cpack no crea el paquete"; }
debs=("$trabajo"/cpack/*.deb)
[ ${#debs[@]} -eq 2 ] || fallo "cpack deja ${#debs[@]} paquetes, no 2: ${debs[*]##*/}"
version=$(dpkg-deb -f "${debs[0]}" Version)
arquitectura=$(dpkg --print-architecture)
deb=$trabajo/cpack/nublerio_${version}_$arquitectura.deb
texto=$trabajo/cpack/nublerio-texto_${version}_$arquitectura.deb
for d in "$deb" "$texto"; do
  [ -f "$d" ] || fallo "cpack no deja $(basename "$d"), sino ${debs[*]##*/}"
done
campo() { dpkg-deb -f "$deb" "$1"; }
[ "$(campo Section)" = games ] || fallo "sección $(campo Section)"
[ -n "$(campo Maintainer)" ] || fallo "sin Maintainer"
# Depends: what dpkg-shlibdeps found in the program, plus the fonts.
depende=$(campo Depends)
for d in libqt6widgets6 libqt6gui6 libqt6texttospeech6 libc6 fonts-liberation; do
  grep -Eq "(^|, )$d( |,|$)" <<<"$depende" || fallo "Depends sin $d: $depende"
done
# The voice's engine is recommended, never required: the game plays without it.
recomienda=$(campo Recommends)
for d in qt6-speech-speechd-plugin speech-dispatcher speech-dispatcher-espeak-ng; do
  grep -Eq "(^|, )$d( |,|$)" <<<"$recomienda" || fallo "Recommends sin $d: $recomienda"
  ! grep -Eq "(^|, )$d( |,|$)" <<<"$depende" || fallo "Depends lleva $d: $depende"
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

# The window game's package holds nothing of the terminal game's.
[ ! -e "$u/games/nublerio-texto" ] || fallo "el paquete nublerio lleva nublerio-texto"

# ---- nublerio-texto: the terminal game, for a machine without Qt ----------------------------
campo_texto() { dpkg-deb -f "$texto" "$1"; }
[ "$(campo_texto Package)" = nublerio-texto ] || fallo "el paquete del terminal se llama $(campo_texto Package)"
[ "$(campo_texto Section)" = games ] || fallo "nublerio-texto: sección $(campo_texto Section)"
depende_texto=$(campo_texto Depends)
for d in libc6 libedit2; do
  grep -Eq "(^|, )$d( |,|$)" <<<"$depende_texto" || fallo "nublerio-texto: Depends sin $d: $depende_texto"
done
! grep -Eqi 'qt|fonts-' <<<"$depende_texto" || fallo "nublerio-texto depende de Qt o de fuentes: $depende_texto"
descripcion_texto=$(campo_texto Description)
grep -q 'terminal' <<<"$descripcion_texto" || fallo "nublerio-texto: sin descripción en inglés"
grep -q 'en un terminal' <<<"$descripcion_texto" || fallo "nublerio-texto: sin descripción en castellano"
lintian --fail-on error,warning --no-tag-display-limit "$texto" || fallo "lintian se queja de nublerio-texto"

raiz_texto=$trabajo/raiz-texto
dpkg-deb -x "$texto" "$raiz_texto"
ut=$raiz_texto/usr
for f in games/nublerio-texto share/man/man6/nublerio-texto.6.gz share/doc/nublerio-texto/copyright \
         share/doc/nublerio-texto/changelog.gz; do
  [ -e "$ut/$f" ] || fallo "nublerio-texto no lleva /usr/$f"
done
! find "$raiz_texto" -path '*/share/games/*' | grep -q . || fallo "nublerio-texto lleva dibujos"
if ldd "$ut/games/nublerio-texto" | grep -qi 'libqt'; then fallo "nublerio-texto enlaza Qt"; fi
# Played from an empty folder, through a pipe: into the house, and out.
mkdir "$trabajo/texto"
salida=$(cd "$trabajo/texto" && printf '1\nsalir\n' | "$ut/games/nublerio-texto") ||
  fallo "nublerio-texto no termina bien"
grep -q '^En esta sala: ' <<<"$salida" || fallo "nublerio-texto no entra en la casa: $salida"

bash "$(dirname "$0")/jugar_en_x.sh" "$u/games/nublerio" "$captura" "$artefactos" instalado
echo "paquete: bien"
