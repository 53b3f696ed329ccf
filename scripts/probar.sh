#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless (the window, the
# terminal game, the web page in Chromium, the rule book also as WebAssembly); runs each
# fuzzer for a minute from its seeds; then the suite once more built with AddressSanitizer
# and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
# Qt wants a runtime folder of the user's; the build tools and the tests get one of their
# own (mktemp -d makes it 700), so nothing lands in the user's and Qt has nothing to warn about.
runtime=$(mktemp -d)
chmod 700 "$runtime"
trap 'rm -rf "$runtime"' EXIT
export XDG_RUNTIME_DIR=$runtime
bash scripts/instalar.sh
bash scripts/compilar.sh build
(cd build && ctest --output-on-failure -j "$(nproc)")
bash scripts/fuzz.sh 60
bash scripts/compilar.sh build-asan -DNUBLERIO_SANITIZE=ON -DNUBLERIO_BENCH=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j "$(nproc)")
