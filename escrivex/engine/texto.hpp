// Texts as they cross the library's boundary, and the firewall of every export.
#pragma once

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <exception>
#include <string_view>

#include "escrivex.h"
#include "vez.hpp"

namespace escrivex {

EscrivexTexto novo_texto(const char *bytes, int32_t tamanho);
void libera_texto(EscrivexTexto texto);

// Counts one reference to a text for the span of a call and answers its characters,
// zero bytes included, a null text being the empty one. Constants (a negative count)
// are never touched, and neither is a count at its largest value, which one more
// reference would overflow: such a text lives as long as a constant. `contado` tells
// whether a reference was counted, to be given back by devolve_texto.
inline std::string_view toma_texto(EscrivexTexto texto, bool &contado) noexcept {
    contado = false;
    if (!texto) return {};
    // The counts are read and written byte by byte, as a host's block need not be aligned.
    int32_t contagens[2];  // references, length
    std::memcpy(contagens, texto - sizeof contagens, sizeof contagens);
    if (contagens[0] >= 0 && contagens[0] != INT32_MAX) [[unlikely]] {
        const int32_t mais = contagens[0] + 1;
        std::memcpy(const_cast<char *>(texto) - sizeof contagens, &mais, sizeof mais);
        contado = true;
    }
    return {texto, static_cast<std::size_t>(std::max(contagens[1], 0))};
}

// Gives back the reference that toma_texto counted, releasing the text when that was
// the last one.
inline void devolve_texto(EscrivexTexto texto) noexcept { libera_texto(texto); }

// One text argument for the span of a call: counts a reference on entry and gives it
// back on exit, releasing the text when that was the last one. Constants (a negative
// count) are never touched, and neither is a count at its largest value, which one
// more reference would overflow: such a text lives as long as a constant.
class Argumento {
public:
    Argumento() noexcept = default;
    explicit Argumento(EscrivexTexto texto) noexcept { toma(texto); }
    ~Argumento() {
        if (contado_) devolve_texto(texto_);
    }
    void toma(EscrivexTexto texto) noexcept {
        texto_ = texto;
        valor_ = toma_texto(texto, contado_);
    }
    Argumento(const Argumento &) = delete;
    Argumento &operator=(const Argumento &) = delete;

    // The characters, zero bytes included; a null text is the empty one.
    std::string_view valor() const noexcept { return valor_; }

private:
    EscrivexTexto texto_ = nullptr;
    bool contado_ = false;  // a reference was added on entry
    std::string_view valor_;
};

// Runs the body of the export `nome` + `sufixo` in its turn (see Vez), so that no other
// call runs meanwhile, and so that nothing thrown inside reaches the host. A call
// refused as made during another one answers `falha`.
template <class R, class F>
R protegido(std::string_view nome, std::string_view sufixo, R falha, F &&corpo,
            Vez::Reentrada reentrada = Vez::Reentrada::recusada) noexcept {
    const Vez vez(nome, sufixo, reentrada);
    if (!vez.concedida()) return falha;
    try {
        return corpo();
    } catch (...) {
        return falha;
    }
}

// The same for an export that the message function may call too: a reading of what a
// call left, a release of a text, the message function itself.
template <class R, class F>
R protegido_reentrante(std::string_view nome, R falha, F &&corpo) noexcept {
    return protegido(nome, {}, falha, corpo, Vez::Reentrada::permitida);
}

template <class R, class F>
R protegido(std::string_view nome, R falha, F &&corpo) noexcept {
    return protegido(nome, {}, falha, corpo);
}

}  // namespace escrivex
