#!/usr/bin/env bash
# Installs what the build and the tests need from the distribution's packages, only when
# something is missing. `instalar.sh juego`: only what building and playing the game need.
set -euo pipefail
paquetes=(cmake make g++ pkg-config qt6-base-dev qt6-svg-dev libgl-dev libgif-dev fonts-liberation)
if [ "${1:-}" != juego ]; then
  # Tests, benchmarks and fuzzing; the real program on a virtual display, under a screen
  # reader (Orca, with its session bus, accessibility bus and window manager).
  paquetes+=(qt6-base-private-dev libbenchmark-dev clang libclang-rt-14-dev
             xvfb xdotool orca openbox dbus-x11 at-spi2-core emscripten chromium nodejs npm)
  # The Debian package and its checks.
  paquetes+=(dpkg-dev file lintian desktop-file-utils appstream man-db)
fi
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  sudo=""
  if [ "$(id -u)" -ne 0 ]; then
    if ! command -v sudo >/dev/null; then
      echo "Faltan estos paquetes de Debian: ${faltan[*]}" >&2
      echo "No eres root y no hay sudo. Vuelve a lanzar esta orden como root, o pide a" >&2
      echo "quien administre la máquina que los instale:" >&2
      echo "  apt-get install ${faltan[*]}" >&2
      exit 1
    fi
    sudo="sudo"
  fi
  echo "Instalando: ${faltan[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
