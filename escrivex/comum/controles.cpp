/*
 * Copies a text byte by byte, writing each control byte as \xHH in upper-case hex and any other
 * byte unchanged.
 */
#include "comum/controles.hpp"

namespace escrivex::comum {

std::string escapa_controles(std::string_view texto, bool com_del) {
    static constexpr char hex[] = "0123456789ABCDEF";
    std::string saida;
    saida.reserve(texto.size());
    for (const char c : texto) {
        // Unsigned, so bytes from 0x80 pass through unchanged.
        const auto u = static_cast<unsigned char>(c);
        if (u >= 0x20 && !(com_del && u == 0x7F)) {
            saida.push_back(c);
            continue;
        }
        saida.append("\\x");
        saida.push_back(hex[u >> 4]);
        saida.push_back(hex[u & 0xF]);
    }
    return saida;
}

}  // namespace escrivex::comum
