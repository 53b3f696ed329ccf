#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless (the window, the
# terminal game, the web page in Chromium, the rule book also as WebAssembly); runs each
# fuzzer for a minute from its seeds; then the suite once more built with AddressSanitizer
# and UndefinedBehaviorSanitizer. Prints progress and failures; the compilers' and the
# tests' whole output stays in each build folder (compilacion.log, pruebas.log). Ends with
# every skipped test and its reason.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
# Qt wants a runtime folder of the user's; the build tools and the tests get one of their
# own (mktemp -d makes it 700), so nothing lands in the user's and Qt has nothing to warn about.
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
export NUBLERIO_CALLADO=1

# ctest's lines, filtered: failures with their output (their first 80 lines), a progress
# line every 50 tests, and the closing summary.
filtrar() {
  awk -v total_paso=50 '
    /^ *[0-9]+\/[0-9]+ Test +#/ {
      n++
      if ($0 ~ /  Passed /) { mostrar = 0; if (n % total_paso == 0) { split($1, p, "/"); printf "  %d de %d pruebas\n", p[1], p[2]; fflush() } }
      else { print; mostrar = 1; lineas = 0; fflush() }
      next
    }
    /^ +Start +[0-9]+:/ { next }
    /tests passed|tests failed out of/ { final = 1 }
    final { print; fflush(); next }
    mostrar && lineas++ < 80 { print }
  '
}

# The skipped tests of a build: ctest names them, and each one said why (its "SALTADA:"
# line or, failing that, its last line); skipped functions inside a test too ("SKIP   :").
saltadas() {
  local dir=$1 salida=$2 log=$1/Testing/Temporary/LastTest.log
  [ -f "$log" ] || return 0
  local nombres
  nombres=$(sed -n 's/^[[:space:]]*[0-9]* - \(.*\) (Skipped)$/\1/p' "$salida")
  awk -v nombres="$nombres" -v dir="$dir" '
    BEGIN { n = split(nombres, l, "\n"); for (i = 1; i <= n; i++) if (l[i] != "") saltada[l[i]] = 1 }
    /^[0-9]+\/[0-9]+ Test: / { nombre = $3; dentro = 0; motivo = ""; ultima = ""; next }
    /^Output:$/ { dentro = 1; getline; next }
    /^<end of output>$/ {
      if (nombre in saltada) printf "  %s/%s: %s\n", dir, nombre, (motivo != "" ? motivo : ultima)
      dentro = 0; next
    }
    dentro && /^(SALTADA|se salta):/ { motivo = $0 }
    dentro && /^SKIP +:/ { sub(/^SKIP +: +/, ""); sub(/ +Loc: .*/, ""); printf "  %s/%s, %s\n", dir, nombre, $0 }
    dentro && NF { ultima = $0 }
  ' "$log"
}

pruebas() {
  local dir=$1
  shift
  echo "Pruebas en $dir/ (salida entera en $dir/pruebas.log):"
  local estado=0
  : >"$dir/pruebas.log"
  (cd "$dir" && "$@" ctest --output-on-failure -j "$(nproc)") >"$dir/pruebas.log" 2>&1 &
  local pid=$!
  tail -n +1 -f --pid="$pid" "$dir/pruebas.log" | filtrar
  wait "$pid" || estado=$?
  saltadas "$dir" "$dir/pruebas.log" >>"$runtime/saltadas"
  return "$estado"
}

resumen() {
  if [ -s "$runtime/saltadas" ]; then
    echo "Saltadas, con su motivo:"
    cat "$runtime/saltadas"
  else
    echo "Ninguna prueba saltada."
  fi
}
: >"$runtime/saltadas"
trap 'resumen; rm -rf "$runtime"' EXIT

bash scripts/instalar.sh
bash scripts/compilar.sh build
pruebas build env
bash scripts/fuzz.sh 60
bash scripts/compilar.sh build-asan -DNUBLERIO_SANITIZE=ON -DNUBLERIO_BENCH=OFF
pruebas build-asan env ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1
