#include "progresso.hpp"

#include <unistd.h>

#include <cstdio>
#include <string>

namespace escrivex::cli {

namespace {

// Below this many lines a run ends before a bar would help.
constexpr std::size_t kLinhasParaBarra = 20000;
constexpr auto kIntervalo = std::chrono::milliseconds(100);
constexpr int kLargura = 40;

}  // namespace

Progresso::Progresso(std::size_t total)
    : total_(total), ativo_(total >= kLinhasParaBarra && isatty(STDERR_FILENO) == 1) {}

Progresso::~Progresso() {
    if (desenhado_) std::fputs("\r\033[K", stderr);
}

void Progresso::avanca(std::size_t feitas) {
    if (!ativo_) return;
    const auto agora = std::chrono::steady_clock::now();
    if (desenhado_ && agora - ultimo_ < kIntervalo) return;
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
