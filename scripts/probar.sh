#!/usr/bin/env bash
# Installs what is missing, builds, and runs the whole test suite headless; then once more
# built with AddressSanitizer and UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
export QT_QPA_PLATFORM=offscreen
bash scripts/instalar.sh
bash scripts/compilar.sh build
(cd build && ctest --output-on-failure -j "$(nproc)")
bash scripts/compilar.sh build-asan -DNUBLERIO_SANITIZE=ON -DNUBLERIO_BENCH=OFF
(cd build-asan && ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
   ctest --output-on-failure -j "$(nproc)")
