/*
 * Converts text between the window's Unicode and the library's Windows-1252, one character at a
 * time, through the library's own mapping tables. Both directions use the same tables, so the
 * window and the library read every byte alike.
 */
#include "textos.hpp"

#include "comum/windows1252.hpp"

namespace provix {

QString de_windows1252(std::string_view bytes) {
    QString texto;
    texto.reserve(static_cast<qsizetype>(bytes.size()));
    for (const char c : bytes)
        texto.append(QChar(static_cast<char16_t>(escrivex::comum::caractere_windows1252(static_cast<unsigned char>(c)))));
    return texto;
}

QByteArray para_windows1252(QStringView texto) {
    QByteArray bytes;
    bytes.reserve(texto.size());
    for (const QChar c : texto) {
        const int byte = escrivex::comum::byte_windows1252(c.unicode());
        // A negative result means the character has no Windows-1252 byte, and "?" takes its place
        // so that nothing is dropped. The output therefore always has exactly one byte per UTF-16
        // code unit, which matches the `reserve` above.
        bytes.append(byte < 0 ? '?' : static_cast<char>(byte));
    }
    return bytes;
}

}  // namespace provix
