#!/usr/bin/env bash
# Builds the fuzzers with clang in build-fuzz/ and runs each for the seconds given (default
# 60) from a temporary copy of its seed corpus in fuzz/corpus/, so that the seeds in the
# repository stay as they are. Fails when any of them crashes; the input that did it is kept
# in build-fuzz/artefactos/.
set -euo pipefail
cd "$(dirname "$0")/.."
segundos="${1:-60}"
[[ "$segundos" =~ ^[0-9]+$ ]] || { echo "uso: $0 [segundos]" >&2; exit 2; }

lanzador=()
command -v ccache >/dev/null && lanzador=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
  -DNUBLERIO_ESCRITORIO=OFF -DNUBLERIO_TERMINAL=OFF -DNUBLERIO_TESTS=OFF -DNUBLERIO_FUZZ=ON "${lanzador[@]}" >/dev/null
if [ -n "${NUBLERIO_CALLADO:-}" ]; then
  printf 'Compilando los fuzzers en build-fuzz/... '
  cmake --build build-fuzz -j 2 >build-fuzz/compilacion.log 2>&1 ||
    { echo "fallo."; tail -n 40 build-fuzz/compilacion.log >&2; exit 1; }
  echo "hecho."
else
  cmake --build build-fuzz -j 2
fi

artefactos="$PWD/build-fuzz/artefactos"
mkdir -p "$artefactos"
trabajo="$(mktemp -d)"
trap 'rm -rf "$trabajo"' EXIT

fallos=0
for semillas in fuzz/corpus/*/; do
  objetivo="$(basename "$semillas")"
  programa="build-fuzz/fuzz/$objetivo"
  [[ -x "$programa" ]] || { echo "falta $programa" >&2; exit 2; }
  mkdir -p "$trabajo/$objetivo"
  cp -r "$semillas". "$trabajo/$objetivo/"
  echo "== $objetivo: $segundos s"
  if ! ASAN_OPTIONS=detect_leaks=1 "$programa" -max_total_time="$segundos" -timeout=10 \
       -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$artefactos/$objetivo-" \
       "$trabajo/$objetivo" 2>"$trabajo/$objetivo.log"; then
    tail -n 40 "$trabajo/$objetivo.log" >&2
    echo "FALLO $objetivo: la entrada queda en $artefactos/" >&2
    fallos=1
  else
    grep -E '^(#[0-9]+ +DONE|stat::number_of_executed_units|stat::average_exec_per_sec)' \
      "$trabajo/$objetivo.log" || true
  fi
done
exit "$fallos"
