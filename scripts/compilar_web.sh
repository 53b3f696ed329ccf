#!/usr/bin/env bash
# Builds the web page into one folder (default build-web/sitio): the rule book compiled
# to WebAssembly, the page, and the SVG art. That folder is the whole game.
set -euo pipefail
cd "$(dirname "$0")/.."
sitio="${1:-build-web/sitio}"
command -v em++ >/dev/null || { echo "falta em++ (paquete emscripten)" >&2; exit 77; }
# Debian's em++ runs its JavaScript tools with the system Node, which finds acorn only here.
export NODE_PATH=/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}
mkdir -p "$sitio/art"

fuentes=(core/*.cpp core/salas/*.cpp web/puente.cpp)
# Compiled again only when a source or header is newer than what was built.
if [ ! -f "$sitio/nublerio.wasm" ] || \
   [ -n "$(find core web/puente.cpp scripts/compilar_web.sh -newer "$sitio/nublerio.wasm" -print -quit)" ]; then
  echo "Compilando el libro de reglas con em++..."
  em++ -std=c++20 -Oz -I. "${fuentes[@]}" -lembind \
    -sMODULARIZE=1 -sEXPORT_NAME=Nublerio -sENVIRONMENT=web -sFILESYSTEM=0 \
    -sDEFAULT_LIBRARY_FUNCS_TO_INCLUDE='["$stringToNewUTF8"]' \
    -o "$sitio/nublerio.js"
fi
# The page with its main menu already written in, from the rule book, by a small program
# built for this machine.
previo="$sitio/../prerender"
if [ ! -x "$previo" ] || [ -n "$(find core web/prerender.cpp scripts/compilar_web.sh -newer "$previo" -print -quit)" ]; then
  "${CXX:-g++}" -std=c++20 -O1 -I. web/prerender.cpp core/*.cpp core/salas/*.cpp -o "$previo"
fi
"$previo" < web/index.html > "$sitio/index.html"
cp web/estilo.css web/juego.js "$sitio/"
cp assets/art/*.svg "$sitio/art/"

# Installed on a phone: the manifest, in the page's own background colour, and the icons
# drawn from the game's SVG icon (any shape at 192 and 512 px; a maskable one with the icon
# inside the circle every launcher keeps; the iPhone's, which has no transparency).
command -v rsvg-convert >/dev/null || { echo "falta rsvg-convert (paquete librsvg2-bin)" >&2; exit 77; }
color=$(sed -n 's/^ *--fondo: *\(#[0-9a-fA-F]*\);.*/\1/p' web/estilo.css)
[ -n "$color" ] || { echo "compilar_web.sh: estilo.css no dice --fondo" >&2; exit 1; }
"$previo" --manifiesto "$color" > "$sitio/manifiesto.webmanifest"
sed -i "s|@COLOR@|$color|" "$sitio/index.html"
mkdir -p "$sitio/iconos"
icono=assets/art/icono.svg
if [ ! -f "$sitio/iconos/icono-mascara.png" ] || [ -n "$(find "$icono" scripts/compilar_web.sh -newer "$sitio/iconos/icono-mascara.png" -print -quit)" ]; then
  rsvg-convert -w 192 -h 192 "$icono" -o "$sitio/iconos/icono-192.png"
  rsvg-convert -w 512 -h 512 "$icono" -o "$sitio/iconos/icono-512.png"
  rsvg-convert -w 180 -h 180 -b "$color" "$icono" -o "$sitio/iconos/apple-touch-icon.png"
  rsvg-convert -w 360 -h 360 --page-width 512 --page-height 512 --left 76 --top 76 -b "$color" \
    "$icono" -o "$sitio/iconos/icono-mascara.png"
fi

# The offline copy: every file of the folder, and a version that changes with them.
ficheros=$(cd "$sitio" && find . -type f ! -name sw.js | sed 's|^\./||' | LC_ALL=C sort)
version=$(cd "$sitio" && cat $ficheros | sha256sum | cut -c1-12)
# The page names the same version, to put the rule book it downloads into that copy itself.
sed -i "s|@VERSION@|$version|" "$sitio/index.html"
# The page itself is kept once, as "./" (the service worker answers index.html with it).
lista=$(printf '"./",'; for f in $ficheros; do [ "$f" = index.html ] || printf '"%s",' "$f"; done)
sed -e "s|@VERSION@|$version|" -e "s|@FICHEROS@|${lista%,}|" web/sw.js > "$sitio/sw.js"
echo "Página lista en $sitio"
