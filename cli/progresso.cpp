#include "progresso.hpp"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace escrivex::cli {

namespace {

// Shorter inputs end before a bar would help; a run that ends within the delay shows none.
constexpr std::size_t kLinhasParaBarra = 5000;
constexpr auto kAtraso = std::chrono::milliseconds(500);
constexpr auto kIntervalo = std::chrono::milliseconds(100);
constexpr int kLargura = 40;

}  // namespace

Progresso::Progresso(std::size_t total)
    : total_(total),
      ativo_(total >= kLinhasParaBarra && isatty(STDERR_FILENO) == 1),
      inicio_(std::chrono::steady_clock::now()) {}

Progresso::~Progresso() {
    if (desenhado_) std::fputs("\r\033[K", stderr);
}

void Progresso::avanca(std::size_t feitas) {
    if (!ativo_) return;
    const auto agora = std::chrono::steady_clock::now();
    if (agora - inicio_ < kAtraso || (desenhado_ && agora - ultimo_ < kIntervalo)) return;
    ultimo_ = agora;
    desenha(feitas);
}

void Progresso::desenha(std::size_t feitas) {
    const std::size_t cheias = total_ ? feitas * kLargura / total_ : 0;
    const std::size_t porcento = total_ ? feitas * 100 / total_ : 0;
    std::string barra(cheias, '#');
    barra.resize(kLargura, '.');
    std::fprintf(stderr, "\r[%s] %3zu%%  %zu/%zu linhas", barra.c_str(), porcento, feitas, total_);
    std::fflush(stderr);
    desenhado_ = true;
}

}  // namespace escrivex::cli
