#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test: as built for use; with
# AddressSanitizer and UndefinedBehaviorSanitizer, where any finding fails; and the
# 32-bit Windows library, cross-built and run under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instala-dependencias.sh --windows

nucleos=$(nproc 2>/dev/null || echo 2)
roda() {
  local pasta=$1; shift
  cmake -S . -B "$pasta" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$pasta" -j "$nucleos"
  (cd "$pasta" && ctest --output-on-failure -j "$nucleos")
}

echo "== Testes"
roda build
echo "== Testes com AddressSanitizer e UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  roda build-sanitizado -DESCRIVEX_SANITIZAR=ON
echo "== Biblioteca do Windows (escrivex.dll) sob o Wine"
inicio=$SECONDS
roda build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
echo "Etapa do Windows: $((SECONDS - inicio)) s"
