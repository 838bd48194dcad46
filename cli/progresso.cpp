#include "progresso.hpp"

#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>

namespace escrivex::cli {

namespace {

// Shorter inputs (some thousands of lines) end before a bar would help; a run that ends
// within the delay shows none.
constexpr std::uint64_t kBytesParaBarra = 512 * 1024;
constexpr auto kAtraso = std::chrono::milliseconds(500);
constexpr auto kIntervalo = std::chrono::milliseconds(100);
constexpr int kLargura = 40;

}  // namespace

Progresso::Progresso(std::uint64_t total)
    : total_(total),
      ativo_(total >= kBytesParaBarra && isatty(STDERR_FILENO) == 1),
      inicio_(std::chrono::steady_clock::now()) {}

Progresso::~Progresso() {
    if (desenhado_) std::fputs("\r\033[K", stderr);
}

void Progresso::avanca(std::uint64_t bytes, std::size_t linhas) {
    if (!ativo_) return;
    const auto agora = std::chrono::steady_clock::now();
    if (agora - inicio_ < kAtraso || (desenhado_ && agora - ultimo_ < kIntervalo)) return;
    ultimo_ = agora;
    desenha(bytes, linhas);
}

// The share of the bytes passed; the file may have grown since it was opened.
void Progresso::desenha(std::uint64_t bytes, std::size_t linhas) {
    const std::uint64_t feitos = total_ ? std::min(bytes, total_) : 0;
    const auto cheias = static_cast<std::size_t>(total_ ? feitos * kLargura / total_ : 0);
    const auto porcento = static_cast<unsigned>(total_ ? feitos * 100 / total_ : 0);
    std::string barra(cheias, '#');
    barra.resize(kLargura, '.');
    std::fprintf(stderr, "\r[%s] %3u%%  %zu linhas", barra.c_str(), porcento, linhas);
    std::fflush(stderr);
    desenhado_ = true;
}

}  // namespace escrivex::cli
