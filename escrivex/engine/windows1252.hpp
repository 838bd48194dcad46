// The library's constants are written in UTF-8 in the sources and reach the files as
// Windows-1252. The conversion is done while compiling, by the library itself, so that
// every compiler builds the same bytes: "Função"_cp1252 is the text "Fun\xE7\xE3o".
// A character that Windows-1252 lacks, or a literal that is not UTF-8, fails to compile.
//
// A unit whose compiler already writes its narrow literals as Windows-1252 (GCC's
// -fexec-charset=CP1252, which the tests use to spell expected bytes) gets them unchanged.
#pragma once

#include <array>
#include <cstddef>

#include "comum/windows1252.hpp"

namespace escrivex::w1252 {

// True when this unit's narrow literals are UTF-8: "é" then takes two bytes.
#define ESCRIVEX_LITERAIS_UTF8 (sizeof("é") == 3)

namespace detalhe {

// Never defined as constant: reaching it makes the conversion fail to compile.
void literal_nao_e_utf8();
void caractere_fora_do_windows_1252();

constexpr unsigned char byte_de(char32_t c) {
    const int b = comum::byte_windows1252(c);
    if (b < 0) caractere_fora_do_windows_1252();
    return static_cast<unsigned char>(b);
}

// Reads the character at s[i] and moves i past it.
constexpr char32_t le_utf8(const char *s, std::size_t &i) {
    const auto u = static_cast<unsigned char>(s[i++]);
    if (u < 0x80) return u;
    int seguintes = u >= 0xF0 ? 3 : u >= 0xE0 ? 2 : u >= 0xC0 ? 1 : -1;
    if (seguintes < 0 || u > 0xF4) literal_nao_e_utf8();
    char32_t c = u & (0x3F >> seguintes);
    for (; seguintes > 0; --seguintes) {
        const auto v = static_cast<unsigned char>(s[i++]);
        if ((v & 0xC0) != 0x80) literal_nao_e_utf8();
        c = (c << 6) | (v & 0x3F);
    }
    return c;
}

}  // namespace detalhe

// Bytes of the zero-terminated text `s` in Windows-1252, the zero excluded.
constexpr std::size_t tamanho(const char *s, bool utf8) {
    std::size_t n = 0;
    for (std::size_t i = 0; s[i] != '\0'; ++n) {
        if (!utf8) {
            ++i;
            continue;
        }
        detalhe::byte_de(detalhe::le_utf8(s, i));
    }
    return n;
}

// Writes `s` in Windows-1252 and its zero at `saida`; answers the position after the zero.
constexpr char *converte(const char *s, char *saida, bool utf8) {
    for (std::size_t i = 0; s[i] != '\0';)
        *saida++ = utf8 ? static_cast<char>(detalhe::byte_de(detalhe::le_utf8(s, i))) : s[i++];
    *saida++ = '\0';
    return saida;
}

// A string literal as a template argument.
template <std::size_t N>
struct Literal {
    char c[N];
    consteval Literal(const char (&s)[N]) {
        for (std::size_t i = 0; i < N; ++i) c[i] = s[i];
    }
};

template <Literal L, bool Utf8>
inline constexpr auto kConvertido = [] {
    std::array<char, tamanho(L.c, Utf8) + 1> bytes{};
    converte(L.c, bytes.data(), Utf8);
    return bytes;
}();

// The literal in Windows-1252, for literals that a macro puts together:
// w1252::texto<ESCRIVEX_MENSAGEM_UNICO("9900")>.
template <Literal L, bool Utf8 = ESCRIVEX_LITERAIS_UTF8>
inline constexpr const char *texto = kConvertido<L, Utf8>.data();

}  // namespace escrivex::w1252

namespace escrivex {

template <w1252::Literal L>
consteval const char *operator""_cp1252() {
    return w1252::kConvertido<L, ESCRIVEX_LITERAIS_UTF8>.data();
}

}  // namespace escrivex
