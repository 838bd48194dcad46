#!/usr/bin/env bash
# Installs what is missing, builds, and turns the example draft into a bookkeeping file
# in saida/ (or the folder given), reading the tables of examples/tables.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instala-dependencias.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"
saida=${1:-saida}
mkdir -p "$saida"
./build/cli/escrivex gerar examples/rascunho-empresa.txt -s "$saida" -t examples/tables
