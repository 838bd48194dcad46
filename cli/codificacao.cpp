/*
 * Converts text between UTF-8 and Windows-1252 by way of code points. le_utf8 decodes one strictly
 * checked character and acrescenta_utf8 encodes one, while the comum tables map code points to
 * Windows-1252 bytes and back. utf8_valido uses prefixo_ascii to skip ASCII runs eight bytes at a
 * time, so only non-ASCII bytes reach le_utf8. caminho_legivel keeps each valid UTF-8 sequence of
 * a name and writes every other byte as \xHH.
 */
#include "codificacao.hpp"

#include <cstdint>
#include <cstring>

#include "comum/windows1252.hpp"

namespace escrivex::cli {

namespace {

std::optional<unsigned char> byte_de(char32_t c) {
    // A negative result means Windows-1252 has no byte for c.
    const int b = comum::byte_windows1252(c);
    if (b < 0) return std::nullopt;
    return static_cast<unsigned char>(b);
}

void acrescenta_utf8(std::string &saida, char32_t c) {
    if (c < 0x80) {
        saida.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        saida.push_back(static_cast<char>(0xC0 | (c >> 6)));
        saida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        saida.push_back(static_cast<char>(0xE0 | (c >> 12)));
        saida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        saida.push_back(static_cast<char>(0xF0 | (c >> 18)));
        saida.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        saida.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

// Reads one character at `i`, advancing it; nothing on a malformed, overlong or
// surrogate sequence.
std::optional<char32_t> le_utf8(std::string_view s, std::size_t &i) {
    const auto b0 = static_cast<unsigned char>(s[i]);
    if (b0 < 0x80) {
        ++i;
        return b0;
    }
    int extras = 0;
    char32_t c = 0, minimo = 0;
    if ((b0 & 0xE0) == 0xC0) {
        extras = 1, c = b0 & 0x1F, minimo = 0x80;
    } else if ((b0 & 0xF0) == 0xE0) {
        extras = 2, c = b0 & 0x0F, minimo = 0x800;
    } else if ((b0 & 0xF8) == 0xF0) {
        extras = 3, c = b0 & 0x07, minimo = 0x10000;
    } else {
        return std::nullopt;
    }
    // At least `extras` bytes must follow b0: with i 5, extras 2 and size 7, only one follows, and
    // 7 - 5 <= 2 rejects it before reading past the end.
    if (s.size() - i <= static_cast<std::size_t>(extras)) return std::nullopt;
    for (int k = 1; k <= extras; ++k) {
        const auto b = static_cast<unsigned char>(s[i + static_cast<std::size_t>(k)]);
        if ((b & 0xC0) != 0x80) return std::nullopt;
        c = (c << 6) | (b & 0x3F);
    }
    // Rejects overlong forms such as C0 80, which decodes to 0, below minimo 0x80. It also rejects
    // values past U+10FFFF and UTF-16 surrogates. On any failure, i is left where it was.
    if (c < minimo || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) return std::nullopt;
    i += static_cast<std::size_t>(extras) + 1;
    return c;
}

}  // namespace

const char *nome(Codificacao c) { return c == Codificacao::Utf8 ? "UTF-8" : "Windows-1252"; }

std::size_t prefixo_ascii(std::string_view bytes) {
    std::size_t i = 0;
    // A byte of 0x80 or above has its top bit set, so one mask over eight bytes detects it. The
    // byte loop below then finds exactly where it is.
    for (; i + 8 <= bytes.size(); i += 8) {
        uint64_t oito;
        std::memcpy(&oito, bytes.data() + i, 8);
        if ((oito & 0x8080808080808080ULL) != 0) break;
    }
    while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
    return i;
}

bool utf8_valido(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size();) {
        // After the ASCII run, i sits on a non-ASCII byte that le_utf8 must consume whole, or the
        // text is invalid.
        i += prefixo_ascii(bytes.substr(i));
        if (i < bytes.size() && !le_utf8(bytes, i)) return false;
    }
    return true;
}

std::optional<std::string> utf8_para_windows1252(std::string_view utf8, std::size_t *coluna) {
    std::string saida;
    saida.reserve(utf8.size());
    std::size_t caracteres = 0;
    for (std::size_t i = 0; i < utf8.size();) {
        // Counts characters, not bytes. When the third character has no Windows-1252 byte, coluna
        // is 3 even if the second character took two bytes.
        ++caracteres;
        const auto c = le_utf8(utf8, i);
        const auto b = c ? byte_de(*c) : std::nullopt;
        // A malformed sequence and a character Windows-1252 lacks fail alike.
        if (!b) {
            if (coluna) *coluna = caracteres;
            return std::nullopt;
        }
        saida.push_back(static_cast<char>(*b));
    }
    return saida;
}

std::string windows1252_para_utf8(std::string_view bytes) {
    std::string saida;
    // Reserves an eighth more, since bytes from 0x80 up grow to two or three bytes in UTF-8.
    saida.reserve(bytes.size() + bytes.size() / 8);
    for (const char b : bytes) acrescenta_utf8(saida, comum::caractere_windows1252(static_cast<unsigned char>(b)));
    return saida;
}

// The bytes of the UTF-8 sequence that `b` begins; 0 when it begins none.
std::size_t sequencia_utf8(unsigned char b) {
    if (b < 0x80) return 1;
    if ((b & 0xE0) == 0xC0) return 2;
    if ((b & 0xF0) == 0xE0) return 3;
    return (b & 0xF8) == 0xF0 ? 4 : 0;
}

std::string caminho_legivel(std::string_view caminho) {
    std::string utf8;
    for (std::size_t i = 0; i < caminho.size();) {
        const auto b = static_cast<unsigned char>(caminho[i]);
        const std::size_t n = sequencia_utf8(b);
        // A lead byte whose whole sequence fits and decodes is copied as it is. A stray
        // continuation byte (n 0), or a cut or invalid sequence, escapes only that one byte, and
        // the scan resumes at the next.
        if (n > 0 && i + n <= caminho.size() && utf8_valido(caminho.substr(i, n))) {
            utf8.append(caminho.substr(i, n));
            i += n;
            continue;
        }
        static constexpr char kHex[] = "0123456789ABCDEF";
        utf8 += {'\\', 'x', kHex[b >> 4], kHex[b & 0xF]};
        ++i;
    }
    // Control characters pass the UTF-8 check above, so they are escaped here.
    return escapa_controles(utf8);
}

}  // namespace escrivex::cli
