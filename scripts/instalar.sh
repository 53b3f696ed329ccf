#!/usr/bin/env bash
# Installs what the build and the tests need from the distribution's packages, only when
# something is missing.
set -euo pipefail
paquetes=(cmake make g++ pkg-config qt6-base-dev qt6-base-private-dev qt6-svg-dev libgl-dev libgif-dev
          fonts-liberation libbenchmark-dev clang libclang-rt-14-dev
          xvfb xdotool orca openbox dbus-x11 at-spi2-core)
faltan=()
for p in "${paquetes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltan+=("$p")
done
if [ ${#faltan[@]} -gt 0 ]; then
  echo "Instalando: ${faltan[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${faltan[@]}"
fi
