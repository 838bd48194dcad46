// The character classes that the library and the command-line tool share. Three kinds of
// blank, each where it has always been meant: the library's values, a line of a draft,
// and what stands between the lines of a file.
#pragma once

#include <string_view>

namespace escrivex::comum {

// Blanks and control characters: the codes 0x00 to 0x20, the line feed among them and
// 0x7F not. What the library trims from values and dates.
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

// The blanks of a line of text: space, tab, and the CR of a CR LF end left on it.
constexpr bool branco_na_linha(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// The same and the line feed: what may stand between lines.
constexpr bool branco_entre_linhas(char c) { return branco_na_linha(c) || c == '\n'; }

constexpr bool digito(char c) { return c >= '0' && c <= '9'; }
constexpr bool maiuscula(char c) { return c >= 'A' && c <= 'Z'; }

}  // namespace escrivex::comum
