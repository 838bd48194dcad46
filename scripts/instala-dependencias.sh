#!/usr/bin/env bash
# Installs what building and testing Escrivex needs on Debian: the compiler and CMake,
# GoogleTest, CLI11, nlohmann-json, Python (the generator of the record headers, the
# Python package) with pytest, the locales that the tests of number settings use,
# Qt 6 Widgets with a virtual X server for the demo window and its screenshot, and
# clang with its runtime libraries (libFuzzer and the sanitizers) for the fuzz targets.
set -euo pipefail

pacotes=(build-essential cmake pkg-config libgtest-dev libgmock-dev
         libcli11-dev nlohmann-json3-dev python3 python3-pytest locales
         qt6-base-dev libgl-dev xvfb xauth clang)

faltando=()
for p in "${pacotes[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || faltando+=("$p")
done

sudo_se_preciso() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

if [ ${#faltando[@]} -gt 0 ]; then
  echo "Instalando: ${faltando[*]}"
  sudo_se_preciso apt-get update -qq
  sudo_se_preciso env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${faltando[@]}"
fi

# The runtime libraries of the clang just installed, of its own version.
versao_clang=$(clang -dumpversion | cut -d. -f1)
rt="libclang-rt-${versao_clang}-dev"
if ! dpkg-query -W -f='${Status}' "$rt" 2>/dev/null | grep -q "install ok installed"; then
  echo "Instalando: $rt"
  sudo_se_preciso apt-get update -qq
  sudo_se_preciso env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "$rt"
fi

# pt_BR and en_US, so that the decimal separator is tested under more than one setting.
if ! locale -a 2>/dev/null | grep -qi '^pt_BR.utf8$'; then
  sudo_se_preciso sed -i -E 's/^# *(pt_BR.UTF-8 UTF-8|en_US.UTF-8 UTF-8)/\1/' /etc/locale.gen
  sudo_se_preciso locale-gen >/dev/null
fi
