#!/usr/bin/env bash
# Installs what is missing, builds the demo window and starts it. Its output folder starts
# at ~/provix-saida and its input folder at the example tables copied beside it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/instala-dependencias.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DESCRIVEX_PROVIX=ON >/dev/null
cmake --build build -j "$(nproc 2>/dev/null || echo 2)" --target provix
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "Sem tela gráfica (DISPLAY vazio): a janela precisa de uma." >&2
  exit 2
fi
exec ./build/provix/provix "$@"
