#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: as built for use,
# and with AddressSanitizer and UndefinedBehaviorSanitizer, where any finding fails; the
# Python package's tests run once, against the library as built for use.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instala-dependencias.sh

nucleos=$(nproc 2>/dev/null || echo 2)
roda() {
  local pasta=$1; shift
  cmake -S . -B "$pasta" -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
  cmake --build "$pasta" -j "$nucleos"
  # The Python package's tests run below, where pytest prints its own summary.
  (cd "$pasta" && ctest --output-on-failure -j "$nucleos" -LE python)
}

echo "== Testes"
roda build
echo "== Testes do pacote Python"
python=python3
# Debian's pytest belongs to the system's interpreter, which another one may shadow.
"$python" -c 'import pytest' 2>/dev/null || python=/usr/bin/python3
biblioteca="$PWD/build/escrivex/libescrivex.so"
(cd python && ESCRIVEX_BIBLIOTECA="$biblioteca" PYTHONDONTWRITEBYTECODE=1 "$python" -m pytest)
echo "== Testes com AddressSanitizer e UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  roda build-sanitizado -DESCRIVEX_SANITIZAR=ON
