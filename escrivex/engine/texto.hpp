// Texts as they cross the library's boundary, and the firewall of every export.
#pragma once

#include <cstdint>
#include <exception>
#include <string_view>

#include "escrivex.h"

namespace escrivex {

EscrivexTexto novo_texto(const char *bytes, int32_t tamanho);
void libera_texto(EscrivexTexto texto);

// One text argument for the span of a call: counts a reference on entry and gives it
// back on exit, releasing the text when that was the last one. Constants (a negative
// count) are never touched.
class Argumento {
public:
    Argumento() noexcept = default;
    explicit Argumento(EscrivexTexto texto) noexcept { toma(texto); }
    ~Argumento() {
        if (texto_) libera_texto(texto_);
    }
    void toma(EscrivexTexto texto) noexcept;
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
