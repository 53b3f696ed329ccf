#!/usr/bin/env bash
# Installs what the build and the tests need from the distribution's packages, only when
# something is missing. `instalar.sh juego`: only what building and playing the game need;
# `instalar.sh texto`: only the terminal game's, nothing of Qt.
set -euo pipefail
# The terminal game's voice talks to speech-dispatcher through its client library.
paquetes=(cmake make g++ pkg-config libedit-dev libspeechd-dev)
# The window's voice is Qt's text-to-speech (whose headers need Qt Quick's), spoken by
# speech-dispatcher with espeak-ng; without them installed the game still plays, silent.
[ "${1:-}" = texto ] || paquetes+=(qt6-base-dev qt6-svg-dev libgl-dev libgif-dev fonts-liberation
                                   qt6-speech-dev qt6-declarative-dev qt6-speech-speechd-plugin
                                   speech-dispatcher speech-dispatcher-espeak-ng)
if [ -z "${1:-}" ]; then
  # Tests, benchmarks and fuzzing; the real program on a virtual display, under a screen
  # reader (Orca, with its session bus, accessibility bus and window manager).
  paquetes+=(qt6-base-private-dev libbenchmark-dev libgtest-dev clang libclang-rt-14-dev
             xvfb xdotool orca openbox dbus-x11 at-spi2-core tmux emscripten chromium nodejs npm
             python3 x11-utils)
  # The page in the other two engines Debian ships (Firefox, and WebKit through its
  # WebDriver), and its icons drawn from the SVG without Qt.
  paquetes+=(firefox-esr webkit2gtk-driver librsvg2-bin)
  # The Debian package and its checks.
  paquetes+=(dpkg-dev file lintian desktop-file-utils appstream man-db)
fi
faltan=()
for p in "${paquetes[@]}"; do
  # Node and npm may come from elsewhere than Debian (NodeSource's nodejs carries its own
  # npm and conflicts with Debian's): a working command is enough.
  case "$p" in
    nodejs) command -v node >/dev/null && continue ;;
    npm) command -v npm >/dev/null && continue ;;
  esac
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
  # apt says some thousand lines: they go to a log that is shown only when something fails.
  registro=$(mktemp "${TMPDIR:-/tmp}/nublerio-apt.XXXXXX.log")
  printf 'Instalando con apt-get: %s... ' "${faltan[*]}"
  if { $sudo apt-get update -q &&
       DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${faltan[@]}"
     } >"$registro" 2>&1; then
    rm -f "$registro"
    echo "instalados."
  else
    echo "fallo."
    echo "Lo último del registro ($registro entero):" >&2
    tail -n 20 "$registro" >&2
    exit 1
  fi
fi
