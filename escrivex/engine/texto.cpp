#include "texto.hpp"

#include <cstdlib>
#include <cstring>

namespace escrivex {
namespace {

// The two counts that stand before the characters.
struct Cabecalho {
    int32_t referencias;
    int32_t tamanho;
};

Cabecalho *cabecalho_de(EscrivexTexto texto) {
    return reinterpret_cast<Cabecalho *>(const_cast<char *>(texto) - sizeof(Cabecalho));
}

int32_t le(const int32_t &campo) {
    int32_t v;
    std::memcpy(&v, &campo, sizeof v);
    return v;
}

}  // namespace

EscrivexTexto novo_texto(const char *bytes, int32_t tamanho) {
    if (!bytes || tamanho <= 0) return nullptr;
    const std::size_t n = static_cast<std::size_t>(tamanho);
    auto *bloco = static_cast<char *>(std::malloc(sizeof(Cabecalho) + n + 1));
    if (!bloco) return nullptr;
    const Cabecalho c{1, tamanho};
    std::memcpy(bloco, &c, sizeof c);
    std::memcpy(bloco + sizeof c, bytes, n);
    bloco[sizeof c + n] = '\0';
    return bloco + sizeof c;
}

void libera_texto(EscrivexTexto texto) {
    if (!texto) return;
    Cabecalho *c = cabecalho_de(texto);
    if (le(c->referencias) < 0) return;
    if (--c->referencias <= 0) std::free(c);
}

}  // namespace escrivex
