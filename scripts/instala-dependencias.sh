#!/usr/bin/env bash
# Installs what building and testing Escrivex needs on Debian: the compiler and CMake,
# GoogleTest, CLI11, nlohmann-json, OpenSSL's headers (the command-line tool verifies the
# digital signatures of the files with it), Python (the generator of the record headers, the
# Python package) with pytest, the locales that the tests of number settings use,
# Qt 6 Widgets with a virtual X server for the demo window and its screenshot, clang
# with its runtime libraries (libFuzzer and the sanitizers) for the fuzz targets, and the
# compilers that test the bindings of the other languages: Free Pascal (fp-compiler, the
# fpc command, without the IDE and the units of the full fpc package) and Mono's C#
# compiler (mono-mcs, which brings the mono runtime).
#
# With --windows, also what builds and tests the 32-bit Windows library: the MinGW-w64
# cross compiler for i686, and Wine able to run 32-bit programs (with its 64-bit server).
set -euo pipefail

windows=0
for argumento in "$@"; do
  case $argumento in
    --windows) windows=1 ;;
    *) echo "uso: $0 [--windows]" >&2; exit 2 ;;
  esac
done

pacotes=(build-essential cmake pkg-config libgtest-dev libgmock-dev libssl-dev
         libcli11-dev nlohmann-json3-dev python3 python3-pytest locales
         qt6-base-dev libgl-dev xvfb xauth clang fp-compiler mono-mcs)
if [ "$windows" -eq 1 ]; then
  pacotes+=(g++-mingw-w64-i686-posix wine wine32:i386 wine64)
fi

sudo_se_preciso() { if [ "$(id -u)" -eq 0 ]; then "$@"; else sudo "$@"; fi; }

instalado() { dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"; }

faltando=()
for p in "${pacotes[@]}"; do
  instalado "$p" || faltando+=("$p")
done

if [ ${#faltando[@]} -gt 0 ]; then
  echo "Instalando: ${faltando[*]}"
  # Wine runs 32-bit programs with the i386 packages of the same release.
  if [ "$windows" -eq 1 ] && ! dpkg --print-foreign-architectures | grep -qx i386; then
    sudo_se_preciso dpkg --add-architecture i386
  fi
  sudo_se_preciso apt-get update -qq -o DPkg::Lock::Timeout=600
  sudo_se_preciso env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "${faltando[@]}"
fi

# The runtime libraries of the clang just installed, of its own version.
versao_clang=$(clang -dumpversion | cut -d. -f1)
rt="libclang-rt-${versao_clang}-dev"
if ! instalado "$rt"; then
  echo "Instalando: $rt"
  sudo_se_preciso apt-get update -qq -o DPkg::Lock::Timeout=600
  sudo_se_preciso env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
    -o DPkg::Lock::Timeout=600 "$rt"
fi

# pt_BR and en_US, so that the decimal separator is tested under more than one setting.
if ! locale -a 2>/dev/null | grep -qi '^pt_BR.utf8$'; then
  sudo_se_preciso sed -i -E 's/^# *(pt_BR.UTF-8 UTF-8|en_US.UTF-8 UTF-8)/\1/' /etc/locale.gen
  sudo_se_preciso locale-gen >/dev/null
fi

# Wine runs a 32-bit Windows program as a 32-bit Linux process. A machine whose kernel or
# hypervisor cannot run 32-bit code runs those under QEMU's user-mode emulation, which
# the kernel is told to use for 32-bit x86 programs. Bookworm's own QEMU (7.2) takes
# minutes of processor time to start each Wine process, later ones a second or two:
# there it comes from bookworm-backports.
roda_32_bits() { /usr/lib/wine/wine --version >/dev/null 2>&1; }

qemu_recente() {
  local versao
  versao=$(qemu-i386 --version 2>/dev/null | sed -n 's/^qemu-i386 version \([0-9]*\)\..*/\1/p')
  [ -n "$versao" ] && [ "$versao" -ge 9 ]
}

emula_32_bits() {
  if ! qemu_recente; then
    echo "Instalando o emulador de 32 bits (qemu-user)"
    # shellcheck disable=SC1091
    . /etc/os-release
    local origem=()
    if [ "${VERSION_CODENAME:-}" = bookworm ]; then
      if ! grep -rqs '^[^#]*bookworm-backports' /etc/apt/sources.list /etc/apt/sources.list.d/; then
        echo "deb http://deb.debian.org/debian bookworm-backports main" |
          sudo_se_preciso tee /etc/apt/sources.list.d/bookworm-backports.list >/dev/null
      fi
      origem=(-t bookworm-backports)
    fi
    sudo_se_preciso apt-get update -qq -o DPkg::Lock::Timeout=600
    sudo_se_preciso env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends \
      -o DPkg::Lock::Timeout=600 "${origem[@]}" qemu-user
  fi
  local binfmt=/proc/sys/fs/binfmt_misc
  [ -e "$binfmt/register" ] || sudo_se_preciso mount -t binfmt_misc binfmt_misc "$binfmt"
  [ -e "$binfmt/qemu-i386" ] && echo -1 | sudo_se_preciso tee "$binfmt/qemu-i386" >/dev/null
  sudo_se_preciso tee "$binfmt/register" < /usr/share/qemu/binfmt.d/qemu-i386.conf >/dev/null
}

# Without 32-bit execution the Windows library is still built and its export table
# checked; the tests that run it under Wine are then skipped, saying why.
if [ "$windows" -eq 1 ] && ! roda_32_bits; then
  emula_32_bits || true
  if ! roda_32_bits; then
    echo "AVISO: este computador não executa programas de 32 bits, nem emulados: os testes sob o Wine serão pulados." >&2
  fi
fi
