#!/usr/bin/env bash
# Installs what is missing, builds, and writes a bookkeeping file with the example
# host into saida/ (or the folder given), reading the tables of examples/tables.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instala-dependencias.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)"
saida=${1:-saida}
mkdir -p "$saida"
./build/examples/exemplo_host "$saida" examples/tables
