// What the identity and code-list validators share: the blank test and the trimming of
// blanks and control characters (the library's, from comum/caracteres.hpp), and the
// number conversion of the code lists.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "comum/caracteres.hpp"

namespace escrivex::validacao {

// Blanks and control characters are the codes 0x00 to 0x20.
using comum::apara;
using comum::branco;
using comum::em_branco;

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
