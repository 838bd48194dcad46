#include "texto.hpp"

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace escrivex {
namespace {

// The two counts that stand before the characters: the reference count, then the length.
// They are read and written byte by byte, as a host's block need not be aligned.
constexpr std::size_t kCabecalho = 8;

char *bloco_de(EscrivexTexto texto) { return const_cast<char *>(texto) - kCabecalho; }

int32_t le(const char *onde) {
    int32_t v;
    std::memcpy(&v, onde, sizeof v);
    return v;
}

void escreve(char *onde, int32_t v) { std::memcpy(onde, &v, sizeof v); }

}  // namespace

EscrivexTexto novo_texto(const char *bytes, int32_t tamanho) {
    if (!bytes || tamanho <= 0) return nullptr;
    const std::size_t n = static_cast<std::size_t>(tamanho);
    auto *bloco = static_cast<char *>(std::malloc(kCabecalho + n + 1));
    if (!bloco) return nullptr;
    escreve(bloco, 1);
    escreve(bloco + 4, tamanho);
    std::memcpy(bloco + kCabecalho, bytes, n);
    bloco[kCabecalho + n] = '\0';
    return bloco + kCabecalho;
}

void libera_texto(EscrivexTexto texto) {
    if (!texto) return;
    char *bloco = bloco_de(texto);
    const int32_t referencias = le(bloco);
    if (referencias < 0) return;
    if (referencias <= 1) {
        std::free(bloco);
        return;
    }
    escreve(bloco, referencias - 1);
}

}  // namespace escrivex
