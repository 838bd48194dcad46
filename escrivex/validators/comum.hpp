// What the identity and code-list validators share: the blank test, the trimming of
// blanks and control characters, and the number conversion of the code lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace escrivex::validacao {

// Blanks and control characters: the codes 0x00 to 0x20.
constexpr bool branco(char c) { return static_cast<unsigned char>(c) <= 0x20; }

// Empty, or only blanks and control characters.
constexpr bool em_branco(std::string_view texto) {
    for (const char c : texto)
        if (!branco(c)) return false;
    return true;
}

// Without the blanks and control characters at both ends.
constexpr std::string_view apara(std::string_view texto) {
    while (!texto.empty() && branco(texto.front())) texto.remove_prefix(1);
    while (!texto.empty() && branco(texto.back())) texto.remove_suffix(1);
    return texto;
}

// The first `n` characters, or all of them when the text is shorter.
constexpr std::string_view primeiros(std::string_view texto, std::size_t n) { return texto.substr(0, n); }

// The value without the separator "|" that closes a normalised field, when it ends with one.
constexpr std::string_view sem_separador(std::string_view valor) {
    if (!valor.empty() && valor.back() == '|') valor.remove_suffix(1);
    return valor;
}

// The number conversion of the code lists: one signed 32-bit integer, after optional blanks
// (0x20 only) and an optional sign, written in decimal or in hexadecimal introduced by
// "$", "x", "X", "0x" or "0X"; nothing may follow. Nothing when the text is empty, holds
// any other character or leaves the 32-bit range.
std::optional<int32_t> converte_numero(std::string_view texto);

}  // namespace escrivex::validacao
