#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: as built for use,
# and with AddressSanitizer and UndefinedBehaviorSanitizer, where any finding fails; the
# Python package's tests run once, against the library as built for use.
# Then builds the tree with clang under the same sanitizers, runs what it tests there
# (the command-line tool, whose golden scenarios prove the library's bytes), and runs
# each fuzz target for a minute (ESCRIVEX_FUZZ_SEGUNDOS) from its corpus in the tree, and
# the threads test under ThreadSanitizer.
# Last, the 32-bit Windows library, cross-built and run under Wine. The first build and the
# Windows one also make the release archives (CPack: .tar.gz and .deb, ZIP) in their tests.
set -euo pipefail
cd "$(dirname "$0")/.."
inicio=$SECONDS
bash scripts/instala-dependencias.sh --windows
echo "Etapa das dependências: $((SECONDS - inicio)) s"

nucleos=$(nproc 2>/dev/null || echo 2)
# The trees are built optimised as for use but without full debugging information, whose
# writing and linking take a good part of a build; the sanitised ones keep line tables
# (-g1), enough for the sanitizers' stack traces, and are optimised less.
otimizado=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG"
           "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O2 -DNDEBUG")
sanitizado=(-DCMAKE_BUILD_TYPE=RelWithDebInfo "-DCMAKE_C_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG"
            "-DCMAKE_CXX_FLAGS_RELWITHDEBINFO=-O1 -g1 -DNDEBUG")
roda() {
  local pasta=$1; shift
  local inicio=$SECONDS
  cmake -S . -B "$pasta" "$@" >/dev/null
  cmake --build "$pasta" -j "$nucleos"
  # The Python package's tests run below, where pytest prints its own summary.
  (cd "$pasta" && ctest --output-on-failure -j "$nucleos" -LE python)
  echo "Etapa $pasta: $((SECONDS - inicio)) s"
}

echo "== Testes"
roda build "${otimizado[@]}"
echo "== Testes do pacote Python"
python=python3
# Debian's pytest belongs to the system's interpreter, which another one may shadow.
"$python" -c 'import pytest' 2>/dev/null || python=/usr/bin/python3
biblioteca="$PWD/build/escrivex/libescrivex.so"
(cd python && ESCRIVEX_BIBLIOTECA="$biblioteca" PYTHONDONTWRITEBYTECODE=1 "$python" -m pytest)
echo "== Testes com AddressSanitizer e UndefinedBehaviorSanitizer"
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  roda build-sanitizado "${sanitizado[@]}" -DESCRIVEX_SANITIZAR=ON
echo "== Clang, com os alvos de fuzzing"
# (the demo window, tested by the two builds above, is left out of this one)
ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
  roda build-clang "${sanitizado[@]}" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ -DESCRIVEX_FUZZ=ON -DESCRIVEX_PROVIX=OFF
segundos=${ESCRIVEX_FUZZ_SEGUNDOS:-60}
for alvo in registros validadores; do
  echo "== Fuzzing: $alvo, ${segundos} s"
  novos=$(mktemp -d)
  mkdir -p build-clang/achados
  if ! build-clang/tests/fuzz/fuzz_$alvo -max_total_time="$segundos" -timeout=20 -print_final_stats=1 \
        -artifact_prefix="build-clang/achados/$alvo-" "$novos" "tests/fuzz/corpus/$alvo" >"build-clang/fuzz-$alvo.log" 2>&1; then
    tail -n 60 "build-clang/fuzz-$alvo.log"
    echo "O alvo $alvo falhou; a entrada está em build-clang/achados/ e entra em tests/fuzz/corpus/$alvo/ depois de corrigida a falha."
    exit 1
  fi
  grep -E '^(Done|stat::number_of_executed_units|stat::peak_rss_mb)' "build-clang/fuzz-$alvo.log" || true
  rm -rf "$novos"
done
echo "== ThreadSanitizer: a biblioteca e o teste das linhas de execução"
# Only the two targets the test needs, so that the step stays short; any report fails it.
inicio=$SECONDS
cmake -S . -B build-tsan "${sanitizado[@]}" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DESCRIVEX_TSAN=ON -DESCRIVEX_PROVIX=OFF >/dev/null
cmake --build build-tsan -j "$nucleos" --target escrivex teste_concorrencia
(cd build-tsan && TSAN_OPTIONS=halt_on_error=1:exitcode=66 ctest --output-on-failure -R '^concorrencia$')
echo "Etapa build-tsan: $((SECONDS - inicio)) s"
echo "== Biblioteca do Windows (escrivex.dll) sob o Wine"
roda build-windows "${otimizado[@]}" -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64-i686.cmake
