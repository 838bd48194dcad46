#include "texto.hpp"

#include <cstdint>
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

// The counts are read and written byte by byte: a host's block need not be aligned.
int32_t le(const int32_t &campo) {
    int32_t v;
    std::memcpy(&v, &campo, sizeof v);
    return v;
}

void escreve(int32_t &campo, int32_t v) { std::memcpy(&campo, &v, sizeof v); }

}  // namespace

void Argumento::toma(EscrivexTexto texto) noexcept {
    texto_ = texto;
    if (!texto_) return;
    Cabecalho *c = cabecalho_de(texto_);
    const int32_t tamanho = le(c->tamanho);
    valor_ = std::string_view(texto_, tamanho > 0 ? static_cast<std::size_t>(tamanho) : 0);
    const int32_t referencias = le(c->referencias);
    if (referencias < 0 || referencias == INT32_MAX) return;
    escreve(c->referencias, referencias + 1);
    contado_ = true;
}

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
    const int32_t referencias = le(c->referencias);
    if (referencias < 0) return;
    if (referencias <= 1) {
        std::free(c);
        return;
    }
    escreve(c->referencias, referencias - 1);
}

}  // namespace escrivex
