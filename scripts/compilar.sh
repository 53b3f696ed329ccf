#!/usr/bin/env bash
# Configures and builds into the folder given (default: build). Extra arguments go to cmake.
#   NUBLERIO_OBJETIVO=T  builds target T alone
#   NUBLERIO_CALLADO=1   the compiler's lines go to DIR/compilacion.log, and only its end is
#                        shown, when the build fails
set -euo pipefail
cd "$(dirname "$0")/.."
dir="${1:-build}"
shift || true
# The picture tools run during the build start Qt, which wants a runtime folder of the
# user's and warns once a picture without one: they get one of their own.
if [ -z "${XDG_RUNTIME_DIR:-}" ] || [ ! -d "$XDG_RUNTIME_DIR" ]; then
  XDG_RUNTIME_DIR=$(mktemp -d)
  trap 'rm -rf "$XDG_RUNTIME_DIR"' EXIT
  export XDG_RUNTIME_DIR
fi
objetivo=()
[ -n "${NUBLERIO_OBJETIVO:-}" ] && objetivo=(--target "$NUBLERIO_OBJETIVO")
if [ -z "${NUBLERIO_CALLADO:-}" ]; then
  cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$dir" -j "$(nproc)" "${objetivo[@]}"
  exit 0
fi
mkdir -p "$dir"
registro=$dir/compilacion.log
printf 'Compilando en %s/... ' "$dir"
if { cmake -S . -B "$dir" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" &&
     cmake --build "$dir" -j "$(nproc)" "${objetivo[@]}"; } >"$registro" 2>&1; then
  echo "hecho."
else
  echo "fallo."
  grep -E -A5 'error|Error' "$registro" | head -n 60 >&2 || true
  echo "(registro entero: $registro)" >&2
  exit 1
fi
