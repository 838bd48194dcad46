// Texts as they cross the library's boundary, and the firewall of every export.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string_view>

#include "escrivex.h"

namespace escrivex {

EscrivexTexto novo_texto(const char *bytes, int32_t tamanho);
void libera_texto(EscrivexTexto texto);

namespace detalhe {
// The two counts that stand before the characters.
inline int32_t contagem(EscrivexTexto texto, int posicao) noexcept {
    int32_t v;
    std::memcpy(&v, texto - (2 - posicao) * sizeof(int32_t), sizeof v);
    return v;
}
}  // namespace detalhe

// Counts one reference to a text for the span of a call, constants (a negative count)
// untouched; answers its characters, zero bytes included, a null text being the empty
// one. `contado` becomes true when a reference was counted.
inline std::string_view toma_texto(EscrivexTexto texto, bool &contado) noexcept {
    if (!texto) return {};
    int32_t contagens[2];  // references, length
    std::memcpy(contagens, texto - sizeof contagens, sizeof contagens);
    if (contagens[0] >= 0) [[unlikely]] {
        const int32_t mais = contagens[0] + 1;
        std::memcpy(const_cast<char *>(texto) - sizeof contagens, &mais, sizeof mais);
        contado = true;
    }
    return {texto, static_cast<std::size_t>(std::max(contagens[1], 0))};
}

// Gives the reference back, releasing the text when that was the last one.
inline void devolve_texto(EscrivexTexto texto) noexcept {
    if (texto && detalhe::contagem(texto, 0) >= 0) libera_texto(texto);
}

// One text argument for the span of a call: counts a reference on entry and gives it
// back on exit, releasing the text when that was the last one. Constants (a negative
// count) are never touched.
class Argumento {
public:
    Argumento() noexcept = default;
    explicit Argumento(EscrivexTexto texto) noexcept { toma(texto); }
    ~Argumento() { devolve_texto(texto_); }
    void toma(EscrivexTexto texto) noexcept {
        bool contado = false;
        texto_ = texto;
        valor_ = toma_texto(texto, contado);
    }
    Argumento(const Argumento &) = delete;
    Argumento &operator=(const Argumento &) = delete;

    // The characters, zero bytes included; a null text is the empty one.
    std::string_view valor() const noexcept { return valor_; }

private:
    EscrivexTexto texto_ = nullptr;
    std::string_view valor_;
};

// Runs the body of an export so that nothing thrown inside reaches the host.
template <class R, class F>
R protegido(R falha, F &&corpo) noexcept {
    try {
        return corpo();
    } catch (...) {
        return falha;
    }
}

}  // namespace escrivex
